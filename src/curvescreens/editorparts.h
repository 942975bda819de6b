#pragma once

#include "widgets/messageboxdlg.h" // informOk, the plain message the editors show

#include <QString>

class KtPushButton;
class QDialog;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QRect;
class QStringList;
class QTableWidget;
class QWidget;

// Pieces the item gain list, the item manager and the editors build their forms from. User-interface thread only.

QLabel *namedLabel(QWidget *parent, const QString &name, const QString &text);
// A form's title: centred, 12 pt.
QLabel *titleLabel(QWidget *parent, const QString &name, const QString &text);
// The grid of a form's result rows: "gridLayout" without margins in a "layoutWidget" placed at `geometry`.
QGridLayout *rowGrid(QWidget *parent, const QRect &geometry);
// A push button in the shared blue style.
KtPushButton *blueButton(QWidget *parent, const QString &name, const QString &text);
// The look of a page of calibration records: `rows` rows of 45 pixels with a centred, empty item in every
// cell, one column per head (35-pixel dark header, sections stretched but at least 100 wide, columns 0 to
// `hiddenColumn` sized to their contents), column `hiddenColumn` hidden, no selection, editing, grid, frame,
// horizontal scroll bar or row header.
void setUpRecordTable(QTableWidget *table, int rows, const QStringList &heads, int hiddenColumn);
// The frame of an 800 x 480 page of calibration records: `dialog` named `name`, light grey, with the table
// "tableWidget_testItems" (800 x 360 at the top, the user-interface font at `fontPoints`) returned.
QTableWidget *recordPage(QDialog *dialog, const QString &name, int fontPoints);
// A row of buttons: "horizontalLayout" without margins in a "layoutWidget" placed at `geometry`.
QHBoxLayout *buttonRow(QWidget *parent, const QRect &geometry);
