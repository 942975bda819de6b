#pragma once

#include "peerio/ptyend.h"
#include "receiptprinter.h"

#include <QString>
#include <QVector>

#include <atomic>
#include <mutex>
#include <thread>

// The simulated receipt printer on the reader's printer port: a pseudo-terminal (peerio/ptyend.h) whose
// every printout is kept in a folder (saveReceipt: the bytes, the text and the bit image) and in memory. A
// printout the line leaves unfinished for kQuietMs is kept as it stands.
//
// Threads: a serving thread of its own reads the port; receipts() may be called from any thread.
class PrinterSession
{
public:
    static constexpr int kQuietMs = 3000;

    // Receipts go to `folder` (made when missing), numbered on from those already there.
    explicit PrinterSession(const QString &folder);
    ~PrinterSession();
    PrinterSession(const PrinterSession &) = delete;
    PrinterSession &operator=(const PrinterSession &) = delete;

    bool isValid() const { return m_pty.isValid(); }
    QString slavePath() const { return m_pty.slavePath(); }
    bool linkAs(const QString &link) { return m_pty.linkAs(link); }
    QString folder() const { return m_folder; }

    // The receipts printed so far, in order, and whether each was saved.
    QVector<Receipt> receipts() const;
    int savedCount() const { return m_saved.load(); }

private:
    void serve();
    void keep(const QVector<Receipt> &receipts);

    PtyEnd m_pty;
    QString m_folder;
    int m_nextNumber = 1; // serving thread only
    mutable std::mutex m_mutex;
    QVector<Receipt> m_receipts;
    std::atomic<int> m_saved{0};
    std::atomic<bool> m_running{true};
    std::thread m_thread;
};
