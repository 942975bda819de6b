#include "../../workbook/xlstool.h"
#include "simulatedboardlink.h"
#include "widgettest.h"

#include "app/lumoreader.h"
#include "app/lumoreaderform.h"
#include "basesettings/functionwidget.h"
#include "basesettings/toolswidget.h"
#include "boardlink/canobject.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/settingskeys.h"
#include "database/sqloperation.h"
#include "engineering/temperaturectrl.h"
#include "engineering/temperaturewatch.h"
#include "keyboards/answerhook.h"
#include "keyboards/frminput.h"
#include "keyboards/keyboardopener.h"
#include "platform/commandrunner.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <qcustomplot.h>

#include <functional>
#include <memory>

namespace {

constexpr int kCmdTemperature = 26;
constexpr int kPidWrite = 2;

const char *const kPidKeys[] = {settingskeys::kInitPidPValue, settingskeys::kInitPidIValue,
                                settingskeys::kInitPidDValue, settingskeys::kInitPidIMaxValue,
                                settingskeys::kInitPidStartDiff};

// Closes the modal dialog when a step inside it failed and returned early, so the test ends.
struct CloseOnExit
{
    QDialog *dialog;
    ~CloseOnExit()
    {
        if (dialog && dialog->isVisible())
            dialog->reject();
    }
};

bool hasPidKey()
{
    QSettings settings;
    for (const char *name : kPidKeys) {
        if (settings.contains(QLatin1String(name)))
            return true;
    }
    return false;
}

} // namespace

// The main window's temperature dialogs as a user at the administrator level meets them, with the simulated
// board behind the CAN seam and the export worker in its thread: the watch behind the top bar's button (the
// PID exchange, the log, the export) and the target temperature behind the Tools page and the functions page.
class TemperatureWatchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void pidExchangeWithTheBoard();
    void firstReadThatDiffersLeavesSendDisabled();
    void logKeepsFillingAndStartsOver();
    void exportWritesTheStampedWorkbook();
    void targetTemperatureOpensFromBothPages_data();
    void targetTemperatureOpensFromBothPages();

private:
    // Opens the watch with the top bar's button and runs `steps` while it is open; closes it with Back.
    void runInWatch(const std::function<void(temperatureWatch *)> &steps);
    // The temperature commands (26) of frame id `id` that the board received, in order.
    QVector<SimCommand> temperatureCommands(int id) const;
    QVector<SimCommand> pidWrites() const { return temperatureCommands(kPidWrite); }

    readertest::SimulatedBoardLink m_link;
    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<LUMOReader> m_window;
    QStringList m_boxes;
};

void TemperatureWatchTest::initTestCase()
{
    // The settings' schedule of 250 tests (the window is built without the system initialisation): no
    // verification falls due, so the start-up check shows no prompt.
    g_DataEngine.data_testCountSet = 250;
    platform::CommandRunner::setRecordOnly(true);
    QVERIFY(m_link.open());
    setShowMessageBoxFunction(&showMessageBox);
    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_boxes << box.text();
        return 1;
    });
}

void TemperatureWatchTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    m_boxes.clear();
    CDataEngine &e = g_DataEngine;
    e.g_accessLevel = 1;
    e.data_setupWizard = 0;
    e.data_tempCtrl = 0; // no temperature reports unless a test switches the control on
    e.data_pidP = 10.0f;
    e.data_pidI = 0.5f;
    e.data_pidD = 0.0f;
    e.data_pidIMax = 0.6f;
    e.data_pidStartDiff = 2.0f;
    const int writesBefore = pidWrites().size();
    const int controlsBefore = temperatureCommands(0).size();
    m_window = std::make_unique<LUMOReader>();
    m_window->mainTimer()->stop();
    QSignalSpy accepted(m_window.get(), &LUMOReader::Rev_PIDParams);
    QThreadPool::globalInstance()->waitForDone();
    // Start-up sends the PID values; the board holds them once its answer is taken, and the switch and
    // target that follow the answer have reached it before a test counts what it sends.
    QTRY_COMPARE_WITH_TIMEOUT(pidWrites().size(), writesBefore + 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(temperatureCommands(0).size(), controlsBefore + 1, 20000);
}

void TemperatureWatchTest::cleanup()
{
    m_window.reset();
    QThreadPool::globalInstance()->waitForDone();
    SqlOperation::closeDatabase();
    m_root.reset();
}

void TemperatureWatchTest::cleanupTestCase()
{
    m_link.close(LUMOReader::shutdownComThreads);
    MessageBoxDlg::setAnswerHook(nullptr);
}

QVector<SimCommand> TemperatureWatchTest::temperatureCommands(int id) const
{
    QVector<SimCommand> found;
    for (const SimCommand &command : m_link.board.receivedCommands()) {
        if (command.cmd == kCmdTemperature && command.id == id)
            found << command;
    }
    return found;
}

void TemperatureWatchTest::runInWatch(const std::function<void(temperatureWatch *)> &steps)
{
    temperatureWatch *watch = m_window->temperatureWatchDialog();
    QVERIFY(watch);
    QCOMPARE(watch->parent(), m_window.get());
    bool ran = false;
    QTimer::singleShot(0, watch, [&] {
        CloseOnExit closer{watch};
        ran = true;
        QVERIFY(watch->isVisible());
        QVERIFY(watch->isModal());
        steps(watch);
        watch->findChild<KtPushButton *>(QStringLiteral("pushButton_PID_back"))->click();
    });
    m_window->form()->pushButton_temp->click();
    QVERIFY(ran);
    QVERIFY(!watch->isVisible());
    QCOMPARE(int(g_DataEngine.b_revPIDFlag), 0);
    QVERIFY(!g_bTempWatchActive);
}

void TemperatureWatchTest::pidExchangeWithTheBoard()
{
    QVERIFY(m_window->form()->pushButton_temp->isVisibleTo(m_window.get()));
    runInWatch([this](temperatureWatch *watch) {
        KtPushButton *send = watch->sendButton();
        QVERIFY(!send->isEnabled());
        QVERIFY(g_bTempWatchActive);

        // A read answered with the values the board holds.
        watch->findChild<KtPushButton *>(QStringLiteral("pushButton_PID_recv"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes, QStringList{QStringLiteral("接收成功")}, 20000);
        QVERIFY(send->isEnabled());
        QCOMPARE(int(g_DataEngine.b_revPIDFlag), 2);
        QCOMPARE(watch->pidEdit(1)->text(), QStringLiteral("0.500"));

        // Unchanged values: no key, but the board gets them again; the read-back matches silently.
        m_boxes.clear();
        QSignalSpy posts(g_pCanObject, &CanObject::PostMessage);
        int writes = pidWrites().size();
        send->click();
        QCOMPARE(posts.count(), 1);
        QCOMPARE(posts.at(0), (QList<QVariant>{kCmdTemperature, kPidWrite, 0}));
        QTRY_COMPARE_WITH_TIMEOUT(pidWrites().size(), writes + 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(int(g_DataEngine.b_revPIDFlag), 2, 20000);
        QVERIFY(!hasPidKey());
        QVERIFY(m_boxes.isEmpty());

        // P typed as 0.0125 goes out as 12; the board's 0.012 differs and stays so over the re-sends.
        frmInput::setAnswerHook(
            [](const keyboards::KeyboardRequest &) { return std::optional<QString>(QStringLiteral("0.0125")); });
        KtLineEdit::setKeyboardOpener(&keyboards::openKeyboard);
        QTest::mouseClick(watch->pidEdit(0), Qt::LeftButton);
        KtLineEdit::setKeyboardOpener(nullptr);
        frmInput::setAnswerHook(nullptr);
        QCOMPARE(watch->pidEdit(0)->text(), QStringLiteral("0.0125"));
        writes = pidWrites().size();
        send->click();
        QCOMPARE(QSettings().value(QLatin1String(settingskeys::kInitPidPValue)).toFloat(), 0.0125f);
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes, QStringList{QStringLiteral("发送出错,请重新发送。")}, 20000);
        const QVector<SimCommand> sent = pidWrites().mid(writes);
        QVERIFY2(sent.size() > 1, "the main window sends again after a read-back that differs");
        QCOMPARE(sent.first().words.mid(0, 5), (QVector<int32_t>{12, 500, 0, 600, 2000}));
        QCOMPARE(watch->pidEdit(0)->text(), QStringLiteral("0.012"));
        QCOMPARE(g_DataEngine.data_pidP.load(), 0.012f);
    });
}

// The board holds other values: the main window sends the current ones over them, and the answer to that
// send is taken as a send of this dialog, which never happened.
void TemperatureWatchTest::firstReadThatDiffersLeavesSendDisabled()
{
    m_link.board.setParameterBlock(0, kCmdTemperature, kPidWrite, {20000, 500, 0, 600, 2000});
    runInWatch([this](temperatureWatch *watch) {
        const int writes = pidWrites().size();
        watch->findChild<KtPushButton *>(QStringLiteral("pushButton_PID_recv"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes, QStringList{QStringLiteral("发送出错,请重新发送。")}, 20000);
        QCOMPARE(pidWrites().mid(writes).value(0).words.mid(0, 5), (QVector<int32_t>{10000, 500, 0, 600, 2000}));
        QCOMPARE(watch->pidEdit(0)->text(), QStringLiteral("10.000"));
        QVERIFY(!watch->sendButton()->isEnabled());
    });
}

void TemperatureWatchTest::logKeepsFillingAndStartsOver()
{
    temperatureWatch *watch = m_window->temperatureWatchDialog();
    QVERIFY(watch);
    QCPGraph *curve = watch->plot()->graph(0);
    g_DataEngine.data_temperature2 = 7;
    for (uint32_t i = 0; i < TemperatureLog::kCapacity; ++i)
        emit m_window->Rev_oneTemperature(30.0f);
    QCOMPARE(g_tempLog.tempCount, TemperatureLog::kCapacity);
    QCOMPARE(curve->dataCount(), int(TemperatureLog::kCapacity));

    // Sample 2401 starts the log and the curve over.
    emit m_window->Rev_oneTemperature(36.5f);
    QCOMPARE(g_tempLog.tempCount, 1u);
    QCOMPARE(g_tempLog.valueCount, 1u);
    QCOMPARE(g_tempLog.temps[0], 36.5f);
    QCOMPARE(g_tempLog.values[0], 7.0f);
    QCOMPARE(curve->dataCount(), 1);
    QCOMPARE(watch->heatEdit()->text(), QString()); // closed: not shown

    emit m_window->Rev_oneTemperature(37.0f);
    runInWatch([&](temperatureWatch *) {
        // What arrived while it was closed is in the curve; the next sample shows its heating value.
        QCOMPARE(curve->dataCount(), 2);
        QCOMPARE(curve->data()->at(1)->value, 37.0);
        g_DataEngine.data_temperature2 = 9;
        emit m_window->Rev_oneTemperature(37.5f);
        QCOMPARE(watch->heatEdit()->text(), QStringLiteral("9"));
        QCOMPARE(curve->dataCount(), 3);

        watch->findChild<KtPushButton *>(QStringLiteral("pushButton_PID_Clear"))->click();
        QCOMPARE(g_tempLog.tempCount, 0u);
        QCOMPARE(curve->dataCount(), 0);
    });
}

void TemperatureWatchTest::exportWritesTheStampedWorkbook()
{
    const QString stick = m_root->file(QStringLiteral("/run/media/STICK"));
    QVERIFY(QDir().mkpath(stick));
    for (float t : {25.0f, 25.5f, 26.0f})
        emit m_window->Rev_oneTemperature(t);

    runInWatch([&](temperatureWatch *watch) {
        KtPushButton *exportButton = watch->findChild<KtPushButton *>(QStringLiteral("pushButton_PID_export"));
        exportButton->click();
        // Samples after the press do not reach the requested workbook.
        emit m_window->Rev_oneTemperature(27.0f);
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes, QStringList{QStringLiteral("finish!")}, 20000);
        const QStringList files = QDir(stick).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\dh\\d\\dm\\d\\ds Temperatue\\.xls$"))
                     .match(files[0])
                     .hasMatch(),
                 qPrintable(files[0]));
        // The log as it was when the button was pressed: three samples in column 1, the count beside them.
        const QJsonArray sheets =
            xlstool::dump(QDir(stick).filePath(files[0])).value(QStringLiteral("sheets")).toArray();
        QCOMPARE(sheets.size(), 1);
        QCOMPARE(sheets[0].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("温度"));
        QMap<QPair<int, int>, double> cells;
        for (const QJsonValue &cell : sheets[0].toObject().value(QStringLiteral("cells")).toArray()) {
            const QJsonArray c = cell.toArray();
            cells[{c[0].toInt(), c[1].toInt()}] = c[3].toDouble();
        }
        QCOMPARE(cells.value({0, 0}), 3.0);
        QCOMPARE(cells.value({2, 1}), 26.0);
        QVERIFY(!cells.contains({3, 1}));

        m_boxes.clear();
        QVERIFY(QDir(stick).removeRecursively());
        exportButton->click();
        QCOMPARE(m_boxes, QStringList{QStringLiteral("U disk not found!")});
        QVERIFY(!QDir(stick).exists());
    });
}

void TemperatureWatchTest::targetTemperatureOpensFromBothPages_data()
{
    QTest::addColumn<bool>("functionsPage");
    QTest::newRow("Tools page") << false;
    QTest::newRow("functions page") << true;
}

void TemperatureWatchTest::targetTemperatureOpensFromBothPages()
{
    QFETCH(bool, functionsPage);
    CDataEngine &e = g_DataEngine;
    e.data_targetTemp = 40.0f;
    e.data_tempCompensation = -3.5f;
    e.data_tempCompensation2 = 0.0f;
    const auto targetWords = [this] {
        QVector<int32_t> targets;
        for (const SimCommand &command : temperatureCommands(0))
            targets << command.words.value(1);
        return targets;
    };
    const int before = targetWords().size();

    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TemperatureCtrl *>(QApplication::activeModalWidget());
        CloseOnExit closer{dialog};
        QVERIFY(dialog);
        opened = true;
        dialog->targetEdit()->setText(QStringLiteral("25"));
        dialog->findChild<KtPushButton *>(QStringLiteral("pushButton_temSet"))->click();
        QCOMPARE(m_boxes, QStringList{QStringLiteral("设置完成")});
        dialog->findChild<KtPushButton *>(QStringLiteral("pushButton_cancel"))->click();
    });
    std::unique_ptr<QWidget> page;
    if (functionsPage) {
        e.data_tempCtrl = 0;
        auto functions = std::make_unique<FunctionWidget>();
        functions->findChild<KtPushButton *>(QStringLiteral("pushButton_temCtrl"))->click();
        page = std::move(functions);
    } else {
        auto tools = std::make_unique<ToolsWidget>();
        tools->button(QStringLiteral("pushButton_temperatureCtrl"))->click();
        page = std::move(tools);
    }
    QVERIFY(opened);
    QVERIFY(!QApplication::activeModalWidget()); // built, run and destroyed
    QCOMPARE(e.data_targetTemp, 25.0f);
    QCOMPARE(QSettings().value(QLatin1String(settingskeys::kInitTargetTemp)).toString(), QStringLiteral("25.0"));
    // The set sends the new target; the switch turned on sends it once more.
    const QVector<int32_t> expected = functionsPage ? QVector<int32_t>{250, 250} : QVector<int32_t>{250};
    QTRY_COMPARE_WITH_TIMEOUT(targetWords().mid(before), expected, 20000);
}

READER_TEST_MAIN(TemperatureWatchTest)
#include "tst_temperaturewatch.moc"
