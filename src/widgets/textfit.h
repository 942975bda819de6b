#pragma once

#include <QRect>

class QAbstractButton;
class QComboBox;
class QCoreApplication;
class QFont;
class KtLineEdit;
class QLabel;
class QString;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

// The smallest size a text is drawn in on a customer's page, and on the maker's screens (which hold more to a
// page and are read by a service engineer).
constexpr int kCustomerSmallestPt = 10;
constexpr int kMakerSmallestPt = 9;

// Texts against the room their widgets give them: a text wider or taller than its place is drawn in a smaller
// font, down to its screen's smallest size, and gets back the size it was built with once it fits again (a size its
// screen sets after a fitting counts as built from then on). Every screen is fitted where a person first sees it
// (fitTextsWhenShown); a text that changes on a shown screen is fitted where it changes. User-interface thread only.

// The room a button gives its caption: inside a push button's padding and border (its style's contents), beside a
// check box's or radio button's indicator.
int captionRoom(const QAbstractButton &button);

// The width of the button's caption in its font: its widest line, "&&" counted as the one "&" it shows.
int captionWidth(const QAbstractButton &button);

// The width at which `button` holds its caption in its own font by fitCaption's measure: a button that wide keeps the
// size it was built with.
int widthHoldingCaption(QAbstractButton &button);

// A key's or button's caption in a smaller font where its lines are wider or taller than its room. A caption, a
// label's text or a cell's text with a symbol its family lacks ("〉", "₺") is drawn in a family the screens name
// that holds it (widgets::fontHolding), never one fontconfig picks, at the size that draws its capitals as tall as the
// widget's own family would.
void fitCaption(QAbstractButton &button);

// fitCaption for a plain label: a wrapped one by its widest word and the height of its wrapped lines, another by
// its widest line and the height of its lines; a one-line label's first or last letter that leans out of its
// text's advance on the side it aligns to gets that much indent. Rich text is left as it is, but for a paragraph
// that showWrapped shows.
void fitLabel(QLabel &label);

// Shows in the wrapped `label` as much of `text` as its room holds at its screen's smallest size: all of it where it
// fits there, else its start up to the last line that fits, ended by an ellipsis ("…"; a line wider than the label, a
// word that cannot wrap, is cut so too). A cut text is fitted at that smallest size, a whole one as fitLabel fits any:
// either way the fitting works on the part shown, and a text of thousands of characters costs what a screenful does.
void showCut(QLabel &label, const QString &text);

// Whether the wrapped `label` shows all of `text` in its own font by showCut's measure (in the family that holds the
// text): no line wider than its room, the lines within its height. Lays out no more of a long text than a screenful.
bool holdsWhole(QLabel &label, const QString &text);

// Shows `text` in `label` as a paragraph wrapped between its words, laid out as a document: a plain label draws each
// wrapped line of a right-to-left text a space's width towards its left end, which leaves the line's start short of
// the label's reading edge and cuts the end of a line that fills the label. fitLabel fits it as the plain text it is.
void showWrapped(QLabel &label, const QString &text);
// Where a label lays out its text, as QLabel does, for its fitting, the pages that size a label by its text and
// the fit check alike: the alignment it draws its text with (a plain text's turned about by the direction of the text
// itself, so an English text keeps its side on a right-to-left screen; a rich text's by the label's); its indent on
// the sides it aligns to (its own, or, for a label with a frame, a style sheet's padding among them, and none of its
// own, half an "x" of the font it is drawn in less its margin); its contents less its margin and that indent.
Qt::Alignment labelAlignment(const QLabel &label);
int labelIndent(const QLabel &label);
int labelIndent(const QLabel &label, const QFont &font);
QRect labelContents(const QLabel &label);

// The width at which `label` holds its text in its own font by fitLabel's measure (its widest line, or its widest
// word where it wraps), the letters that lean out of the text's advance included: a label that wide keeps the size it
// was built with. Gives the label the indent its fitting would.
int widthHoldingText(QLabel &label);

// The height at which `label`, centring its text from top to bottom, holds its lines at the width it has in its own
// font by fitLabel's measure, with room above and below them for the letters that reach past a line (DejaVu Sans
// draws Arabic descenders and marks a pixel past its line at 15 and 16 px): a label that tall keeps the size it was
// built with. One aligned to its top or bottom is given its lines' height alone.
int heightHoldingText(QLabel &label);

// A field's value drawn in a smaller font, down to `smallestPt`, where the field does not show it whole at the size it
// was given (its font's now, or setValueFieldSize's); fitted again each time its text changes, so a value that arrives
// later is drawn whole too. For a value a form has no wider place for (a board's widest number).
void fitValueToField(KtLineEdit &field, int smallestPt);
// The size `field`'s value is drawn at where it fits, from now on; fitted again at once.
void setValueFieldSize(KtLineEdit &field, int pointSize);

// fitCaption for a combo box: all its items in a smaller font where one is wider than the box's field.
void fitComboBox(QComboBox &combo);
// The width at which `combo` holds each of its items in its own font by fitComboBox's measure: a box that wide keeps
// the size it was built with, as the texts beside it do.
int widthHoldingItems(QComboBox &combo);

// fitCaption for a table: its header's titles in a smaller font where one is wider than its section, and each
// column's texts in one size (fitColumn).
void fitTable(QTableWidget &table);
// fitTable's part for one column: its cells' texts drawn in one size, the largest at which each fits its cell (no
// word wider than the column, no wrapped lines taller than the row), so the words of a column never stand at two
// sizes side by side; a cell whose text has a symbol the table's family lacks takes a named family holding it.
void fitColumn(QTableWidget &table, int column);
// fitColumn for the column of a cell whose text changed while its table is shown.
void fitCell(QTableWidgetItem &item);

// fitCaption for every shown button under `screen`, fitLabel for every shown label and fitComboBox for every
// shown combo box, once the screen's layouts have placed them: for texts that change while their screen is shown.
void fitTexts(QWidget &screen);

// Lets the texts under `screen` shrink down to `pointSize` (kMakerSmallestPt for a maker's screen); a customer
// page's texts stop at kCustomerSmallestPt. Set before the screen is first shown.
void setSmallestTextSize(QWidget &screen, int pointSize);

// Installs on `application` the fitting of every label, button, combo box and table each time it is shown (its own
// showing, its screen's or its window's), in the place its layout gives it and with the text its screen's constructor
// and entry set: the one place where screens' texts are fitted. A shown line edit's or text box's font follows its text
// from then on, in a family that holds all of it (widgets::fontHolding): a name typed in Chinese is one face. Once per
// process; later calls change nothing.
void fitTextsWhenShown(QCoreApplication &application);
