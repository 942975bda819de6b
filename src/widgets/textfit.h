#pragma once

class QAbstractButton;
class QLabel;
class QWidget;

// Texts against the room their widgets give them, for captions fixed by the program (the keyboards' words) and
// for the maker's screens, whose fixed places were drawn for short Chinese texts. User-interface thread only.

// The room a button gives its caption: inside a push button's padding and border (its style's contents), beside a
// check box's or radio button's indicator.
int captionRoom(const QAbstractButton &button);

// The width of the button's caption in its font: its widest line, "&&" counted as the one "&" it shows.
int captionWidth(const QAbstractButton &button);

// A key's or button's caption in a smaller font where it is wider than its room, down to a readable size; a
// caption that fits gets back the point size the button was built with.
void fitCaption(QAbstractButton &button);

// fitCaption for a plain label (a wrapped one by its widest word); rich text is left as it is.
void fitLabel(QLabel &label);

// fitCaption for every button under `screen`, and the same for each plain label (a wrapped one by its widest
// word), once the screen's layouts have placed them.
void fitTexts(QWidget &screen);
