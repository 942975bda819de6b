/*
 * Installs a program package and a board firmware image from the update folder of each USB stick
 * and reports the outcome to the page. A run walks the sticks in turn; for each folder the package
 * is checked first, then the firmware is copied, and only then is the package handed over, its
 * system.ini applied and the first-boot marks written. A failure in the check or the firmware copy
 * ends the whole run. The ready flag in the data engine is shared with the page and is raised
 * before each report and at the end of a run.
 */
#include "updatethread.h"
#include "firststartsettings.h"

#include "core/dataengine.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "database/sqloperation.h"
#include "hostlink/updatehelper.h"
#include "platform/commandrunner.h"
#include "platform/rootpath.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

updateThread *g_pUpdateThread = nullptr;

namespace {

using namespace settingskeys;

constexpr char kUpdateFolder[] = "/Update";
constexpr char kSystemIni[] = "/system.ini";
constexpr char kFirmwareFolder[] = "/home/root/Update/";
constexpr char kFirmwareName[] = "stm32.bin";
// "INIT/RESET" values of a package's system.ini that reset settings: 2 also drops the record tables, 1 also
// sets the language back.
constexpr int kResetWithRecords = 2;
constexpr int kResetWithLanguage = 1;

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// The record and verification tables, each drop only after the ones before it worked; the QR codes in any case.
void dropRecordTables()
{
    // The table name is joined into the statement because SQL cannot bind an identifier as a
    // parameter; the callers pass literals only.
    const auto drop = [](const char *table) {
        return SqlOperation::sqlQueryExec(QStringLiteral("drop table ") + QLatin1String(table));
    };
    const bool dropped = drop("TestRecord") && drop("TestRecordEx") && drop("TestRecordAttach") &&
                         drop("TestRecordCurve") && SqlOperation::dropGroupIDTable() && drop("QCRecord2") &&
                         drop("QCRecordCurve2") && SqlOperation::dropGroupIDTable_qc();
    if (!dropped)
        qWarning("usb update: the record tables were not all dropped");
    SqlOperation::dropQRStringTable();
}

// Carries out the reset a package asks for. A missing or non-numeric value reads as 0 and, like 3
// or above, resets nothing.
void applySystemIni(const QString &path)
{
    const QSettings ini(path, QSettings::IniFormat);
    const int reset = ini.value(key(kInitReset), 0).toInt();
    if (reset == kResetWithRecords) {
        restoreFirstStartSettings(false);
        // The restored settings are synced before the tables go, so the two steps reach the disk
        // in that order.
        platform::syncDisks();
        dropRecordTables();
    } else if (reset == kResetWithLanguage) {
        restoreFirstStartSettings(true);
        platform::syncDisks();
        qDebug() << "sqlflag:" << reset;
    } else {
        qDebug() << "sqlflag:" << reset;
    }
    // Stored after any reset and also when it is 0, so the device setting follows the ini applied
    // last.
    writeSettingInt(key(kInitReset), reset);
}

} // namespace

updateThread::updateThread(QObject *parent) : QObject(parent) {}

void updateThread::onUpdateExe()
{
    updateExe();
}

void updateThread::report(const QString &msg, int state)
{
    // Raised before the signal, so a receiver that reacts at once already finds the flag set.
    g_DataEngine.data_usbUpdateReady.store(1);
    emit updateInfo(msg, state);
}

void updateThread::updateExe()
{
    const QFileInfoList sticks = updatehelper::usbSticks();
    // handled means that some stick had an update folder, ended that installFrom has already
    // reported a failure. Together they keep the closing messages from following an earlier
    // report: with two sticks of which only the second has the folder, neither message appears.
    bool handled = false;
    bool ended = false;
    for (const QFileInfo &stick : sticks) {
        const QDir folder(stick.filePath() + QLatin1String(kUpdateFolder));
        if (!folder.exists())
            continue;
        handled = true;
        if (!installFrom(folder)) {
            ended = true;
            break;
        }
    }
    if (!ended && sticks.isEmpty())
        report(tr("No USB flash drive found, please make sure the USB flash drive is inserted and try "
                  "again..."),
               kFailed);
    else if (!ended && !handled)
        report(tr("Update folder not found..."), kFailed);
    // Also after a run with nothing to report: the page may start the next one.
    g_DataEngine.data_usbUpdateReady.store(1);
}

bool updateThread::installFrom(const QDir &folder)
{
    // The package is checked and installed from one private copy; the stick's files stay.
    const std::unique_ptr<QTemporaryDir> staging = updatehelper::makeStagingFolder();
    // Stays empty when the folder has no package, which the later steps test. The path is usable
    // only while staging lives, so the hand-over has to happen inside this method.
    QString checkedPackage;
    const QFileInfoList packages = updatehelper::programPackages(folder);
    if (!packages.isEmpty()) {
        checkedPackage = updatehelper::stageCheckedCopy(packages.first(), *staging);
        if (checkedPackage.isEmpty()) {
            // Returning here, before the firmware step, keeps a folder with a bad package from
            // replacing the waiting image.
            report(tr("Update package does not match!"), kFailed);
            return false;
        }
    }

    bool firmware = false;
    // Sorted by name without regard to case, and only the first is used: of b.bin and A.bin, A.bin
    // is installed.
    const QFileInfoList images =
        folder.entryInfoList({QStringLiteral("*.bin")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    if (!images.isEmpty()) {
        const QFileInfo &image = images.first();
        qDebug() << "firmware image:" << image.fileName();
        // The limit is 59392 bytes; an image of exactly that size passes, one byte more is
        // refused.
        if (image.size() > kMaxFirmwareBytes) {
            report(tr("BIN file format error!"), kFailed);
            return false;
        }
        const QString firmwareFolder = platform::resolvePath(QLatin1String(kFirmwareFolder));
        QDir().mkpath(firmwareFolder);
        // The images waiting before go only once the new one stands complete.
        if (!updatehelper::replaceWithCopy(image.filePath(), firmwareFolder + QLatin1String(kFirmwareName),
                                           {QStringLiteral("*.bin")})) {
            report(tr("BIN file copy error!"), kFailed);
            return false;
        }
        firmware = true;
    }

    if (checkedPackage.isEmpty() && !firmware) {
        report(tr("Can not find the package.Please check whether the tar package is exist in the  update "
                  "folder or not."),
               kFailed);
        return false;
    }

    if (!checkedPackage.isEmpty()) {
        emit emitUsbUpdateMsg();
        const QString installed = platform::resolvePath(QLatin1String(updatehelper::kInstalledPackage));
        if (!updatehelper::handOverPackage(checkedPackage, installed)) {
            // Does not return: firmware copied above is still announced, and the run goes on to
            // the next stick.
            report(tr("拷贝新程序出错!"), kFailed);
        } else {
            const QString systemIni = folder.path() + QLatin1String(kSystemIni);
            if (QFileInfo(systemIni).isFile())
                applySystemIni(systemIni);
            writeSettingInt(key(kInitUpdateFirstBoot), 1);
            writeSettingInt(key(kInitUsbUpdateFirstBoot), 1);
            platform::syncDisks();
            // With firmware in the same folder the restart question is held back, and the firmware
            // report below takes its place.
            if (!firmware)
                report(tr("Do you want to restart the instrument to complete the update for now?\nTo "
                          "prevent the data loss, please export your Test Records before restart."),
                       kInstalled);
        }
    }
    if (firmware) {
        platform::syncDisks();
        report(QString(), kFirmwareReady);
    }
    return true;
}
