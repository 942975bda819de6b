#pragma once

#include <QLineEdit>

#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;

// The line edit of every screen: releasing a finger on it opens a keyboard bound to it (the full keyboard,
// or the numeric keypad when useFullKeyboard is 0), which writes the confirmed text back. Lives in the
// user-interface thread, as a child of its form.
//
// The keyboards live above this library: start-up installs them with setKeyboardOpener. Until then a
// release opens nothing.
class KtLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit KtLineEdit(QWidget *parent = nullptr);

    // The room every field keeps between its border and its text at both ends, in pixels: a typed or scanned text, a
    // value and the grey hint of an empty field all start that far in, from the end the language reads from, and a
    // text longer than the field scrolls within it.
    static constexpr int kTextMargin = 10;
    // Gives `field` that room as its text margins, which its style's border and padding add to. A KtLineEdit has it
    // from its construction; a keyboard's own input line is given it.
    static void keepTextOffBorder(QLineEdit &field);
    // Keeps `field`'s text, in either direction, clear of `button`, a sibling that lies over the field's end (a clear
    // button): the text margin at that end reaches past the button by the same room.
    static void keepTextOffButton(QLineEdit &field, const QWidget &button);
    // Gives a value shown in a box of its own (a label with a border, such as a date that opens a picker) the same
    // room, as its indent on the side it aligns to.
    static void keepTextOffBorder(QLabel &boxedValue);
    // Gives a drop-down's choice the same room at the end the language reads from, as its style sheet's padding; the
    // other end holds its arrow.
    static void keepTextOffBorder(QComboBox &choice);

    // The width at which this field shows `text` whole, in the font it draws with: the text and the cursor after it,
    // the margin QLineEdit keeps at each end of its line, the text margins and what its style (a style sheet's
    // border and padding among it) takes for its frame.
    int widthShowing(const QString &text) const;
    // The same width where the field draws in `font`.
    int widthShowing(const QString &text, const QFont &font) const;

    // Where the field draws a text that fits it: from the left end of this area, or to its right end, as the text's
    // alignment takes it.
    QRect textArea() const;

    int32_t useFullKeyboard = 1; // non-zero: full keyboard; 0: numeric keypad (set by the owner)
    bool noKeyboard = false;     // no keyboard at all, and the release is not handled either

    // Binds a keyboard to edit: copy its text in, all selected (empty for a PasswordEchoOnEdit field on the
    // full keyboard, so a password is always typed anew), show it, write the confirmed text back.
    using KeyboardOpener = std::function<void(KtLineEdit *edit, bool fullKeyboard)>;
    static void setKeyboardOpener(KeyboardOpener opener);

    // What a keyboard does with its confirmed text: puts it in the field, then tells textEntered, also when the
    // field held that text already (setText alone tells nothing then).
    void enterText(const QString &text);

signals:
    void textEntered(const QString &text);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
