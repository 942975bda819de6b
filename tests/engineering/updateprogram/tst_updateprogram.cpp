/*
 * Makes update packages in a temporary root, presses the dialog's buttons, and judges the outcome
 * by the log, the files under the root, the settings flags and the recorded commands. The install
 * tests share one path: lay out /run/media, open the dialog, click, then read the results at once,
 * since the install runs to its end inside the click. The restart goes on under a timer instead
 * and is waited for. The root, access level and recorded calls are renewed for each run, while
 * record-only mode holds for the whole program.
 */
#include "updatepackage.h"
#include "widgettest.h"

#include "basesettings/toolswidget.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "database/sqloperation.h"
#include "engineering/updateprogram.h"
#include "hostlink/updatehelper.h"
#include "network/servercommunication.h"
#include "platform/commandrunner.h"
#include "widgets/ktpushbutton.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

// The visibility test collects names in this order, so its expected lists must keep the same
// order.
const QStringList kAllButtons = {"updateBtn",
                                 "pushButton_netUpdate",
                                 "pushButton_updateSplash",
                                 "pushButton_reboot",
                                 "closeBtn",
                                 "pushButton_updateBin",
                                 "pushButton_updateBin_X",
                                 "pushButton_updateBin_Y",
                                 "pushButton_updateBin_T"};

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// The settings keys an install may set; absent ones read -9.
int flag(const char *name)
{
    // The tests expect 0 or 1 in these keys, so -9 tells a key that was not written from one
    // written as 0.
    return readSettingInt(key(name), -9);
}

// Blank lines and a trailing line break are dropped; a test that needs the exact text reads the
// log itself.
QStringList logLines(const updateProgram &dialog)
{
    return dialog.log()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Holds the process's file size limit low while it exists, so a write above it fails (EFBIG) as on a full
// or read-only flash; the test runs as root, for whom file permissions would not stop a write.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        // By default SIGXFSZ ends the process. Ignored, it leaves the write to fail with EFBIG,
        // which is the error the code under test should meet.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        // Only the soft limit is lowered; the hard one stays, so the destructor may raise the soft
        // limit again. The limit holds for the whole process, not just for the dialog.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the handler: in the other order a write in between could meet
        // the low limit with the default action, which ends the process.
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

} // namespace

// The update dialog: its buttons by access level, the program install from a USB stick (package choice,
// check, hand-over, system.ini, first-boot flags), the boot splash replacement and the restart. Packages
// are made at test time; their program is a shell script that leaves a trace when it runs.
class UpdateProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void toolsPageOpensDialogWithButtonsByAccessLevel_data();
    void toolsPageOpensDialogWithButtonsByAccessLevel();
    void installsOrRefusesTheStickPackage_data();
    void installsOrRefusesTheStickPackage();
    void stickRewrittenDuringTheCheckInstallsTheCheckedBytes();
    void firstPackageInCaseInsensitiveOrderIsTestedAndCopied();
    void laterStickIsUsedWhenTheFirstHasNoUpdateFolder();
    void factoryLevelCopiesWithoutSelfTest();
    void missingStickFolderOrPackageChangesNothing_data();
    void missingStickFolderOrPackageChangesNothing();
    void systemIniSetsResetAndWizard_data();
    void systemIniSetsResetAndWizard();
    void resetNowAppliesResetSetAndEmptiesRecords();
    void logIsPaintedBeforeSelfTestAndSecondPressStartsNothing();
    void splashReplacement_data();
    void splashReplacement();
    void restartRecordsRebootAndWritesDots();
    void progressAndServerTextsReachTheLog();

private:
    // Maps an absolute instrument path into the current root. It needs m_root, so it can be used
    // between init() and cleanup() but not in a _data function, which QtTest calls before init().
    QString rooted(const QString &path) const { return m_root->file(path); }
    // "<root>/run/media/<stick>/Update", made.
    QString updateFolder(const QString &stick) const
    {
        const QString folder = rooted(QStringLiteral("/run/media/%1/Update").arg(stick));
        QDir().mkpath(folder);
        return folder;
    }
    // Writes a package to file and returns its bytes; the tests take an empty result as a failure
    // to make it. The answer goes into the program's shell script, so a row can append further
    // commands after a semicolon.
    QByteArray makePackage(const QString &file, const QString &answer, const QStringList &extra = {}) const
    {
        return readertest::makeUpdatePackage(file, answer, extra);
    }
    // A failed check here marks the test as failed but returns only from this helper, so the
    // caller runs on.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    // The marker text tells a missing file from an empty one, and lets two reads of the same
    // missing file compare equal.
    static QByteArray fileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // A shown dialog, so that its log is painted as it would be on the screen.
    std::unique_ptr<updateProgram> openDialog()
    {
        auto dialog = std::make_unique<updateProgram>();
        dialog->show();
        return dialog;
    }
    static void click(updateProgram &dialog, const char *name)
    {
        KtPushButton *pushButton = dialog.button(QLatin1String(name));
        QVERIFY(pushButton);
        pushButton->click();
    }

    std::unique_ptr<readertest::TestRoot> m_root;
};

void UpdateProgramTest::initTestCase()
{
    // Without this the restart test would reboot the machine it runs on.
    platform::CommandRunner::setRecordOnly(true);
}

void UpdateProgramTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    // The mount folder exists but is empty, so "no stick" means an empty folder and not an absent
    // one.
    QDir().mkpath(rooted(QStringLiteral("/run/media")));
    // Level 1 is the level at which the install runs the package's self-test; tests that need
    // another level set it before opening the dialog.
    g_DataEngine.g_accessLevel = 1;
    g_DataEngine.data_pushUpdate = 0;
    platform::CommandRunner::clearRecordedCalls();
}

void UpdateProgramTest::cleanup()
{
    // The hook is global and would otherwise stay set for later tests.
    ToolsWidget::setHook(ToolsWidget::Hook::ProgramUpdate, nullptr);
    // The reset test opens the database; it is closed while the test root still exists.
    SqlOperation::closeDatabase();
    m_root.reset();
    // The dialogs are locals of the tests and are gone by now, so the open flag must have fallen
    // back to 0.
    QCOMPARE(g_bUpdateDlgOpen, uint8_t(0));
}

void UpdateProgramTest::toolsPageOpensDialogWithButtonsByAccessLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("visible");
    // Listed in the order of kAllButtons. The network update, restart, X, Y and T buttons show at
    // none of the three levels when the dialog opens.
    const QStringList maintenance{"updateBtn", "pushButton_updateSplash", "closeBtn", "pushButton_updateBin"};
    QTest::newRow("level 0: a progress window") << 0 << QStringList();
    QTest::newRow("level 1") << 1 << maintenance;
    QTest::newRow("level 2") << 2 << maintenance;
}

void UpdateProgramTest::toolsPageOpensDialogWithButtonsByAccessLevel()
{
    QFETCH(int, level);
    QFETCH(QStringList, visible);
    g_DataEngine.g_accessLevel = level;
    ToolsWidget::setHook(ToolsWidget::Hook::ProgramUpdate, &updateProgram::runModal);
    ToolsWidget tools;

    QStringList seen;
    bool open = false;
    QSize size;
    // The click below enters the dialog's modal loop and returns once the dialog has closed. The
    // timer is therefore set first; it fires inside that loop and inspects the open dialog from
    // there.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<updateProgram *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        open = g_bUpdateDlgOpen == 1;
        size = dialog->size();
        for (const QString &name : kAllButtons) {
            // A button that does not exist counts as not visible.
            if (dialog->button(name) && dialog->button(name)->isVisible())
                seen << name;
        }
        // Ends the modal loop; without it the click below would not return.
        dialog->reject();
    });
    tools.button(QStringLiteral("ProgramUpdate_PushButton"))->click();

    QVERIFY(open);
    QCOMPARE(size, QSize(updateProgram::kWidth, updateProgram::kHeight));
    QCOMPARE(seen, visible);
    QCOMPARE(g_bUpdateDlgOpen, uint8_t(0));
}

void UpdateProgramTest::installsOrRefusesTheStickPackage_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("extraMembers");
    QTest::addColumn<QString>("signature"); // "" no key configured; else "valid", "other key", "missing"
    // Whether the package's program left its marker. Refusals for a member or a signature have it
    // false: they must come before anything from the package is run.
    QTest::addColumn<bool>("programRuns");
    QTest::addColumn<bool>("installs");

    // 229 is the answer that is accepted; the next two rows show another number and no output
    // being refused.
    QTest::newRow("program of this product") << "229" << QStringList() << "" << true << true;
    QTest::newRow("program of another product") << "7" << QStringList() << "" << true << false;
    QTest::newRow("program prints nothing") << "" << QStringList() << "" << true << false;
    // Prints the right answer but then does not end, and is still refused: the output alone is not
    // enough.
    QTest::newRow("program hangs") << "229; exec sleep 60" << QStringList() << "" << true << false;
    QTest::newRow("member above its folder") << "229" << QStringList{"../outside.txt"} << "" << false << false;
    // A placeholder, because the root's path is not known yet when the rows are made; the test
    // puts the real path in.
    QTest::newRow("absolute member") << "229" << QStringList{"<absolute>"} << "" << false << false;
    QTest::newRow("signed with the configured key") << "229" << QStringList() << "valid" << true << true;
    QTest::newRow("signed with another key") << "229" << QStringList() << "other key" << false << false;
    // A key is configured but no signature file is written. With no key configured, as in the
    // first row, an unsigned package is accepted.
    QTest::newRow("no signature beside it") << "229" << QStringList() << "missing" << false << false;
}

void UpdateProgramTest::installsOrRefusesTheStickPackage()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, extraMembers);
    QFETCH(QString, signature);
    QFETCH(bool, programRuns);
    QFETCH(bool, installs);
    for (QString &member : extraMembers) {
        if (member == QLatin1String("<absolute>"))
            member = rooted(QStringLiteral("/tmp/outside.txt"));
    }

    // Both files are there beforehand so that either outcome shows: an install replaces the first
    // and removes the second, a refusal leaves both as they were.
    writeFile(rooted(QStringLiteral("/qzpack.tar")), "waiting package");
    writeFile(rooted(QStringLiteral("/qzpack_old.tar")), "older package");
    const QString stickPackage = updateFolder(QStringLiteral("STICK")) + QStringLiteral("/qzpack_v2.tar");
    const QByteArray package = makePackage(stickPackage, answer, extraMembers);
    QVERIFY(!package.isEmpty());
    const QString stickSignature = stickPackage + QLatin1String(updatehelper::kSignatureSuffix);
    // The key is stored before the dialog is opened. "missing" matches neither branch below, so
    // the key is set and no signature is written.
    if (!signature.isEmpty()) {
        const readertest::UpdateKeyPair keys;
        writeSettingString(key(settingskeys::kUpdatePublicKey), QString::fromLatin1(keys.publicPem()));
        if (signature == QLatin1String("valid"))
            writeFile(stickSignature, keys.sign(package));
        else if (signature == QLatin1String("other key"))
            writeFile(stickSignature, readertest::UpdateKeyPair().sign(package));
    }
    // Holds the "<missing>" marker when there is no signature, so the comparison at the end also
    // shows that none was created.
    const QByteArray signatureBytes = fileBytes(stickSignature);

    auto dialog = openDialog();
    click(*dialog, "updateBtn");

    const QStringList lines = logLines(*dialog);
    QCOMPARE(lines.first(), QStringLiteral("开始更新程序,请稍等..."));
    QCOMPARE(QFile::exists(readertest::updateRanMarker()), programRuns);
    if (installs) {
        // The restart hint must be the last line, and the text after the start line must match
        // exactly.
        QCOMPARE(lines.mid(1), (QStringList{"正在拷贝程序,请稍等...", "拷贝程序成功", "请重启仪器以完成更新..."}));
        QCOMPARE(fileBytes(rooted(QStringLiteral("/qzpack.tar"))), package);
        QVERIFY(!QFile::exists(rooted(QStringLiteral("/qzpack_old.tar"))));
        // An install from a stick sets both first-boot flags.
        QCOMPARE(flag(settingskeys::kInitUpdateFirstBoot), 1);
        QCOMPARE(flag(settingskeys::kInitUsbUpdateFirstBoot), 1);
        QVERIFY(dialog->button(QStringLiteral("pushButton_reboot"))->isVisible());
    } else {
        // The refusals share one message, whatever the reason was.
        QCOMPARE(lines.mid(1), QStringList{"更新包不匹配!"});
        QCOMPARE(fileBytes(rooted(QStringLiteral("/qzpack.tar"))), QByteArray("waiting package"));
        QCOMPARE(fileBytes(rooted(QStringLiteral("/qzpack_old.tar"))), QByteArray("older package"));
        // -9 means the flags were not written at all, not that they were written as 0.
        QCOMPARE(flag(settingskeys::kInitUpdateFirstBoot), -9);
        QCOMPARE(flag(settingskeys::kInitUsbUpdateFirstBoot), -9);
        QVERIFY(!dialog->button(QStringLiteral("pushButton_reboot"))->isVisible());
    }
    // The user's stick keeps what it held.
    QCOMPARE(fileBytes(stickPackage), package);
    QCOMPARE(fileBytes(stickSignature), signatureBytes);
    // The dialog is usable again, and the unpacked tree has gone.
    QVERIFY(dialog->button(QStringLiteral("updateBtn"))->isEnabled());
    // Holds after refusals too, including the one where the program had to be stopped waiting for.
    QCOMPARE(QDir(rooted(QStringLiteral("/tmp"))).entryList({QStringLiteral("qzpack-*")}, QDir::Dirs), QStringList());
}

void UpdateProgramTest::stickRewrittenDuringTheCheckInstallsTheCheckedBytes()
{
    // The package's own self-test rewrites the stick's file, as a swapped or tampered stick would between
    // the check and the copy.
    const QString stickPackage = updateFolder(QStringLiteral("STICK")) + QStringLiteral("/qzpack_v2.tar");
    // The script prints the accepted answer and then overwrites its own package on the stick with
    // "unchecked". Copying from the stick after the check would install that text.
    const QByteArray package =
        makePackage(stickPackage, QStringLiteral("229; printf unchecked > '%1'").arg(stickPackage));
    QVERIFY(!package.isEmpty());

    auto dialog = openDialog();
    click(*dialog, "updateBtn");

    QCOMPARE(logLines(*dialog).last(), QStringLiteral("请重启仪器以完成更新..."));
    // Shows that the rewrite did take place, without which the next comparison would prove
    // nothing.
    QCOMPARE(fileBytes(stickPackage), QByteArray("unchecked"));
    QCOMPARE(fileBytes(rooted(QStringLiteral("/qzpack.tar"))), package);
}

void UpdateProgramTest::firstPackageInCaseInsensitiveOrderIsTestedAndCopied()
{
    const QString folder = updateFolder(QStringLiteral("STICK"));
    const QByteArray first = makePackage(folder + QStringLiteral("/qzpack_a.tar"), QStringLiteral("229"));
    // In plain byte order capital Q sorts before small q, so this package would be taken first,
    // answer 7 and be refused. Success therefore depends on the order ignoring case.
    QVERIFY(!makePackage(folder + QStringLiteral("/QZPACK_B.TAR"), QStringLiteral("7")).isEmpty());
    QVERIFY(!first.isEmpty());

    auto dialog = openDialog();
    click(*dialog, "updateBtn");

    QCOMPARE(logLines(*dialog).last(), QStringLiteral("请重启仪器以完成更新..."));
    QCOMPARE(fileBytes(rooted(QStringLiteral("/qzpack.tar"))), first);
    QVERIFY(QFile::exists(folder + QStringLiteral("/QZPACK_B.TAR")));
}

void UpdateProgramTest::laterStickIsUsedWhenTheFirstHasNoUpdateFolder()
{
    // With case ignored a-stick sorts before B-stick. It holds a folder, but not Update, so the
    // search has to go on to the next stick.
    QDir().mkpath(rooted(QStringLiteral("/run/media/a-stick/photos")));
    const QByteArray package =
        makePackage(updateFolder(QStringLiteral("B-stick")) + QStringLiteral("/qzpack.tar"), QStringLiteral("229"));
    QVERIFY(!package.isEmpty());

    auto dialog = openDialog();
    click(*dialog, "updateBtn");

    QCOMPARE(logLines(*dialog).last(), QStringLiteral("请重启仪器以完成更新..."));
    QCOMPARE(fileBytes(rooted(QStringLiteral("/qzpack.tar"))), package);
    QCOMPARE(flag(settingskeys::kInitUsbUpdateFirstBoot), 1);
}

void UpdateProgramTest::factoryLevelCopiesWithoutSelfTest()
{
    // Must be set before the dialog is opened, since init() has chosen level 1.
    g_DataEngine.g_accessLevel = 2;
    // At the factory level an Update folder without a package sends the install on to the next stick.
    updateFolder(QStringLiteral("1-empty"));
    // This program would answer 7, which level 1 refuses. That it is installed, and left no
    // marker, shows that it was not run.
    const QByteArray package =
        makePackage(updateFolder(QStringLiteral("2-full")) + QStringLiteral("/qzpack.tar"), QStringLiteral("7"));

    auto dialog = openDialog();
    click(*dialog, "updateBtn");

    // The copy line appears twice, once per stick; the "not found" line between them belongs to
    // the empty folder.
    QCOMPARE(logLines(*dialog), (QStringList{"开始更新程序,请稍等...", "正在拷贝程序,请稍等...", "新程序未找到!",
                                             "正在拷贝程序,请稍等...", "拷贝程序成功", "请重启仪器以完成更新..."}));
    QVERIFY(!QFile::exists(readertest::updateRanMarker()));
    QCOMPARE(fileBytes(rooted(QStringLiteral("/qzpack.tar"))), package);
    QCOMPARE(flag(settingskeys::kInitUpdateFirstBoot), 1);
}

void UpdateProgramTest::missingStickFolderOrPackageChangesNothing_data()
{
    // "file" puts a file straight into the mount folder, a name ending in .txt makes that file
    // with its folders, any other text makes a folder, and an empty one adds nothing.
    QTest::addColumn<QString>("layout"); // what /run/media holds
    QTest::addColumn<QString>("message");
    QTest::newRow("no stick") << ""
                              << "未找到U盘，请确认U盘已插入并重试...";
    QTest::newRow("only a file in the mount folder") << "file"
                                                     << "未找到U盘，请确认U盘已插入并重试...";
    QTest::newRow("stick without Update folder") << "STICK/docs"
                                                 << "未找到Update文件夹...";
    QTest::newRow("Update folder without package") << "STICK/Update/readme.txt"
                                                   << "新程序未找到!";
}

void UpdateProgramTest::missingStickFolderOrPackageChangesNothing()
{
    QFETCH(QString, layout);
    QFETCH(QString, message);
    if (layout == QLatin1String("file"))
        writeFile(rooted(QStringLiteral("/run/media/sda1.txt")), "x");
    else if (layout.endsWith(QLatin1String(".txt")))
        writeFile(rooted(QStringLiteral("/run/media/") + layout), "x");
    else if (!layout.isEmpty())
        QDir().mkpath(rooted(QStringLiteral("/run/media/") + layout));

    auto dialog = openDialog();
    click(*dialog, "updateBtn");

    // Two lines and no more: the start line and the reason, with no copy line in between.
    QCOMPARE(logLines(*dialog), (QStringList{"开始更新程序,请稍等...", message}));
    QVERIFY(!QFile::exists(rooted(QStringLiteral("/qzpack.tar"))));
    QCOMPARE(flag(settingskeys::kInitUpdateFirstBoot), -9);
}

void UpdateProgramTest::systemIniSetsResetAndWizard_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("reset");
    QTest::addColumn<int>("wizard");
    // The keys are written even when RESET is absent, so they read 0 here and not -9.
    QTest::newRow("no RESET key") << QByteArray("[INIT]\nOTHER=5\n") << 0 << 0;
    QTest::newRow("RESET=1: the next start resets") << QByteArray("[INIT]\nRESET=1\n") << 1 << 1;
    // Text that is no number counts as 0, the same as an absent key.
    QTest::newRow("RESET is no number") << QByteArray("[INIT]\nRESET=yes\n") << 0 << 0;
}

void UpdateProgramTest::systemIniSetsResetAndWizard()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, reset);
    QFETCH(int, wizard);
    const QString folder = updateFolder(QStringLiteral("STICK"));
    QVERIFY(!makePackage(folder + QStringLiteral("/qzpack.tar"), QStringLiteral("229")).isEmpty());
    writeFile(folder + QStringLiteral("/system.ini"), ini);
    // 7 is neither 0 nor 1, so any write to the copy in memory would show.
    g_DataEngine.data_setupWizard = 7;

    auto dialog = openDialog();
    click(*dialog, "updateBtn");

    QCOMPARE(logLines(*dialog).last(), QStringLiteral("请重启仪器以完成更新..."));
    QCOMPARE(flag(settingskeys::kInitReset), reset);
    QCOMPARE(flag(settingskeys::kTopInitSetupWizard), wizard);
    QCOMPARE(g_DataEngine.data_setupWizard, uint8_t(7)); // only the reset set touches the copies in memory
    QCOMPARE(flag(settingskeys::kInitUpdateFirstBoot), 1);
    QCOMPARE(flag(settingskeys::kInitUsbUpdateFirstBoot), 1);
}

void UpdateProgramTest::resetNowAppliesResetSetAndEmptiesRecords()
{
    QVERIFY(SqlOperation::openDatabase());
    // Three records and one selected item, so that finding none afterwards means something.
    QVERIFY(SqlOperation::addRecordSimulative(CustomerInfo(), 3));
    QVERIFY(SqlOperation::addSelectedItem(5));
    int records = 0;
    QVERIFY(SqlOperation::getRecordCount(records));
    QCOMPARE(records, 3);
    CDataEngine &engine = g_DataEngine;
    // Every switch starts opposite to what the reset gives, so a value the reset skipped would
    // fail below: the wizard goes from 0 to 1, automatic printing from 1 to 0.
    engine.data_setupWizard = 0;
    engine.data_autoPrint = 1;
    engine.data_commenting = 1;
    engine.data_tempCtrl = 0;
    engine.data_microSwitch = 0;
    engine.data_microSwitch2 = 0;
    engine.data_cloudUserName = QStringLiteral("lab@example");
    engine.data_cloudPassword = QStringLiteral("secret");
    engine.data_loginSuccess = 1;
    // The login data is put into the settings as well as into memory, because the reset has to
    // empty both places.
    writeSettingString(key(settingskeys::kTopInitPemzoHttpUserName), engine.data_cloudUserName);
    writeSettingString(key(settingskeys::kTopInitPemzoHttpPassword), engine.data_cloudPassword);
    writeSettingInt(key(settingskeys::kTopInitLoginSuccess), 1);

    const QString folder = updateFolder(QStringLiteral("STICK"));
    QVERIFY(!makePackage(folder + QStringLiteral("/qzpack.tar"), QStringLiteral("229")).isEmpty());
    // RESET=2 resets during the install, where RESET=1 leaves it to the next start. That is why
    // kInitReset is expected as 0 below while the wizard is 1.
    writeFile(folder + QStringLiteral("/system.ini"), "[INIT]\nRESET=2\n");

    auto dialog = openDialog();
    click(*dialog, "updateBtn");

    QCOMPARE(logLines(*dialog).last(), QStringLiteral("请重启仪器以完成更新..."));
    const struct
    {
        const char *key;
        int value;
    } expected[] = {
        {settingskeys::kTopInitSetupWizard, 1},  {settingskeys::kInitAutoPrint, 0},
        {settingskeys::kTopInitCommenting, 0},   {settingskeys::kInitTempCtrl, 1},
        {settingskeys::kInitMicroSwitch2, 1},    {settingskeys::kInitMicroSwitch, 1},
        {settingskeys::kTopInitLoginSuccess, 0}, {settingskeys::kInitReset, 0},
        {settingskeys::kInitUpdateFirstBoot, 1}, {settingskeys::kInitUsbUpdateFirstBoot, 1},
    };
    // The key is passed as the failure text, so a failing entry names itself.
    for (const auto &entry : expected)
        QVERIFY2(flag(entry.key) == entry.value, entry.key);
    QCOMPARE(readSettingString(key(settingskeys::kTopInitPemzoHttpUserName)), QString());
    QCOMPARE(readSettingString(key(settingskeys::kTopInitPemzoHttpPassword)), QString());
    // The same set again, now in the copies the running program uses.
    QCOMPARE(engine.data_setupWizard, uint8_t(1));
    QCOMPARE(engine.data_autoPrint.load(), uint8_t(0));
    QCOMPARE(engine.data_commenting.load(), uint8_t(0));
    QCOMPARE(engine.data_tempCtrl, uint8_t(1));
    QCOMPARE(engine.data_microSwitch.load(), uint8_t(1));
    QCOMPARE(engine.data_microSwitch2.load(), uint8_t(1));
    QVERIFY(engine.data_cloudUserName.isEmpty());
    QVERIFY(engine.data_cloudPassword.isEmpty());
    QCOMPARE(engine.data_loginSuccess.load(), uint8_t(0));
    // The selection is stored apart from the count, so it is checked separately.
    QVERIFY(SqlOperation::getRecordCount(records));
    QCOMPARE(records, 0);
    QVERIFY(!SqlOperation::isSelectedItem(5));
}

void UpdateProgramTest::logIsPaintedBeforeSelfTestAndSecondPressStartsNothing()
{
    const QString folder = updateFolder(QStringLiteral("STICK"));
    QVERIFY(!makePackage(folder + QStringLiteral("/qzpack.tar"), QStringLiteral("229")).isEmpty());
    auto dialog = openDialog();
    // A window that is not exposed gets no paint events, and the test would then have nothing to
    // record.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    // What the log showed each time it was painted, and whether the package's program had run by then.
    struct Paint
    {
        QString text;
        bool programRan;
    };
    QList<Paint> paints;
    QObject *viewport = dialog->log()->viewport();
    // Sees the events of the log's viewport ahead of the viewport itself. Returning false lets
    // them go on, so the log is still painted.
    struct PaintWatch : QObject
    {
        std::function<void()> onPaint;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                onPaint();
            return false;
        }
    } watch;
    watch.onPaint = [&] {
        // Text and marker are read at the moment of painting; read after the install, they would
        // say nothing about the order.
        paints << Paint{dialog->log()->toPlainText(), QFile::exists(readertest::updateRanMarker())};
    };
    viewport->installEventFilter(&watch);
    // A user presses again while the first line is shown.
    bool pressedAgain = false;
    // Runs in the middle of the install, when the dialog emits showWidget. The flag limits the
    // second press to the first emission and is set before the press, so a signal raised by it
    // cannot start another round.
    connect(dialog.get(), &updateProgram::showWidget, this, [&] {
        if (pressedAgain)
            return;
        pressedAgain = true;
        QVERIFY(!dialog->button(QStringLiteral("updateBtn"))->isEnabled());
        QVERIFY(!dialog->button(QStringLiteral("pushButton_updateSplash"))->isEnabled());
        QTest::mouseClick(dialog->button(QStringLiteral("updateBtn")), Qt::LeftButton);
        // The disabled button stops the mouse click before it reaches the slot. Calling the slot
        // by name goes round the button and tests that the action itself refuses a second start.
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "updateExe"));
        QVERIFY(dialog->isActionRunning());
    });

    click(*dialog, "updateBtn");
    // Later paints, with the install finished, are of no interest.
    viewport->removeEventFilter(&watch);

    QVERIFY(pressedAgain);
    // A second start would have written the start line again.
    QCOMPARE(logLines(*dialog).count(QStringLiteral("开始更新程序,请稍等...")), 1);
    QCOMPARE(logLines(*dialog).last(), QStringLiteral("请重启仪器以完成更新..."));
    bool firstLinePaintedBeforeSelfTest = false;
    for (const Paint &paint : qAsConst(paints)) {
        // One such paint is enough: the user saw the start line while the package's program had
        // not yet run.
        if (paint.text.contains(QStringLiteral("开始更新程序,请稍等...")) && !paint.programRan)
            firstLinePaintedBeforeSelfTest = true;
    }
    QVERIFY(firstLinePaintedBeforeSelfTest);
    QVERIFY(!dialog->isActionRunning());
}

void UpdateProgramTest::splashReplacement_data()
{
    QTest::addColumn<QString>("onStick"); // "psplash", "none", "unsigned" (a key is configured)
    QTest::addColumn<bool>("targetWritable");
    QTest::addColumn<QStringList>("after"); // log lines after the two start lines
    QTest::addColumn<bool>("replaced");
    // The last of these lines is the one that goes with the restart button; the failing rows end
    // with their error instead.
    const QStringList done{"更新启动界面完成!", "请重启仪器以完成更新..."};
    QTest::newRow("replaced") << "psplash" << true << done << true;
    QTest::newRow("no psplash on the stick") << "none" << true << QStringList{"未找到启动界面文件!"} << false;
    QTest::newRow("target cannot be written") << "psplash" << false << QStringList{"更新启动界面出错!"} << false;
    QTest::newRow("key configured, no signature") << "unsigned" << true << QStringList{"更新启动界面出错!"} << false;
}

void UpdateProgramTest::splashReplacement()
{
    QFETCH(QString, onStick);
    QFETCH(bool, targetWritable);
    QFETCH(QStringList, after);
    QFETCH(bool, replaced);
    const QString target = rooted(QStringLiteral("/usr/bin/psplash"));
    writeFile(target, "#!/bin/sh\n# old splash\n");
    // The old splash is made executable so that the check below covers the mode as well as the
    // content, whether or not it was replaced.
    QVERIFY(QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ExeOwner));
    const QString folder = updateFolder(QStringLiteral("STICK"));
    // Over 64 KiB, far above the 4096 bytes allowed in the failing row, so the write breaks off
    // partway and the old file must still be whole.
    const QByteArray newSplash = QByteArray("#!/bin/sh\n# new splash\n") + QByteArray(64 * 1024, '#');
    if (onStick != QLatin1String("none"))
        writeFile(folder + QStringLiteral("/psplash"), newSplash);
    // A key without a signature file beside psplash: the replacement must be refused.
    if (onStick == QLatin1String("unsigned"))
        writeSettingString(key(settingskeys::kUpdatePublicKey),
                           QString::fromLatin1(readertest::UpdateKeyPair().publicPem()));

    auto dialog = openDialog();
    {
        // The limit lives just for this block around the click, so the rest of the test can write
        // files as usual.
        std::unique_ptr<FileSizeLimit> limit;
        if (!targetWritable)
            limit = std::make_unique<FileSizeLimit>(4096);
        click(*dialog, "pushButton_updateSplash");
    }

    QCOMPARE(logLines(*dialog), QStringList({"开始更新启动界面,请稍等...", "正在更新启动界面,请稍等..."}) + after);
    QCOMPARE(fileBytes(target), replaced ? newSplash : QByteArray("#!/bin/sh\n# old splash\n"));
    QVERIFY(QFileInfo(target).isExecutable());
    // No half-written or temporary file may stay beside the splash, least of all after the failed
    // write.
    QCOMPARE(QDir(rooted(QStringLiteral("/usr/bin"))).entryList(QDir::Files), QStringList{"psplash"});
    QCOMPARE(dialog->button(QStringLiteral("pushButton_reboot"))->isVisible(), replaced);
    if (onStick != QLatin1String("none"))
        QCOMPARE(fileBytes(folder + QStringLiteral("/psplash")), newSplash);
}

void UpdateProgramTest::restartRecordsRebootAndWritesDots()
{
    auto dialog = openDialog();
    // One millisecond between dots keeps the test short; their number stays the same.
    dialog->restartTimer()->setInterval(1);
    click(*dialog, "pushButton_reboot");

    // The command is given at once, inside the click, and the dots follow while the system goes
    // down.
    QCOMPARE(platform::CommandRunner::recordedCalls(), QStringList{"reboot"});
    QVERIFY(dialog->isActionRunning());
    QVERIFY(!dialog->button(QStringLiteral("closeBtn"))->isEnabled());
    // A second press while the dots run restarts nothing again.
    QVERIFY(QMetaObject::invokeMethod(dialog.get(), "on_pushButton_reboot_clicked"));
    // The action ends with the last dot, after which the timer is stopped and the close button is
    // enabled again.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isActionRunning(), 60000);

    const QString expected = QStringLiteral("准备重启,请稍等...\n") + QString(updateProgram::kRestartDots, '.');
    // Compares the raw text, so a dot too many or a trailing line break would fail.
    QCOMPARE(dialog->log()->toPlainText(), expected);
    QCOMPARE(platform::CommandRunner::recordedCalls(), QStringList{"reboot"});
    QVERIFY(!dialog->restartTimer()->isActive());
    QVERIFY(dialog->button(QStringLiteral("closeBtn"))->isEnabled());
}

void UpdateProgramTest::progressAndServerTextsReachTheLog()
{
    auto dialog = openDialog();
    // The first number is the total and the second the progress, logged as 5/116. The call with -1
    // as the total adds no line.
    dialog->onUpdateBin(116, 5);
    dialog->onUpdateBin(-1, 3);
    QCOMPARE(logLines(*dialog), QStringList{"Update BIN: 5/116"});

    // While data_pushUpdate is 1 the server's text is left out of the log, and its 1 does not
    // bring up the restart button.
    g_DataEngine.data_pushUpdate = 1;
    // Called by name through the meta-object; the call returns false if there is no such slot,
    // which the check would catch.
    QVERIFY(QMetaObject::invokeMethod(dialog.get(), "onNetUpdateMsg", Q_ARG(QString, "pushed"), Q_ARG(int, 1)));
    QCOMPARE(logLines(*dialog), QStringList{"Update BIN: 5/116"});
    QVERIFY(!dialog->button(QStringLiteral("pushButton_reboot"))->isVisible());

    g_DataEngine.data_pushUpdate = 0;
    // With 0 the text is just logged; the 1 that follows logs its text and also shows the restart
    // button.
    QVERIFY(QMetaObject::invokeMethod(dialog.get(), "onNetUpdateMsg", Q_ARG(QString, "downloading"), Q_ARG(int, 0)));
    QVERIFY(!dialog->button(QStringLiteral("pushButton_reboot"))->isVisible());
    QVERIFY(QMetaObject::invokeMethod(dialog.get(), "onNetUpdateMsg", Q_ARG(QString, "installed"), Q_ARG(int, 1)));
    QCOMPARE(logLines(*dialog), (QStringList{"Update BIN: 5/116", "downloading", "installed"}));
    QVERIFY(dialog->button(QStringLiteral("pushButton_reboot"))->isVisible());

    // A dialog opened while the server hub exists hears the hub's update texts.
    ServerCommunication hub;
    // Stopped so that the hub does nothing of its own during the test.
    hub.countTimer()->stop();
    // Set only while the second dialog is being opened. Clearing it afterwards does not cut the
    // connection made then, and the first dialog, opened before the hub existed, hears nothing.
    g_pServerCommunication = &hub;
    auto hearing = openDialog();
    g_pServerCommunication = nullptr;
    emit hub.postUpdateDlgMessage(QStringLiteral("from the server"), 0);
    QCOMPARE(logLines(*hearing), QStringList{"from the server"});
    QCOMPARE(logLines(*dialog), (QStringList{"Update BIN: 5/116", "downloading", "installed"}));
    hearing.reset();

    // "返回" empties the log and closes.
    click(*dialog, "closeBtn");
    QVERIFY(dialog->log()->toPlainText().isEmpty());
    QVERIFY(!dialog->isVisible());
}

READER_TEST_MAIN(UpdateProgramTest)
#include "tst_updateprogram.moc"
