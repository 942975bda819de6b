/*
 * Types temperatures through the dialog's own input path and follows them to three ends: the words
 * the simulated board receives, the strings kept in the settings and the label on the form. The
 * board runs in its own thread, so its commands are polled with a timeout, while settings and
 * labels are read directly after the click. Message boxes and keypads are answered by hooks, so no
 * test waits at a modal window. The form test then shows both temperature dialogs in two languages
 * and looks for texts that are cut.
 */
#include "widgettest.h"

#include "../formtexts.h"
#include "../simboardlink.h"
#include "core/globals.h"
#include "core/settingskeys.h"
#include "engineering/boardpost.h"
#include "engineering/temperaturectrl.h"
#include "engineering/temperaturewatch.h"
#include "keyboards/answerhook.h"
#include "keyboards/frminput.h"
#include "keyboards/keyboardopener.h"
#include "screengrab.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QDir>
#include <QLabel>
#include <QSettings>
#include <QtTest>

#include <qcustomplot.h>

#include <memory>

namespace {

// Command code shared by the dialog's message and the one the refusal rows post themselves; the id
// tells them apart, 0 for the dialog's and 1 for the test's.
constexpr int kCmdTemperature = 26;

const QHash<QString, QString> kEnglish = {
    {QStringLiteral("接收"), QStringLiteral("Receive")},
    {QStringLiteral("发送"), QStringLiteral("Send")},
    {QStringLiteral("返回"), QStringLiteral("Back")},
    {QStringLiteral("清空数据"), QStringLiteral("Clear data")},
    {QStringLiteral("导出曲线"), QStringLiteral("Export")},
    {QStringLiteral("积分限幅"), QStringLiteral("Integral limit")},
    {QStringLiteral("加热效率"), QStringLiteral("Heating efficiency")},
    {QStringLiteral("温控差值"), QStringLiteral("Control difference")},
    {QStringLiteral("注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！"),
     QStringLiteral("Note: the instrument can only heat. When the set temperature is below the ambient "
                    "temperature, its accuracy cannot be guaranteed!")},
    {QStringLiteral("当前目标温度(°C)"), QStringLiteral("Current target (°C)")},
    {QStringLiteral("目标温度"), QStringLiteral("Target temp.")},
    {QStringLiteral("温度补偿"), QStringLiteral("Compensation")},
    {QStringLiteral("设置"), QStringLiteral("Set")},
};

QString key(const char *name)
{
    return QLatin1String(name);
}

// A board word travels in 24 bits.
int32_t signed24(int32_t word)
{
    // Bit 23 is the sign. -35 travels as 0xFFFFDD; the bit is set, so the upper byte is filled
    // with ones and the word reads -35 again. For 250 the bit is clear and the mask just drops
    // whatever the upper byte holds.
    return (word & 0x800000) ? (word | ~0xFFFFFF) : (word & 0xFFFFFF);
}

// The dialog at 800 x 600 and at its own size, for a person to look at (READER_GRAB_DIR).
void grabBoth(QWidget &dialog, const QString &name)
{
    saveScreenGrab(dialog, name);
    const QString dir = qEnvironmentVariable("READER_GRAB_DIR");
    if (!dir.isEmpty())
        dialog.grab().save(QDir(dir).filePath(name + QStringLiteral("-own.png")));
}

} // namespace

// The target-temperature dialog against the simulated board (what it accepts, what the board receives, what
// the settings keep) and both temperature dialogs' forms in Chinese and English. The watch's PID exchange,
// log and export run through the main window (tests/app/temperaturewatch).
class TemperatureDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void setChecksTheTargetAndSendsItsWords_data();
    void setChecksTheTargetAndSendsItsWords();
    void formsFitTheirTexts_data();
    void formsFitTheirTexts();

private:
    std::unique_ptr<readertest::TestRoot> m_root;
    // Texts of the message boxes in the order they came up; the answer hook appends and init()
    // empties the list.
    QStringList m_boxes;
};

void TemperatureDialogsTest::initTestCase()
{
    // The hook is global and holds this, so cleanupTestCase() has to take it away before the test
    // object goes.
    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_boxes << box.text();
        return 1;
    });
}

void TemperatureDialogsTest::init()
{
    // A plain assignment would build the new root while the old one still stands; resetting first
    // keeps their lifetimes apart.
    m_root.reset();
    m_root = std::make_unique<readertest::TestRoot>();
    m_boxes.clear();
    CDataEngine &e = g_DataEngine;
    e.data_tempCtrl = 1;
    e.g_bHeatingAsleep = 0;
    // The engine is global and outlives a row, so these start values are set again each time. The
    // dialog must show them as 40.0, -3.5 and 1.5.
    e.data_targetTemp = 40.0f;
    e.data_tempCompensation = -3.5f;
    e.data_tempCompensation2 = 1.5f;
}

void TemperatureDialogsTest::cleanupTestCase()
{
    MessageBoxDlg::setAnswerHook(nullptr);
}

void TemperatureDialogsTest::setChecksTheTargetAndSendsItsWords_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("compensation");
    QTest::addColumn<QString>("compensation2");  // typed at level 2 only
    // In tenths, and in another order than keys: after the leading 1 come the target, the second
    // compensation and then the first. In the first row -1 gives -10 and -3.5 gives -35.
    QTest::addColumn<QVector<int32_t>>("words"); // empty: refused
    QTest::addColumn<QStringList>("keys");       // target, first, second compensation as stored

    // Not above 30 °C: sent as typed, in tenths.
    QTest::newRow("25 at level 2") << 2 << "25"
                                   << "-3.5"
                                   << "-1" << QVector<int32_t>{1, 250, -10, -35} << QStringList{"25.0", "-3.5", "-1.0"};
    // 55 + (55 - 30) / 20 * (2.5 + 1.5) = 60; the hidden 1.5 is kept as loaded.
    QTest::newRow("55 at level 1") << 1 << "55"
                                   << "2.5"
                                   << "" << QVector<int32_t>{1, 600, 15, 25} << QStringList{"55.0", "2.5", "1.5"};
    // 45.06 + 15.06 / 20 * (-3.5 + 0) = 42.42...; a compensation that is no number is 0.
    QTest::newRow("raised, truncated") << 2 << "45.06"
                                       << "-3.5"
                                       << "x" << QVector<int32_t>{1, 424, 0, -35} << QStringList{"45.1", "-3.5", "0.0"};
    // This row and the next lie a tenth outside the range 25 to 55, whose two ends are accepted
    // above.
    QTest::newRow("24.9") << 1 << "24.9"
                          << "-3.5"
                          << "" << QVector<int32_t>() << QStringList();
    QTest::newRow("55.1") << 1 << "55.1"
                          << "-3.5"
                          << "" << QVector<int32_t>() << QStringList();
    QTest::newRow("empty") << 1 << ""
                           << "-3.5"
                           << "" << QVector<int32_t>() << QStringList();
}

void TemperatureDialogsTest::setChecksTheTargetAndSendsItsWords()
{
    QFETCH(int, level);
    QFETCH(QString, target);
    QFETCH(QString, compensation);
    QFETCH(QString, compensation2);
    QFETCH(QVector<int32_t>, words);
    QFETCH(QStringList, keys);
    // Set before the dialog is built, because the level decides whether the second compensation is
    // shown.
    g_DataEngine.g_accessLevel = level;
    // Declared before the dialog and so destroyed after it: g_pCanObject stays valid for the
    // dialog's whole life.
    SimBoardLink sim;

    TemperatureCtrl dialog;
    QCOMPARE(dialog.currentTargetLabel()->text(), QStringLiteral("40.0"));
    QCOMPARE(dialog.targetEdit()->text(), QStringLiteral("40.0"));
    QCOMPARE(dialog.compensationEdit()->text(), QStringLiteral("-3.5"));
    QCOMPARE(dialog.compensation2Edit()->text(), QStringLiteral("1.5"));
    // Below level 2 the field still exists and holds its loaded value; it is just not shown, and
    // that value is sent and stored with the rest.
    QCOMPARE(dialog.compensation2Edit()->isVisibleTo(&dialog), level >= 2);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // The fields are typed as the user types them: the target and the first compensation on the keypad.
    QList<keyboards::KeyboardRequest::Kind> kinds;
    QString answer;
    // The hook captures answer by reference, so the value assigned before a click is what the
    // keypad returns for that field.
    frmInput::setAnswerHook([&](const keyboards::KeyboardRequest &request) {
        kinds << request.kind;
        return std::optional<QString>(answer);
    });
    KtLineEdit::setKeyboardOpener(&keyboards::openKeyboard);
    answer = target;
    QTest::mouseClick(dialog.targetEdit(), Qt::LeftButton);
    answer = compensation;
    QTest::mouseClick(dialog.compensationEdit(), Qt::LeftButton);
    if (level >= 2) {
        answer = compensation2;
        QTest::mouseClick(dialog.compensation2Edit(), Qt::LeftButton);
    }
    // Both hooks are global and the second refers to locals of this function, so they are removed
    // before those locals end.
    KtLineEdit::setKeyboardOpener(nullptr);
    frmInput::setAnswerHook(nullptr);
    using Kind = keyboards::KeyboardRequest::Kind;
    // The first two fields ask for a number, the second compensation for text, which is how the
    // row with "x" can enter something that is no number.
    QCOMPARE(kinds.mid(0, 2), (QList<Kind>{Kind::Number, Kind::Number}));
    if (level >= 2)
        QCOMPARE(kinds.value(2), Kind::Text);

    dialog.findChild<KtPushButton *>(QStringLiteral("pushButton_temSet"))->click();
    QSettings settings;
    if (words.isEmpty()) {
        QCOMPARE(m_boxes, QStringList{QStringLiteral("目标温度超出范围")});
        // A later message reaches the board; nothing was sent before it.
        postBoardMessage(kCmdTemperature, 1, 0);
        // Had the refused target been sent, its command would have arrived ahead of this one and
        // the first id would be 0 instead of 1.
        QTRY_COMPARE_WITH_TIMEOUT(sim.commands(kCmdTemperature).size(), 1, 10000);
        QCOMPARE(sim.commands(kCmdTemperature)[0].id, 1);
        QCOMPARE(g_DataEngine.data_targetTemp, 40.0f);
        QCOMPARE(dialog.currentTargetLabel()->text(), QStringLiteral("40.0"));
        QVERIFY(!settings.contains(key(settingskeys::kInitTargetTemp)));
        QVERIFY(dialog.isVisible());
        return;
    }
    QCOMPARE(m_boxes, QStringList{QStringLiteral("设置完成")});
    // The board receives in its own thread, so the command may come some time after the click has
    // returned.
    QTRY_COMPARE_WITH_TIMEOUT(sim.commands(kCmdTemperature).size(), 1, 10000);
    const SimCommand sent = sim.commands(kCmdTemperature)[0];
    QCOMPARE(sent.id, 0);
    QVector<int32_t> got;
    // Words beyond the fourth are not compared. The signs must be restored first, or -35 would
    // read as 16777181.
    for (int32_t word : sent.words.mid(0, 4))
        got << signed24(word);
    QCOMPARE(got, words);
    // The settings keep the numbers as text with one decimal: a typed 45.06 is stored as "45.1".
    QCOMPARE(settings.value(key(settingskeys::kInitTargetTemp)).toString(), keys[0]);
    QCOMPARE(settings.value(key(settingskeys::kInitTempCompensation)).toString(), keys[1]);
    QCOMPARE(settings.value(key(settingskeys::kInitTempCompensation2)).toString(), keys[2]);
    QCOMPARE(dialog.currentTargetLabel()->text(), keys[0]);
    QVERIFY(dialog.isVisible()); // stays open until "返回"
    dialog.findChild<KtPushButton *>(QStringLiteral("pushButton_cancel"))->click();
    QVERIFY(!dialog.isVisible());
}

void TemperatureDialogsTest::formsFitTheirTexts_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

void TemperatureDialogsTest::formsFitTheirTexts()
{
    QFETCH(bool, english);
    readertest::EnglishTexts translator(kEnglish);
    // Must be in force before either dialog is built, so that both take their texts through it.
    const readertest::ScopedTranslator scoped(translator, english);
    const QString language = english ? QStringLiteral("en") : QStringLiteral("zh");
    // At level 2 the second compensation is shown too, so its texts are included in the fit check.
    g_DataEngine.g_accessLevel = 2;
    // The watch takes these when it is built and shows them with three decimals, 10.0 as 10.000
    // and 0.01 as 0.010.
    g_DataEngine.data_pidP = 10.0f;
    g_DataEngine.data_pidI = 0.01f;
    g_DataEngine.data_pidIMax = 0.6f;
    g_DataEngine.data_pidStartDiff = 2.0f;

    TemperatureCtrl target;
    QCOMPARE(target.size(), QSize(400, 300));
    QVERIFY(target.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(target.styleSheet(), QStringLiteral("#TemperatureCtrl{border: 1px solid rgb(0,0,0)}"));
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    grabBoth(target, QStringLiteral("79-temperaturectrl-") + language);
    QStringList cut = readertest::textsThatDoNotFit(target);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
    target.close();

    temperatureWatch watch;
    QCOMPARE(watch.size(), QSize(725, 395));
    QCOMPARE(watch.pidEdit(0)->text(), QStringLiteral("10.000"));
    QCOMPARE(watch.pidEdit(1)->text(), QStringLiteral("0.010"));
    QCOMPARE(watch.plot()->xAxis->range(), QCPRange(0, 2400));
    QCOMPARE(watch.plot()->yAxis->range(), QCPRange(15, 50));
    // The flag is global, so it is raised just for the feeding and lowered again before the window
    // is shown.
    g_bTempWatchActive = true;
    g_DataEngine.data_temperature2 = 118;
    // The curve climbs from 25 to 37 over the first 300 samples and then stays level: sample 150
    // gives 25 + 12 * 150 / 300 = 31. All values lie within the plot's 15 to 50.
    for (int i = 0; i < 600; ++i)
        watch.SetOneTemperatur(25.0f + 12.0f * float(std::min(i, 300)) / 300.0f);
    g_bTempWatchActive = false;
    QCOMPARE(watch.heatEdit()->text(), QStringLiteral("118"));
    watch.show();
    QVERIFY(QTest::qWaitForWindowExposed(&watch));
    grabBoth(watch, QStringLiteral("79-temperaturewatch-") + language);
    // Checked after the window is exposed, when its layout has given the widgets their final
    // sizes.
    cut = readertest::textsThatDoNotFit(watch);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
}

READER_TEST_MAIN(TemperatureDialogsTest)
#include "tst_temperaturedialogs.moc"
