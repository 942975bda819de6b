#pragma once

#include "workbook.h"

#include <QByteArray>

#include <cstdint>
#include <string>

// Inside the workbook layer: record numbers of the BIFF8 stream, the text conversions both directions
// share, and the three stages a file passes through (records, stream, compound file).
namespace YExcel {

namespace Rec {
constexpr uint16_t Formula = 0x0006;
constexpr uint16_t Eof = 0x000A;
constexpr uint16_t FilePass = 0x002F;
constexpr uint16_t Font = 0x0031;
constexpr uint16_t Continue = 0x003C;
constexpr uint16_t Window1 = 0x003D;
constexpr uint16_t CodePage = 0x0042;
constexpr uint16_t BoundSheet = 0x0085;
constexpr uint16_t MulRk = 0x00BD;
constexpr uint16_t MulBlank = 0x00BE;
constexpr uint16_t RString = 0x00D6;
constexpr uint16_t Xf = 0x00E0;
constexpr uint16_t Sst = 0x00FC;
constexpr uint16_t LabelSst = 0x00FD;
constexpr uint16_t ExtSst = 0x00FF;
constexpr uint16_t Dimensions = 0x0200;
constexpr uint16_t Blank = 0x0201;
constexpr uint16_t Number = 0x0203;
constexpr uint16_t Label = 0x0204;
constexpr uint16_t BoolErr = 0x0205;
constexpr uint16_t Window2 = 0x023E;
constexpr uint16_t Rk = 0x027E;
constexpr uint16_t Style = 0x0293;
constexpr uint16_t Bof = 0x0809;
} // namespace Rec

constexpr uint16_t kBiff8Version = 0x0600;
constexpr uint16_t kBofGlobals = 0x0005;
constexpr uint16_t kBofWorksheet = 0x0010;
constexpr int kMaxRecordData = 8224;         // bytes of data one BIFF8 record may carry
constexpr int kMaxCellText = 32767;          // UTF-16 units of one cell text
constexpr int kMaxSheetName = 31;            // UTF-16 units of a sheet name
constexpr uint32_t kMiniStreamCutoff = 4096; // streams below this size live in the compound file's mini stream

// UCS-4 to UTF-16, at most `maxUnits` units without splitting a pair; code points that are no characters
// become U+FFFD.
std::u16string toUtf16(const std::wstring &text, int maxUnits);
std::u16string toUtf16(const wchar_t *text, int maxUnits);
// UTF-16 to UCS-4; a lone surrogate becomes U+FFFD.
std::wstring fromUtf16(const std::u16string &text);

// The BIFF8 stream of the workbook ("Workbook" in the compound file).
QByteArray writeBookStream(const Workbook &book);

// Fills an empty workbook from a BIFF8 stream; false at the first thing that does not hold.
class BookReader
{
public:
    static bool read(const QByteArray &stream, Workbook &book);

private:
    static void setText(Cell &cell, const std::u16string &units, bool wide);
    static void setRk(Cell &cell, uint32_t rk);
};

// The compound file holding `stream` as its "Workbook" stream, in the mini stream when it is small.
QByteArray packCompoundFile(const QByteArray &stream);
// The "Workbook" stream of a compound file; false for anything else, a "Book" (BIFF5) stream included.
bool unpackWorkbookStream(const QByteArray &file, QByteArray &stream);

} // namespace YExcel
