#include "widgettest.h"

#include "widgets/busyanimation.h"

#include <QLabel>
#include <QMovie>
#include <QStackedWidget>
#include <QtTest>

// The spinner of a page in a stack: it runs only while its page is the one shown.
class BusyAnimationTest : public QObject
{
    Q_OBJECT

private slots:
    void runsOnlyWhileItsPageIsShown();
    void aLabelAlreadyShownStartsAtOnce();

private:
    static QString spinnerFile() { return QFINDTESTDATA("../../../src/customerscreens/res/loading.gif"); }
};

void BusyAnimationTest::runsOnlyWhileItsPageIsShown()
{
    QVERIFY(!spinnerFile().isEmpty());
    QStackedWidget stack;
    auto *home = new QWidget(&stack);
    auto *busyPage = new QWidget(&stack);
    stack.addWidget(home);
    stack.addWidget(busyPage);
    auto *label = new QLabel(busyPage);
    QMovie *movie = playWhileShown(label, spinnerFile());
    QCOMPARE(label->movie(), movie);
    QVERIFY(movie->isValid());

    stack.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stack));
    QCOMPARE(movie->state(), QMovie::NotRunning); // built but behind another page
    QCOMPARE(movie->currentFrameNumber(), -1);    // nothing decoded for it

    stack.setCurrentWidget(busyPage);
    QCOMPARE(movie->state(), QMovie::Running);
    const int frame = movie->currentFrameNumber();
    QTRY_VERIFY_WITH_TIMEOUT(movie->currentFrameNumber() != frame, 10000);

    stack.setCurrentWidget(home);
    QCOMPARE(movie->state(), QMovie::NotRunning);

    // Back on the page, and the page's own hide and show of the spinner.
    stack.setCurrentWidget(busyPage);
    QCOMPARE(movie->state(), QMovie::Running);
    label->hide();
    QCOMPARE(movie->state(), QMovie::NotRunning);
    label->show();
    QCOMPARE(movie->state(), QMovie::Running);
}

void BusyAnimationTest::aLabelAlreadyShownStartsAtOnce()
{
    QWidget page;
    auto *label = new QLabel(&page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QMovie *movie = playWhileShown(label, spinnerFile());
    QCOMPARE(movie->state(), QMovie::Running);
    page.hide();
    QCOMPARE(movie->state(), QMovie::NotRunning);
}

READER_TEST_MAIN(BusyAnimationTest)
#include "tst_busyanimation.moc"
