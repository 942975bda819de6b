/*
 * Checks the cassette QR code at every level, from the bare comparison up to two pages: one takes
 * the code as key strokes, the other from a simulated board reader. checkCassetteQr takes the item
 * from g_EntireParams and the used codes from the database, and the pages turn its verdict into a
 * message box or a change of page. The tests share one FlowFixture, which is begun and ended
 * around each data row, and steer the pages through fields of g_DataEngine. Building the window
 * replaces the selected record, so a test builds the window first, then selects its item and sets
 * the engine, and shows the page last.
 */
#include "flowfixture.h"

#include "../pagechecks.h"

#include "boardlink/canobject.h"
#include "core/calibrationrecord.h"
#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "customerscreens/cassetteqrcheck.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/scanqrwgt.h"
#include "customerscreens/scanqrwgt_2.h"
#include "database/sqloperation.h"
#include "screengrab.h"
#include "widgets/ktpushbutton.h"

#include <QLabel>
#include <QMovie>

#include <QtTest>

#include <memory>

using readertest::CalibrationBuilder;
using readertest::FlowFixture;

// Lets the verdict travel in a QVariant, which addColumn and QFETCH need for a column of this
// type.
Q_DECLARE_METATYPE(CassetteQrVerdict)

namespace {

// A record of `layout` for item 11 whose bytes at the QR id's place hold `qrId` (zero-terminated).
CalibrationBuilder recordWithQrId(uint16_t layout, const QByteArray &qrId)
{
    CalibrationBuilder builder = CalibrationBuilder::typical(layout);
    builder.item(11);
    // The whole field is written: bytes after the end of qrId become 0, and a longer qrId is cut
    // at the width, which leaves no terminator. The offset is that of 0x0508 whatever the layout.
    for (int i = 0; i < calrecord::v85::kItemQrIdWidth; ++i)
        builder.setU8(calrecord::v85::kItemQrId + i, i < qrId.size() ? uint8_t(qrId.at(i)) : 0);
    return builder;
}

const QString kCode = QStringLiteral("AB0123456789012345"); // 18 characters, item part "AB"
// These three are compared as whole strings with the boxes of the reader page, so a change of
// wording there has to be made here too.
const QString kUnreadable =
    QStringLiteral("The QR code format can not be read. Make sure to insert the cassette fully inside the reader.");
const QString kUsed =
    QStringLiteral("The QR code on the cassette has been already used previously. Insert a new cassette.");
const QString kWrongItem = QStringLiteral("The selected test type does not match with the QR code on the cassette.");

// The selected item: qualitative or quantitative, QR id "AB".
void selectItem(bool quantitative)
{
    // Must run after buildWindow, which loads a record of its own over g_EntireParams.
    CalibrationBuilder builder = recordWithQrId(calrecord::kLayout0508, "AB");
    // 1 makes the item qualitative, 2 quantitative.
    builder.quantitative(quantitative ? 2 : 1);
    // A failing QVERIFY leaves only this function: the test is marked as failed, but its caller
    // runs on.
    QVERIFY(g_EntireParams.setCalibrationStruct(builder.bytes(), false));
}

} // namespace

// The cassette QR check against a real database: stored codes, the item part's two places and the layouts
// that carry no QR id.
class CassetteQrTest : public QObject
{
    Q_OBJECT

private slots:
    // One fixture serves the whole class, so the simulated board's counters run on from test to
    // test, and tests compare differences.
    void initTestCase() { m_flow = std::make_unique<FlowFixture>(); }
    void init() { m_flow->begin(); }
    void cleanup() { m_flow->end(); }
    void cleanupTestCase() { m_flow.reset(); }

    void checkAcceptsOnlyUnusedCodesOfTheItem_data();
    void checkAcceptsOnlyUnusedCodesOfTheItem();
    void itemQrIdIsTheZeroTerminatedTextOfTheNewestLayout();

    void scannedCodeIsCheckedAndRouted_data();
    void scannedCodeIsCheckedAndRouted();
    void scannerPageSkipBackAndHiddenKeys();
    void readerPageForm_data();
    void readerPageForm();
    void readerPageIndicatorsShowInPairs();
    void boardReaderCodeIsCheckedAndRouted_data();
    void boardReaderCodeIsCheckedAndRouted();
    void polledReaderTimesOutAndBackWarnsFirst();
    void screensAsTheUserSeesThem();

private:
    // Both look the page up in the fixture's window at each call, so the tests build the window
    // before using them.
    scanQRWgt *scannerPage() { return m_flow->screen<scanQRWgt>(PEMZO_INTERFACE_SCAN_QR); }
    scanQRWgt_2 *readerPage() { return m_flow->screen<scanQRWgt_2>(PEMZO_INTERFACE_SCAN_QR_2); }
    // The window with the built-in reader in use and the board's reader answering `code` as configured.
    void buildWithBoardReader(const QByteArray &code, bool polled);

    std::unique_ptr<FlowFixture> m_flow;
};

void CassetteQrTest::checkAcceptsOnlyUnusedCodesOfTheItem_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("storedCode");
    QTest::addColumn<CassetteQrVerdict>("verdict");

    const int v5 = calrecord::kLayout0508;
    // As a stored code this means that nothing is put into the database before the check.
    const QString none;
    // The item's id is "AB" in all rows. It may stand at the start of the code or right after a
    // capital B, so "AB01..." and "BAB01..." fit, while "bAB..." and "BAC..." do not.
    QTest::newRow("item part first") << v5 << "AB0123456789012345" << none << CassetteQrVerdict::Accepted;
    QTest::newRow("item part after B") << v5 << "BAB012345678901234" << none << CassetteQrVerdict::Accepted;
    QTest::newRow("lower-case b prefix") << v5 << "bAB012345678901234" << none << CassetteQrVerdict::WrongItem;
    QTest::newRow("other item") << v5 << "AC0123456789012345" << none << CassetteQrVerdict::WrongItem;
    QTest::newRow("B and other item") << v5 << "BAC012345678901234" << none << CassetteQrVerdict::WrongItem;
    QTest::newRow("item part cut short") << v5 << "A" << none << CassetteQrVerdict::WrongItem;
    QTest::newRow("empty code") << v5 << "" << none << CassetteQrVerdict::WrongItem;
    QTest::newRow("stored before") << v5 << "AB0123456789012345"
                                   << "AB0123456789012345" << CassetteQrVerdict::UsedBefore;
    QTest::newRow("other code stored") << v5 << "AB0123456789012345"
                                       << "AB9999999999999999" << CassetteQrVerdict::Accepted;
    // Quotes must be compared as plain characters: this code is accepted while it is not stored,
    // and reported as used once the very same text is.
    QTest::newRow("quotes and semicolons are text") << v5 << "AB' or '1'='1';--" << none << CassetteQrVerdict::Accepted;
    QTest::newRow("quotes stored before") << v5 << "AB' or '1'='1';--"
                                          << "AB' or '1'='1';--" << CassetteQrVerdict::UsedBefore;
    // The stored text would match every row if it became part of a condition; as a plain value it
    // differs from the scanned code.
    QTest::newRow("quote does not match others") << v5 << "AB0123456789012345"
                                                 << "x' or '1'='1" << CassetteQrVerdict::Accepted;
    // These layouts carry no QR id, so even codes that fit "AB" are refused, although the record
    // holds the same bytes at that place.
    for (const int layout : {int(calrecord::kLayout0308), int(calrecord::kLayout0408)}) {
        // Written in hexadecimal, so 0x0308 gives the title "layout 308 ...".
        const QByteArray name = QByteArray::number(layout, 16);
        QTest::newRow(("layout " + name + " item part first").constData())
            << layout << "AB0123456789012345" << none << CassetteQrVerdict::WrongItem;
        QTest::newRow(("layout " + name + " item part after B").constData())
            << layout << "BAB012345678901234" << none << CassetteQrVerdict::WrongItem;
        QTest::newRow(("layout " + name + " empty code").constData())
            << layout << "" << none << CassetteQrVerdict::WrongItem;
    }
}

void CassetteQrTest::checkAcceptsOnlyUnusedCodesOfTheItem()
{
    QFETCH(int, layout);
    QFETCH(QString, code);
    QFETCH(QString, storedCode);
    QFETCH(CassetteQrVerdict, verdict);

    if (!storedCode.isEmpty())
        QVERIFY(SqlOperation::addQRString(storedCode));
    // The same bytes at the QR id's place in every layout: only 0x0508 reads them as the id.
    QVERIFY(g_EntireParams.setCalibrationStruct(recordWithQrId(uint16_t(layout), "AB").bytes(), false));
    // Makes sure that the record was read as the layout under test; otherwise the verdict would
    // say nothing about it.
    QCOMPARE(int(g_EntireParams.version()), layout);

    QCOMPARE(checkCassetteQr(code), verdict);
    // The look-up changed nothing: the stored code is still there, alone.
    int count = -1;
    // Starting from -1, a count that was never filled in cannot pass for 0 or 1. Without a stored
    // code the query is for the empty text and must find no row.
    QVERIFY(SqlOperation::getQRStringCount(count, storedCode));
    QCOMPARE(count, storedCode.isEmpty() ? 0 : 1);
}

void CassetteQrTest::itemQrIdIsTheZeroTerminatedTextOfTheNewestLayout()
{
    QCOMPARE(getItemQRIdText(recordWithQrId(calrecord::kLayout0508, "AB").record()), QStringLiteral("AB"));
    // The id is decoded as UTF-8: the three bytes e5 93 81 are one character, so four bytes give a
    // text of two. Z is no hex digit and therefore ends the escape before it.
    QCOMPARE(getItemQRIdText(recordWithQrId(calrecord::kLayout0508, "\xe5\x93\x81Z").record()),
             QString::fromUtf8("\xe5\x93\x81Z"));
    // A field filled to its end stays inside it.
    QCOMPARE(getItemQRIdText(recordWithQrId(calrecord::kLayout0508, QByteArray(40, 'Q')).record()),
             QString(calrecord::v85::kItemQrIdWidth, QLatin1Char('Q')));
    // The same bytes in an older layout give an empty id, and that in turn matches no code.
    QCOMPARE(getItemQRIdText(recordWithQrId(calrecord::kLayout0408, "AB").record()), QString());
    QCOMPARE(getItemQRIdText(recordWithQrId(calrecord::kLayout0308, "AB").record()), QString());
    // An empty id matches no code, not even an empty one.
    QVERIFY(!cassetteQrMatchesItem(QString(), QString()));
    // "BAB" is the shortest code with the id after the B: nothing needs to follow it.
    QVERIFY(cassetteQrMatchesItem(QStringLiteral("BAB"), QStringLiteral("AB")));
}

void CassetteQrTest::scannedCodeIsCheckedAndRouted_data()
{
    // A confirmStep of -1 means that no confirmation chain is running. box, page, type and
    // readyType are what is expected afterwards; type is compared only if the page is
    // PEMZO_INTERFACE_SCAN_TEST_INFO.
    QTest::addColumn<int>("confirmStep");
    QTest::addColumn<bool>("operatorId");
    QTest::addColumn<bool>("sampleId");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("storedBefore");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("readyType");

    const int ids = PEMZO_INTERFACE_SCAN_TEST_INFO, ready = PEMZO_INTERFACE_READY_TEST, here = PEMZO_INTERFACE_SCAN_QR;
    const QString none;
    // Outside a chain the identifier settings choose the next page: operator ID on gives type 0,
    // sample ID alone gives type 1, and with both off the ready page follows at once.
    QTest::newRow("operator next") << -1 << true << true << kCode << false << none << ids << 0 << -1;
    QTest::newRow("sample next") << -1 << false << true << "BAB-2" << false << none << ids << 1 << -1;
    QTest::newRow("ready next") << -1 << false << false << kCode << false << none << ready << 0 << -1;
    // In a chain the identifier page is passed over although both settings are on, and
    // g_nReadyTestType becomes 3 instead of staying at -1.
    QTest::newRow("first confirmation") << 1 << true << true << kCode << false << none << ready << 0 << 3;
    QTest::newRow("second confirmation") << 2 << true << true << kCode << false << none << ready << 0 << 3;
    // A refused code shows its box and leaves the user on the scan page.
    QTest::newRow("used before") << -1 << true << true << kCode << true << "QR code is already scanned" << here << 0
                                 << -1;
    QTest::newRow("other item") << -1 << true << true << "bAB-1" << false << "Item does not match!" << here << 0 << -1;
}

void CassetteQrTest::scannedCodeIsCheckedAndRouted()
{
    QFETCH(int, confirmStep);
    QFETCH(bool, operatorId);
    QFETCH(bool, sampleId);
    QFETCH(QString, code);
    QFETCH(bool, storedBefore);
    QFETCH(QString, box);
    QFETCH(int, page);
    QFETCH(int, type);
    QFETCH(int, readyType);

    CDataEngine &engine = g_DataEngine;
    if (storedBefore)
        QVERIFY(SqlOperation::addQRString(code));
    m_flow->buildWindow();
    selectItem(false); // the window starts with its own record
    engine.g_nConfirmStep = confirmStep;
    engine.data_enableOperatorID = operatorId;
    engine.data_enableSampleID = sampleId;
    // Marker values: an accepted code replaces "earlier" while a refused one leaves it, and "op"
    // shows whether the operator was cleared.
    engine.g_strCassetteQR = QStringLiteral("earlier");
    engine.g_strOperatorID = QStringLiteral("op");
    m_flow->showPage(PEMZO_INTERFACE_SCAN_QR);
    // The label has a second line only while a confirmation chain is running.
    QCOMPARE(scannerPage()->label->text().contains(QLatin1Char('\n')), confirmStep != -1);

    // The scanner works like a keyboard: its characters gather in scanBuffer, and Return hands
    // them over for the check.
    QTest::keyClicks(scannerPage(), code);
    QTest::keyClick(scannerPage(), Qt::Key_Return);
    QCOMPARE(m_flow->currentPage(), page);
    QCOMPARE(m_flow->boxes, box.isEmpty() ? QStringList() : QStringList(box));
    QCOMPARE(engine.g_strCassetteQR, box.isEmpty() ? code : QStringLiteral("earlier"));
    if (page == PEMZO_INTERFACE_SCAN_TEST_INFO)
        QCOMPARE(m_flow->screen<PemzoPage>(page)->type(), type);
    // The operator is cleared only when the code is accepted outside a chain with operator ID off.
    // "sample next" and "ready next" therefore empty it, while "operator next" keeps "op".
    QCOMPARE(engine.g_strOperatorID.isEmpty(), confirmStep == -1 && !operatorId && box.isEmpty());
    QCOMPARE(engine.g_nReadyTestType, readyType);
    // Return empties the buffer even after a refusal, so the next scan does not continue the old
    // text.
    QVERIFY(scannerPage()->scanBuffer().isEmpty());
}

void CassetteQrTest::scannerPageSkipBackAndHiddenKeys()
{
    CDataEngine &engine = g_DataEngine;
    m_flow->buildWindow();
    selectItem(false);

    // Skip empties the code and routes.
    engine.g_strCassetteQR = QStringLiteral("earlier");
    m_flow->showPage(PEMZO_INTERFACE_SCAN_QR);
    FlowFixture::tap(scannerPage()->pushButton_skip);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SCAN_TEST_INFO));
    QVERIFY(engine.g_strCassetteQR.isEmpty());

    // Keys reaching the hidden page are dropped: Enter there takes no code.
    QVERIFY(!scannerPage()->isVisible());
    // Sent straight to the widget, because a hidden page would not receive them through the
    // keyboard focus.
    QTest::keyClicks(scannerPage(), kCode);
    QTest::keyClick(scannerPage(), Qt::Key_Return);
    QVERIFY(scannerPage()->scanBuffer().isEmpty());
    QVERIFY(engine.g_strCassetteQR.isEmpty());
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SCAN_TEST_INFO));

    // A scanner that never sends Enter cannot grow the buffer without bound.
    m_flow->showPage(PEMZO_INTERFACE_SCAN_QR);
    QTest::keyClicks(scannerPage(), QString(500, QLatin1Char('A')));
    QCOMPARE(scannerPage()->scanBuffer().size(), scanQRWgt::kMaxScanLength);

    // Back by step.
    const struct
    {
        // The step set before Back is tapped; page and stepAfter are what must follow. Step 1
        // returns to the result and ends the chain with -1, step 2 returns there but stays 2, and
        // step 0 does not leave the page.
        int step;
        int page;
        int stepAfter;
    } backs[] = {{-1, PEMZO_INTERFACE_CHOOSE_ITEM, -1},
                 {1, PEMZO_INTERFACE_TEST_RESULT, -1},
                 {2, PEMZO_INTERFACE_TEST_RESULT, 2},
                 {0, PEMZO_INTERFACE_SCAN_QR, 0}};
    for (const auto &back : backs) {
        engine.g_nConfirmStep = back.step;
        m_flow->showPage(PEMZO_INTERFACE_SCAN_QR);
        FlowFixture::tap(scannerPage()->pushButton_back);
        QCOMPARE(m_flow->currentPage(), back.page);
        QCOMPARE(engine.g_nConfirmStep, back.stepAfter);
    }

    // A quantitative item never waits for a scan; in a confirmation chain it reads the previous cassette.
    selectItem(true);
    // Outside a chain the scan page hands on to the identifier page as soon as it is shown.
    engine.g_nConfirmStep = -1;
    m_flow->showPage(PEMZO_INTERFACE_SCAN_QR);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SCAN_TEST_INFO));
    engine.g_nConfirmStep = 1;
    m_flow->showPage(PEMZO_INTERFACE_SCAN_QR);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_READY_TEST));
    // Type 2 tells this case from a chain with a scanned code, which gives 3 in
    // scannedCodeIsCheckedAndRouted.
    QCOMPARE(engine.g_nReadyTestType, 2);
    QVERIFY(m_flow->boxes.isEmpty());
}

void CassetteQrTest::readerPageForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::newRow("back") << "pushButton_back" << QRect(0, 0, 56, 56) << QString();
    // U+2028 is the Unicode line separator, which Qt shows as a line break. It is part of the
    // text, so the comparison needs it.
    QTest::newRow("instruction") << "label" << QRect(48, 68, 704, 80)
                                 << QString::fromUtf8("Apply the milk on the cassette\u2028and insert the cassette "
                                                      "fully into the reader");
    QTest::newRow("spinner") << "label_2" << QRect(384, 199, 32, 32) << QString();
    QTest::newRow("scanning") << "label_4" << QRect(0, 255, 800, 225) << "Scanning QR Code";
    QTest::newRow("scan") << "pushButton_continue" << QRect(408, 412, 368, 56) << "Scan";
    // The bar fills the page's last 80 pixels, 400 to 480. The scan button lies within it from 412
    // to 468, which leaves 12 pixels above and below.
    QTest::newRow("bottom bar") << "label_3" << QRect(0, 400, 800, 80) << QString();
}

void CassetteQrTest::readerPageForm()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    scanQRWgt_2 page;
    QCOMPARE(page.size(), QSize(800, 480));
    // The helper describes what differs, so an empty text means that position, size and text all
    // match.
    QCOMPARE(readertest::formWidgetMismatch(page, name, geometry, text), QString());
}

void CassetteQrTest::readerPageIndicatorsShowInPairs()
{
    scanQRWgt_2 page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Going false, true, false shows each setter switching its pair both off and on again.
    for (const bool visible : {false, true, false}) {
        page.setScanButtonVisible(visible);
        QCOMPARE(page.pushButton_continue->isVisible(), visible);
        QCOMPARE(page.label_3->isVisible(), visible);
        QVERIFY(page.label_2->isVisible()); // the other pair stays
        page.setScanningVisible(visible);
        QCOMPARE(page.label_2->isVisible(), visible);
        QCOMPARE(page.label_4->isVisible(), visible);
        // The button keeps the state set above: hiding the spinner pair must not touch it.
        QCOMPARE(page.pushButton_continue->isVisible(), visible);
        // Put back for the next round, which expects the spinner still visible after its first
        // call.
        page.setScanningVisible(true);
    }

    // The spinner is an animation that runs.
    QMovie *spinner = page.label_2->movie();
    // Ends the test on a null pointer, so the checks below may use it.
    QVERIFY(spinner);
    QCOMPARE(spinner->fileName(), QStringLiteral(":/res/loading.gif"));
    QVERIFY(spinner->isValid());
    QVERIFY(spinner->frameCount() > 1);
    QCOMPARE(spinner->state(), QMovie::Running);
    QVERIFY(page.label_2->hasScaledContents());
    const int frame = spinner->currentFrameNumber();
    // The retry macro keeps the event loop running, and the movie needs that to go on to another
    // frame.
    QTRY_VERIFY_WITH_TIMEOUT(spinner->currentFrameNumber() != frame, 10000);
}

void CassetteQrTest::buildWithBoardReader(const QByteArray &code, bool polled)
{
    // Starts from a copy of the present configuration, so that everything except the two code
    // reader fields stays as it was.
    BoardSimConfig config = m_flow->board().config();
    config.codeText = code;
    config.codeReaderPolled = polled;
    m_flow->board().setConfig(config);
    // The page polls the board's reader when the constants' code source (bits 2..3 of the flags) is not 0.
    constexpr int kConstants = 6, kFlagsWord = 10;
    QVector<int32_t> constants = m_flow->board().parameterBlock(CanObject::kTestBoard, kConstants, 1);
    // ~0xC clears bits 2 and 3, and 0x4 then sets that field to 1. Flags of 0x1F become 0x13
    // without polling and 0x17 with it; the other bits are kept.
    constants[kFlagsWord] = (constants[kFlagsWord] & ~0xC) | (polled ? 0x4 : 0);
    m_flow->board().setParameterBlock(CanObject::kTestBoard, kConstants, 1, constants);
    CDataEngine &engine = g_DataEngine;
    engine.data_innerQRCodeMode = 1;
    engine.data_qrActive = 1;
    engine.data_microSwitch2 = 0;
    // Given the same value as the field in the board's flags, so that program and board agree on
    // whether to poll.
    engine.data_codeSource = polled ? 1 : 0;
    m_flow->buildWindow();
    // Board and engine settings are complete by now; the item is selected only after the window
    // has been built and the handshake is done.
    QVERIFY(m_flow->completeHandshake());
    selectItem(false); // the window starts with its own record
}

void CassetteQrTest::boardReaderCodeIsCheckedAndRouted_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<int>("confirmStep");
    QTest::addColumn<bool>("storedBefore");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("readyType");

    QTest::newRow("accepted") << kCode.toLatin1() << -1 << false << QString() << -1;
    // Also 18 characters long, with the item part after the B, so it passes the length check that
    // "AB01" fails.
    QTest::newRow("accepted, confirmation") << QByteArray("BAB01234567890123X") << 1 << false << QString() << 3;
    QTest::newRow("not 18 characters") << QByteArray("AB01") << -1 << false << kUnreadable << -1;
    QTest::newRow("used before") << kCode.toLatin1() << -1 << true << kUsed << -1;
    QTest::newRow("other item") << QByteArray("AC0123456789012345") << -1 << false << kWrongItem << -1;
}

void CassetteQrTest::boardReaderCodeIsCheckedAndRouted()
{
    QFETCH(QByteArray, code);
    QFETCH(int, confirmStep);
    QFETCH(bool, storedBefore);
    QFETCH(QString, box);
    QFETCH(int, readyType);

    CDataEngine &engine = g_DataEngine;
    if (storedBefore)
        QVERIFY(SqlOperation::addQRString(QString::fromLatin1(code)));
    // Not polled: the simulated reader delivers its code without being asked for it.
    buildWithBoardReader(code, false);
    engine.g_nConfirmStep = confirmStep;
    BoardSim &board = m_flow->board(); // counts run over the whole test object
    // Taken before the page is shown, because showing it already triggers one stop. Action 20
    // stops a read and action 17 starts one.
    const int stops = board.actionCount(20), reads = board.actionCount(17);
    m_flow->showPage(PEMZO_INTERFACE_SCAN_QR_2);
    QTRY_COMPARE_WITH_TIMEOUT(board.actionCount(20), stops + 1, 10000); // a read left running is stopped
    QVERIFY(readerPage()->pushButton_continue->isVisible());
    QVERIFY(!readerPage()->label_4->isVisible());

    FlowFixture::tap(readerPage()->pushButton_continue);
    // 5 marks a read in progress; it goes back to -1 when the read ends, whatever the outcome.
    QCOMPARE(engine.data_testMode, 5);
    QVERIFY(readerPage()->label_4->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(board.actionCount(17), reads + 1, 10000);
    // An accepted code leaves the page without a further stop. A refused one shows its box, stops
    // the reader a second time and keeps the user here with no code stored in the engine.
    if (box.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(m_flow->currentPage(), int(PEMZO_INTERFACE_READY_TEST), 10000);
        QCOMPARE(engine.g_strCassetteQR, QString::fromLatin1(code));
        QCOMPARE(board.actionCount(20), stops + 1);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes, QStringList(box), 10000);
        QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SCAN_QR_2));
        QTRY_COMPARE_WITH_TIMEOUT(board.actionCount(20), stops + 2, 10000);
        QVERIFY(engine.g_strCassetteQR.isEmpty());
        QVERIFY(!readerPage()->label_4->isVisible());
    }
    QCOMPARE(engine.data_testMode, -1);
    QCOMPARE(engine.g_nReadyTestType, readyType);
    QVERIFY(!readerPage()->isScanning());
}

void CassetteQrTest::polledReaderTimesOutAndBackWarnsFirst()
{
    CDataEngine &engine = g_DataEngine;

    // A reader that must be polled answers the poll.
    buildWithBoardReader(kCode.toLatin1(), true);
    // The board's command counter is not reset between tests either, so only the difference says
    // something.
    const int firstPolls = m_flow->board().commandCount(23);
    m_flow->showPage(PEMZO_INTERFACE_SCAN_QR_2);
    FlowFixture::tap(readerPage()->pushButton_continue);
    QTRY_VERIFY_WITH_TIMEOUT(readerPage()->isScanning(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->currentPage(), int(PEMZO_INTERFACE_READY_TEST), 20000);
    QCOMPARE(engine.g_strCassetteQR, kCode);
    QCOMPARE(m_flow->board().commandCount(23) - firstPolls, 1); // the first poll, about 4 s in

    // One that reads nothing: polled twice, then the read times out.
    engine.g_strCassetteQR.clear();
    buildWithBoardReader(QByteArray(), true);
    // Read again after the rebuild, so that the poll answered above is not counted here.
    const int pollsBefore = m_flow->board().commandCount(23);
    m_flow->showPage(PEMZO_INTERFACE_SCAN_QR_2);
    FlowFixture::tap(readerPage()->pushButton_continue);
    QTRY_VERIFY_WITH_TIMEOUT(readerPage()->isScanning(), 10000);
    // A read that times out ends with the same message as a code of the wrong length. The wait is
    // long because both polls have to pass first.
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes, QStringList(kUnreadable), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->board().commandCount(23) - pollsBefore, 2, 10000);
    QCOMPARE(engine.data_testMode, -1);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SCAN_QR_2));

    // Back during a read tells the user first, then goes back by the identifier settings.
    m_flow->boxes.clear();
    FlowFixture::tap(readerPage()->pushButton_continue);
    QCOMPARE(engine.data_testMode, 5);
    FlowFixture::tap(readerPage()->pushButton_back);
    // The list was emptied before this read, so the one entry is the box raised by Back.
    QCOMPARE(m_flow->boxes, QStringList(QStringLiteral("Scanning QR Code")));
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SCAN_TEST_INFO));
    // Type 1 is also what the "sample next" row of the scanner page expects.
    QCOMPARE(m_flow->screen<PemzoPage>(PEMZO_INTERFACE_SCAN_TEST_INFO)->type(), 1);
}

void CassetteQrTest::screensAsTheUserSeesThem()
{
    // Used the other way round here: the source texts are English and the translations Chinese.
    readertest::EnglishTexts chinese({
        {QString::fromUtf8("Apply the milk on the cassette\u2028and insert the cassette fully into the reader"),
         QString::fromUtf8("请将牛奶滴加到卡盒上\u2028并将卡盒完全插入读取器")},
        {QStringLiteral("Scanning QR Code"), QString::fromUtf8("正在扫描二维码")},
        {QStringLiteral("Scan"), QString::fromUtf8("扫描")},
    });
    for (const int language : {0, 1}) {
        // Language 0 shows the Chinese texts; language 1 leaves the translator out and shows the
        // source texts.
        readertest::ScopedTranslator translator(chinese, language == 0);
        g_Language = language;
        // An empty code gives the reader nothing to hand over, so the page is still reading when
        // its picture is taken.
        buildWithBoardReader(QByteArray(), false);
        m_flow->showPage(PEMZO_INTERFACE_SCAN_QR);
        saveScreenGrab(*m_flow->window(), QStringLiteral("scan-qr-%1").arg(language));
        // A running chain adds the second line to the scanner page's label, which therefore gets a
        // picture of its own.
        g_DataEngine.g_nConfirmStep = 1;
        m_flow->showPage(PEMZO_INTERFACE_SCAN_QR);
        saveScreenGrab(*m_flow->window(), QStringLiteral("scan-qr-confirm-%1").arg(language));
        // Ends the chain again, so that the reader page is shown in its ordinary form.
        g_DataEngine.g_nConfirmStep = -1;
        m_flow->showPage(PEMZO_INTERFACE_SCAN_QR_2);
        saveScreenGrab(*m_flow->window(), QStringLiteral("scan-qr2-idle-%1").arg(language));
        FlowFixture::tap(readerPage()->pushButton_continue);
        saveScreenGrab(*m_flow->window(), QStringLiteral("scan-qr2-reading-%1").arg(language));
        // Checked in the reading state, while the scanning text is on show.
        QCOMPARE(readertest::cutTexts(*readerPage()), QString());
        for (QLabel *label : {scannerPage()->label_4, readerPage()->label_4}) {
            // Measures the text as a single line, so a translation wider than its label fails here
            // with that text as the message.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
        }
        // The read started above is never finished, so its mode is taken back by hand before the
        // next round builds its window.
        g_DataEngine.data_testMode = -1;
    }
    // The language is global. The loop already ends on 1, but setting it here keeps later tests
    // independent of the order of languages above.
    g_Language = 1;
}

READER_TEST_MAIN(CassetteQrTest)
#include "tst_cassetteqr.moc"
