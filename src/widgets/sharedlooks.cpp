/*
 * Gives widgets their shared colours and places, and turns layouts and texts about for
 * right-to-left languages. The styling functions put fixed style sheets on a widget, and the
 * placing ones work from the sizes widgets have at the time of the call. The caption functions
 * build on one another: laying out a row ends by aligning its two labels, which first settles the
 * caption's text direction. No state is kept here between calls; results live in the widgets.
 */
#include "sharedlooks.h"

#include "widgets/widgetresources.h"

#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>
#include <QWidget>

namespace {

const char kBlueButtonSheet[] = "QPushButton{color:#FFFFFF;} QPushButton{border:0px;} "
                                "QPushButton:focus{outline: none;} QPushButton{background-color:#0085F2;}";

const char kCancelButtonSheet[] = "QPushButton{color:#111111;} QPushButton{border: 1px solid #595959;} "
                                  "QPushButton:focus{outline: none;} QPushButton{background-color: rgba(0,0,0,0);}";

const char kToolButtonCommon[] = "QToolButton{color:rgb(255, 255, 255)} QToolButton:focus{outline: none;} "
                                 "QToolButton{border-radius:0px} ";

QString toolButtonSheet(int type)
{
    switch (type) {
    case ToolButtonDark:
        return QLatin1String(kToolButtonCommon) + QLatin1String("QToolButton{background-color: rgb(61, 61, 61);}");
    case ToolButtonBlue:
        return QLatin1String(kToolButtonCommon) + QLatin1String("QToolButton{background-color:#0085F2;}");
    case ToolButtonGrey:
        return QLatin1String(kToolButtonCommon) + QLatin1String("QToolButton{background-color: rgb(119, 119, 119);}");
    default:
        return QString();
    }
}

} // namespace

void setBlueButtonStyle(QWidget *widget)
{
    widget->setStyleSheet(QLatin1String(kBlueButtonSheet));
}

void setCancelButtonStyle(QWidget *widget)
{
    widget->setStyleSheet(QLatin1String(kCancelButtonSheet));
}

void setToolButtonLook(QToolButton *button, const QString &pixmapPath, int type)
{
    const QPixmap pixmap(pixmapPath);
    button->setStyleSheet(toolButtonSheet(type));
    button->setIcon(QIcon(pixmap));
}

void centreOnDesktop(QWidget *widget)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize desktop = screen->size();
    // A 400 x 200 widget on a 1024 x 600 screen goes to (312, 200). The widget needs its final
    // size before this, as a later resize does not centre it again.
    widget->move((desktop.width() - widget->width()) / 2, (desktop.height() - widget->height()) / 2);
}

void centerDialog(QWidget *widget)
{
    // Qt hides a widget whose window flags change, so this belongs before the dialog is shown.
    widget->setWindowFlags(Qt::FramelessWindowHint);
    centreOnDesktop(widget);
}

void mirrorPlaces(const QList<QWidget *> &parts, int width, Qt::LayoutDirection direction)
{
    if (direction != Qt::RightToLeft)
        return;
    // With a width of 800, a part at x 20 that is 100 wide moves to 680. A second call would move
    // it back to 20, so turn the parts once after each placing, when their widths are final.
    for (QWidget *part : parts)
        part->move(width - part->x() - part->width(), part->y());
}

void alignToReadingEdge(QLabel *label)
{
    // AlignAbsolute stops Qt from swapping left and right again by direction. The label's vertical
    // alignment is kept.
    label->setAlignment(Qt::AlignAbsolute | (label->isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft) |
                        (label->alignment() & Qt::AlignVertical_Mask));
}

void setGroupBoxTitleLook(QGroupBox *box)
{
    // A title with a box model of its own is placed by the style sheet's style, which measures the line as it is
    // drawn; the room above it keeps a mark over an Arabic letter inside the box, and the room at its ends the ink
    // an Arabic letter draws beyond its advance (the dot of "ذ" at the box's right edge).
    box->setStyleSheet(QStringLiteral("QGroupBox::title { padding: 3px 4px 0px 4px; }"));
}

QString alongLinePicture(const QString &name, Qt::LayoutDirection direction)
{
    const QString picture = QStringLiteral(":/res/") + name;
    if (direction != Qt::RightToLeft || !name.endsWith(QLatin1String(".png")))
        return picture;
    // Comes before the lookup below: QFile::exists finds a twin only in resources already
    // registered.
    ensureWidgetResources();
    // "back.png" gives ":/res/back-rtl.png".
    const QString twin = picture.chopped(4) + QStringLiteral("-rtl.png");
    return QFile::exists(twin) ? twin : picture;
}

void keepTextInLayoutDirection(QLabel *label)
{
    constexpr QChar kRightToLeftMark(0x200F);
    // A text that already starts with the mark counts as right to left, so repeated calls add no
    // second one. An empty text does not, and becomes the mark alone.
    if (label->isRightToLeft() && !label->text().isRightToLeft())
        label->setText(kRightToLeftMark + label->text());
}

void alignCaptionAndValue(QLabel *caption, QLabel *value, ValueAt at, ValueAt captionAt)
{
    keepTextInLayoutDirection(caption);
    const bool rightToLeft = caption->isRightToLeft();
    const auto alignment = [rightToLeft](ValueAt where, const QLabel *label) {
        const bool lineStart = where == ValueAt::LineStart;
        // Right is chosen for a line's start in a right-to-left layout and for its end in a
        // left-to-right one, the two cases where both flags are equal.
        return Qt::AlignAbsolute | (lineStart == rightToLeft ? Qt::AlignRight : Qt::AlignLeft) |
               (label->alignment() & Qt::AlignVertical_Mask);
    };
    caption->setAlignment(alignment(captionAt, caption));
    value->setAlignment(alignment(at, value));
}

void layCaptionAndValue(QWidget *row, QLabel *caption, QLabel *value, ValueAt at, ValueAt captionAt, int gap)
{
    // The selector names the row so that its labels do not inherit the rule; a row without an
    // object name gets no sheet.
    if (!row->objectName().isEmpty())
        row->setStyleSheet(QStringLiteral("#%1{background:transparent;}").arg(row->objectName()));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(gap);
    layout->addWidget(caption);
    layout->addWidget(value);
    // Done after the labels join the row, since a label with no direction of its own takes its
    // parent's.
    alignCaptionAndValue(caption, value, at, captionAt);
}
