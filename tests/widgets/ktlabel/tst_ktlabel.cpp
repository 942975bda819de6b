/*
 * Checks how a label decides between a tap and a long press, and how its delete badge asks for
 * removal. Each test builds its own label, watches it with signal spies and sends press, ticks and
 * release in that order; the number of ticks before the release decides which signal comes. The
 * badge test shows its label first, since a child of a hidden widget never counts as visible.
 */
#include "widgettest.h"

#include "widgets/buzzerhook.h"
#include "widgets/ktlabel.h"
#include "widgets/kttoolbutton.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// The label's 100 ms timer is driven by calling onTimer directly.
class KtLabelTest : public QObject
{
    Q_OBJECT

private slots:
    void tapBeforeEighthTickEmitsLabReleaseOnly_data();
    void tapBeforeEighthTickEmitsLabReleaseOnly();
    void holdThroughEighthTickEmitsLongPressOnly();
    void withoutLongPressAnyHoldEndsInLabRelease();
    void releaseWithoutPressEmitsNothing();
    void deleteBadgeAsksForDeletion();
};

void KtLabelTest::tapBeforeEighthTickEmitsLabReleaseOnly_data()
{
    QTest::addColumn<bool>("longPressEnabled");
    QTest::newRow("long press on") << true;
    QTest::newRow("long press off") << false;
}

void KtLabelTest::tapBeforeEighthTickEmitsLabReleaseOnly()
{
    QFETCH(bool, longPressEnabled);
    KtLabel label;
    label.longPressEnabled = longPressEnabled;
    QSignalSpy released(&label, &KtLabel::labRelease);
    QSignalSpy longPressed(&label, &KtLabel::longPress);

    QTest::mousePress(&label, Qt::LeftButton);
    // Counting from 1 makes one call fewer than kLongPressTicks, so the release comes at the last
    // moment that still counts as a tap.
    for (int tick = 1; tick < KtLabel::kLongPressTicks; ++tick)
        label.onTimer();
    QTest::mouseRelease(&label, Qt::LeftButton);

    QCOMPARE(released.count(), 1);
    QCOMPARE(longPressed.count(), 0);
}

void KtLabelTest::holdThroughEighthTickEmitsLongPressOnly()
{
    KtLabel label;
    label.longPressEnabled = true;
    QSignalSpy released(&label, &KtLabel::labRelease);
    QSignalSpy longPressed(&label, &KtLabel::longPress);
    auto *timer = label.findChild<QTimer *>();
    QVERIFY(timer);

    QTest::mousePress(&label, Qt::LeftButton);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 100);
    // Seven ticks, written as a number: unlike the tap test, this one fails if the limit itself
    // moves away from 8.
    for (int tick = 1; tick < 8; ++tick)
        label.onTimer();
    QCOMPARE(longPressed.count(), 0);
    label.onTimer(); // the 8th tick, 800 ms after the press
    QCOMPARE(longPressed.count(), 1);
    QVERIFY(!timer->isActive());

    // The release that ends a long press must add nothing, or one touch would count as both.
    QTest::mouseRelease(&label, Qt::LeftButton);
    QCOMPARE(released.count(), 0);
    QCOMPARE(longPressed.count(), 1);
}

void KtLabelTest::withoutLongPressAnyHoldEndsInLabRelease()
{
    // longPressEnabled is left alone, so the test also holds the label to having long press off by
    // default.
    KtLabel label;
    QSignalSpy released(&label, &KtLabel::labRelease);
    QSignalSpy longPressed(&label, &KtLabel::longPress);

    QTest::mousePress(&label, Qt::LeftButton);
    // Fifty ticks stand for 5 s of holding, far past the 800 ms limit.
    for (int tick = 0; tick < 50; ++tick)
        label.onTimer();
    QTest::mouseRelease(&label, Qt::LeftButton);

    QCOMPARE(longPressed.count(), 0);
    QCOMPARE(released.count(), 1);
}

void KtLabelTest::releaseWithoutPressEmitsNothing()
{
    KtLabel label;
    QSignalSpy released(&label, &KtLabel::labRelease);
    QTest::mouseRelease(&label, Qt::LeftButton);
    QCOMPARE(released.count(), 0);
}

void KtLabelTest::deleteBadgeAsksForDeletion()
{
    KtLabel label;
    label.resize(200, 40);
    label.show();
    QSignalSpy needDelete(&label, &KtLabel::needDelete);
    QVERIFY(!label.getBtnVisible());

    label.onshowBtn();
    QVERIFY(label.getBtnVisible());
    auto *badge = label.findChild<QLabel *>("deleteBadge");
    auto *button = label.findChild<KtToolButton *>("deleteButton");
    QVERIFY(badge && button);
    // Both end at the label's right edge (184 + 16 and 170 + 30 are 200), but the button is wider
    // and takes the full height of 40, so the touch area is larger than the badge.
    QCOMPARE(badge->geometry(), QRect(184, 0, 16, 15));
    QCOMPARE(button->geometry(), QRect(170, 0, 30, 40));
    QVERIFY(badge->isVisible());

    const int beepsBefore = widgets::beepCount();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(needDelete.count(), 1);
    QCOMPARE(widgets::beepCount(), beepsBefore + 1);
    QVERIFY(!label.getBtnVisible());
    QVERIFY(!badge->isVisible());
}

READER_TEST_MAIN(KtLabelTest)
#include "tst_ktlabel.moc"
