#pragma once

#include <QObject>
#include <QString>

class QDir;

// The USB software update of the customer edition: installs, from the "Update" folder of every mounted stick,
// a program package ("qzpack*.tar", checked from a private copy: signature when a key is configured, member
// paths, the new program's self-test below access level 2) as "/qzpack.tar" for the next start, and a board
// firmware image ("*.bin", at most kMaxFirmwareBytes) as "/home/root/Update/stm32.bin". A package's
// "system.ini" may reset settings, sign out of the cloud and drop the record tables. The stick's files are
// never removed. Each outcome goes to the update page as updateInfo; g_DataEngine.data_usbUpdateReady is set
// again before every report and at the end of every run.
//
// Threads: a worker of its own thread; a run blocks that thread while the package is unpacked and its program
// runs. Its settings, data-engine mirrors and table drops are shared with the user-interface thread as the
// other settings screens share them.
class updateThread : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kMaxFirmwareBytes = 0xE800;
    // updateInfo states.
    enum State : int
    {
        kInstalled = 1,     // the restart question
        kFailed = 2,        // a failure or a note
        kFirmwareReady = 3, // the board update may start
    };

    explicit updateThread(QObject *parent = nullptr);

    // One installation run.
    void updateExe();

signals:
    void updateInfo(QString msg, int state);
    void updateInfo(QString msg);
    // The package passed its check and is being copied.
    void emitUsbUpdateMsg();

public slots:
    void onUpdateExe();

private:
    // Installs what one update folder holds; false when a failure ended the run (reported).
    bool installFrom(const QDir &folder);
    void report(const QString &msg, int state);
};

// The process's worker, set by the composition root.
extern updateThread *g_pUpdateThread;
