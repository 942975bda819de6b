/*
 * Drives the two sample-data forms through their own widgets and compares what they leave in
 * g_DataEngine, in the database and in the bytes built for the host PC. SampleInfoWidget, once
 * confirmed, writes the shared data_sampleInfo2 and data_curSampleID; SampleEditWidget writes into
 * a stored record, which the tests create with storeRecord() and read back by its id. Message
 * boxes are answered by a hook that logs their texts in m_messages and replies with m_answer, so a
 * test sets the answer before it clicks. The globals outlive a test, so init() resets them and
 * opens a new database each time.
 */
#include "basesettings/sampleeditwidget.h"
#include "basesettings/sampleinfowidget.h"
#include "core/globals.h"
#include "core/textcodec.h"
#include "database/sqloperation.h"
#include "hostlink/hostrecordlayout.h"
#include "keyboards/frminput.h"
#include "keyboards/keyboardopener.h"
#include "widgets/ktcheckbox.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/mycombobox.h"

#include "queryrows.h"
#include "widgettest.h"

#include <QDate>
#include <QGroupBox>
#include <QSettings>
#include <QTest>
#include <QTextCodec>

#include <cstring>

#include <memory>
#include <optional>

// Sample data entered for the next test (SampleInfoWidget) and corrected in a stored record
// (SampleEditWidget), over a real database.
class SampleInfoTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once, and init() and cleanup() around each test function, or
    // around each data row where a function has a _data partner. Rows therefore share neither
    // records nor messages.
    void initTestCase();
    void init();
    void cleanup();

    void acceptedFormLeavesNewAutomaticNumberForNextOpening();
    void manualNumberModeShowsCurrentNumber();
    void confirmCopiesFormIntoNextTest_data();
    void confirmCopiesFormIntoNextTest();
    void typedNameAndTesterStopAtWhatTheHostRecordKeeps_data();
    void typedNameAndTesterStopAtWhatTheHostRecordKeeps();
    void newTesterNameIsStoredCaseSensitively();
    void removingTesterAsksThenDeletes();
    void ageUnitCyclesAndUnknownUnitKeepsFormText();
    void genderBoxesAreExclusive();
    void ageFieldIsTypedOnKeypad();
    void clearEmptiesTextFieldsOnly();
    void itemPartOnlyWhenAsked();
    void editStoresSampleDataAndChangedNumber();
    void editWithoutNumberChangeOnlyReplacesSampleData();
    void entriesTheRecordCannotKeepAreRefusedWithAWord_data();
    void entriesTheRecordCannotKeepAreRefusedWithAWord();
    void hiddenIdNumberIsKeptAsItStands_data();
    void hiddenIdNumberIsKeptAsItStands();

private:
    int64_t storeRecord(const QString &sampleId);

    std::unique_ptr<readertest::TestRoot> m_root;
    // Texts of the message boxes raised since init(), in order. Comparing the whole list also
    // proves that no further box came up.
    QStringList m_messages;
    // The reply the hook gives to each message box: the removal test uses 0 to decline and 1 to
    // agree. init() puts it back to 1.
    int m_answer = 1;
};

void SampleInfoTest::initTestCase()
{
    // Makes conversions between QString and local 8-bit text use UTF-8, whatever locale the test
    // is started in.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    // The hook reads m_answer when a box comes up, not when it is installed, so a test can change
    // the reply between two clicks.
    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_messages << box.text();
        return m_answer;
    });
}

void SampleInfoTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    QSettings().clear();
    QVERIFY(SqlOperation::openDatabase());
    // Mode 1 numbers samples automatically, and a used flag of 1 says the current number is spent,
    // so the next form opened makes a new one. The tests of manual numbering and of reopening rely
    // on this start.
    g_DataEngine.data_IDMakeMode = 1;
    g_DataEngine.data_bSampleIDUsed = 1;
    g_DataEngine.data_sampleInfo2.clear();
    // Clears the whole fixed-size buffer, so that no tail of a longer number is left over from the
    // test before.
    std::memset(g_DataEngine.data_curSampleID, 0, sizeof g_DataEngine.data_curSampleID);
    m_messages.clear();
    m_answer = 1;
}

void SampleInfoTest::cleanup()
{
    // The database is closed before the test root goes, the reverse of the order in init(). Qt
    // Test calls this after a failed test too, so the next one starts clean of it.
    SqlOperation::closeDatabase();
    m_root.reset();
}

// Adds one record under the given number and returns its id, or -1 when the insert fails. The
// sample data set here (Ann, Tom, ID-7, 30, gender 2) is what the editing tests later expect to
// find or to have replaced.
int64_t SampleInfoTest::storeRecord(const QString &sampleId)
{
    // The insert takes a full card of kResultsPerCard results; only the first is filled in, and
    // the others keep their defaults.
    TestRecordStruct results[kResultsPerCard];
    QStringToGBK(sampleId, results[0].SampleID);
    results[0].TestResult.RetValid = 1;
    QStringToGBK(QStringLiteral("CRP"), results[0].TestResult.ItemName);
    results[0].CusInfo.OwnerName = QStringLiteral("Ann");
    results[0].CusInfo.Tester = QStringLiteral("Tom");
    results[0].CusInfo.IDNumber = QStringLiteral("ID-7");
    results[0].CusInfo.Age = 30;
    results[0].CusInfo.Gender = 2;
    int32_t curve[kCurvePoints] = {};
    int64_t id = -1;
    return SqlOperation::addTestRecord(results, kResultsPerCard, 1, curve, id) ? id : -1;
}

// Opens the form three times: cancelled, accepted, then opened again. The number must survive the
// cancel and change only after the used flag is set. The inner scopes destroy each form before the
// next one is built.
void SampleInfoTest::acceptedFormLeavesNewAutomaticNumberForNextOpening()
{
    QString first;
    {
        SampleInfoWidget form;
        form.on_updateCustomerInfo(g_DataEngine.data_sampleInfo2, false);
        first = form.sampleIdEdit()->text();
        QVERIFY(first.startsWith(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
        // Eight digits of date and four more characters, 12 in all.
        QCOMPARE(first.size(), 12);
        // Opening the form has made a number and marked it as not yet used; this flag is what lets
        // the next form show the same number again.
        QCOMPARE(int(g_DataEngine.data_bSampleIDUsed), 0);
        form.backButton()->click();
        QCOMPARE(form.result(), int(QDialog::Rejected));
    }
    {
        SampleInfoWidget form;
        form.on_updateCustomerInfo(g_DataEngine.data_sampleInfo2);
        QCOMPARE(form.sampleIdEdit()->text(), first); // cancelled: the number was not used
        form.confirmButton()->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }
    g_DataEngine.data_bSampleIDUsed = 1; // what the opener does after an accepted form
    SampleInfoWidget form;
    form.on_updateCustomerInfo(g_DataEngine.data_sampleInfo2);
    QVERIFY(form.sampleIdEdit()->text() != first);
    // Only the part after the date differs: the first eight characters are the day in both
    // numbers.
    QCOMPARE(form.sampleIdEdit()->text().left(8), first.left(8));
}

// In mode 0 the form shows the number already in data_curSampleID and makes none of its own.
void SampleInfoTest::manualNumberModeShowsCurrentNumber()
{
    g_DataEngine.data_IDMakeMode = 0;
    QStringToGBK(QStringLiteral("SCAN-42"), g_DataEngine.data_curSampleID);
    SampleInfoWidget form;
    form.on_updateCustomerInfo(g_DataEngine.data_sampleInfo2);
    QCOMPARE(form.sampleIdEdit()->text(), QStringLiteral("SCAN-42"));
    // Still the 1 that init() set: without automatic numbering, opening the form leaves the flag
    // alone.
    QCOMPARE(int(g_DataEngine.data_bSampleIDUsed), 1);
}

void SampleInfoTest::confirmCopiesFormIntoNextTest_data()
{
    QTest::addColumn<QString>("ageText");
    QTest::addColumn<int>("age");
    QTest::newRow("number") << "42" << 42;
    // The text has to be a number as a whole. The leading 4 is not salvaged, and the age becomes
    // 0.
    QTest::newRow("not a number") << "4x" << 0;
    // The age wraps at 65536: 70000 - 65536 = 4464.
    QTest::newRow("kept in 16 bits") << "70000" << 4464;
}

// Fills in the form, confirms it and checks each value in the globals. The ID number and SampleNum
// are set before the form opens and not typed into it, so they show that confirming keeps what the
// form does not offer.
void SampleInfoTest::confirmCopiesFormIntoNextTest()
{
    QFETCH(QString, ageText);
    QFETCH(int, age);
    g_DataEngine.data_sampleInfo2.IDNumber = QStringLiteral("hidden-id");
    g_DataEngine.data_sampleInfo2.SampleNum = 9;
    SampleInfoWidget form;
    form.on_updateCustomerInfo(g_DataEngine.data_sampleInfo2);
    form.sampleIdEdit()->setText(QStringLiteral("S-1"));
    form.nameEdit()->setText(QStringLiteral("Bob"));
    form.ageEdit()->setText(ageText);
    // One click moves the age unit on from 0 to 1, the value expected below.
    form.ageUnitButton()->click();
    form.femaleBox()->click();
    form.testerBox()->setCurrentText(QStringLiteral("Eve"));
    form.confirmButton()->click();

    const CustomerInfo &info = g_DataEngine.data_sampleInfo2;
    QCOMPARE(readGbkField(g_DataEngine.data_curSampleID), QStringLiteral("S-1"));
    QCOMPARE(info.OwnerName, QStringLiteral("Bob"));
    QCOMPARE(int(info.Age), age);
    QCOMPARE(int(info.AgeUnit), 1);
    QCOMPARE(int(info.Gender), 2);
    QCOMPARE(info.Tester, QStringLiteral("Eve"));
    QCOMPARE(info.IDNumber, QStringLiteral("hidden-id")); // the hidden field carries it through
    QCOMPARE(info.SampleNum, 9);
}

void SampleInfoTest::typedNameAndTesterStopAtWhatTheHostRecordKeeps_data()
{
    // The host PC's record keeps 19 GBK bytes of each; a Chinese character takes two.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // Eleven letters, a hyphen and seven letters make 19 bytes, exactly the limit.
    QTest::newRow("19 bytes, whole") << "Bartholomew-Smithso"
                                     << "Bartholomew-Smithso";
    QTest::newRow("20 bytes: the last key refused") << "Bartholomew-Smithson"
                                                    << "Bartholomew-Smithso";
    // 17 single bytes and one two-byte character: 17 + 2 = 19, so it still fits.
    QTest::newRow("Chinese character at the limit")
        << QString::fromUtf8("Bartholomew-Smith张") << QString::fromUtf8("Bartholomew-Smith张");
    // 18 + 2 = 20 is one byte too many. The character goes as a whole and 18 bytes stay; cutting
    // at byte 19 would leave half of it.
    QTest::newRow("Chinese character not split") << QString::fromUtf8("Bartholomew-Smiths张") << "Bartholomew-Smiths";
}

// Enters the text through the keyboard opener, as a user would, rather than with setText(), then
// follows the shortened value from the form to the shared data and on into the host PC's bytes.
void SampleInfoTest::typedNameAndTesterStopAtWhatTheHostRecordKeeps()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    SampleInfoWidget form;
    form.on_updateCustomerInfo(g_DataEngine.data_sampleInfo2);
    // Answers each keyboard request with the row's text, so the two clicks below fill in the name
    // and the tester without a keyboard on screen.
    frmInput::setAnswerHook([&](const keyboards::KeyboardRequest &) { return std::optional<QString>(typed); });
    KtLineEdit::setKeyboardOpener(&keyboards::openKeyboard);
    QTest::mouseClick(form.nameEdit(), Qt::LeftButton);
    QTest::mouseClick(form.testerBox()->lineEdit(), Qt::LeftButton);
    // Opener and hook are static and the hook refers to this function's locals. Both are removed
    // before the first comparison, because a failing QCOMPARE returns at once and would leave them
    // set for later tests.
    KtLineEdit::setKeyboardOpener(nullptr);
    frmInput::setAnswerHook(nullptr);
    QCOMPARE(form.nameEdit()->text(), kept);
    QCOMPARE(form.testerBox()->currentText(), kept);
    form.confirmButton()->click();

    // A record that carries nothing but the confirmed sample data, enough to build the attachment
    // from.
    TestRecordStruct first;
    first.CusInfo = g_DataEngine.data_sampleInfo2;
    QCOMPARE(first.CusInfo.OwnerName, kept);
    QCOMPARE(first.CusInfo.Tester, kept);
    // What the host PC is sent holds both whole.
    const hostrecord::AttachBytes attach = hostrecord::recordAttach(first);
    // Where the two texts start in the attachment, written out as numbers so that a shift in the
    // layout fails the test: the name at byte 0, the tester at byte 40.
    constexpr int kOwnerOffset = 0x00, kTesterOffset = 0x28;
    const char *bytes = reinterpret_cast<const char *>(attach.data());
    QCOMPARE(GBKToQString(bytes + kOwnerOffset, hostrecord::kAttachTextBytes), kept);
    QCOMPARE(GBKToQString(bytes + kTesterOffset, hostrecord::kAttachTextBytes), kept);
}

// Starts with "eve" stored and confirms the form three times. "eve" again adds nothing, "Eve"
// counts as another person, and an empty tester is not stored, which leaves two names.
void SampleInfoTest::newTesterNameIsStoredCaseSensitively()
{
    QVERIFY(SqlOperation::addTester(QStringLiteral("eve")));
    for (const QString &name : {QStringLiteral("eve"), QStringLiteral("Eve"), QString()}) {
        SampleInfoWidget form;
        form.on_updateCustomerInfo(g_DataEngine.data_sampleInfo2);
        form.testerBox()->setCurrentText(name);
        form.confirmButton()->click();
    }
    // A failed query turns into an empty list, which cannot equal the two names expected, so it
    // fails here as well.
    QCOMPARE(SqlOperation::selectTesters().value_or(QStringList()),
             (QStringList{QStringLiteral("eve"), QStringLiteral("Eve")}));
}

// Asks to remove the same tester twice, first declined and then agreed to. The question comes up
// both times, but only the second removes the name from the box and from the database.
void SampleInfoTest::removingTesterAsksThenDeletes()
{
    QVERIFY(SqlOperation::addTester(QStringLiteral("Ann")));
    QVERIFY(SqlOperation::addTester(QStringLiteral("Bo")));
    SampleInfoWidget form;
    form.on_updateCustomerInfo(g_DataEngine.data_sampleInfo2);
    QCOMPARE(form.testerBox()->count(), 2);
    m_answer = 0;
    // Emitted by hand in place of the user's press in the drop-down list. Index 0 is Ann's place
    // in it.
    emit form.testerBox()->SignalRemoveItem(0, QStringLiteral("Ann"));
    QCOMPARE(form.testerBox()->count(), 2);
    m_answer = 1;
    emit form.testerBox()->SignalRemoveItem(0, QStringLiteral("Ann"));
    QCOMPARE(m_messages, (QStringList{QStringLiteral("确定删除Ann吗？"), QStringLiteral("确定删除Ann吗？")}));
    QCOMPARE(form.testerBox()->count(), 1);
    QCOMPARE(SqlOperation::selectTesters().value_or(QStringList()), QStringList{QStringLiteral("Bo")});
}

void SampleInfoTest::ageUnitCyclesAndUnknownUnitKeepsFormText()
{
    // A unit outside the cycle of 0, 1 and 2, so the button keeps the text it has from the form.
    g_DataEngine.data_sampleInfo2.AgeUnit = 3;
    SampleInfoWidget form;
    form.on_updateCustomerInfo(g_DataEngine.data_sampleInfo2);
    QCOMPARE(form.ageUnitButton()->text(), QStringLiteral("Y"));
    QStringList shown;
    // From the unknown unit the first click goes to 0, the next ones to 1 and 2, and the fourth
    // back to 0. That is why ageUnit ends at 0.
    for (int i = 0; i < 4; ++i) {
        form.ageUnitButton()->click();
        shown << form.ageUnitButton()->text();
    }
    QCOMPARE(shown, (QStringList{"岁", "月", "天", "岁"}));
    QCOMPARE(form.ageUnit, 0);
}

// A click on the age field must send exactly one request, for the number keypad, with the present
// text handed over as selected; the answer then replaces that text.
void SampleInfoTest::ageFieldIsTypedOnKeypad()
{
    SampleInfoWidget form;
    form.ageEdit()->setText(QStringLiteral("30"));
    QList<keyboards::KeyboardRequest> seen;
    frmInput::setAnswerHook([&seen](const keyboards::KeyboardRequest &request) {
        seen << request;
        return std::optional<QString>(QStringLiteral("42"));
    });
    KtLineEdit::setKeyboardOpener(&keyboards::openKeyboard);
    QTest::mouseClick(form.ageEdit(), Qt::LeftButton);
    // Removed before the comparisons, since the hook holds a reference to the local list `seen`.
    KtLineEdit::setKeyboardOpener(nullptr);
    frmInput::setAnswerHook(nullptr);

    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].kind, keyboards::KeyboardRequest::Kind::Number);
    QCOMPARE(seen[0].selectedText, QStringLiteral("30"));
    QCOMPARE(form.ageEdit()->text(), QStringLiteral("42"));
}

// Gender 1 ticks the male box and 2 the female one. The form's gender member has to follow the
// clicks along with the boxes.
void SampleInfoTest::genderBoxesAreExclusive()
{
    g_DataEngine.data_sampleInfo2.Gender = 1;
    SampleEditWidget form;
    CustomerInfo info = g_DataEngine.data_sampleInfo2;
    form.on_updateCustomerInfo(info, QStringLiteral("x"));
    QVERIFY(form.maleBox()->isChecked());
    QVERIFY(!form.femaleBox()->isChecked());
    form.maleBox()->click(); // the checked box stays checked
    QVERIFY(form.maleBox()->isChecked());
    form.femaleBox()->click();
    QVERIFY(!form.maleBox()->isChecked());
    QVERIFY(form.femaleBox()->isChecked());
    QCOMPARE(form.gender, 2);
}

// Clearing empties the name, age and number but leaves the gender ticked. It also unlocks a form
// whose input was disabled, so the clear button itself has to work while the rest is locked.
void SampleInfoTest::clearEmptiesTextFieldsOnly()
{
    g_DataEngine.data_sampleInfo2.OwnerName = QStringLiteral("Bob");
    g_DataEngine.data_sampleInfo2.Age = 5;
    g_DataEngine.data_sampleInfo2.Gender = 1;
    SampleInfoWidget form;
    form.on_updateCustomerInfo(g_DataEngine.data_sampleInfo2);
    // Locks the form: the text fields no longer open a keyboard and the gender boxes are disabled.
    form.setInputEnabled(false);
    QVERIFY(form.nameEdit()->noKeyboard);
    QVERIFY(!form.maleBox()->isEnabled());
    form.clearButton()->click();
    QVERIFY(form.nameEdit()->text().isEmpty());
    QVERIFY(form.ageEdit()->text().isEmpty());
    QVERIFY(form.sampleIdEdit()->text().isEmpty());
    QVERIFY(form.maleBox()->isChecked());
    QVERIFY(!form.nameEdit()->noKeyboard);
    QVERIFY(form.maleBox()->isEnabled());
}

// Calls the same form first without and then with the item part, so the second call has to undo
// what the first one hid and narrowed.
void SampleInfoTest::itemPartOnlyWhenAsked()
{
    SampleInfoWidget form;
    form.on_updateCustomerInfo(g_DataEngine.data_sampleInfo2, false);
    // isHidden() rather than isVisible(): the form is never shown here, so isVisible() would be
    // false for its children in either case.
    QVERIFY(form.itemGroup()->isHidden());
    QCOMPARE(form.width(), 440);
    form.on_updateCustomerInfo(g_DataEngine.data_sampleInfo2, true);
    QVERIFY(!form.itemGroup()->isHidden());
    QCOMPARE(form.width(), 600);
    QVERIFY(form.itemButton()->text().startsWith(QStringLiteral(" 项目: ")));
}

// Changes the name, age, gender and number of a stored record and reads it back from the database.
// The tester and ID number, not touched in the form, must come through unchanged.
void SampleInfoTest::editStoresSampleDataAndChangedNumber()
{
    const int64_t id = storeRecord(QStringLiteral("S-OLD"));
    QVERIFY(id > 0);
    CustomerInfo stored;
    QVERIFY(SqlOperation::selectRecordCusInfo(id, stored));
    SampleEditWidget form;
    form.on_updateCustomerInfo(stored, QStringLiteral("S-OLD"));
    QCOMPARE(form.nameEdit()->text(), QStringLiteral("Ann"));
    QVERIFY(form.femaleBox()->isChecked());
    form.nameEdit()->setText(QStringLiteral("Anna"));
    form.ageEdit()->setText(QStringLiteral("31"));
    form.maleBox()->click();
    form.sampleIdEdit()->setText(QStringLiteral("S-NEW"));
    form.confirmButton()->click();
    QCOMPARE(m_messages, QStringList{QStringLiteral("保存完成")});
    // The form takes over the new number once it is saved.
    QCOMPARE(form.sampleID, QStringLiteral("S-NEW"));

    CustomerInfo reread;
    QVERIFY(SqlOperation::selectRecordCusInfo(id, reread));
    QCOMPARE(reread.OwnerName, QStringLiteral("Anna"));
    QCOMPARE(int(reread.Age), 31);
    QCOMPARE(int(reread.Gender), 1);
    QCOMPARE(reread.Tester, QStringLiteral("Tom"));
    QCOMPARE(reread.IDNumber, QStringLiteral("ID-7"));
    // The number is passed to the form beside CustomerInfo, not inside it, so it is read from the
    // table directly.
    QCOMPARE(readertest::queryRows(QStringLiteral("select SampleID from TestRecord where id = %1").arg(id)),
             QStringList{QStringLiteral("S-NEW")});
}

// Changes only the age unit, from 0 to 1. The save is still reported, and the record keeps its
// number.
void SampleInfoTest::editWithoutNumberChangeOnlyReplacesSampleData()
{
    const int64_t id = storeRecord(QStringLiteral("S-1"));
    CustomerInfo stored;
    QVERIFY(SqlOperation::selectRecordCusInfo(id, stored));
    SampleEditWidget form;
    form.on_updateCustomerInfo(stored, QStringLiteral("S-1"));
    form.ageUnitButton()->click();
    form.confirmButton()->click();
    QCOMPARE(m_messages, QStringList{QStringLiteral("保存完成")});
    CustomerInfo reread;
    QVERIFY(SqlOperation::selectRecordCusInfo(id, reread));
    QCOMPARE(int(reread.AgeUnit), 1);
    QCOMPARE(readertest::queryRows(QStringLiteral("select SampleID from TestRecord where id = %1").arg(id)),
             QStringList{QStringLiteral("S-1")});
}

void SampleInfoTest::entriesTheRecordCannotKeepAreRefusedWithAWord_data()
{
    QTest::addColumn<bool>("editing");  // the stored record's editing, else the next test's form
    // When editing, any value but "number" goes into the name field, so rows for the tester exist
    // for the next test's form only.
    QTest::addColumn<QString>("field"); // "number", "name" or "tester"
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal"); // empty: taken

    // The record keeps 19 bytes of GBK, where this character takes two; a character GBK lacks would be stored as
    // "?". The messages' source texts: no translation is loaded here.
    const QString chinese(QChar(0x6837));
    const QString tooLong = QStringLiteral("ID过长：最多19个字符，一个汉字、希腊字母或西里尔字母占两个字符。");
    const QString notKept = QStringLiteral("记录无法保存的字符：");
    const QString number = QStringLiteral("number");
    for (const bool editing : {false, true}) {
        const char *form = editing ? "editing" : "next test";
        // 1 + 1 + 4 + 1 + 4 + 1 + 1 + 1 + 5 = 19 bytes; the next row has one zero more and is
        // refused.
        QTest::addRow("%s, number of 19 bytes", form)
            << editing << number << QStringLiteral("S-2024-0317-A-00099") << QString();
        QTest::addRow("%s, number of 20 bytes", form)
            << editing << number << QStringLiteral("S-2024-0317-A-000099") << tooLong;
        // The message names just the letters that cannot be kept, in the order they occur and with
        // a space between them. The letters GBK does hold are not listed.
        QTest::addRow("%s, number with a letter the record lacks", form)
            << editing << number << QStringLiteral("NÄYTE-Ö-42") << notKept + QStringLiteral("Ä Ö");
        QTest::addRow("%s, name with a letter the record lacks", form)
            << editing << QStringLiteral("name") << QStringLiteral("Jörg") << notKept + QStringLiteral("ö");
        QTest::addRow("%s, name in Arabic letters", form)
            << editing << QStringLiteral("name") << QStringLiteral("سارة") << notKept + QStringLiteral("س ا ر ة");
    }
    QTest::newRow("next test, 17 and a Chinese character")
        << false << number << QStringLiteral("S-2024-0317-A-001") + chinese << QString();
    // 19 characters but 18 + 2 = 20 bytes: the limit counts bytes, so this is refused, while 17 +
    // 2 in the row above is taken.
    QTest::newRow("next test, 18 and a Chinese character")
        << false << number << QStringLiteral("S-2024-0317-A-0001") + chinese << tooLong;
    QTest::newRow("next test, tester with a letter the record lacks")
        << false << QStringLiteral("tester") << QStringLiteral("Çelik") << notKept + QStringLiteral("Ç");
    // GBK has these letters, at two bytes each: five of them take 10 of the 19 bytes.
    QTest::newRow("next test, Greek and Cyrillic, which it holds")
        << false << QStringLiteral("tester") << QStringLiteral("Ωмега") << QString();
}

// Sets one field to the row's text, confirms, and checks both outcomes: taken, or refused with
// exactly one message and nothing saved. The editing half compares with the database and returns;
// the rest compares with the shared data.
void SampleInfoTest::entriesTheRecordCannotKeepAreRefusedWithAWord()
{
    QFETCH(bool, editing);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    const bool numberField = field == QLatin1String("number");

    if (editing) {
        const int64_t record = storeRecord(QStringLiteral("S-OLD"));
        CustomerInfo stored;
        QVERIFY(SqlOperation::selectRecordCusInfo(record, stored));
        SampleEditWidget form;
        form.on_updateCustomerInfo(stored, QStringLiteral("S-OLD"));
        // In the number rows the name is changed as well, so that a refused number also shows
        // whether the rest of the form was stored without it.
        form.nameEdit()->setText(numberField ? QStringLiteral("Anna") : text);
        if (numberField)
            form.sampleIdEdit()->setText(text);
        form.confirmButton()->click();
        CustomerInfo reread;
        QVERIFY(SqlOperation::selectRecordCusInfo(record, reread));
        const QStringList storedNumber =
            readertest::queryRows(QStringLiteral("select SampleID from TestRecord where id = %1").arg(record));
        // Holds for both outcomes: the form does not alter or empty what was entered.
        QCOMPARE((numberField ? form.sampleIdEdit() : form.nameEdit())->text(), text);
        if (refusal.isEmpty()) {
            QCOMPARE(m_messages, QStringList{QStringLiteral("保存完成")});
            QCOMPARE(storedNumber, QStringList{text});
            // Fits the number rows only. Each name row for editing is refused; one that is taken
            // would need its own expectations here.
            QCOMPARE(reread.OwnerName, QStringLiteral("Anna"));
        } else {
            // Nothing of the form is stored.
            QCOMPARE(m_messages, QStringList{refusal});
            QCOMPARE(storedNumber, QStringList{QStringLiteral("S-OLD")});
            QCOMPARE(form.sampleID, QStringLiteral("S-OLD"));
            QCOMPARE(reread.OwnerName, QStringLiteral("Ann"));
        }
        return;
    }
    SampleInfoWidget form;
    form.on_updateCustomerInfo(g_DataEngine.data_sampleInfo2);
    // Read after the form has opened, because opening alone can make a new number. What is checked
    // later is that confirming did not change it.
    const QString numberBefore = readGbkField(g_DataEngine.data_curSampleID);
    // Gives the refused number and tester rows a valid name too, which must not reach the shared
    // data either. The name rows overwrite it.
    form.nameEdit()->setText(QStringLiteral("Bob"));
    if (numberField)
        form.sampleIdEdit()->setText(text);
    else if (field == QLatin1String("name"))
        form.nameEdit()->setText(text);
    else
        form.testerBox()->setCurrentText(text);
    form.confirmButton()->click();
    const CustomerInfo &info = g_DataEngine.data_sampleInfo2;
    if (refusal.isEmpty()) {
        // This form accepts without a word, whereas the editing form reports that it has saved.
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        if (numberField)
            QCOMPARE(readGbkField(g_DataEngine.data_curSampleID), text);
        else
            QCOMPARE(field == QLatin1String("name") ? info.OwnerName : info.Tester, text);
        return;
    }
    // The next test keeps what it had: neither the number nor the form's data are taken, and the form keeps the
    // text for the user to correct.
    QCOMPARE(m_messages, QStringList{refusal});
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(numberField                      ? form.sampleIdEdit()->text()
             : field == QLatin1String("name") ? form.nameEdit()->text()
                                              : form.testerBox()->currentText(),
             text);
    QCOMPARE(readGbkField(g_DataEngine.data_curSampleID), numberBefore);
    // Empty because init() cleared the shared data, so anything found here was written by the
    // refused form.
    QVERIFY(info.OwnerName.isEmpty());
    QVERIFY(info.Tester.isEmpty());
    QCOMPARE(SqlOperation::selectTesters().value_or(QStringList{QStringLiteral("<failed>")}), QStringList());
}

// The ID-number row is hidden in both forms: the user can neither see nor correct it, so it is kept as the dialog
// was handed it, whatever its length (an import writes it with no limit, and records stored earlier may hold one),
// and the rest of the form is stored.
void SampleInfoTest::hiddenIdNumberIsKeptAsItStands_data()
{
    QTest::addColumn<bool>("editing");
    QTest::newRow("editing a stored record") << true;
    QTest::newRow("next test") << false;
}

void SampleInfoTest::hiddenIdNumberIsKeptAsItStands()
{
    QFETCH(bool, editing);
    // 31 characters, well past the 19 bytes the name and number are held to.
    const QString longIdNumber = QStringLiteral("110101-199003071234-0042-ABCDEF");

    if (editing) {
        const int64_t record = storeRecord(QStringLiteral("S-7"));
        CustomerInfo imported;
        imported.OwnerName = QStringLiteral("Ann");
        imported.IDNumber = longIdNumber;
        // Finds the record by its sample number, the way an import would, and puts the long ID
        // number there without any form.
        QVERIFY(SqlOperation::updateRecordAttachBySampleID(QStringLiteral("S-7"), imported));
        CustomerInfo stored;
        QVERIFY(SqlOperation::selectRecordCusInfo(record, stored));
        // Makes sure the database itself holds the number whole, so that a loss found further down
        // can only come from the form.
        QCOMPARE(stored.IDNumber, longIdNumber);
        SampleEditWidget form;
        form.on_updateCustomerInfo(stored, QStringLiteral("S-7"));
        form.nameEdit()->setText(QStringLiteral("Anna"));
        form.confirmButton()->click();
        QCOMPARE(m_messages, QStringList{QStringLiteral("保存完成")});
        CustomerInfo reread;
        QVERIFY(SqlOperation::selectRecordCusInfo(record, reread));
        QCOMPARE(reread.OwnerName, QStringLiteral("Anna"));
        QCOMPARE(reread.IDNumber, longIdNumber);
        return;
    }
    // A local object rather than the shared one: the long number can only reach data_sampleInfo2
    // by way of the form's confirmation.
    CustomerInfo handed;
    handed.IDNumber = longIdNumber;
    SampleInfoWidget form;
    form.on_updateCustomerInfo(handed);
    form.nameEdit()->setText(QStringLiteral("Bob"));
    form.confirmButton()->click();
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(g_DataEngine.data_sampleInfo2.OwnerName, QStringLiteral("Bob"));
    QCOMPARE(g_DataEngine.data_sampleInfo2.IDNumber, longIdNumber);
}

// The .moc include that follows is needed because a Q_OBJECT class is declared in this source
// file: it brings in the meta-object code through which Qt Test finds the slots.
READER_TEST_MAIN(SampleInfoTest)
#include "tst_sampleinfo.moc"
