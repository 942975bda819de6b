#include "widgettest.h"

#include "../touchinput.h"
#include "widgets/buzzerhook.h"
#include "widgets/jpushbutton.h"
#include "widgets/labelwidget.h"

#include <QSignalSpy>
#include <QtTest>

// A LabelWidget 200 x 100 with rows of 40 pixels. The finger is put on a row (a JPushButton): the row passes
// every event on to the list, as on the instrument.
class DragScrollTest : public QObject
{
    Q_OBJECT

private slots:
    void dragUpStopsWithLastRowAtBottom();
    void dragDownAtTopMovesNothing();
    void rowsThatFitNeverMove();
    void draggedRowDoesNotClickButTapDoes();
    void relayoutDropsDeletedRows();
    void clearRowsDeletesEveryRow();

private:
    static void fill(LabelWidget &list, int rowCount);
    // Sends a move to row at a point given in the list's coordinates (the row itself moves as the list
    // scrolls, so its own coordinates change under a resting finger).
    static void moveFinger(LabelWidget &list, QWidget *row, int listY);
};

void DragScrollTest::fill(LabelWidget &list, int rowCount)
{
    list.resize(200, 100);
    for (int i = 0; i < rowCount; ++i) {
        auto *row = new JPushButton(&list);
        row->setText(QString::number(i));
        list.appendRow(row);
    }
}

void DragScrollTest::moveFinger(LabelWidget &list, QWidget *row, int listY)
{
    touchinput::move(row, row->mapFrom(&list, QPoint(20, listY)));
}

void DragScrollTest::dragUpStopsWithLastRowAtBottom()
{
    LabelWidget list;
    fill(list, 5);
    QWidget *row = list.rows.first();
    touchinput::press(row, QPoint(20, 20));

    moveFinger(list, row, -10); // 30 up
    QCOMPARE(list.rows.first()->y(), -30);
    QCOMPARE(list.rows.last()->y(), 130);

    for (int y = -20; y >= -300; y -= 10)
        moveFinger(list, row, y);
    QCOMPARE(list.rows.last()->y() + list.rowHeight, list.height());
    QCOMPARE(list.rows.first()->y(), -100);

    for (int y = -290; y <= 100; y += 10) // and back down: the first row stops at the top
        moveFinger(list, row, y);
    QCOMPARE(list.rows.first()->y(), 0);
    touchinput::release(row, row->mapFrom(&list, QPoint(20, 100)));
}

void DragScrollTest::dragDownAtTopMovesNothing()
{
    LabelWidget list;
    fill(list, 5);
    QWidget *row = list.rows.first();
    touchinput::press(row, QPoint(20, 20));
    moveFinger(list, row, 60);
    QCOMPARE(list.rows.first()->y(), 0);
    QCOMPARE(list.rows.at(1)->y(), 40);
}

void DragScrollTest::rowsThatFitNeverMove()
{
    LabelWidget list;
    fill(list, 2);
    QWidget *row = list.rows.first();
    touchinput::press(row, QPoint(20, 20));
    moveFinger(list, row, -50);
    QCOMPARE(list.rows.first()->y(), 0);
    QCOMPARE(list.rows.last()->y(), 40);
}

void DragScrollTest::draggedRowDoesNotClickButTapDoes()
{
    LabelWidget list;
    fill(list, 5);
    auto *row = static_cast<JPushButton *>(list.rows.at(1).data());
    QSignalSpy clicked(row, &QAbstractButton::clicked);
    const int beepsBefore = widgets::beepCount();

    touchinput::press(row, QPoint(20, 20));
    moveFinger(list, row, 55); // 5 up
    touchinput::release(row, row->mapFrom(&list, QPoint(20, 55)));
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(row->y(), 35); // the list scrolled under the finger
    QVERIFY(!row->isDown());

    touchinput::press(row, QPoint(20, 20));
    touchinput::release(row, QPoint(20, 20));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(widgets::beepCount(), beepsBefore); // list rows are silent
}

void DragScrollTest::relayoutDropsDeletedRows()
{
    LabelWidget list;
    fill(list, 5);
    delete list.rows.at(2).data();
    list.relayout();
    QCOMPARE(list.rows.size(), 4);
    for (int i = 0; i < list.rows.size(); ++i)
        QCOMPARE(list.rows.at(i)->geometry(), QRect(0, i * 40, 200, 39));
}

void DragScrollTest::clearRowsDeletesEveryRow()
{
    LabelWidget list;
    fill(list, 3);
    const QPointer<QWidget> first = list.rows.first();
    list.clearRows();
    QVERIFY(list.rows.isEmpty());
    QVERIFY(first.isNull());
}

READER_TEST_MAIN(DragScrollTest)
#include "tst_dragscroll.moc"
