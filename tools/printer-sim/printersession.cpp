#include "printersession.h"

#include <QElapsedTimer>

#include <cstdio>

namespace {

// How long one read waits, so that the serving thread sees the end of the session.
constexpr int kReadWaitMs = 100;

} // namespace

PrinterSession::PrinterSession(const QString &folder) : m_folder(folder)
{
    m_nextNumber = nextReceiptNumber(folder);
    if (m_pty.isValid())
        m_thread = std::thread(&PrinterSession::serve, this);
}

PrinterSession::~PrinterSession()
{
    m_running.store(false);
    if (m_thread.joinable())
        m_thread.join();
}

QVector<Receipt> PrinterSession::receipts() const
{
    // A list of its own, not one that shares the session's: Qt asks whether a list is shared with a relaxed read, so
    // an append in place here after the caller has let its copy go in another thread would not be ordered after the
    // caller's last read of it.
    QVector<Receipt> copy;
    std::lock_guard<std::mutex> guard(m_mutex);
    copy.reserve(m_receipts.size());
    for (const Receipt &receipt : m_receipts)
        copy.append(receipt);
    return copy;
}

void PrinterSession::serve()
{
    ReceiptPrinter printer;
    QElapsedTimer quiet;
    quiet.start();
    bool underway = false;
    while (m_running.load()) {
        const QByteArray bytes = m_pty.read(kReadWaitMs);
        if (!bytes.isEmpty()) {
            keep(printer.feed(bytes));
            underway = true;
            quiet.restart();
        } else if (underway && quiet.elapsed() >= kQuietMs) {
            keep(printer.flush());
            underway = false;
        }
    }
    keep(printer.flush());
}

void PrinterSession::keep(const QVector<Receipt> &receipts)
{
    for (const Receipt &receipt : receipts) {
        const int number = m_nextNumber++;
        if (saveReceipt(receipt, m_folder, number))
            m_saved.fetch_add(1);
        else
            std::fprintf(stderr, "printer-sim: receipt %d could not be saved in %s\n", number, qPrintable(m_folder));
        std::lock_guard<std::mutex> guard(m_mutex);
        m_receipts.append(receipt);
    }
}
