#pragma once

#include "ptypeer.h"

#include "core/globals.h"
#include "platform/serialportmap.h"
#include "printing/printthread.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QTranslator>

#include <functional>
#include <memory>

namespace reporttest {

inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// A text line as the printer receives it: its ASCII bytes and the line feed.
inline QByteArray line(const char *ascii)
{
    return QByteArray(ascii) + '\n';
}

// A translation installed from a table: source text -> translation, in one context.
class TableTranslator : public QTranslator
{
public:
    TableTranslator(const char *context, QHash<QString, QString> table) : m_context(context), m_table(std::move(table))
    {
    }

    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        if (qstrcmp(context, m_context) != 0)
            return QString();
        return m_table.value(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return m_table.isEmpty(); }

private:
    const char *m_context;
    QHash<QString, QString> m_table;
};

// One test's printer: a pseudo-terminal on the printer's port, English, no code page selected yet. Removes
// the port mapping and any translation it installed when it goes.
class PrinterOnPty
{
public:
    PrinterOnPty()
    {
        if (peer.isValid())
            platform::setSerialPortOverride(kPrinterPortNumber, peer.slavePath());
        g_printerCodePage.store(kCodePageNone);
        g_Language = kLanguageEnglish;
    }
    ~PrinterOnPty()
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        platform::clearSerialPortOverrides();
    }
    PrinterOnPty(const PrinterOnPty &) = delete;
    PrinterOnPty &operator=(const PrinterOnPty &) = delete;

    void installTranslation(const char *context, QHash<QString, QString> table)
    {
        m_translator = std::make_unique<TableTranslator>(context, std::move(table));
        QCoreApplication::installTranslator(m_translator.get());
    }

    // Opens a fresh printer (its set-up bytes dropped), lets `handOver` give it its records, posts `message`
    // and gives what the printer received; empty when the port did not open or the printout failed.
    QByteArray printOnce(int message, const std::function<void(PrintThread &)> &handOver)
    {
        PrintThread printer;
        if (!printer.init_PrintSerial())
            return QByteArray();
        peer.takeUntilQuiet();
        if (handOver)
            handOver(printer);
        const PrintStatus status = printer.postThreadMessage(message);
        const QByteArray printed = peer.takeUntilQuiet();
        printer.closePort();
        return status == PrintStatus::Printed ? printed : QByteArray();
    }

    readertest::PtyPeer peer;

private:
    std::unique_ptr<TableTranslator> m_translator;
};

} // namespace reporttest
