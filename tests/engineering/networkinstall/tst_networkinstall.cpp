/*
 * Runs the Tools page's install step once per table row and compares everything it leaves behind.
 * A row prepares the downloaded files, the stored versions and the answer to the question; the
 * page then asks, installs the program package, opens the update dialog for the firmware, or does
 * both in that order. Message boxes are answered by a hook and commands are recorded, so no run
 * waits for a user or restarts the machine. The simulated board is shared by all rows, while the
 * file root is new for each.
 */
#include "firmwarewaits.h"
#include "simulatedboardlink.h"
#include "updatepackage.h"
#include "widgettest.h"

#include "basesettings/toolswidget.h"
#include "boardlink/canobject.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "engineering/updateprogram.h"
#include "hostlink/updatehelper.h"
#include "platform/commandrunner.h"
#include "widgets/messageboxdlg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

constexpr char kProgramQuestion[] = "新固件下载完成,是否立即重启仪器完成更新?";
// Compared with the box text character by character, so a change of wording in the program has to
// be made here as well.
constexpr char kFirmwareQuestion[] = "The firmware download is complete, do you want to install the update now? The "
                                     "instrument will automatically restart after the installation and update are "
                                     "completed.";
// The same message covers both failures in the table: a program package that fails its check and a
// firmware image that is not there.
constexpr char kStoreFailed[] = "存储固件失败，请重新下载固件！";

// Gives a marker for a file that cannot be opened, so that an absent file and an empty one compare
// differently.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Creates the folders first, since a new root need not have them.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

} // namespace

// The install of a completed network download from the Tools page: the question, the program package
// handed over as "/qzpack.tar", the firmware staged for the test board and taken by the simulated board's
// loader while the update dialog runs in its restart mode, and what each outcome leaves in the settings.
class NetworkInstallTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void installsWhatTheDownloadHolds_data();
    void installsWhatTheDownloadHolds();

private:
    // Maps a path as the instrument knows it into the current test root, so it works only between
    // init() and cleanup().
    QString rooted(const QString &path) const { return m_root->file(path); }

    readertest::SimulatedBoardLink m_link;
    // Refers into m_link and therefore has to be declared after it.
    BoardSim &m_board = m_link.board;
    std::unique_ptr<readertest::TestRoot> m_root;
    // The texts of the boxes in the order they came up, filled by the answer hook.
    QStringList m_boxes;
    int m_answer = 1;
};

void NetworkInstallTest::initTestCase()
{
    platform::CommandRunner::setRecordOnly(true);
    QVERIFY(m_link.open());
    // The hook captures this object, so cleanupTestCase() has to remove it again.
    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_boxes << box.text();
        // The row's answer applies to boxes that offer Cancel; a plain notice can only be
        // confirmed.
        return box.cancelShown() ? m_answer : 1;
    });
    // The page reaches the update dialog through this hook; the firmware rows depend on it.
    ToolsWidget::setHook(ToolsWidget::Hook::FirmwareInstall, &updateProgram::runFirmwareInstall);
}

void NetworkInstallTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    m_boxes.clear();
    g_DataEngine.g_accessLevel = 0;
    platform::CommandRunner::clearRecordedCalls();
}

void NetworkInstallTest::cleanup()
{
    // The transfer may still be finishing when a test ends. Both sides must be idle before the
    // root with the staged image goes away and the next row starts.
    QTRY_VERIFY_WITH_TIMEOUT(!g_pCanObject->isRomUpdating() && !m_board.firmwareLoader().isActive(), 60000);
    m_root.reset();
}

void NetworkInstallTest::cleanupTestCase()
{
    ToolsWidget::setHook(ToolsWidget::Hook::FirmwareInstall, nullptr);
    MessageBoxDlg::setAnswerHook(nullptr);
    m_link.close();
}

void NetworkInstallTest::installsWhatTheDownloadHolds_data()
{
    // 0 nothing pending, 1 program, 2 firmware, 3 a release described by the next column.
    QTest::addColumn<int>("kind");
    // For a release, 1 means the program alone and 3 the program and the firmware.
    QTest::addColumn<int>("contents");
    QTest::addColumn<int>("answer");       // the question's answer: 1 OK, 0 Cancel
    QTest::addColumn<QString>("selfTest"); // the downloaded program's answer; empty: no package
    QTest::addColumn<bool>("firmware");    // a downloaded firmware image is there
    QTest::addColumn<QString>("question"); // empty: none asked
    QTest::addColumn<bool>("installed");   // "/qzpack.tar" is the downloaded package
    QTest::addColumn<bool>("chunkKept");
    QTest::addColumn<bool>("boardUpdated"); // the test board's loader took the image
    QTest::addColumn<bool>("failureShown");
    QTest::addColumn<QStringList>("commands");

    const QString program = QString::fromUtf8(kProgramQuestion);
    const QString firmware = QString::fromLatin1(kFirmwareQuestion);
    QTest::newRow("program") << 1 << 0 << 1 << "229" << false << program << true << false << false << false
                             << QStringList{"reboot"};
    // Unlike a plain program download, a release keeps its chunk path after the install.
    QTest::newRow("release of a program")
        << 3 << 1 << 1 << "229" << false << program << true << true << false << false << QStringList{"reboot"};
    // The self-test answers "7" instead of "229": the package is refused, the failure is shown and
    // nothing restarts.
    QTest::newRow("program that fails its check")
        << 1 << 0 << 1 << "7" << false << program << false << false << false << true << QStringList();
    QTest::newRow("program, cancelled") << 1 << 0 << 0 << "229" << false << program << false << true << false << false
                                        << QStringList();
    // Both downloads are present, yet kind 0 alone decides that no question is asked.
    QTest::newRow("nothing pending") << 0 << 3 << 1 << "229" << true << QString() << false << true << false << false
                                     << QStringList();
    // Two restarts are recorded, "reboot -f" and then "reboot", because recorded commands do not
    // end the program.
    QTest::newRow("firmware") << 2 << 0 << 1 << QString() << true << firmware << false << true << true << false
                              << QStringList{"reboot -f", "reboot"};
    // One question, the firmware's, covers both parts, and the program's own "reboot" is left out.
    QTest::newRow("release of both") << 3 << 3 << 1 << "229" << true << firmware << true << true << true << false
                                     << QStringList{"reboot -f"};
    // The program part is installed before the firmware part fails, so its package stays in place,
    // but no restart follows.
    QTest::newRow("release of both, firmware not stored")
        << 3 << 3 << 1 << "229" << false << firmware << true << true << false << true << QStringList();
}

void NetworkInstallTest::installsWhatTheDownloadHolds()
{
    QFETCH(int, kind);
    QFETCH(int, contents);
    QFETCH(int, answer);
    QFETCH(QString, selfTest);
    QFETCH(bool, firmware);
    QFETCH(QString, question);
    QFETCH(bool, installed);
    QFETCH(bool, chunkKept);
    QFETCH(bool, boardUpdated);
    QFETCH(bool, failureShown);
    QFETCH(QStringList, commands);

    const QString download = rooted(key(updatehelper::kPackagePath));
    const QString firmwareDownload = rooted(QStringLiteral("/home/root/Update/stm32"));
    QByteArray package;
    if (!selfTest.isEmpty())
        package = readertest::makeUpdatePackage(download, selfTest);
    // A package from an earlier time, so that "replaced" and "left alone" can be told apart
    // afterwards.
    writeFile(rooted(QStringLiteral("/qzpack.tar")), "waiting package");
    // 903 bytes whose ending differs from the rest, so a copy cut short would not compare equal.
    const QByteArray image = QByteArray(900, '\x5A') + "end";
    if (firmware)
        writeFile(firmwareDownload, image);
    writeFile(rooted(QStringLiteral("/home/root/Update/stm32.bin.old")), "older image");
    // The versions are set in the settings and in g_DataEngine, as the install has to clear both
    // together.
    for (const char *name : {settingskeys::kInitDownloadVersion, settingskeys::kInitDownloadVersionStm32})
        writeSettingString(key(name), QStringLiteral("2.1"));
    writeSettingString(key(settingskeys::kInitChunkedPath), QStringLiteral("chunks/7"));
    g_DataEngine.data_downLoadVersion = g_DataEngine.data_downLoadVersion_stm32 = QStringLiteral("2.1");
    g_DataEngine.data_savedChunkedPath = QStringLiteral("chunks/7");
    g_DataEngine.data_downloadKind = kind;
    g_DataEngine.data_releaseContents = contents;
    m_answer = answer;
    // The loader counts across all rows, so the test looks at the increase.
    const int runsBefore = m_board.firmwareLoader().completedRuns(CanObject::kTestBoard);

    // The update dialog's waits after the board's success, shortened once it is open.
    QTimer probe;
    // onShowRebootDialog() blocks while the update dialog is open; this timer fires inside the
    // dialog's event loop and reaches it there.
    probe.setInterval(10);
    connect(&probe, &QTimer::timeout, this, [] {
        auto *dialog = qobject_cast<updateProgram *>(QApplication::activeModalWidget());
        // Once: new waits start a running one again.
        if (dialog && dialog->firmwareWaits().installMs != 20)
            readertest::shortenFirmwareWaits(*dialog);
    });
    probe.start();
    ToolsWidget tools;
    tools.onShowRebootDialog();
    probe.stop();

    QStringList expectedBoxes;
    if (!question.isEmpty())
        expectedBoxes << question;
    if (failureShown)
        expectedBoxes << QString::fromUtf8(kStoreFailed);
    QCOMPARE(m_boxes, expectedBoxes);
    QCOMPARE(platform::CommandRunner::recordedCalls(), commands);

    // The package must arrive byte for byte; otherwise the waiting one must be untouched.
    QCOMPARE(fileBytes(rooted(QStringLiteral("/qzpack.tar"))), installed ? package : QByteArray("waiting package"));
    QCOMPARE(readSettingInt(key(settingskeys::kInitUpdateFirstBoot), 0), installed ? 1 : 0);
    const bool answered = !question.isEmpty() && answer == 1;
    // Tried is not the same as installed: the row with "7" gives true here although its package is
    // refused.
    const bool programTried = answered && !selfTest.isEmpty() && (kind == 1 || contents != 2);
    // A package that was not installed stays where the download left it.
    QCOMPARE(QFileInfo::exists(download), !selfTest.isEmpty() && !installed);
    // A refused package stays on disk, but its version is forgotten just as after a successful
    // install.
    const bool programForgotten = programTried || (answered && contents == 3);
    QCOMPARE(readSettingString(key(settingskeys::kInitDownloadVersion)).isEmpty(), programForgotten);
    QCOMPARE(g_DataEngine.data_downLoadVersion.isEmpty(), programForgotten);
    // With kind 3 and contents 3 this is true even without an image, so the firmware version is
    // cleared although nothing was stored.
    const bool firmwareTried = answered && (kind == 2 || contents >= 2);
    QCOMPARE(readSettingString(key(settingskeys::kInitDownloadVersionStm32)).isEmpty(), firmwareTried);
    QCOMPARE(g_DataEngine.data_downLoadVersion_stm32.isEmpty(), firmwareTried);
    QCOMPARE(readSettingString(key(settingskeys::kInitChunkedPath)).isEmpty(), !chunkKept);
    QCOMPARE(g_DataEngine.data_savedChunkedPath.isEmpty(), !chunkKept);

    const QString staged = rooted(key(CanObject::kRomImagePath));
    // In the rows without a board update no staged image may be left under this path.
    QCOMPARE(fileBytes(staged), boardUpdated ? image : QByteArray("<missing>"));
    // Older images go only once the new one stands.
    QCOMPARE(QFileInfo::exists(rooted(QStringLiteral("/home/root/Update/stm32.bin.old"))), !boardUpdated);
    QCOMPARE(m_board.firmwareLoader().completedRuns(CanObject::kTestBoard), runsBefore + (boardUpdated ? 1 : 0));
    if (boardUpdated)
        QCOMPARE(m_board.firmwareLoader().image(CanObject::kTestBoard), image);
    // The flag must be down again after every outcome, including those in which the dialog did not
    // open.
    QCOMPARE(g_bUpdateDlgOpen, uint8_t(0));
}

READER_TEST_MAIN(NetworkInstallTest)
#include "tst_networkinstall.moc"
