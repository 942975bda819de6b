#pragma once

#include <QString>

class KtPushButton;
class QGridLayout;
class QLabel;
class QRect;
class QWidget;

// Pieces the item gain list and its editors build their forms from. User-interface thread only.

QLabel *namedLabel(QWidget *parent, const QString &name, const QString &text);
// A form's title: centred, 12 pt.
QLabel *titleLabel(QWidget *parent, const QString &name, const QString &text);
// The grid of a form's result rows: "gridLayout" without margins in a "layoutWidget" placed at `geometry`.
QGridLayout *rowGrid(QWidget *parent, const QRect &geometry);
// A push button in the shared blue style.
KtPushButton *blueButton(QWidget *parent, const QString &name, const QString &text);
// A message with an OK button.
void informOk(const QString &text);
