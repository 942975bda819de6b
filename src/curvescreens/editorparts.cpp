/*
 * Builds the shared pieces of the calibration forms: labels, blue buttons, bare layouts and the
 * record table. Widgets are made as children of the parent given, so Qt deletes them with the form
 * and callers hold plain pointers. A page starts with recordPage, which makes the table;
 * setUpRecordTable can then give it cells and look.
 */
#include "editorparts.h"

#include "widgets/ktpushbutton.h"
#include "widgets/owndirection.h"
#include "widgets/screenfonts.h"
#include "widgets/sharedlooks.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

QLabel *namedLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QLabel *titleLabel(QWidget *parent, const QString &name, const QString &text)
{
    QLabel *label = namedLabel(parent, name, text);
    label->setAlignment(Qt::AlignCenter);
    // font() hands out a read-only reference, so a copy is changed and set back; family and weight
    // stay.
    QFont font = label->font();
    font.setPointSize(12);
    label->setFont(font);
    return label;
}

QGridLayout *rowGrid(QWidget *parent, const QRect &geometry)
{
    // A layout placed by hand needs a holder widget: the holder takes the geometry and the layout
    // fills it. Callers reach the holder through parentWidget(). The names are the same on each
    // call, so findChild cannot tell two such grids on one form apart.
    auto *layoutWidget = new QWidget(parent);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(geometry);
    auto *gridLayout = new QGridLayout(layoutWidget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    return gridLayout;
}

KtPushButton *blueButton(QWidget *parent, const QString &name, const QString &text)
{
    auto *button = new KtPushButton(parent);
    button->setObjectName(name);
    button->setText(text);
    setBlueButtonStyle(button);
    return button;
}

void setUpRecordTable(QTableWidget *table, int rows, const QStringList &heads, int hiddenColumn)
{
    const int columns = heads.size();
    table->setRowCount(rows);
    table->setColumnCount(columns);
    table->setHorizontalHeaderLabels(heads);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // item() returns null for a cell without an item, so filling each cell lets later code
            // set texts directly. The table owns the items.
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            table->setItem(row, column, item);
        }
        table->setRowHeight(row, 45);
    }
    // `hiddenColumn` must be a valid column, since the loop below addresses the header sections up
    // to and including it.
    table->setColumnHidden(hiddenColumn, true);
    // An item's name, its batch and its dates read as written on a right-to-left screen too.
    table->setItemDelegate(new OwnDirectionDelegate(table));
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setShowGrid(false);
    table->setFrameShape(QFrame::NoFrame);
    table->verticalHeader()->setVisible(false);
    QHeaderView *header = table->horizontalHeader();
    // The call for all sections comes first because it would overwrite modes set per column. With
    // five heads and `hiddenColumn` 1, column 0 fits its contents, column 1 is hidden and columns
    // 2 to 4 share the remaining width.
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setMinimumSectionSize(100);
    for (int column = 0; column <= hiddenColumn; ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    header->setFixedHeight(35);
    table->setStyleSheet(QStringLiteral("QTableWidget::Item{border:0px solid rgb(213,213,213);border-bottom:1px "
                                        "solid rgb(213,213,213);}QTableWidget{background-color: rgb(255, 255, "
                                        "255);}QTableWidget{selection-background-color: rgb(200, 200, 200)}"));
    // arg replaces the lowest remaining number first, which gives rgb(245,245,245) text on
    // rgb(70,70,70).
    header->setStyleSheet(QStringLiteral("QHeaderView::section{background-color:rgb(%1,%2,%3);font:12pt;"
                                         "font-weight:normal;color:rgb(%4,%5,%6);};")
                              .arg(70)
                              .arg(70)
                              .arg(70)
                              .arg(245)
                              .arg(245)
                              .arg(245));
}

QTableWidget *recordPage(QDialog *dialog, const QString &name, int fontPoints)
{
    dialog->setObjectName(name);
    dialog->resize(800, 480);
    QPalette look = dialog->palette();
    look.setColor(QPalette::Window, QColor(245, 245, 245));
    dialog->setPalette(look);
    dialog->setAutoFillBackground(true);

    auto *table = new QTableWidget(dialog);
    table->setObjectName(QStringLiteral("tableWidget_testItems"));
    // With the 35-pixel head and 45-pixel rows of setUpRecordTable, seven rows take 350 of the 360
    // pixels; further rows have to be scrolled to.
    table->setGeometry(0, 0, 800, 360);
    table->setFont(widgets::uiFont(fontPoints));
    return table;
}

QHBoxLayout *buttonRow(QWidget *parent, const QRect &geometry)
{
    auto *layoutWidget = new QWidget(parent);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(geometry);
    auto *horizontalLayout = new QHBoxLayout(layoutWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    return horizontalLayout;
}
