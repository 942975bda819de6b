#pragma once

#include <QList>
#include <QString>
#include <Qt>

class QGroupBox;
class QLabel;
class QToolButton;
class QWidget;

// The looks that every screen shares: the blue push button, the framed cancel button, the icon tool
// buttons of the tool bar and the side bars, and the place of a small dialog on the desktop.
// User-interface thread only.

// White text on blue #0085F2, no border, no focus frame. Replaces the widget's style sheet.
void setBlueButtonStyle(QWidget *widget);

// Near-black text, 1-pixel grey frame, transparent background. Replaces the widget's style sheet.
void setCancelButtonStyle(QWidget *widget);

// Tool-button looks by type: 0 dark (tool-bar button not selected), 1 blue (selected), 3 grey (side-bar
// button not selected); any other type clears the style sheet. The icon is always set from pixmapPath
// (a missing pixmap gives an empty icon).
enum ToolButtonLook : int
{
    ToolButtonDark = 0,
    ToolButtonBlue = 1,
    ToolButtonGrey = 3
};
void setToolButtonLook(QToolButton *button, const QString &pixmapPath, int type);

// Moves a top-level widget to the middle of the desktop: (desktop size - widget size) / 2.
void centreOnDesktop(QWidget *widget);

// The small dialogs that centre themselves: frameless (that flag alone), then centreOnDesktop.
void centerDialog(QWidget *widget);

// Turns the places of `parts` about within `width` pixels where `direction` is right to left: a part at x, w wide
// moves to width - x - w. Qt turns about what a layout places, never a place a form sets itself, so a form of fixed
// places reads from its right edge in a right-to-left language only so.
void mirrorPlaces(const QList<QWidget *> &parts, int width, Qt::LayoutDirection direction);

// Puts `label`'s text at the edge a column of captions is read from in the label's layout direction, whatever the
// text's script: a caption in Latin letters ("DA0") stands where the Arabic captions of its column start.
void alignToReadingEdge(QLabel *label);

// Gives `box`'s title the room its whole text takes: the platform style sizes the title's place by the glyphs'
// outline, narrower than a line of Cyrillic needs, and puts it at the box's top edge, above which a mark over an
// Arabic letter reaches, and at its side edge, beyond which an Arabic letter's ink reaches; it clips the title to
// that place. Replaces the box's style sheet.
void setGroupBoxTitleLook(QGroupBox *box);

// The resource path of picture `name` (":/res/<name>") as a widget laid out in `direction` shows it: a chevron that
// points along a line (back, or on to another page) has a mirrored twin "<name without .png>-rtl.png", which a
// right-to-left language shows so that it points the way that language reads. Any other picture is itself.
QString alongLinePicture(const QString &name, Qt::LayoutDirection direction);

// Where a caption's or a value's text sits in its label: where a line of the layout's direction starts, or where
// it ends.
enum class ValueAt
{
    LineStart,
    LineEnd
};

// Gives `label`'s text the direction of the label's layout: Qt takes a plain label's direction from its first
// letter, so a right-to-left text that begins with a left-to-right word (an abbreviation kept in Latin letters)
// would be laid out left to right and read backwards. A right-to-left mark in front prevents that.
void keepTextInLayoutDirection(QLabel *label);

// A caption and its value in one row, aligned by the caption's layout direction rather than by their scripts: the
// value's text where `at` says, the caption's (keepTextInLayoutDirection) where `captionAt` says.
void alignCaptionAndValue(QLabel *caption, QLabel *value, ValueAt at, ValueAt captionAt = ValueAt::LineStart);

// `caption` and `value` side by side in `row`, `gap` pixels apart, placed by a layout the row gets and aligned as
// alignCaptionAndValue does: in a right-to-left language the caption takes the row's right end and the value its
// left, so every page reads a caption before its value. The row is only a frame: it paints nothing over what it
// lies on (a page's style sheet would paint it white). A label whose width is fixed keeps it; the others share the
// rest.
void layCaptionAndValue(QWidget *row, QLabel *caption, QLabel *value, ValueAt at,
                        ValueAt captionAt = ValueAt::LineStart, int gap = 0);
