#include "widgets/owndirection.h"

#include <QStyle>

QString embeddedInOwnDirection(const QString &text, Qt::LayoutDirection direction)
{
    const Qt::LayoutDirection own = ownDirection(text, direction);
    return own == direction ? text : embeddedIn(text, own);
}

void OwnDirectionDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const Qt::LayoutDirection own = ownDirection(option->text, option->direction);
    if (own == option->direction)
        return;
    // The side first, in the view's direction (an absolute alignment from then on), then the text's own.
    option->displayAlignment = QStyle::visualAlignment(option->direction, option->displayAlignment);
    option->direction = own;
}
