#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTextCodec>
#include <QVector>

// One printout as it left the printer: the bytes it received since the previous printout ended, up to its
// closing 1D 64 00, and its text lines and bit image, both in reading order.
struct Receipt
{
    QByteArray raw;
    QStringList lines; // as a person reads the paper, top line first; centred lines centred on 32 columns
    QImage image;      // the bit-image bands as they stand on the paper; null when none was printed
};

// The receipt printer's side of the reader's printer port: takes the byte stream in any pieces and cuts it
// into printouts. It understands what the reader sends a thermal printer: 1D 64 01 / 1D 64 00 open and close
// a printout, 1B 40 resets, 1B 38 n selects a single-byte code page (n 2 Windows-1252, 4 CP860, 5
// Windows-1254, 6 Windows-1250, 7 CP866, 10 Windows-1251, 11 Windows-1253, 12 Windows-1256), 1B 61 n aligns
// (1 centred), 1B 2A m nL nH and its data print one band of a bit image (m 32/33: 24 dots high, 3 bytes a
// column; m 0/1: 8 dots, one byte), 0A ends a text line and 0D is ignored. A printout starts, and a reset
// returns, in the printer's own Chinese mode, GBK. Other escape sequences are skipped with their first
// parameter byte.
//
// The paper comes out bottom first: the reader sends a report's last line first and a picture's bottom band
// first. Receipt keeps them turned the right way up. A printout with nothing on it (the port set-up, which
// only selects a code page) is no receipt.
//
// Pure value class; use from one thread.
class ReceiptPrinter
{
public:
    static constexpr int kPaperColumns = 32;

    ReceiptPrinter();

    // The printouts that `bytes` completed, in order.
    QVector<Receipt> feed(const QByteArray &bytes);
    // The printout under way as it stands (the line went quiet without its closing bytes); nothing when it
    // holds nothing printed.
    QVector<Receipt> flush();

private:
    struct Line
    {
        QString text;
        bool centred = false;
    };

    // Takes one command or byte at the front of m_pending; false when it is a command not yet complete.
    bool takeOne();
    void resetPrinter();
    void endLine();
    void endPrintout();
    void addBand(int dotRows, int width, const QByteArray &data);
    Receipt finishReceipt();

    QByteArray m_pending; // bytes not yet taken
    QByteArray m_raw;     // the printout's bytes so far
    QByteArray m_line;    // the text line under way, as printer bytes
    QVector<Line> m_lines;
    QVector<QImage> m_bands;
    QTextCodec *m_codec = nullptr;
    bool m_centred = false;
    bool m_printed = false; // the printout holds text or dots
    QVector<Receipt> m_done;
};

// Saves `receipt` in `folder` as receipt-NNNN.bin (the bytes), receipt-NNNN.txt (the text) and, with a bit
// image, receipt-NNNN.png. False when a file could not be written.
bool saveReceipt(const Receipt &receipt, const QString &folder, int number);
// The number the next receipt saved in `folder` takes: one above the highest there, 1 in an empty folder.
int nextReceiptNumber(const QString &folder);
