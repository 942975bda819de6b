// The engineering screens that read the measurement board, opened from the engineering menu of the main window
// against the simulated board as a desktop run starts it (nothing set by the test): each read shows the values
// the board left the factory with.
#include "flowfixture.h"
#include "modalwatcher.h"
#include "screengrab.h"

#include "core/globals.h"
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
    QTest::addColumn<Texts>("expected");

    QTest::newRow("参数配置: Read parameters")
        << "pushButton_consistent"
        << "ConstentCali" << QStringList{"pushButton_4"} << QStringList{"pushButton_3"} << 6 << "pushButton_5"
        << Texts{{"lineEdit_goldDA0", "115"},       {"lineEdit_fluDA0", "90"},      {"lineEdit_DA1", "45"},
                 {"lineEdit_codeFrequency", "100"}, {"lineEdit_motorStep", "1600"}, {"lineEdit_predelay1", "20"},
                 {"lineEdit_scanstep", "4"},        {"lineEdit_goldGain1", "1"},    {"lineEdit_fluGain1", "1"},
                 {"lineEdit_fristCTDivisor", "1.0"}};
    QTest::newRow("信号增益: Read parameters")
        << "pushButton_signalGain"
        << "ConstentCaliUsrDlg" << QStringList{"pushButton_get"} << QStringList{"pushButton_set"} << 6
        << "pushButton_back"
        << Texts{{"lineEdit_goldGain1", "1"}, {"lineEdit_fluGain1", "1"}, {"lineEdit_goldConsisGain5", "1"}};
    QTest::newRow("电机配置: both receive buttons")
        << "pushButton_motorSettings"
        << "setMotorParams" << QStringList{"pushButton_rev", "pushButton_rev_2"}
        << QStringList{"pushButton_send", "pushButton_send_2"} << 4 << "pushButton_back"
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
    readertest::ModalWatcher<QDialog> watch(
        [&](QDialog &dialog) {
            for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
                if (KtLineEdit *edit = field(dialog, it.key()))
                    edit->clear();
                else
                    missing << it.key();
            }
            // Whatever opening the dialog asked for has its answer counted only after the presses.
            for (const QString &name : doneButtons)
                button(dialog, name)->setEnabled(false);
            commandsBefore = m_flow->board().receivedCommands().size();
            for (const QString &name : readButtons)
                button(dialog, name)->click();
        },
        [&](QDialog &dialog) {
            return std::all_of(doneButtons.cbegin(), doneButtons.cend(),
                               [&](const QString &name) { return button(dialog, name)->isEnabled(); });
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

READER_TEST_MAIN(BoardScreensTest)
#include "tst_boardscreens.moc"
