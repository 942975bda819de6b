/*
 * Drives the picker drums through synthetic touches and direct setters, then checks the numbers,
 * limits, signals and pixels that result. Drum tests give a box a height of 150, choose a number
 * with setCurrent and drag by a signed distance: down lowers the number, up raises it. Picker
 * tests read the public date and time fields, which hold the last read-out and not the live
 * position of the drums. A drum moved by setCurrent therefore shows in those fields only after
 * receiveValue has run.
 */
#include "widgettest.h"

#include "../touchinput.h"
#include "widgets/rollingbox.h"
#include "widgets/rollingboxhms.h"
#include "widgets/rollingboxymd.h"

#include <QDate>
#include <QSignalSpy>
#include <QTime>
#include <QtTest>

// Drums are 150 pixels high: a step is 37 pixels, the snap threshold 18. The pickers' 33 ms read-out is
// driven by calling receiveValue directly.
class RollingBoxTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs a slot with the one of the same name ending in _data and runs it once per row,
    // so both must be renamed together or QFETCH finds no data.
    void dragBeyondSnapThresholdStepsOnce_data();
    void dragBeyondSnapThresholdStepsOnce();
    void longDragStepsOncePerStepAndStopsAtBounds_data();
    void longDragStepsOncePerStepAndStopsAtBounds();
    void yearDrumIgnoresDragsPastItsEnds_data();
    void yearDrumIgnoresDragsPastItsEnds();
    void numbersAreDrawnInTheirFormat();
    void monthLengthFollowsLeapYears_data();
    void monthLengthFollowsLeapYears();
    void dayDrumFollowsSelectedMonth_data();
    void dayDrumFollowsSelectedMonth();
    void timePickerStartsOnClockAndReadsHiddenSeconds();
    void drumDrawsGuideLinesAndCurrentNumber();

private:
    // Presses at y 75, moves pixel by pixel to 75 + distance and lifts the finger there.
    static void drag(RollingBox &box, int distance);
};

void RollingBoxTest::drag(RollingBox &box, int distance)
{
    // Starts halfway down a 150 px drum. Long drags leave the widget: 75 + 200 ends at y 275, and
    // 75 - 300 at y -225.
    const int start = 75;
    touchinput::press(&box, QPoint(40, start));
    const int direction = distance < 0 ? -1 : 1;
    // Comparing with != lets one loop serve both directions: 18 sends offsets 1 to 18, -18 sends
    // -1 to -18. A distance of 0 sends no move, only press and release.
    for (int moved = direction; moved != distance + direction; moved += direction)
        touchinput::move(&box, QPoint(40, start + moved));
    touchinput::release(&box, QPoint(40, start + distance));
}

void RollingBoxTest::dragBeyondSnapThresholdStepsOnce_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("expected");
    // The threshold itself still snaps back: 18 px keeps 2000, and the nineteenth pixel makes the
    // step.
    QTest::newRow("one eighth down snaps back") << 18 << 2000;
    QTest::newRow("one pixel more down") << 19 << 1999;
    QTest::newRow("one eighth up snaps back") << -18 << 2000;
    QTest::newRow("one pixel more up") << -19 << 2001;
}

void RollingBoxTest::dragBeyondSnapThresholdStepsOnce()
{
    QFETCH(int, distance);
    QFETCH(int, expected);
    RollingBoxY box;
    box.resize(100, 150);
    box.setCurrent(2000);
    // Created after setCurrent, so only signals from the drag are counted.
    QSignalSpy changed(&box, &RollingBox::currentValueChanged);

    drag(box, distance);

    QCOMPARE(box.current(), expected);
    // Holds for the rows that snap back too: a finished drag reports its number once even when
    // that number is unchanged.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), expected);
}

void RollingBoxTest::longDragStepsOncePerStepAndStopsAtBounds_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("expected");
    // 200 px is five steps of 37 px (185) with 15 px left; 15 is within the threshold of 18, so
    // the drum rests at 1995.
    QTest::newRow("200 px down: 5 steps, rest snaps back") << 2000 << 200 << 1995;
    QTest::newRow("200 px up") << 2000 << -200 << 2005;
    // 300 px would make eight steps of 37 px, but the second already reaches 1950; the rest of the
    // drag must neither pass the end nor wrap round to 2050.
    QTest::newRow("stops at 1950") << 1952 << 300 << 1950;
    QTest::newRow("stops at 2050") << 2048 << -300 << 2050;
}

void RollingBoxTest::longDragStepsOncePerStepAndStopsAtBounds()
{
    QFETCH(int, start);
    QFETCH(int, distance);
    QFETCH(int, expected);
    RollingBoxY box;
    box.resize(100, 150);
    box.setCurrent(start);
    drag(box, distance);
    QCOMPARE(box.current(), expected);
}

void RollingBoxTest::yearDrumIgnoresDragsPastItsEnds_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("distance");
    // 30 px is past the snap threshold, so away from the ends this drag would change the number.
    QTest::newRow("1950 dragged down") << 1950 << 30;
    QTest::newRow("2050 dragged up") << 2050 << -30;
}

void RollingBoxTest::yearDrumIgnoresDragsPastItsEnds()
{
    QFETCH(int, start);
    QFETCH(int, distance);
    RollingBoxY box;
    box.resize(100, 150);
    box.setCurrent(start);
    QSignalSpy deviation(&box, &RollingBox::deviationChange);
    drag(box, distance);
    QCOMPARE(box.current(), start);
    QCOMPARE(box.deviation(), 0);
    // A deviation of 0 at the end would also fit a drum that shifted and came back; the empty spy
    // rules that out.
    QCOMPARE(deviation.count(), 0);
}

void RollingBoxTest::numbersAreDrawnInTheirFormat()
{
    RollingBoxY year;
    RollingBoxM month;
    RollingBoxh hour;
    QCOMPARE(year.numberText(2024), QStringLiteral("2024"));
    QCOMPARE(month.numberText(5), QStringLiteral("05"));
    QCOMPARE(hour.numberText(0), QStringLiteral("00"));
    QCOMPARE(year.minimum(), 1950);
    QCOMPARE(year.maximum(), 2050);
    QCOMPARE(hour.maximum(), 23);
}

void RollingBoxTest::monthLengthFollowsLeapYears_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("days");
    QTest::newRow("February 2024 (leap)") << 2024 << 2 << 29;
    QTest::newRow("February 2023") << 2023 << 2 << 28;
    // 2100 divides by 100 but not by 400, so February keeps 28 days, while 2000 divides by 400 and
    // gets 29. The year drum ends at 2050, so this row relies on monthLength being callable
    // without a picker.
    QTest::newRow("February 2100 (century)") << 2100 << 2 << 28;
    QTest::newRow("February 2000 (fourth century)") << 2000 << 2 << 29;
    QTest::newRow("April") << 2024 << 4 << 30;
    QTest::newRow("December") << 2024 << 12 << 31;
}

void RollingBoxTest::monthLengthFollowsLeapYears()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, days);
    QCOMPARE(RollingBoxYMD::monthLength(year, month), days);
}

void RollingBoxTest::dayDrumFollowsSelectedMonth_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("lastDay");
    QTest::newRow("February 2024") << 2024 << 29;
    QTest::newRow("February 2023") << 2023 << 28;
    QTest::newRow("February 2000") << 2000 << 29;
}

void RollingBoxTest::dayDrumFollowsSelectedMonth()
{
    QFETCH(int, year);
    QFETCH(int, lastDay);
    RollingBoxYMD picker;
    // January 31 is a day that no February has, so changing only the month forces the day drum to
    // be cut back.
    picker.setDate(year, 1, 31);
    QCOMPARE(picker.day, 31);

    picker.monthBox()->setCurrent(2);
    // The first read-out shortens the day drum and pulls it back to the last day; the second is
    // needed before the day field follows.
    picker.receiveValue();
    QCOMPARE(picker.dayBox()->current(), lastDay);
    QCOMPARE(picker.dayBox()->maximum(), lastDay);
    QCOMPARE(picker.day, 31); // the read-out that corrects the drum still reports the old day
    picker.receiveValue();
    QCOMPARE(picker.day, lastDay);
    QCOMPARE(picker.month, 2);
    QCOMPARE(picker.year, year);
    QCOMPARE(picker.dayBox()->digitDivisor(), 5);
}

void RollingBoxTest::timePickerStartsOnClockAndReadsHiddenSeconds()
{
    // The clock is read on both sides of the construction because a second may pass meanwhile.
    // Testing for equality with either reading also works across a minute's end, where 59 is
    // followed by 0.
    const QTime before = QTime::currentTime();
    RollingBoxhms picker;
    const QTime after = QTime::currentTime();
    QVERIFY(picker.secondBox()->isHidden());
    const int second = picker.secondBox()->current();
    QVERIFY(second == before.second() || second == after.second());
    QCOMPARE(picker.second, second); // read out at once, not only at the first tick

    // The fields are compared without a receiveValue call, so setTime has to update them itself.
    // Values out of range stop at the nearest end and do not wrap: 24 becomes 23, -1 becomes 0 and
    // 60 becomes 59.
    picker.setTime(23, 59, 30);
    QCOMPARE(picker.hour, 23);
    QCOMPARE(picker.minute, 59);
    QCOMPARE(picker.second, 30);
    picker.setTime(24, -1, 60); // kept within the drums
    QCOMPARE(picker.hour, 23);
    QCOMPARE(picker.minute, 0);
    QCOMPARE(picker.second, 59);
}

void RollingBoxTest::drumDrawsGuideLinesAndCurrentNumber()
{
    RollingBoxM box;
    box.resize(80, 150);
    box.setCurrent(6);
    // grab renders the box without showing it. The coordinates below match widget pixels only at a
    // device pixel ratio of 1.
    const QImage image = box.grab().toImage();
    // Column 2 lies near the left edge, away from the centred digits, and the exact colour match
    // needs a guide line drawn without blending.
    QCOMPARE(QColor(image.pixel(2, 54)), QColor(200, 200, 200));
    QCOMPARE(QColor(image.pixel(2, 90)), QColor(200, 200, 200));
    bool darkInMiddle = false;
    for (int x = 0; x < 80 && !darkInMiddle; ++x) {
        // Rows 60 to 87 lie between the guide lines at 54 and 90. One pixel darker than grey 80 is
        // enough, so the check does not depend on the shape of the digits, and the lines' grey of
        // 200 could not pass for one.
        for (int y = 60; y < 88 && !darkInMiddle; ++y)
            darkInMiddle = qGray(image.pixel(x, y)) < 80;
    }
    QVERIFY(darkInMiddle);
}

// The class carries Q_OBJECT inside a .cpp file, so moc's output has to be included after it for
// the test to link.
READER_TEST_MAIN(RollingBoxTest)
#include "tst_rollingbox.moc"
