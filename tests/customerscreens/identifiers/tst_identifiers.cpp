/*
 * Drives the identifier entry page inside a main window built by FlowFixture and checks what ends
 * up in the line edit, in g_DataEngine and in the database. init() opens a fixture session, loads
 * an item and builds the window; cleanup() closes the session, while the fixture object itself
 * lives for the whole run. IDs enter as text set directly, as scanner keys, or through the
 * on-screen keyboard, whose answers are queued in the fixture. After Continue or Back the cases
 * compare the current page, the step in type() (0 operator, 1 sample) and the messages collected
 * in the fixture's boxes.
 */
#include "flowfixture.h"
#include "modalwatcher.h"
#include "scannerkeys.h"
#include "screengrab.h"

#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/scantestinfowgt.h"
#include "database/sqloperation.h"
#include "keyboards/frminput.h"
#include "keyboards/keyboardopener.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QWindow>
#include <QtTest>

#include <memory>

using readertest::FlowFixture;

namespace {

// A scanner that types like a keyboard: its keys come through the window system to `window`, the window the
// user has in front, and the page's keyboard grab decides where they go.
void scan(QWindow *window, const QString &text, bool enter = true)
{
    // toLatin1() gives 0 for a character outside Latin-1, so this helper suits plain IDs only. The
    // rows with Chinese, Greek or Arabic letters go through readertest::typeScannerKeys() instead.
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
    // With enter false the scan stays open: the characters wait in the page's scanBuffer() and the
    // line edit does not change.
    if (enter)
        QTest::keyClick(window, Qt::Key_Return);
}

// Keeps the order of the list, so a comparison with the result also checks which ID is the older
// one.
QStringList comboTexts(const QComboBox &combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}

} // namespace

// The operator and sample identifier page inside the main window, against the database: the two steps, the
// pick lists, the scanner's keys and the way back.
class IdentifiersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_flow = std::make_unique<FlowFixture>(); }
    void init();
    void cleanup() { m_flow->end(); }
    // Reset by hand, so that the fixture goes while the test run is still active and not with the
    // test object.
    void cleanupTestCase() { m_flow.reset(); }

    void formAndSetUpByTheWindow();
    void bothStepsKeepTheirTexts();
    void pickListOffersTheTwoNewestIds();
    void scannerKeysReplaceTypedTextOnEnter();
    void scanReachesOnlyTheFieldInFrontOfTheUser();
    void idTakenOnlyWhenTheRecordKeepsItWhole_data();
    void idTakenOnlyWhenTheRecordKeepsItWhole();
    void refusalToldAtEveryEntry_data();
    void refusalToldAtEveryEntry();
    void backFollowsStepItemKindAndQrNeed_data();
    void backFollowsStepItemKindAndQrNeed();
    void screensAsTheUserSeesThem();

private:
    // Asked of the fixture at each call instead of being kept: screensAsTheUserSeesThem() builds
    // the window anew for each language, and a stored pointer would belong to the earlier one.
    scanTestInfoWgt *page() { return m_flow->screen<scanTestInfoWgt>(PEMZO_INTERFACE_SCAN_TEST_INFO); }
    // Types `text` as the keyboard would and taps Continue.
    void confirm(const QString &text)
    {
        page()->lineEdit_user->setText(text);
        // A failed QVERIFY returns from this helper only, before the tap; the calling case carries
        // on with its next check.
        QVERIFY(page()->pushButton_continue->isEnabled());
        FlowFixture::tap(page()->pushButton_continue);
    }

    std::unique_ptr<FlowFixture> m_flow;
};

void IdentifiersTest::init()
{
    m_flow->begin();
    // The item is set before the window is built, so the pages come up with it in place. The
    // second argument is the quantitative flag, false here; backFollowsStepItemKindAndQrNeed()
    // replaces the item where it needs the other kind.
    QVERIFY(g_EntireParams.setCalibrationStruct(FlowFixture::item(11, false, "Alpha").bytes(), true));
    m_flow->buildWindow();
}

// Checks the fixed layout first, then the operator step's texts and the rule that Continue is
// enabled only while the field holds text. Among siblings a later entry of children() is drawn
// above an earlier one, so comparing the two indexes checks the stacking.
void IdentifiersTest::formAndSetUpByTheWindow()
{
    scanTestInfoWgt *info = page();
    // The line edit ends at the list's drop-down button, its 64 pixels inside the list's border left free.
    QCOMPARE(info->lineEdit_user->geometry(), QRect(232, 132, 335, 64));
    // Both start at x 232. The line edit ends at 232 + 335 = 567 and the list at 632, which leaves
    // 65 pixels: 64 for the button and one for the border.
    QCOMPARE(info->comboBox->geometry(), QRect(232, 132, 400, 64));
    QCOMPARE(info->pushButton_continue->geometry(), QRect(408, 412, 368, 56));
    QVERIFY(qobject_cast<QListView *>(info->comboBox->view()));
    // The line edit lies above the pick list and leaves its drop-down button free.
    QVERIFY(info->children().indexOf(info->lineEdit_user) > info->children().indexOf(info->comboBox));
    // The second argument of showPage() is the step the page opens with, the value type() returns
    // afterwards.
    m_flow->showPage(PEMZO_INTERFACE_SCAN_TEST_INFO, 0);
    QCOMPARE(info->label->text(), QStringLiteral("Scan or manually type in your operator ID"));
    QCOMPARE(info->lineEdit_user->placeholderText(), QStringLiteral("Operator ID"));
    QVERIFY(!info->pushButton_continue->isEnabled());
    QVERIFY(info->comboBox->isVisible());
    info->lineEdit_user->setText(QStringLiteral("x"));
    QVERIFY(info->pushButton_continue->isEnabled());
    info->lineEdit_user->clear();
    QVERIFY(!info->pushButton_continue->isEnabled());
}

// Goes from the operator step to the sample step, back and forward again. Both steps share one
// page and one line edit, so the page number stays the same between them and only type() and the
// texts tell them apart.
void IdentifiersTest::bothStepsKeepTheirTexts()
{
    // The operator ID comes first, the sample ID second. The sample text is set before the page is
    // shown and has to turn up only when the second step opens.
    page()->setRememberedIds(QString(), QStringLiteral("S-earlier"));
    m_flow->showPage(PEMZO_INTERFACE_SCAN_TEST_INFO, 0);
    confirm(QStringLiteral("OP-7"));
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SCAN_TEST_INFO));
    QCOMPARE(page()->type(), 1);
    QCOMPARE(page()->label->text(), QStringLiteral("Scan or manually type in test related info"));
    QCOMPARE(page()->lineEdit_user->placeholderText(), QStringLiteral("Sample ID"));
    QCOMPARE(page()->lineEdit_user->text(), QStringLiteral("S-earlier"));
    QCOMPARE(g_DataEngine.g_strOperatorID, QStringLiteral("OP-7"));

    // Back has to bring the operator's own text into the shared field again, not leave "S-earlier"
    // standing there.
    FlowFixture::tap(page()->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SCAN_TEST_INFO));
    QCOMPARE(page()->type(), 0);
    QCOMPARE(page()->lineEdit_user->text(), QStringLiteral("OP-7"));

    // The field holds OP-7 again, so a bare tap is enough; confirm() then replaces "S-earlier" by
    // "S-1" in the sample step.
    FlowFixture::tap(page()->pushButton_continue);
    confirm(QStringLiteral("S-1"));
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_READY_TEST));
    QCOMPARE(g_DataEngine.g_strSampleID, QStringLiteral("S-1"));
    QCOMPARE(page()->rememberedSampleId(), QStringLiteral("S-1"));

    // Without the sample step the operator step leads to the ready page and empties the sample ID.
    g_DataEngine.data_enableSampleID = 0;
    m_flow->showPage(PEMZO_INTERFACE_SCAN_TEST_INFO, 0);
    confirm(QStringLiteral("OP-8"));
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_READY_TEST));
    // g_strSampleID still held "S-1" from the pass before, so this fails if the operator step
    // leaves an old sample ID in place.
    QVERIFY(g_DataEngine.g_strSampleID.isEmpty());
}

void IdentifiersTest::pickListOffersTheTwoNewestIds()
{
    // With the sample step off, one Continue finishes an entry, and the loop below can go straight
    // from ID to ID.
    g_DataEngine.data_enableSampleID = 0;
    // Its first 19 characters, "O'Brien; drop table", contain both the quote and the semicolon and
    // fill the record's 19 bytes exactly.
    const QString quoted = QStringLiteral("O'Brien; drop table OperatorIDTable;--");
    for (const QString &id : {QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("C3")}) {
        m_flow->showPage(PEMZO_INTERFACE_SCAN_TEST_INFO, 0);
        confirm(id);
    }
    m_flow->showPage(PEMZO_INTERFACE_SCAN_TEST_INFO, 0);
    // A1 has dropped out as the oldest of three. The newest ID stands last.
    QCOMPARE(comboTexts(*page()->comboBox), QStringList({"B2", "C3"}));
    confirm(QStringLiteral("B2"));
    m_flow->showPage(PEMZO_INTERFACE_SCAN_TEST_INFO, 0);
    // Using B2 again moves it to the end and does not enter it twice: B2, C3 becomes C3, B2.
    QCOMPARE(comboTexts(*page()->comboBox), QStringList({"C3", "B2"}));

    // Picking puts the id into the line edit.
    page()->lineEdit_user->clear();
    // QComboBox emits textActivated only for a choice made by the user, not when code changes the
    // index, so the signal is raised here directly.
    emit page()->comboBox->textActivated(QStringLiteral("C3"));
    QCOMPARE(page()->lineEdit_user->text(), QStringLiteral("C3"));

    // Quotes and semicolons are stored and offered as they are.
    page()->lineEdit_user->setText(quoted.left(19)); // within the field
    FlowFixture::tap(page()->pushButton_continue);
    m_flow->showPage(PEMZO_INTERFACE_SCAN_TEST_INFO, 0);
    // C3 is gone although it was picked last: picking only fills the field, and the order changes
    // when an ID is confirmed with Continue. The list was C3, B2, so the new ID pushes out C3.
    QCOMPARE(comboTexts(*page()->comboBox), QStringList({"B2", quoted.left(19)}));
    QCOMPARE(g_DataEngine.g_strOperatorID, quoted.left(19));
}

// Sends keys straight to the page widget, past the window system, to test the buffer alone:
// characters collect in scanBuffer(), and Return moves them into the line edit, replaces what was
// typed there and empties the buffer.
void IdentifiersTest::scannerKeysReplaceTypedTextOnEnter()
{
    m_flow->showPage(PEMZO_INTERFACE_SCAN_TEST_INFO, 0);
    scanTestInfoWgt *info = page();
    info->lineEdit_user->setText(QStringLiteral("typed"));
    QTest::keyClicks(info, QStringLiteral("SC-01"));
    QCOMPARE(info->lineEdit_user->text(), QStringLiteral("typed")); // nothing until Enter
    QTest::keyClick(info, Qt::Key_Return);
    QCOMPARE(info->lineEdit_user->text(), QStringLiteral("SC-01"));
    QVERIFY(info->scanBuffer().isEmpty());

    // A scan without its final Return is prefixed to the next one; Enter of the keypad ends a scan too.
    QTest::keyClicks(info, QStringLiteral("AB"));
    QTest::keyClicks(info, QStringLiteral("CD"));
    QTest::keyClick(info, Qt::Key_Enter);
    QCOMPARE(info->lineEdit_user->text(), QStringLiteral("ABCD"));

    // Keys reaching the hidden page are dropped, not buffered.
    m_flow->showPage(PEMZO_INTERFACE_CHOOSE_ITEM);
    // The page has to be hidden for the keys below to count as lost; a visible page would buffer
    // them.
    QVERIFY(!info->isVisible());
    QTest::keyClicks(info, QStringLiteral("lost"));
    QVERIFY(info->scanBuffer().isEmpty());
    m_flow->showPage(PEMZO_INTERFACE_SCAN_TEST_INFO, 0);
    QTest::keyClicks(info, QStringLiteral("kept"));
    QTest::keyClick(info, Qt::Key_Return);
    // Had "lost" been buffered after all, this would read "lostkept".
    QCOMPARE(info->lineEdit_user->text(), QStringLiteral("kept"));
}

// Takes three situations in turn: a change of step, a modal message, and the on-screen keyboard.
// Keys go to the window in front through scan(), so modality and the keyboard grab decide where
// they arrive, unlike in scannerKeysReplaceTypedTextOnEnter().
void IdentifiersTest::scanReachesOnlyTheFieldInFrontOfTheUser()
{
    m_flow->showPage(PEMZO_INTERFACE_SCAN_TEST_INFO, 0);
    scanTestInfoWgt *info = page();
    QWindow *window = m_flow->window()->windowHandle();
    // windowHandle() is null until the widget has a native window, so the page is shown before it
    // is asked for.
    QVERIFY(window);

    // Keys of the operator step that never ended in Enter do not lead the sample step's scan.
    scan(window, QStringLiteral("op7"), false);
    QCOMPARE(info->scanBuffer(), QStringLiteral("op7"));
    confirm(QStringLiteral("OP-1"));
    QCOMPARE(info->type(), 1);
    scan(window, QStringLiteral("S-0001"));
    // If the change of step kept the open scan, the field would hold "op7S-0001".
    QCOMPARE(info->lineEdit_user->text(), QStringLiteral("S-0001"));

    // A message over the page: the scan reaches neither the message nor the page behind it.
    QDialog message(m_flow->window());
    message.setModal(true);
    QString fieldDuring;
    QString bufferDuring;
    // exec() blocks until the dialog closes, so the watcher has to exist beforehand and do its
    // work within the dialog's event loop. The lambda only copies what it sees; a failing check in
    // there would leave just the lambda, not the test.
    readertest::ModalWatcher<QDialog> watch([&](QDialog &dialog) {
        scan(dialog.windowHandle(), QStringLiteral("X-9"));
        fieldDuring = info->lineEdit_user->text();
        bufferDuring = info->scanBuffer();
    });
    message.exec();
    // If the lambda never ran, bufferDuring would be empty as well and its comparison below would
    // pass without having tested anything.
    QVERIFY(watch.seen());
    QCOMPARE(fieldDuring, QStringLiteral("S-0001"));
    QCOMPARE(bufferDuring, QString());

    // The on-screen keyboard over the field: the scan goes into its input line, and its Enter into the field.
    frmInput::setAnswerHook(nullptr);
    // The opener is static and would outlast this case, so it is in place for this one tap and
    // taken back right after it.
    KtLineEdit::setKeyboardOpener(&keyboards::openKeyboard);
    FlowFixture::tap(info->lineEdit_user);
    KtLineEdit::setKeyboardOpener(nullptr);
    frmInput *keyboard = frmInput::Instance();
    // Until the answer hook is back nothing may return early, or the following cases would run
    // without it. So the results are collected in locals here and compared only after the hook is
    // set again.
    const bool shown = keyboard->isVisible();
    if (shown)
        scan(keyboard->windowHandle(), QStringLiteral("S-0002"));
    const QString inKeyboard = keyboard->findChild<QLineEdit *>(QStringLiteral("Input_lineEdit"))->text();
    // Read after the scan's own Return but before the click on btnEnter. The field has to hold
    // S-0001 still: it is btnEnter that hands the text over.
    const QString fieldBefore = info->lineEdit_user->text();
    if (shown)
        keyboard->findChild<QAbstractButton *>(QStringLiteral("btnEnter"))->click();
    keyboard->hide();
    // The fixture's answers again, for the cases after this one.
    frmInput::setAnswerHook([this](const keyboards::KeyboardRequest &request) -> std::optional<QString> {
        // Logs the request, then takes the oldest queued answer off the list, so one answer serves
        // one opening. With none queued it returns std::nullopt.
        m_flow->keyboardRequests << request;
        return m_flow->keyboardAnswers.isEmpty() ? std::nullopt : m_flow->keyboardAnswers.takeFirst();
    });
    QVERIFY(shown);
    QCOMPARE(inKeyboard, QStringLiteral("S-0002"));
    QCOMPARE(fieldBefore, QStringLiteral("S-0001"));
    // The page must not have collected the same keys behind the keyboard.
    QCOMPARE(info->scanBuffer(), QString());
    QCOMPARE(info->lineEdit_user->text(), QStringLiteral("S-0002"));
}

// Builds 30 rows: seven IDs for both steps and both ways of entry, and two more for the sample
// step alone. The expected message is part of the row, and an empty one means that the ID is
// taken.
void IdentifiersTest::idTakenOnlyWhenTheRecordKeepsItWhole_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("scanned"); // by the scanner's keys and Return, else on the on-screen keyboard
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("refusal"); // empty: taken

    // The record keeps 19 bytes of GBK, where this character takes two; the messages' source texts: no translation
    // is loaded here.
    const QString chinese(QChar(0x6837));
    const QString tooLong = QStringLiteral("ID过长：最多19个字符，一个汉字、希腊字母或西里尔字母占两个字符。");
    // The letters follow this text in the order they occur, with a space between them, so
    // "NÄYTE-Ö-42" yields "Ä Ö".
    const QString notKept = QStringLiteral("记录无法保存的字符：");
    const struct
    {
        const char *name;
        QString id;
        QString refusal;
    } cases[] = {
        {"19 bytes", QStringLiteral("S-2024-0317-A-00099"), QString()},
        {"20 bytes", QStringLiteral("S-2024-0317-A-000099"), tooLong},
        {"17 and a Chinese character, 19 bytes", QStringLiteral("S-2024-0317-A-001") + chinese, QString()},
        {"18 and a Chinese character, 20 bytes", QStringLiteral("S-2024-0317-A-0001") + chinese, tooLong},
        // GBK lacks them: each would be stored as the one byte of a "?".
        {"letters the record lacks", QStringLiteral("NÄYTE-Ö-42"), notKept + QStringLiteral("Ä Ö")},
        {"an Arabic letter", QStringLiteral("S-ع-1"), notKept + QStringLiteral("ع")},
        {"Greek and Cyrillic, which it holds", QStringLiteral("ΩЖ-42"), QString()},
    };
    for (const int step : {0, 1}) {
        for (const bool scanned : {false, true}) {
            for (const auto &c : cases) {
                QTest::addRow("%s, %s, %s", step == 0 ? "operator" : "sample", scanned ? "scanned" : "typed", c.name)
                    << step << scanned << c.id << c.refusal;
            }
        }
    }
    // 300 digits take 300 bytes. The whole scan has to reach the field all the same, and the
    // refusal is the one for a single byte too many.
    QTest::newRow("sample, scanned, far beyond the record") << 1 << true << QString(300, QLatin1Char('7')) << tooLong;
    // Both reasons apply: 22 characters are over the limit, and Ä is lacking. They come in one
    // message, the length first, parted by a line break.
    QTest::newRow("sample, typed, too long and a letter it lacks")
        << 1 << false << QStringLiteral("NÄYTE-2024-0317-A-0001") << tooLong + '\n' + notKept + QStringLiteral("Ä");
}

// Enters the ID in one of two ways, taps Continue and compares the shared value, the database, the
// remembered ID and the page. A refused ID is told twice, once at entry and once at Continue.
void IdentifiersTest::idTakenOnlyWhenTheRecordKeepsItWhole()
{
    QFETCH(int, step);
    QFETCH(bool, scanned);
    QFETCH(QString, id);
    QFETCH(QString, refusal);

    m_flow->showPage(PEMZO_INTERFACE_SCAN_TEST_INFO, step);
    scanTestInfoWgt *info = page();
    if (scanned) {
        readertest::typeScannerKeys(info, id);
        QTest::keyClick(info, Qt::Key_Return);
    } else {
        // Queued before the tap, because the tap opens the keyboard and the hook takes the answer
        // from this list.
        m_flow->keyboardAnswers << id;
        KtLineEdit::setKeyboardOpener(&keyboards::openKeyboard);
        FlowFixture::tap(info->lineEdit_user);
        KtLineEdit::setKeyboardOpener(nullptr);
        // One request proves that the text came through the keyboard, and only once.
        QCOMPARE(m_flow->keyboardRequests.size(), 1);
    }
    // The field shows the whole entry either way.
    QCOMPARE(info->lineEdit_user->text(), id);
    // The message may come through the event loop after the entry. It is awaited before Continue
    // is tapped, so that the two refusals stay distinct.
    if (!refusal.isEmpty())
        QTRY_COMPARE(m_flow->boxes, QStringList{refusal});

    FlowFixture::tap(info->pushButton_continue);
    QCoreApplication::sendPostedEvents(); // a message the entry left to tell is told by now
    const QString shared = step == 0 ? g_DataEngine.g_strOperatorID : g_DataEngine.g_strSampleID;
    const QStringList remembered = step == 0 ? SqlOperation::selectOperatorIDs() : SqlOperation::selectSampleIDs();
    if (refusal.isEmpty()) {
        QCOMPARE(m_flow->boxes, QStringList());
        QCOMPARE(shared, id);
        // The list holds this ID alone, so a row must not see IDs stored by an earlier one.
        QCOMPARE(remembered, QStringList{id});
        QCOMPARE(step == 0 ? info->rememberedOperatorId() : info->rememberedSampleId(), id);
        // An accepted operator ID leads to the sample step, which is the same page number; an
        // accepted sample ID leads to the ready page.
        QCOMPARE(m_flow->currentPage(),
                 step == 0 ? int(PEMZO_INTERFACE_SCAN_TEST_INFO) : int(PEMZO_INTERFACE_READY_TEST));
        return;
    }
    // Refused again at Continue; nothing taken, nothing stored, and the field keeps the text to be corrected.
    QCOMPARE(m_flow->boxes, QStringList({refusal, refusal}));
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SCAN_TEST_INFO));
    QCOMPARE(info->type(), step);
    QCOMPARE(info->lineEdit_user->text(), id);
    QVERIFY(shared.isEmpty());
    QCOMPARE(remembered, QStringList());
    // Neither ID may be remembered, whichever step refused the entry.
    QVERIFY(info->rememberedOperatorId().isEmpty() && info->rememberedSampleId().isEmpty());
}

// The same refused ID entered again while the field holds it (the field's text does not change) is told again at
// each entry, and at each Continue.
void IdentifiersTest::refusalToldAtEveryEntry_data()
{
    QTest::addColumn<QString>("entry"); // "scan", "keyboard" or "Continue"
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("refusal");

    const QString tooLong = QStringLiteral("ID过长：最多19个字符，一个汉字、希腊字母或西里尔字母占两个字符。");
    const QString lacking = QStringLiteral("记录无法保存的字符：Ä");
    for (const QString &entry : {QStringLiteral("scan"), QStringLiteral("keyboard"), QStringLiteral("Continue")}) {
        QTest::addRow("%s, too long", qPrintable(entry)) << entry << QStringLiteral("S-2024-0317-A-000099") << tooLong;
        QTest::addRow("%s, a letter the record lacks", qPrintable(entry))
            << entry << QStringLiteral("NÄYTE-1") << lacking;
    }
}

void IdentifiersTest::refusalToldAtEveryEntry()
{
    QFETCH(QString, entry);
    QFETCH(QString, id);
    QFETCH(QString, refusal);

    m_flow->showPage(PEMZO_INTERFACE_SCAN_TEST_INFO, 1);
    scanTestInfoWgt *info = page();
    // One entry by the route the row names. It can be repeated, since the keyboard route queues a
    // fresh answer at each call.
    const auto enter = [&] {
        if (entry == QLatin1String("scan")) {
            readertest::typeScannerKeys(info, id);
            QTest::keyClick(info, Qt::Key_Return);
        } else if (entry == QLatin1String("keyboard")) {
            m_flow->keyboardAnswers << id;
            KtLineEdit::setKeyboardOpener(&keyboards::openKeyboard);
            FlowFixture::tap(info->lineEdit_user);
            KtLineEdit::setKeyboardOpener(nullptr);
        } else {
            FlowFixture::tap(info->pushButton_continue);
        }
    };
    // Setting the text in code must not raise a message by itself; for this route the refusal
    // comes from Continue alone.
    if (entry == QLatin1String("Continue")) {
        info->lineEdit_user->setText(id);
        QCOMPARE(m_flow->boxes, QStringList());
    }
    // Grows by one refusal a round, so comparing whole lists catches a missing message as well as
    // a doubled one. After the third round it holds three.
    QStringList told;
    for (int round = 0; round < 3; ++round) {
        enter();
        told << refusal;
        QTRY_COMPARE(m_flow->boxes, told);
        QCOMPARE(info->lineEdit_user->text(), id);
    }
    // Delivers what is still queued, so that a surplus message shows up in the comparison below.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_flow->boxes, told);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SCAN_TEST_INFO));
    QVERIFY(g_DataEngine.g_strSampleID.isEmpty());
}

void IdentifiersTest::backFollowsStepItemKindAndQrNeed_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("operatorStep");
    QTest::addColumn<int>("confirmStep");
    QTest::addColumn<bool>("quantitative");
    QTest::addColumn<bool>("qrNeeded");
    QTest::addColumn<bool>("innerReader");
    QTest::addColumn<int>("page");
    // The value of g_nConfirmStep after Back. From the first confirmation, going to the result
    // page sets it to -1 and going to a QR page keeps 1; in the second confirmation it stays 2 on
    // either page.
    QTest::addColumn<int>("stepAfter");

    // The rows for the first confirmation show the choice: a QR page only if a QR code is needed
    // and the item is not quantitative, otherwise the result page. The built-in reader has qr2,
    // the scanner qr.
    const int item = PEMZO_INTERFACE_CHOOSE_ITEM, qr = PEMZO_INTERFACE_SCAN_QR, qr2 = PEMZO_INTERFACE_SCAN_QR_2,
              result = PEMZO_INTERFACE_TEST_RESULT, here = PEMZO_INTERFACE_SCAN_TEST_INFO;
    QTest::newRow("ordinary test") << 0 << true << -1 << false << true << false << item << -1;
    QTest::newRow("ordinary quantitative, sample step only")
        << 1 << false << -1 << true << false << false << item << -1;
    QTest::newRow("sample step back to operator step") << 1 << true << 1 << false << true << false << here << 1;
    QTest::newRow("first confirmation, scanner") << 0 << true << 1 << false << true << false << qr << 1;
    QTest::newRow("first confirmation, built-in reader") << 0 << true << 1 << false << true << true << qr2 << 1;
    QTest::newRow("first confirmation, quantitative") << 0 << true << 1 << true << true << false << result << -1;
    QTest::newRow("first confirmation, no QR") << 0 << true << 1 << false << false << false << result << -1;
    QTest::newRow("second confirmation, scanner") << 0 << true << 2 << false << true << false << qr << 2;
    QTest::newRow("second confirmation, no QR") << 1 << false << 2 << false << false << true << result << 2;
    // With confirmation step 0, Back leaves both the current page and the step value as they were.
    QTest::newRow("rejected chain") << 0 << true << 0 << false << true << false << here << 0;
}

void IdentifiersTest::backFollowsStepItemKindAndQrNeed()
{
    QFETCH(int, type);
    QFETCH(bool, operatorStep);
    QFETCH(int, confirmStep);
    QFETCH(bool, quantitative);
    QFETCH(bool, qrNeeded);
    QFETCH(bool, innerReader);
    // This local hides the member function of the same name, hence this->page() further down.
    QFETCH(int, page);
    QFETCH(int, stepAfter);

    CDataEngine &engine = g_DataEngine;
    // The window was built by init() with another item, so the page has to go by the item and
    // flags of the moment, not by those it was created with.
    QVERIFY(g_EntireParams.setCalibrationStruct(FlowFixture::item(11, quantitative, "Alpha").bytes(), true));
    engine.data_enableOperatorID = operatorStep ? 1 : 0;
    engine.data_pemzo_qrActive_out = qrNeeded ? 1 : 0;
    engine.data_innerQRCodeMode = innerReader ? 1 : 0;
    engine.g_nConfirmStep = confirmStep;
    m_flow->showPage(PEMZO_INTERFACE_SCAN_TEST_INFO, type);
    FlowFixture::tap(this->page()->pushButton_back);
    QCOMPARE(m_flow->currentPage(), page);
    QCOMPARE(engine.g_nConfirmStep, stepAfter);
    // The page number is the same for both steps, so type() has to show that Back reached the
    // operator step. The row with confirmation step 0 is left out, as Back does not change steps
    // there.
    if (page == PEMZO_INTERFACE_SCAN_TEST_INFO && confirmStep != 0)
        QCOMPARE(this->page()->type(), 0);
}

void IdentifiersTest::screensAsTheUserSeesThem()
{
    // Written straight to the database, so that the pick list has entries without a pass through
    // the page.
    SqlOperation::addOperatorID(QStringLiteral("Operator 12"));
    SqlOperation::addOperatorID(QStringLiteral("操作员 李"));
    for (const int language : {0, 1}) {
        g_Language = language;
        // Built again after the language is set, so that the pages are created under the new
        // value.
        m_flow->buildWindow();
        page()->setRememberedIds(QStringLiteral("操作员 李"), QString());
        m_flow->showPage(PEMZO_INTERFACE_SCAN_TEST_INFO, 0);
        saveScreenGrab(*m_flow->window(), QStringLiteral("identifiers-operator-%1").arg(language));
        FlowFixture::tap(page()->pushButton_continue);
        saveScreenGrab(*m_flow->window(), QStringLiteral("identifiers-sample-%1").arg(language));
        // By now Continue has led to the sample step, so it is that step's text that has to fit on
        // one line of the label.
        for (QLabel *label : {page()->label}) {
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
        }
    }
    g_Language = 1;
}

READER_TEST_MAIN(IdentifiersTest)
#include "tst_identifiers.moc"
