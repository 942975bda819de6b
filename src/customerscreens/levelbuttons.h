#pragma once

#include <QList>
#include <QRect>

class QButtonGroup;
class QLabel;
class QObject;
class QPushButton;
class QWidget;

// The row of level buttons of the sound window and the brightness page: round 40 x 40 check buttons
// "pushButton1" .. "pushButtonN" side by side in one exclusive group, the chosen one drawn filled.
// User-interface thread only.
namespace levelbuttons {

// Lays `buttons` (created by the caller under `form`, in level order) out in the layout widget
// "layoutWidget" at `geometry`, checkable and unchecked, in a new exclusive group owned by `form`.
QButtonGroup *arrange(QWidget *form, const QRect &geometry, const QList<QPushButton *> &buttons);

// Places `caption`, which names a level of the row `row` (the geometry `arrange` was given), at `geometry` with its
// text at the `side` of that place (Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter), as a left-to-right screen
// shows it. A right-to-left screen mirrors the row's buttons: the place and its side are mirrored with them about the
// row's middle, so the caption stays over the level it names, whatever the direction of its own text.
void placeCaption(QLabel *caption, const QRect &row, const QRect &geometry, Qt::Alignment side);

// The index of a level button from its object name ("pushButton3" -> 2); -1 for any other name.
int indexOf(const QObject *button);

// The button a stored level selects: a level below 1 is taken as 1 (and set so in `level`); a level above
// the buttons selects none (nullptr).
QPushButton *buttonOfLevel(const QList<QPushButton *> &buttons, int *level);

} // namespace levelbuttons
