/*
 * Turns device events into import requests and carries out the item import from a USB stick. Each
 * timer step drains the event descriptor; a plug-in event that leads to a stick posts the item
 * import, and onThreadMessage runs the import that the message number picks. The item import takes
 * the .dat files first, then the .txt files, and both ways meet in announce, which tells the
 * screens and counts the item. An unusable file is skipped, while a refused store ends the whole
 * import. The busy flag is raised while a message is handled, and requests posted in that time are
 * dropped.
 */
#include "exportimport/importthread.h"

#include "core/calibrationstructhelper.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/kitorigin.h"
#include "customerscreens/kitqrtext.h"
#include "database/sqloperation.h"
#include "network/servercommunication.h"
#include "peripherals/gpiohelpers.h"
#include "platform/readerclock.h"
#include "platform/rootpath.h"
#include "platform/ueventseam.h"

#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QThread>

importThread *g_pImportThread = nullptr;

namespace {

// The one qualitative item whose calibration file replaces what is stored of it.
constexpr int kReplaceableQualitativeItem = 20;
// 18 semicolons separate 19 fields; importQrFile compares for equality, so a text with one
// semicolon more or less is skipped.
constexpr int kQrFieldSeparators = 18;
const char kImportItemLog[] = "void importThread::importItem()";

// Plain, visible files of `folder` matching `pattern` regardless of case, in name order regardless of case.
QStringList filesOf(const QString &folder, const QString &pattern)
{
    QDir dir(folder, pattern, QDir::Name | QDir::IgnoreCase, QDir::Files);
    QStringList paths;
    for (const QFileInfo &entry : dir.entryInfoList())
        paths << entry.filePath();
    return paths;
}

} // namespace

importThread::importThread(int eventFd, QObject *parent) : QObject(parent), m_eventFd(eventFd)
{
    // A queued signal can carry this type only after it is registered, so this has to happen
    // before revImportItemInfo is first emitted across threads.
    qRegisterMetaType<itemListInfo_pemzo>("itemListInfo_pemzo");
    setSounds({});
}

importThread::~importThread()
{
    platform::closeUeventSocket(m_eventFd);
}

int importThread::openEventSource(int *simulatedKernelFd)
{
    *simulatedKernelFd = -1;
    if (platform::isDeviceRoot()) {
        QString error;
        const int fd = platform::openKernelUeventSocket(&error);
        if (fd < 0)
            qWarning().noquote() << error;
        return fd;
    }
    // The first descriptor is the watch end and goes to the worker; the second is handed to the
    // caller, who plays the kernel by writing to it.
    int fds[2];
    if (!platform::createUeventSocketPair(fds))
        return -1;
    *simulatedKernelFd = fds[1];
    return fds[0];
}

void importThread::setSounds(Sounds sounds)
{
    // Each sound is defaulted by itself, so a caller may replace just one. Afterwards both can be
    // called without a test, whereas calling an empty std::function would throw.
    if (!sounds.beep)
        sounds.beep = [](int ms) { buzzer_beep(ms); };
    if (!sounds.beepTimes)
        sounds.beepTimes = [](int count) { buzzer_beep_times(count); };
    m_sounds = std::move(sounds);
}

void importThread::postThreadMessage(int msg)
{
    // The flag goes up when onThreadMessage starts, not when a request is queued, so a request
    // still waiting does not block a further one. Relaxed order is enough because no other data is
    // published through the flag.
    if (m_bBusy.load(std::memory_order_relaxed))
        return;
    // The signed-in user belongs to the user-interface thread, which may sign another in while the import runs.
    const bool presetsFirst = msg == CMD_IMPORT_REFRANGE && (g_curUser.UserConfig & kPresetConfigBit);
    emit PostMessage(msg, presetsFirst ? 1 : 0, 0);
}

void importThread::onTimer()
{
    int length = 0;
    for (;;) {
        // Results other than None and Event are passed over and the loop reads on. The buffer is
        // reused by each read, so an event is handled completely before the next one is fetched.
        const platform::UeventRead read =
            platform::readUevent(m_eventFd, m_kernelMsgBuffer, int(sizeof(m_kernelMsgBuffer)), &length);
        if (read == platform::UeventRead::None)
            return;
        if (read == platform::UeventRead::Event)
            handleDeviceEvent(platform::ueventHeader(m_kernelMsgBuffer, length));
    }
}

void importThread::handleDeviceEvent(const QByteArray &header)
{
    QString stick;
    if (header.startsWith("add@") && header.contains("usb")) {
        // Any USB device may stand for the stick: its mount can follow the device by a moment.
        if (!m_bFirstInput)
            return;
        // Plugging in one stick raises several add events. While no stick is found the flag stays
        // set and the next event tries again; the first success clears it, so the remaining events
        // return at once and the import is posted once.
        pause(m_pauses.watchMs);
        const bool found = findUsbStick(stick);
        emit hasUsbDevice(found);
        if (found) {
            m_bFirstInput = false;
            pause(m_pauses.watchMs);
            postThreadMessage(CMD_IMPORT_ITEM);
        }
    } else if (header.startsWith("remove@") && header.contains("usb") && header.contains("block")) {
        // Only the removal of a block device arms the watch again. The search is then repeated
        // rather than reporting false outright, since another stick may still be plugged in.
        m_bFirstInput = true;
        pause(m_pauses.watchMs);
        emit hasUsbDevice(findUsbStick(stick));
    }
}

void importThread::onThreadMessage(int msg, int wparam, int lparam)
{
    Q_UNUSED(lparam)
    m_bBusy.store(true, std::memory_order_relaxed);
    switch (msg) {
    case CMD_FIND_UDISK: {
        QString stick;
        emit hasUsbDevice(findUsbStick(stick));
        break;
    }
    case CMD_IMPORT_ITEM:
        importItem();
        break;
    case CMD_IMPORT_REFRANGE:
        // The outcome of the preset list is only sounded; the reference ranges and the
        // configuration are read even when it failed.
        if (wparam != 0)
            soundOutcome(importPreCon());
        importRefRange();
        importConfig();
        break;
    case CMD_IMPORT_PRECON:
        soundOutcome(importPreCon());
        break;
    case CMD_IMPORT_SAMPLEINFO:
        importSampleInfo();
        break;
    case CMD_IMPORT_LANGUAGE:
        importLanguagePackage();
        break;
    default:
        break;
    }
    // Every case leaves by break so that this line is reached. A return inside the switch would
    // leave the flag set, and postThreadMessage would drop all later requests.
    m_bBusy.store(false, std::memory_order_relaxed);
}

void importThread::importItem()
{
    QString stick;
    if (!findUsbStick(stick))
        return;
    const QString folder = stick + QLatin1String(kProjectFolder);
    if (!QFileInfo(folder).isDir()) {
        qWarning() << "no dir " << folder;
        return;
    }
    const QStringList caliFiles = filesOf(folder, QStringLiteral("*.dat"));
    const QStringList qrFiles = filesOf(folder, QStringLiteral("*.txt"));
    if (caliFiles.isEmpty() && qrFiles.isEmpty()) {
        qWarning() << kImportItemLog << "没有标曲文件";
        return;
    }
    int counter = 0;
    for (const QString &path : caliFiles) {
        // The method's false means it has already sounded the failure, so the import ends without
        // a further beep. Items stored from earlier files stay stored.
        if (!importCaliFile(path, counter))
            return;
    }
    for (const QString &path : qrFiles) {
        if (!importQrFile(path, counter))
            return;
    }
    if (counter > 0) {
        m_sounds.beep(kSuccessBeepMs);
        qWarning().noquote() << QStringLiteral("导入完成：%1").arg(counter);
    } else {
        // Reached when every file was skipped as unreadable or unsuitable; a single announced item
        // is enough for the success beep instead.
        m_sounds.beepTimes(kFailureBeeps);
    }
}

// False when the database refused the record: the import ends there, with three beeps.
bool importThread::importCaliFile(const QString &path, int &counter)
{
    qWarning() << path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != kCaliFileSize)
        return true;
    QDataStream stream(&file);
    // QDataStream reads big-endian by default. The magic number 0xABCD stands in the file as the
    // bytes CD AB 00 00.
    stream.setByteOrder(QDataStream::LittleEndian);
    quint32 magic = 0;
    stream >> magic;
    if (magic != kCaliFileMagic) {
        qWarning() << kImportItemLog << "wrong file";
        return true;
    }
    // The stream has no read-ahead of its own, so the file now stands at byte 4 and the record is
    // the remaining 4100 - 4 = 4096 bytes.
    const QByteArray record = file.read(kCaliFileSize - int(sizeof(magic)));
    file.close();
    CalibrationStructHelper cal;
    if (!cal.setCalibrationStruct(record, true)) {
        qWarning() << kImportItemLog << "check error!";
        return true;
    }
    if (!isAcceptedKitFactoryId(cal.factoryID())) {
        qWarning() << kImportItemLog << "f version error!";
        return true;
    }
    const int item = cal.itemID();
    bool stored;
    // Of the qualitative items only number 20 is taken, and its stored data is replaced; other
    // qualitative items are skipped. Quantitative items go through addCaliData.
    if (SqlOperation::isQualitativeItem(item)) {
        if (item != kReplaceableQualitativeItem) {
            qWarning() << kImportItemLog << "isQualitativeProject";
            return true;
        }
        stored = SqlOperation::replaceCaliDataOfItem(kReplaceableQualitativeItem, cal);
    } else {
        stored = SqlOperation::addCaliData(cal, 0);
    }
    if (!stored) {
        qWarning() << kImportItemLog << SqlOperation::lastErrorText();
        m_sounds.beepTimes(kFailureBeeps);
        return false;
    }
    announce(item, counter);
    return true;
}

bool importThread::importQrFile(const QString &path, int &counter)
{
    qWarning() << path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QString text = QString::fromLocal8Bit(file.readAll());
    file.close();
    qWarning() << kImportItemLog << "qrStr:" << text;
    if (text.count(QLatin1Char(';')) != kQrFieldSeparators) {
        qWarning() << kImportItemLog << "QR code format error!";
        return true;
    }
    KitQrText kit;
    CalibrationRecord record;
    if (convertKitQrText(text, platform::ReaderClock::now(), kit, record) != KitQrConversion::Built)
        return true;
    CalibrationStructHelper cal;
    if (!cal.setCalibrationStruct(record.bytes().data(), record.bytes().size(), true)) {
        qWarning() << kImportItemLog << "check error";
        return true;
    }
    const int item = cal.itemID();
    int count = 0;
    if (!SqlOperation::getCaliDataCount_pemzo(count, item)) {
        qWarning() << kImportItemLog << "getCaliDataCount_pemzo false";
        return true;
    }
    // An item that already has calibration data keeps it, but is still announced and counted. A
    // stick that brings nothing new therefore ends with the success beep.
    if (count >= 1) {
        qWarning() << kImportItemLog << "count > 0";
    } else if (!SqlOperation::addCaliData(cal, 0)) {
        m_sounds.beepTimes(kFailureBeeps);
        return false;
    }
    announce(item, counter);
    return true;
}

void importThread::announce(int itemID, int &counter)
{
    itemListInfo_pemzo info;
    SqlOperation::selectItemInfo(itemID, info);
    // The shared current item is set before the signals go out, so a receiver that reads it finds
    // the item just announced.
    g_DataEngine.data_curItemInfo = info;
    emit revImportItemInfo(info);
    if (g_pServerCommunication)
        emit g_pServerCommunication->TestItem_Update();
    ++counter;
    // The wait holds up the worker thread alone. At the default 100 ms, 20 announced items add two
    // seconds to an import.
    pause(m_pauses.announceMs);
}

void importThread::soundOutcome(bool success)
{
    if (success)
        m_sounds.beep(kSuccessBeepMs);
    else
        m_sounds.beepTimes(kFailureBeeps);
}

void importThread::pause(int ms) const
{
    // The test also keeps a negative value from becoming a huge unsigned wait.
    if (ms > 0)
        QThread::msleep(ulong(ms));
}
