/*
 * Checks when touch buttons click and when they beep, by sending presses, moves and releases and
 * reading the clicked signal and widgets::beepCount(). That count and the installed buzzer outlive
 * a single test, so tests compare with a count taken beforehand and the buzzer is removed after
 * each test. Plain clicks go through QTest; drags go through touchinput, which delivers the move
 * as an event.
 */
#include "widgettest.h"

#include "../touchinput.h"
#include "widgets/buzzerhook.h"
#include "widgets/ktcheckbox.h"
#include "widgets/ktpushbutton.h"
#include "widgets/kttoolbutton.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TouchButtonsTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this after each test function, a failed one too. The buzzer set below captures a
    // local list by reference, so a beep in a later test would write to a dead object.
    void cleanup() { widgets::setBuzzer(nullptr); }

    void releaseBeepsOnceAndClicks_data();
    void releaseBeepsOnceAndClicks();
    void installedBuzzerSoundsTheClickLength();
    void moveCancelsClickSwallowsReleaseAfterMove();
    void withoutMoveRuleReleaseAfterMoveOnButtonClicks();
};

void TouchButtonsTest::releaseBeepsOnceAndClicks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("push button") << "push";
    QTest::newRow("check box") << "check";
    QTest::newRow("tool button") << "tool";
}

void TouchButtonsTest::releaseBeepsOnceAndClicks()
{
    QFETCH(QString, kind);
    std::unique_ptr<QAbstractButton> button;
    if (kind == "push")
        button = std::make_unique<KtPushButton>();
    else if (kind == "check")
        button = std::make_unique<KtCheckBox>();
    else
        button = std::make_unique<KtToolButton>();
    button->setText("x");
    button->resize(100, 40);
    QSignalSpy clicked(button.get(), &QAbstractButton::clicked);
    const int beepsBefore = widgets::beepCount();
    const QPoint onIndicator(8, 20); // a check box takes clicks on its indicator and caption only

    QTest::mousePress(button.get(), Qt::LeftButton, {}, onIndicator);
    QCOMPARE(widgets::beepCount(), beepsBefore); // a press is silent
    QTest::mouseRelease(button.get(), Qt::LeftButton, {}, onIndicator);

    QCOMPARE(clicked.count(), 1);
    QCOMPARE(widgets::beepCount(), beepsBefore + 1);
}

void TouchButtonsTest::installedBuzzerSoundsTheClickLength()
{
    QList<int> lengths;
    widgets::setBuzzer([&lengths](int ms) { lengths.append(ms); });
    KtPushButton button;
    button.resize(100, 40);
    QTest::mouseClick(&button, Qt::LeftButton);
    // Comparing the whole list also checks the number of calls: press and release together give
    // one call, with 100.
    QCOMPARE(lengths, QList<int>{100});
}

void TouchButtonsTest::moveCancelsClickSwallowsReleaseAfterMove()
{
    KtPushButton button;
    button.moveCancelsClick = true;
    button.resize(100, 40);
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    const int beepsBefore = widgets::beepCount();

    touchinput::press(&button, QPoint(50, 20));
    // One pixel down, still well inside the 100 by 40 button, is already enough to cancel the
    // click.
    touchinput::move(&button, QPoint(50, 21));
    touchinput::release(&button, QPoint(50, 21));
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(widgets::beepCount(), beepsBefore);
    // The swallowed release still has to lift the button and reset the flag; the second tap,
    // without a move, then clicks and beeps.
    QVERIFY(!button.isDown());
    QVERIFY(!button.moved);

    touchinput::press(&button, QPoint(50, 20));
    touchinput::release(&button, QPoint(50, 20));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(widgets::beepCount(), beepsBefore + 1);
}

void TouchButtonsTest::withoutMoveRuleReleaseAfterMoveOnButtonClicks()
{
    KtPushButton button;
    button.resize(100, 40);
    QSignalSpy clicked(&button, &QAbstractButton::clicked);

    touchinput::press(&button, QPoint(5, 5));
    touchinput::move(&button, QPoint(95, 35));
    touchinput::release(&button, QPoint(95, 35));
    QCOMPARE(clicked.count(), 1);

    // A release off the button still beeps (the release was taken) but does not click.
    const int beepsBefore = widgets::beepCount();
    touchinput::press(&button, QPoint(5, 5));
    // x = 300 is past the width of 100. The click count of 1 checked below is left from the first
    // drag.
    touchinput::move(&button, QPoint(300, 35));
    touchinput::release(&button, QPoint(300, 35));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(widgets::beepCount(), beepsBefore + 1);
}

READER_TEST_MAIN(TouchButtonsTest)
#include "tst_touchbuttons.moc"
