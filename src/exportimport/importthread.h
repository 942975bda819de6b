#pragma once

#include "core/itemlistinfo.h"

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace YExcel {
class Cell;
}

// The one worker that reads data from a USB stick. It watches the kernel's device events for sticks
// plugged in and pulled out (onTimer, in a timer thread of its own) and runs the imports, one at a time,
// each started by a posted message (onThreadMessage, in the worker's own thread). Created once per process
// by the main window's worker set-up and never rebuilt with a window; touches no widget: the stick icon and
// the item screens hear of it through signals, queued into the user-interface thread. It reaches the
// database only through SqlOperation, whose connection is per thread.
//
// Threads: postThreadMessage from any thread, message 0 from the user-interface thread (it takes the signed-in
// user's preset bit there); m_bBusy is the only state shared between them. The event descriptor, the plug-in
// flag and the receive buffer belong to the timer thread.
class importThread : public QObject
{
    Q_OBJECT

public:
    enum Message
    {
        CMD_IMPORT_REFRANGE = 0,
        CMD_IMPORT_PRECON = 1,
        CMD_FIND_UDISK = 2,
        CMD_IMPORT_SAMPLEINFO = 3,
        CMD_IMPORT_LANGUAGE = 4,
        CMD_IMPORT_ITEM = 5,
    };

    // The stick folder the item import reads.
    static constexpr const char *kProjectFolder = "/Update/project/";
    // The preset list, at the top of a stick; at most kMaxPresets numbers are read.
    static constexpr const char *kPresetFileName = "qz001.xls";
    static constexpr int kMaxPresets = 1000;
    // Owner names and ID numbers by sample id; data rows 2..kLastSampleInfoRow of the first sheet.
    static constexpr const char *kSampleInfoFile = "/Update/sampleinfo.xls";
    static constexpr int kLastSampleInfoRow = 1000;
    // Reference ranges: the first file when it exists, else the second.
    static constexpr const char *kRefRangeFile = "/Update/conf/calidataex.ini";
    static constexpr const char *kRefRangeFallbackFile = "/Update/conf/refrange.ini";
    static constexpr const char *kConfigFile = "/Update/conf/config.ini";
    static constexpr const char *kLanguageFolder = "/Update/lang/";
    // The signed-in user's function bit "预设浓度": message 0 posted with it (wparam 1) imports the preset list
    // first.
    static constexpr uint32_t kPresetConfigBit = 0x40;
    static constexpr int kCaliFileSize = 4100;
    static constexpr quint32 kCaliFileMagic = 0xABCD;
    static constexpr int kWatchTimerMs = 200;
    static constexpr int kSuccessBeepMs = 500;
    static constexpr int kFailureBeeps = 3;

    // The waits of the watch and of the item import; tests shorten them.
    struct Pauses
    {
        int watchMs = 200;
        int announceMs = 100;
        int sampleInfoMs = 1000; // before the sample import's beep
    };
    // The outcome sounds: one beep of `ms`, or `count` short beeps. The buzzer by default.
    struct Sounds
    {
        std::function<void(int ms)> beep;
        std::function<void(int count)> beepTimes;
    };

    // `eventFd` is the device-event descriptor (−1: none, every watch step ends at once); the worker owns
    // and closes it.
    explicit importThread(int eventFd = -1, QObject *parent = nullptr);
    ~importThread() override;

    // The kernel's event socket on the instrument; elsewhere the watch end of a datagram pair whose other
    // end is returned in *simulatedKernelFd (the caller owns it).
    static int openEventSource(int *simulatedKernelFd);

    void setPauses(const Pauses &pauses) { m_pauses = pauses; }
    void setSounds(Sounds sounds);

    // Drops the request while a message is being handled; otherwise queues it into the worker thread, message 0
    // with the signed-in user's preset bit as wparam.
    void postThreadMessage(int msg);
    bool isBusy() const { return m_bBusy.load(std::memory_order_relaxed); }

    // One device-event header ("add@...", "remove@..."): the watch's reaction.
    void handleDeviceEvent(const QByteArray &header);

    // Loads "*.dat" and "*.txt" calibration files from the stick's project folder.
    void importItem();

    // The preset list: "qz001.xls" of the last stick holding it replaces the stored list; false when there
    // is none or it was not stored (the list then stays as it was).
    bool importPreCon();
    // "qz001.xls", spelled exactly so, directly in a stick folder; the last stick in caseless name order.
    static bool findUDisk_PreCon(QString &path);
    // Reads the numbers of the first sheet and stores them as the whole list; false when the workbook
    // cannot be read, holds no number, or the list could not be stored.
    bool importData_preCon(const QString &path);

    // Owner names and ID numbers onto the newest record of each sample id. A missing stick or file is
    // reported through errorMsg, and so are the rows left out because the record would keep them cut or
    // changed (idfield.h; a name longer than the sample forms take), every one named by its sheet row and sample
    // id, in one message of a line or more each (refusedRowLine), as long as the sheet makes it; and, last in that
    // message, rows the reading never reached that hold anything (stoppedAtLine, rowsPastLastLine).
    bool importSampleInfo();
    bool importData_sampleInfo(const QString &path);
    // A sample-information row left out, as the import's message names it: by its sheet row (counted from 1, as the
    // sheet shows it), sample id and why.
    static QString refusedRowLine(int sheetRow, const QString &sampleId, const QString &why);
    // Where the reading stopped, at a row whose column `emptyColumn` (0 for A) gave no text, while it or a row below
    // it holds something: that none of them was read, naming the row and the cell as the sheet shows them ("C7").
    static QString stoppedAtLine(int sheetRow, int emptyColumn);
    // That the rows below the last one read (kLastSampleInfoRow) were not read, while one of them holds something.
    static QString rowsPastLastLine();
    // Why a row's ID number is left out: longer than the record keeps, in the screen's language.
    static QString idNumberTooLongMessage();
    // Why a row's name is left out: longer than the host PC's record keeps, in the screen's language.
    static QString nameTooLongMessage();
    // The text of a text cell (a narrow one as Latin-1); empty for no cell and any other kind.
    static QString excelCellToString(const YExcel::Cell *cell);

    // Extended reference ranges from the stick's INI file; one beep when a row was stored.
    bool importRefRange();
    // The rows of group "REFRANGE"; true when at least one was stored.
    static bool importData_refRange(const QString &path);
    // Opens the stick's "config.ini" and logs its "INIT" keys; applies nothing. True when the file exists.
    bool importConfig();
    // Language packs into the translation folder; importDone(4) when at least one was stored.
    bool importLanguagePackage();

signals:
    void hasUsbDevice(bool found);
    void importDone(int msg);
    // A text for the user, shown by the main window (the worker shows no widget) in a box that scrolls a report longer
    // than the screen.
    void errorMsg(int type, QString text);
    void PostMessage(int msg, int wparam, int lparam);
    // One item was stored or found stored; `info` is its list entry.
    void revImportItemInfo(const itemListInfo_pemzo &info);

public slots:
    // One step of the watch: handles every device event waiting on the descriptor, in order.
    void onTimer();
    void onThreadMessage(int msg, int wparam, int lparam);

private:
    bool importCaliFile(const QString &path, int &counter);
    bool importQrFile(const QString &path, int &counter);
    void announce(int itemID, int &counter);
    void soundOutcome(bool success);
    void pause(int ms) const;

    std::atomic<bool> m_bBusy{false};
    bool m_bFirstInput = true;
    int m_eventFd = -1;
    char m_kernelMsgBuffer[1024] = {};
    Pauses m_pauses;
    Sounds m_sounds;
};

Q_DECLARE_METATYPE(itemListInfo_pemzo)

// The worker, created by the main window's worker set-up; empty until then.
extern importThread *g_pImportThread;
