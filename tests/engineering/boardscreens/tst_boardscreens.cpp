// The engineering screens that read the measurement board, opened from the engineering menu of the main window
// against the simulated board as a desktop run starts it (nothing set by the test): each read shows the values
// the board left the factory with, and, after a screen wrote its values, those.
#include "flowfixture.h"
#include "modalwatcher.h"
#include "screengrab.h"

#include "core/boardcommand.h"
#include "core/globals.h"
#include "curvescreens/constentcali.h"
#include "curvescreens/constentcaliusrdlg.h"
#include "engineering/debugerwidget.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"

#include <QDialog>

#include <QtTest>
#include <algorithm>

#include <memory>

using readertest::FlowFixture;
using Texts = QMap<QString, QString>; // field -> text

class BoardScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_flow = std::make_unique<FlowFixture>(); }
    void init() { m_flow->begin(); }
    void cleanup()
    {
        g_DataEngine.g_accessLevel = 0;
        m_flow->end();
    }
    void cleanupTestCase() { m_flow.reset(); }

    void readButtonsShowTheBoardsValues_data();
    void readButtonsShowTheBoardsValues();
    void writtenValuesAreReadBack_data();
    void writtenValuesAreReadBack();

private:
    std::unique_ptr<FlowFixture> m_flow;
};

void BoardScreensTest::readButtonsShowTheBoardsValues_data()
{
    QTest::addColumn<QString>("menuButton");
    QTest::addColumn<QString>("dialogName");
    QTest::addColumn<QStringList>("readButtons"); // pressed in turn, each after its fields were emptied
    QTest::addColumn<QStringList>("doneButtons"); // enabled once every read was answered
    QTest::addColumn<int>("readCmd");             // the board command of a read
    QTest::addColumn<QString>("exitButton");
    QTest::addColumn<bool>("readsOnOpening"); // the dialog reads the board as it opens, its done buttons held till then
    QTest::addColumn<Texts>("expected");

    QTest::newRow("参数配置: Read parameters")
        << "pushButton_consistent"
        << "ConstentCali" << QStringList{"pushButton_4"} << QStringList{"pushButton_3"} << 6 << "pushButton_5" << true
        << Texts{{"lineEdit_goldDA0", "115"},       {"lineEdit_fluDA0", "90"},      {"lineEdit_DA1", "45"},
                 {"lineEdit_codeFrequency", "100"}, {"lineEdit_motorStep", "1600"}, {"lineEdit_predelay1", "20"},
                 {"lineEdit_scanstep", "4"},        {"lineEdit_goldGain1", "1"},    {"lineEdit_fluGain1", "1"},
                 {"lineEdit_fristCTDivisor", "1.0"}};
    QTest::newRow("信号增益: Read parameters")
        << "pushButton_signalGain"
        << "ConstentCaliUsrDlg" << QStringList{"pushButton_get"} << QStringList{"pushButton_set"} << 6
        << "pushButton_back" << true
        << Texts{{"lineEdit_goldGain1", "1"}, {"lineEdit_fluGain1", "1"}, {"lineEdit_goldConsisGain5", "1"}};
    QTest::newRow("电机配置: both receive buttons")
        << "pushButton_motorSettings"
        << "setMotorParams" << QStringList{"pushButton_rev", "pushButton_rev_2"}
        << QStringList{"pushButton_send", "pushButton_send_2"} << 4 << "pushButton_back" << false
        << Texts{{"lineEdit_0", "3200"},          {"lineEdit_1", "1500"},           {"lineEdit_2", "120"},
                 {"lineEdit_beforeStep1", "800"}, {"lineEdit_beforeStep5", "4000"}, {"lineEdit_3", "2800"},
                 {"lineEdit_9", "300"},           {"lineEdit_ctrlMotor1", "3200"},  {"lineEdit_ctrlMotor10", "20"}};
}

void BoardScreensTest::readButtonsShowTheBoardsValues()
{
    QFETCH(QString, menuButton);
    QFETCH(QString, dialogName);
    QFETCH(QStringList, readButtons);
    QFETCH(QStringList, doneButtons);
    QFETCH(int, readCmd);
    QFETCH(QString, exitButton);
    QFETCH(bool, readsOnOpening);
    QFETCH(Texts, expected);
    DebugerWidget *menu = m_flow->openEngineeringMenu();
    QVERIFY(menu);
    QVERIFY(m_flow->completeHandshake());

    const auto field = [](QDialog &dialog, const QString &name) { return dialog.findChild<KtLineEdit *>(name); };
    const auto button = [](QDialog &dialog, const QString &name) { return dialog.findChild<KtPushButton *>(name); };
    Texts shown;
    QStringList missing;
    int commandsBefore = 0;
    const auto reads = [this, readCmd](int from) {
        int count = 0;
        for (const SimCommand &command : m_flow->board().receivedCommands().mid(from))
            count += command.cmd == readCmd ? 1 : 0;
        return count;
    };
    const auto answered = [&](QDialog &dialog) {
        return std::all_of(doneButtons.cbegin(), doneButtons.cend(),
                           [&](const QString &name) { return button(dialog, name)->isEnabled(); });
    };
    bool pressed = false;
    const auto pressReads = [&](QDialog &dialog) {
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            if (KtLineEdit *edit = field(dialog, it.key()))
                edit->clear();
            else
                missing << it.key();
        }
        for (const QString &name : doneButtons)
            button(dialog, name)->setEnabled(false);
        commandsBefore = m_flow->board().receivedCommands().size();
        for (const QString &name : readButtons)
            button(dialog, name)->click();
        pressed = true;
    };
    // A dialog that reads as it opens is pressed only once that read's answer is in: answered later, it would
    // enable the done buttons and fill the fields in place of the pressed read's.
    readertest::ModalWatcher<QDialog> watch(
        [&](QDialog &dialog) {
            if (!readsOnOpening)
                pressReads(dialog);
        },
        [&](QDialog &dialog) {
            if (pressed)
                return answered(dialog);
            if (answered(dialog))
                pressReads(dialog);
            return false;
        },
        [&](QDialog &dialog) {
            for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
                if (KtLineEdit *edit = field(dialog, it.key()))
                    shown.insert(it.key(), edit->text());
            }
            saveDialogOverWindowGrab(*m_flow->window(), dialog, 480, QStringLiteral("boardscreens-") + dialogName);
            button(dialog, exitButton)->click();
        },
        dialogName);
    menu->button(menuButton)->click();
    QVERIFY(watch.seen());
    QVERIFY2(watch.settled(), "the board's answer never reached the dialog");
    QVERIFY(watch.closedItself());
    QCOMPARE(missing, QStringList());
    QVERIFY(reads(commandsBefore) >= readButtons.size());
    QCOMPARE(shown, expected);
}

void BoardScreensTest::writtenValuesAreReadBack_data()
{
    QTest::addColumn<bool>("signalGain"); // the signal-gain page, else the parameter page
    QTest::addColumn<QString>("writeButton");
    QTest::addColumn<QString>("readButton");
    QTest::addColumn<QString>("doneButton"); // enabled once a read was answered
    QTest::addColumn<Texts>("written");

    // Every part of the board's answer: the head (DA values, the code frequency, the first fluorescence gain), the
    // settings and gains of its second part, the gain arrays of the third.
    const Texts parameters{
        {"lineEdit_goldDA0", "116"},         {"lineEdit_fluDA0", "91"},          {"lineEdit_DA1", "46"},
        {"lineEdit_codeFrequency", "90"},    {"lineEdit_motorStep", "1700"},     {"lineEdit_predelay2", "30"},
        {"lineEdit_scanstep", "5"},          {"lineEdit_goldGain1", "1.25"},     {"lineEdit_goldGain3", "1.5"},
        {"lineEdit_goldGain5", "1.75"},      {"lineEdit_fluGain1", "2.25"},      {"lineEdit_fluGain4", "0.5"},
        {"lineEdit_goldConsisGain2", "1.1"}, {"lineEdit_fluConsisGain1", "0.9"}, {"lineEdit_fluConsisGain5", "1.3"},
        {"lineEdit_fristCTDivisor", "2.5"},  {"lineEdit_secondDivisor", "3.0"},  {"lineEdit_codedelay_2led", "7"}};
    QTest::newRow("参数配置") << false << "pushButton_3"
                              << "pushButton_4"
                              << "pushButton_3" << parameters;
    const Texts gains{{"lineEdit_goldGain1", "1.25"},
                      {"lineEdit_goldGain3", "1.5"},
                      {"lineEdit_fluGain1", "2.25"},
                      {"lineEdit_goldConsisGain5", "0.75"},
                      {"lineEdit_fluConsisGain2", "1.1"}};
    QTest::newRow("信号增益") << true << "pushButton_set"
                              << "pushButton_get"
                              << "pushButton_set" << gains;
}

// A screen's write, then its read: the board answers with what was written, as the instrument's board keeps it.
void BoardScreensTest::writtenValuesAreReadBack()
{
    QFETCH(bool, signalGain);
    QFETCH(QString, writeButton);
    QFETCH(QString, readButton);
    QFETCH(QString, doneButton);
    QFETCH(Texts, written);
    g_DataEngine.g_accessLevel = 2;
    std::unique_ptr<QDialog> dialog;
    if (signalGain)
        dialog = std::make_unique<ConstentCaliUsrDlg>(g_pCanObject);
    else
        dialog = std::make_unique<ConstentCali>(g_pCanObject);
    const auto field = [&dialog](const QString &name) { return dialog->findChild<KtLineEdit *>(name); };
    const auto button = [&dialog](const QString &name) { return dialog->findChild<KtPushButton *>(name); };
    constexpr int kWaitMs = 20000;
    QTRY_VERIFY_WITH_TIMEOUT(button(doneButton)->isEnabled(), kWaitMs);

    const auto writes = [this] {
        int count = 0;
        for (const SimCommand &command : m_flow->board().receivedCommands())
            count += command.cmd == boardcmd::CMD_SET_CONSISTANCE_PARAMS ? 1 : 0;
        return count;
    };
    const int writesBefore = writes();
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        QVERIFY2(field(it.key()), qPrintable(it.key()));
        field(it.key())->setText(it.value());
    }
    button(writeButton)->click();
    QTRY_VERIFY_WITH_TIMEOUT(writes() > writesBefore, kWaitMs);
    QVERIFY(m_flow->boxes.isEmpty());

    for (auto it = written.cbegin(); it != written.cend(); ++it)
        field(it.key())->clear();
    button(doneButton)->setEnabled(false);
    button(readButton)->click();
    QTRY_VERIFY_WITH_TIMEOUT(button(doneButton)->isEnabled(), kWaitMs);
    Texts shown;
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        shown.insert(it.key(), field(it.key())->text());
    QCOMPARE(shown, written);
}

READER_TEST_MAIN(BoardScreensTest)
#include "tst_boardscreens.moc"
