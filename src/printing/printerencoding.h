#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// What the receipt printer is told about characters: which of its code pages a display language uses at
// each moment of a printout (selected with 1B 38 n, ESC 8 n), and how one text line becomes single-byte
// text of that page. Three ways to encode: a code-point map built from the framework's codec of the page
// (Cyrillic, Turkish, Central European, Greek, Arabic), the Windows-1252 table, and our own CP860 table
// (the framework has no CP860 of its own everywhere).
//
// Whatever the text holds, no byte below 0x20 and no 0x7F leaves the encoder: scanned and typed texts can
// never issue printer commands; the caller adds the line feed itself. Pure functions; the tables are built
// once, on first use, and are read-only afterwards, so any thread may call them.

// The printer's current code page as g_printerCodePage holds it (values as the printer code has always
// stored them; 6 is unused).
enum PrinterCodePage : int32_t
{
    kCodePageNone = -1,      // nothing selected yet: nothing is printed
    kCodePageCp866 = 0,      // DOS Cyrillic, ESC 8 7
    kCodePageWin1254 = 1,    // Turkish, ESC 8 5
    kCodePageWin1250 = 2,    // Central European, ESC 8 6
    kCodePageWin1253 = 3,    // Greek, ESC 8 11
    kCodePageWin1256 = 4,    // Arabic, ESC 8 12
    kCodePageWin1252 = 5,    // Western, ESC 8 2
    kCodePageCp860 = 7,      // DOS Portuguese, ESC 8 4
    kCodePageWin1252Alt = 8, // Western as the Baltic languages select it, ESC 8 2
    kCodePageWin1251 = 9,    // Cyrillic, ESC 8 10
};

// The moments of a printout at which a code page is chosen.
enum class CodePageMoment
{
    PortSetUp,    // once, when the port has been opened
    ReportStart,  // start of a test report
    Verification, // start and end of a verification report
    ReportEnd,    // near the end of a test report
};

struct CodePageChoice
{
    PrinterCodePage page = kCodePageWin1252;
    bool send = true; // false: remember the page without sending 1B 38 n (Baltic languages at set-up)
};

// The page for a display language (g_Language, 0..27; any other value gets Windows-1252) at a moment.
CodePageChoice printerCodePageFor(int32_t language, CodePageMoment moment);

// n of ESC 8 n for a page; -1 for kCodePageNone and values that name no page.
int escCodePageNumber(int32_t page);

// The three command bytes that select `page` (1B 38 n); empty for a value that names no page.
QByteArray codePageSelection(int32_t page);

// Limits per line, beyond which the rest of a line is not printed (printed lines are 32 characters wide).
constexpr int kCodePointMapMaxCharacters = 256; // code points looked at on the code-point-map pages
constexpr int kTableInputMaxUtf8Bytes = 499;    // UTF-8 bytes of a line looked at on the table pages
constexpr int kWin1252MaxOutputBytes = 223;     // bytes one line gives on the Windows-1252 pages
constexpr int kCp860MaxCodeUnits = 128;         // UTF-16 code units looked at on the CP860 page

// The bytes of `line` in `page`, without a line feed. Characters the page lacks are dropped on the table
// pages (5, 7, 8) and sent as their code point's low 8 bits on the map pages (0..4, 9), the printer's
// long-standing behaviour; controls and direction marks (withoutDirectionMarks) are dropped everywhere, the
// marks before the limits above are counted. Empty for kCodePageNone and unknown values.
QByteArray encodePrinterLine(const QString &line, int32_t page);
