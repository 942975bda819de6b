// The pages a user meets around a reading, run from the home page through the real screens beside the
// simulated board: a reading that gives no result is shown as no record, a quantitative test shows its
// concentration, a printed result says so, the ready page after an incubation cancelled with the cassette
// out waits for a cassette, and a read at the end of the countdown with the cassette left out is refused and
// named. Each at both screen sizes, grabbed for a person to look at.
#include "../language/shippedtranslations.h"
#include "../language/textsfit.h"
#include "desktopflowfixture.h"
#include "hometestrun.h"
#include "screengrab.h"

#include "app/startup.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "customerscreens/pemzopage.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/readytestwgt.h"
#include "customerscreens/testresultwgt.h"
#include "printer-sim/printersession.h"
#include "queryrows.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QLabel>
#include <QTranslator>
#include <QtTest>

#include <memory>

using readertest::DesktopFlowFixture;
using readertest::FlowFixture;

namespace {

constexpr int kWaitMs = 30000;

int languageOf(const QString &code)
{
    for (int language = kFirstTranslatedLanguage; language <= kLastTranslatedLanguage; ++language) {
        if (translationFileName(language) == QStringLiteral("lumo_%1.qm").arg(code))
            return language;
    }
    return -1;
}

// The visible labels of `page` whose text is wider than they are.
QStringList cutTexts(QWidget &page)
{
    QStringList cut;
    for (QLabel *label : page.findChildren<QLabel *>()) {
        if (label->isVisibleTo(&page) && !label->text().isEmpty() &&
            label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width())
            cut << label->objectName() + QLatin1Char(' ') + label->text();
    }
    return cut;
}

} // namespace

class ReadingPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void readingWithoutResultIsNoRecord_data();
    void readingWithoutResultIsNoRecord();
    void quantitativeResultShowsItsConcentration_data();
    void quantitativeResultShowsItsConcentration();
    void printedResultIsConfirmed_data();
    void printedResultIsConfirmed();
    void cancelledIncubationWithTheCassetteOutWaitsForOne_data();
    void cancelledIncubationWithTheCassetteOutWaitsForOne();
    void cassetteLeftOutUntilTheReadIsNamed_data();
    void cassetteLeftOutUntilTheReadIsNamed();

private:
    testResultWgt *result() const { return m_flow->screen<testResultWgt>(PEMZO_INTERFACE_TEST_RESULT); }
    readyTestWgt *ready() const { return m_flow->screen<readyTestWgt>(PEMZO_INTERFACE_READY_TEST); }
    // The window at `largeScreen`'s size, its handshake done, with Beta-lactam (and, with `crp`, the README's
    // Demo CRP imported as its kit code is typed) to choose; temperature control on, the cassette switch waited
    // for, no cassette code asked.
    void buildWindow(bool largeScreen, bool crp = false);
    // One test from the home page to its result page; the stored record's id.
    int64_t runTest(const QString &item, const QString &scenario, bool incubated, bool kept);
    QString sizeName() const { return g_bLargeScreen ? QStringLiteral("800x600") : QStringLiteral("800x480"); }
    // Installs the shipped translation of `code` (empty: the source texts stay).
    void useLanguage(const QString &code);
    // From the ready page: a fresh cassette put in, its C-line check and the incubation's countdown started.
    void startIncubation();

    std::unique_ptr<DesktopFlowFixture> m_flow;
    std::unique_ptr<QTranslator> m_translator;
};

void ReadingPagesTest::initTestCase()
{
    // The operator ID is typed on the on-screen keyboard the fixture opens and answers.
    m_flow = std::make_unique<DesktopFlowFixture>();
}

void ReadingPagesTest::init()
{
    m_flow->begin();
}

void ReadingPagesTest::cleanup()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    g_Language = 1;
    m_flow->end();
    g_bLargeScreen = false;
}

void ReadingPagesTest::cleanupTestCase()
{
    m_flow.reset();
}

void ReadingPagesTest::buildWindow(bool largeScreen, bool crp)
{
    g_bLargeScreen = largeScreen;
    g_DataEngine.data_qrActive = 0; // signed out, the items ask no cassette code
    m_flow->buildDesktopWindow(DesktopFlowFixture::SiteItems::BetaLactamAndDemoCrp);
    if (QTest::currentTestFailed())
        return;
    if (crp) {
        const QString imported = readertest::importReadmeKit(*m_flow);
        QVERIFY2(imported.isEmpty(), qPrintable(imported));
    }
}

void ReadingPagesTest::useLanguage(const QString &code)
{
    if (code.isEmpty())
        return;
    QVERIFY(readertest::installShippedTranslations());
    g_Language = languageOf(code);
    QVERIFY(g_Language > 0);
    m_translator = std::make_unique<QTranslator>();
    QTemporaryDir applicationDir;
    installLanguage(*m_translator, g_Language, applicationDir.path());
}

void ReadingPagesTest::startIncubation()
{
    CDataEngine &e = g_DataEngine;
    m_flow->showPage(PEMZO_INTERFACE_READY_TEST);
    readyTestWgt *page = ready();
    QVERIFY(page->waitsForCassette());
    QCOMPARE(m_flow->control().handle(QStringLiteral("insert")), QStringLiteral("ok"));
    QTRY_VERIFY_WITH_TIMEOUT(!page->waitsForCassette(), kWaitMs);
    page->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly)->stop();
    e.data_bTempReady = 1;
    e.data_targetTemp = 40.0f;
    e.data_curTemperature = 40.0f;
    page->onTimer();
    FlowFixture::tap(page->pushButton_continue_2);
    FlowFixture::tap(page->pushButton_continue_2);
    QTRY_VERIFY_WITH_TIMEOUT(page->countdown() > 0, kWaitMs);
}

int64_t ReadingPagesTest::runTest(const QString &item, const QString &scenario, bool incubated, bool kept)
{
    const readertest::HomeTest home{item, scenario, incubated, QStringLiteral("OP-7"), QStringLiteral("S-") + scenario,
                                    kept};
    int64_t id = -1;
    const QString failure = readertest::runHomeTest(*m_flow, m_flow->control(), home, kWaitMs, &id);
    if (!failure.isEmpty())
        qWarning().noquote() << failure;
    return failure.isEmpty() ? id : -2;
}

void ReadingPagesTest::readingWithoutResultIsNoRecord_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<bool>("lensMessage"); // the dirty lens is named beside the page
    QTest::addColumn<bool>("largeScreen");

    for (const bool large : {false, true}) {
        const char *size = large ? "800x600" : "800x480";
        QTest::addRow("invalid, %s", size) << "invalid" << false << large;
        QTest::addRow("lowsignal, %s", size) << "lowsignal" << true << large;
        QTest::addRow("nocard, %s", size) << "nocard" << false << large;
    }
}

void ReadingPagesTest::readingWithoutResultIsNoRecord()
{
    QFETCH(QString, scenario);
    QFETCH(bool, lensMessage);
    QFETCH(bool, largeScreen);
    buildWindow(largeScreen);
    if (QTest::currentTestFailed())
        return;

    // The first invalid reading of a test is not kept: the page offers to read the cassette again.
    QCOMPARE(runTest(QStringLiteral("Beta-lactam"), scenario, false, false), int64_t(-1));
    saveScreenGrab(*m_flow->window(), QStringLiteral("readingpages-%1-%2").arg(sizeName(), scenario));
    testResultWgt *page = result();
    QCOMPARE(page->label->text(), QStringLiteral("Test is invalid"));
    QCOMPARE(page->label_testRelated->text(), QStringLiteral("S-") + scenario);
    // No record: no upload state, no role in a chain.
    for (QLabel *row : {page->label_8, page->label_uploadState, page->label_9, page->label_annotation})
        QVERIFY2(!row->isVisibleTo(page), qPrintable(row->objectName()));
    QVERIFY(page->label_4->isVisibleTo(page));
    QCOMPARE(page->pushButton_continue->text(), QStringLiteral("Re-read test"));
    QVERIFY(!page->pushButton_mark->isVisibleTo(page));
    // The page sends the lens message on its entry exactly when the reading had a low signal; the box itself
    // arrives later, so its absence alone would prove nothing.
    QCOMPARE(bool(g_DataEngine.data_lowSignal), lensMessage);
    if (lensMessage)
        QTRY_VERIFY_WITH_TIMEOUT(m_flow->boxes.contains(PemzoPage::lowSignalText()), kWaitMs);
    QVERIFY2(cutTexts(*page).isEmpty(), qPrintable(cutTexts(*page).join(QLatin1Char('|'))));
}

void ReadingPagesTest::quantitativeResultShowsItsConcentration_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<bool>("largeScreen");
    QTest::newRow("level1, 800x480") << "level1" << false;
    QTest::newRow("level5, 800x600") << "level5" << true;
}

void ReadingPagesTest::quantitativeResultShowsItsConcentration()
{
    QFETCH(QString, scenario);
    QFETCH(bool, largeScreen);
    buildWindow(largeScreen, true);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(runTest(QStringLiteral("Demo CRP"), scenario, false, true) > 0);
    saveScreenGrab(*m_flow->window(), QStringLiteral("readingpages-%1-crp-%2").arg(sizeName(), scenario));
    testResultWgt *page = result();
    const QString concentration = page->label_con->text();
    QVERIFY2(concentration.endsWith(QLatin1String("mg/L")), qPrintable(concentration));
    // The verdict at the top is the concentration; the line carries it too, no judgement and no empty cell.
    QVERIFY(page->label->isVisibleTo(page));
    QCOMPARE(page->label->text(), concentration);
    QVERIFY(page->label_judgeResult->isVisibleTo(page));
    QCOMPARE(page->label_judgeResult->styleSheet(), QStringLiteral("border-image: url(:/res/checkIcon.png);"));
    QCOMPARE(page->m_itemLabels[0]->text(), QStringLiteral("CRP"));
    QCOMPARE(page->m_resultLabels[0]->text(), concentration);
    QVERIFY(!page->m_valueLabels[0]->isVisibleTo(page));
    for (QLabel *label : page->layoutWidget->findChildren<QLabel *>()) {
        if (label->isVisibleTo(page))
            QVERIFY2(!label->text().trimmed().isEmpty(), qPrintable(label->objectName()));
    }
    // A quantitative test is stored and takes no role in a chain.
    QVERIFY(page->label_uploadState->isVisibleTo(page));
    QVERIFY(!page->label_annotation->isVisibleTo(page));
    QVERIFY2(cutTexts(*page).isEmpty(), qPrintable(cutTexts(*page).join(QLatin1Char('|'))));
}

void ReadingPagesTest::printedResultIsConfirmed_data()
{
    QTest::addColumn<QString>("language"); // empty: the source texts
    QTest::addColumn<bool>("largeScreen");
    for (const bool large : {false, true}) {
        const char *size = large ? "800x600" : "800x480";
        QTest::addRow("en, %s", size) << QString() << large;
        QTest::addRow("de, %s", size) << "de" << large;
        QTest::addRow("ar, %s", size) << "ar" << large;
    }
}

void ReadingPagesTest::printedResultIsConfirmed()
{
    QFETCH(QString, language);
    QFETCH(bool, largeScreen);
    QString printed = QStringLiteral("Result printed");
    QString print = QStringLiteral("Print result");
    useLanguage(language);
    if (QTest::currentTestFailed())
        return;
    if (!language.isEmpty()) {
        printed = QCoreApplication::translate("testResultWgt", "Result printed");
        print = QCoreApplication::translate("testResultWgt", "Print result");
        QVERIFY(printed != QLatin1String("Result printed"));
    }
    buildWindow(largeScreen);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(runTest(QStringLiteral("Beta-lactam"), QStringLiteral("negative"), false, true) > 0);
    testResultWgt *page = result();
    QCOMPARE(page->pushButton_mark->text(), print);
    const int receipts = m_flow->printerPeer().receipts().size();

    // The print thread has written the receipt when the tap returns: the button says so, then is the print
    // button again.
    FlowFixture::tap(page->pushButton_mark);
    QCOMPARE(page->pushButton_mark->text(), printed);
    QVERIFY(page->pushButton_mark->fontMetrics().horizontalAdvance(printed) <= page->pushButton_mark->width());
    saveScreenGrab(*m_flow->window(),
                   QStringLiteral("readingpages-%1-printed-%2").arg(sizeName(), language.isEmpty() ? "en" : language));
    QVERIFY(m_flow->boxes.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(page->pushButton_mark->text(), print, testResultWgt::kPrintedNoticeMs + kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->printerPeer().receipts().size(), receipts + 1,
                              PrinterSession::kQuietMs + kWaitMs);
}

void ReadingPagesTest::cancelledIncubationWithTheCassetteOutWaitsForOne_data()
{
    QTest::addColumn<bool>("largeScreen");
    QTest::newRow("800x480") << false;
    QTest::newRow("800x600") << true;
}

void ReadingPagesTest::cancelledIncubationWithTheCassetteOutWaitsForOne()
{
    QFETCH(bool, largeScreen);
    buildWindow(largeScreen);
    if (QTest::currentTestFailed())
        return;
    CDataEngine &e = g_DataEngine;
    BoardSim &board = m_flow->board();
    // The road of a test up to the ready page, a fresh cassette put in and incubated.
    startIncubation();
    if (QTest::currentTestFailed())
        return;
    readyTestWgt *page = ready();

    // Taken out during the countdown, then the incubation cancelled.
    QCOMPARE(m_flow->control().handle(QStringLiteral("remove")), QStringLiteral("ok"));
    QTRY_VERIFY_WITH_TIMEOUT(!e.data_bCassetteIn, kWaitMs);
    const int stops = board.actionCount(20);
    m_flow->boxes.clear();
    FlowFixture::tap(page->pushButton_stopHatch);
    QCOMPARE(m_flow->boxes, QStringList{QStringLiteral("确定取消测试吗？")});
    QTRY_COMPARE_WITH_TIMEOUT(board.actionCount(20), stops + 1, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(page->waitsForCassette() && e.data_testMode == -1, kWaitMs);
    saveScreenGrab(*m_flow->window(), QStringLiteral("readingpages-%1-cancelled-cassette-out").arg(sizeName()));
    QVERIFY(!page->pushButton_continue->isEnabled());
    QVERIFY(!page->pushButton_continue_2->isEnabled());
    QCOMPARE(page->label->text(),
             QStringLiteral("Apply the milk on the cassette and insert the cassette fully into the reader"));
    // The page's watchdog for buttons left off does not take the wait for a cassette for a lost run.
    for (int tick = 0; tick < 5 * 20; ++tick)
        page->onTimer();
    QVERIFY(!page->pushButton_continue->isEnabled());

    // The next cassette makes both ways of running it available again.
    QCOMPARE(m_flow->control().handle(QStringLiteral("insert")), QStringLiteral("ok"));
    QTRY_VERIFY_WITH_TIMEOUT(page->pushButton_continue->isEnabled(), kWaitMs);
    QVERIFY(page->pushButton_continue_2->isEnabled());
    QVERIFY(!page->waitsForCassette());
}

void ReadingPagesTest::cassetteLeftOutUntilTheReadIsNamed_data()
{
    QTest::addColumn<QString>("language"); // empty: the source texts
    QTest::addColumn<bool>("largeScreen");
    for (const bool large : {false, true}) {
        const char *size = large ? "800x600" : "800x480";
        for (const char *code : {"", "de", "ar", "ru"})
            QTest::addRow("%s, %s", *code ? code : "en", size) << QString::fromLatin1(code) << large;
    }
}

// The cassette taken out during the countdown and left out: at its end the board refuses the read (its cassette
// switch is open), the user is told so, the run is stopped, nothing is stored, and the page waits for a cassette
// and reads the one put back.
void ReadingPagesTest::cassetteLeftOutUntilTheReadIsNamed()
{
    QFETCH(QString, language);
    QFETCH(bool, largeScreen);
    useLanguage(language);
    buildWindow(largeScreen);
    if (QTest::currentTestFailed())
        return;
    startIncubation();
    if (QTest::currentTestFailed())
        return;
    CDataEngine &e = g_DataEngine;
    BoardSim &board = m_flow->board();
    readyTestWgt *page = ready();
    const QString records = readertest::queryRows(QStringLiteral("select count(*) from TestRecord")).value(0);
    const int reads = board.actionCount(15);
    const int stops = board.actionCount(20);
    const int scans = board.scansSent();
    QCOMPARE(m_flow->control().handle(QStringLiteral("remove")), QStringLiteral("ok"));
    QTRY_VERIFY_WITH_TIMEOUT(!e.data_bCassetteIn, kWaitMs);

    const QString hint = QCoreApplication::translate("readyTestWgt", "Please insert the test properly!");
    QVERIFY(language.isEmpty() || hint != QLatin1String("Please insert the test properly!"));
    m_flow->boxes.clear();
    const QString code = language.isEmpty() ? QStringLiteral("en") : language;
    QStringList cut;
    m_flow->boxSeen = [this, &code, &cut](const MessageBoxDlg &box) {
        cut << readertest::overflowingTexts(box);
        saveDialogOverWindowGrab(*m_flow->window(), const_cast<MessageBoxDlg &>(box), g_bLargeScreen ? 600 : 480,
                                 QStringLiteral("readingpages-%1-cassette-left-out-%2").arg(sizeName(), code));
    };
    for (int tick = 0; tick < 5 * 3600 && page->countdown() >= 0; ++tick)
        page->onTimer();
    QCOMPARE(page->countdown(), -1);
    QTRY_COMPARE_WITH_TIMEOUT(board.actionCount(15), reads + 1, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes, QStringList{hint}, kWaitMs);
    QCOMPARE(board.scansSent(), scans);
    QVERIFY(page->waitsForCassette());
    // The incubation's run is stopped (the stop's own reports come before the cassette put back).
    QTRY_COMPARE_WITH_TIMEOUT(board.actionCount(20), stops + 1, kWaitMs);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_READY_TEST));
    QCOMPARE(e.data_testMode, -1);
    QVERIFY(!page->isRunning());
    QVERIFY(!page->pushButton_continue->isEnabled());
    QCOMPARE(readertest::queryRows(QStringLiteral("select count(*) from TestRecord")).value(0), records);
    QCOMPARE(m_flow->boxes, QStringList{hint});
    saveScreenGrab(*m_flow->window(),
                   QStringLiteral("readingpages-%1-cassette-left-out-after-%2").arg(sizeName(), code));
    cut << readertest::overflowingTexts(*page);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('|'))));

    // Put back, the cassette is read.
    m_flow->boxSeen = nullptr;
    QCOMPARE(m_flow->control().handle(QStringLiteral("insert developed")), QStringLiteral("ok"));
    QTRY_VERIFY_WITH_TIMEOUT(page->pushButton_continue->isEnabled(), kWaitMs);
    QVERIFY(!page->waitsForCassette());
    // The reading reaches the result page (which may send it back here at once for more incubation).
    const int resultRefreshes = result()->refreshCount();
    FlowFixture::tap(page->pushButton_continue);
    QTRY_VERIFY_WITH_TIMEOUT(result()->refreshCount() > resultRefreshes, kWaitMs);
    QCOMPARE(board.scansSent(), scans + 1);
}

READER_TEST_MAIN(ReadingPagesTest)
#include "tst_readingpages.moc"
