#pragma once

#include <QObject>

// The re-upload: every 20 s the newest test record the cloud has not received (or, when no test record
// waits, the newest such verification record) is loaded and handed to the cloud client through the upload
// starter. A tick does nothing while another thread holds g_uploadMutex, the user is signed out, an upload
// slot is taken or a cloud job is busy. Records that fail to upload keep their mark and come again later.
//
// Threads: onTimer runs in the worker's timer thread (connected directly); the worker's own thread runs
// nothing. The database is reached through SqlOperation with that thread's own connection.
class uploadThread : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTimerMs = 20000;

    explicit uploadThread(QObject *parent = nullptr);

    // Loads the newest waiting test record (at most five result lines, the curve and the sample data) and
    // starts its upload; false when none could be loaded or the starter refused.
    bool reuploadRecord();
    // The same for the newest waiting verification record.
    bool reuploadQCRecord();

public slots:
    void onTimer();
};

// The process's re-upload worker, set once by the composition root.
extern uploadThread *g_pUploadThread;
