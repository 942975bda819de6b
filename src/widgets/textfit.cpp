#include "widgets/textfit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QToolButton>
#include <QVariant>

#include <algorithm>

namespace {

constexpr int kSmallestPt = 8;
// Room a caption keeps to the edges of a button without a padding of its own.
constexpr int kCaptionMargin = 4;
// The check-box style's indicator is a 44-pixel touch target.
constexpr int kCheckIndicator = 44;
constexpr char kBuiltPointSize[] = "textBuiltPt";

// The widest line of `text`, or with `words` its widest word (a wrapped label's lines are never narrower).
int textWidth(const QString &text, const QFont &font, bool button, bool words = false)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    const QRegularExpression breaks(words ? QStringLiteral("\\s+") : QStringLiteral("\n"));
    for (QString line : text.split(breaks, Qt::SkipEmptyParts)) {
        if (button)
            line.replace(QLatin1String("&&"), QLatin1String("&"));
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// `widget`'s font shrunk, one point at a time from the size it was built with, until `text` fits `room`.
void shrinkToFit(QWidget &widget, const QString &text, int room, bool button, bool words = false)
{
    widget.ensurePolished();
    QVariant built = widget.property(kBuiltPointSize);
    if (!built.isValid()) {
        if (widget.font().pointSize() <= 0)
            return;
        built = widget.font().pointSize();
        widget.setProperty(kBuiltPointSize, built);
    }
    QFont font = widget.font();
    int size = built.toInt();
    for (; size > kSmallestPt; --size) {
        font.setPointSize(size);
        if (textWidth(text, font, button, words) <= room)
            break;
    }
    font.setPointSize(std::max(size, std::min(kSmallestPt, built.toInt())));
    if (font != widget.font())
        widget.setFont(font);
}

} // namespace

int captionRoom(const QAbstractButton &button)
{
    if (qobject_cast<const QCheckBox *>(&button))
        return button.contentsRect().width() - kCheckIndicator;
    if (qobject_cast<const QRadioButton *>(&button)) {
        const QStyle *style = button.style();
        return button.contentsRect().width() -
               style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button) -
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &button);
    }
    int room = button.contentsRect().width() - 2 * kCaptionMargin;
    if (const auto *push = qobject_cast<const QPushButton *>(&button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        room = std::min(room, push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width());
    }
    return room;
}

void fitCaption(QAbstractButton &button)
{
    const auto *tool = qobject_cast<const QToolButton *>(&button);
    if (button.text().isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
        return;
    int room = captionRoom(button);
    // A tool button's icon beside its caption takes its share of the room.
    if (tool && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !tool->icon().isNull())
        room -= tool->iconSize().width() + kCaptionMargin;
    shrinkToFit(button, button.text(), room, true);
}

int captionWidth(const QAbstractButton &button)
{
    return textWidth(button.text(), button.font(), true);
}

void fitLabel(QLabel &label)
{
    if (label.text().isEmpty() || Qt::mightBeRichText(label.text()))
        return;
    shrinkToFit(label, label.text(), label.contentsRect().width() - 2 * label.margin(), false, label.wordWrap());
}

void fitTexts(QWidget &screen)
{
    screen.ensurePolished();
    for (QLayout *layout : screen.findChildren<QLayout *>())
        layout->activate();
    for (QAbstractButton *button : screen.findChildren<QAbstractButton *>())
        fitCaption(*button);
    for (QLabel *label : screen.findChildren<QLabel *>())
        fitLabel(*label);
}
