#include "widgets/picklistdelegate.h"

#include "widgets/ktlineedit.h"
#include "widgets/screenfonts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>

PickListDelegate::PickListDelegate(KtLineEdit &field, QObject *parent) : QStyledItemDelegate(parent), m_field(&field) {}

void PickListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const auto *view = qobject_cast<const QAbstractItemView *>(cell.widget);
    QStyle *style = cell.widget ? cell.widget->style() : QApplication::style();
    const QString text = cell.text;
    cell.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
    if (text.isEmpty() || !view || !m_field)
        return;

    // The style draws a cell's text inside the cell's padding and a margin of its own: the text's cell is widened
    // by them, so that the text itself spans the field's text area.
    QStyleOptionViewItem shown = cell;
    shown.text = text;
    const QRect inner = style->subElementRect(QStyle::SE_ItemViewItemText, &shown, cell.widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
    const QRect area = m_field->textArea();
    const int left = view->viewport()->mapFromGlobal(m_field->mapToGlobal(area.topLeft())).x();
    shown.rect.setLeft(left - (inner.left() - cell.rect.left()) - margin);
    shown.rect.setRight(left + area.width() - 1 + (cell.rect.right() - inner.right()) + margin);
    shown.direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    // In the font the field draws the text in, where the view's family lacks a letter of it too.
    shown.font = widgets::fontHolding(text, cell.font);
    shown.displayAlignment = m_field->alignment();
    // A field ends a text it puts at its right end a pixel short of its text area: it lays the text out as wide as its
    // width rounded, and a pixel more.
    if (QStyle::visualAlignment(shown.direction, shown.displayAlignment) & Qt::AlignRight)
        shown.rect.setRight(shown.rect.right() - 1);
    shown.state &= ~QStyle::State_HasFocus;
    // The ground again under the text, in the same colours.
    style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, cell.widget);
}
