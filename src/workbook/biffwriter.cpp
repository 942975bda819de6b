#include "biff.h"

#include "core/littleendian.h"

#include <cmath>
#include <cstring>
#include <unordered_map>

// The BIFF8 stream the layer writes: the globals (one font, the sixteen formats a workbook must carry and
// the one cell format every cell uses, the sheet list and the shared string table), then one substream per
// sheet with its cells in row order. Texts always go out as 16-bit characters.
namespace YExcel {

namespace {

constexpr uint16_t kCellXf = 15; // the one cell format; 0..14 are the style formats before it
constexpr int kStyleXfs = 15;
constexpr uint8_t kErrorNum = 0x24;    // #NUM!, for values the format cannot hold (NaN, infinities)
constexpr int32_t kRkMin = -(1 << 29); // integers of 30 bits fit an RK value
constexpr int32_t kRkMax = (1 << 29) - 1;
constexpr uint8_t kHighByte = 0x01;

void appendF64le(QByteArray &out, double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    appendU32le(out, uint32_t(bits));
    appendU32le(out, uint32_t(bits >> 32));
}

void appendUtf16(QByteArray &out, const char16_t *units, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        appendU16le(out, uint16_t(units[i]));
}

void patchU32le(QByteArray &out, int offset, uint32_t value)
{
    writeU32le(reinterpret_cast<uint8_t *>(out.data()), size_t(out.size()), size_t(offset), value);
}

// Records appended to one stream; the length field is filled in when the record ends.
class RecordOut
{
public:
    explicit RecordOut(QByteArray &out) : m_out(out) {}

    void begin(uint16_t type)
    {
        m_start = m_out.size();
        appendU16le(m_out, type);
        appendU16le(m_out, 0);
    }
    void end()
    {
        const int length = m_out.size() - m_start - 4;
        m_out[m_start + 2] = char(length & 0xFF);
        m_out[m_start + 3] = char(length >> 8);
    }
    int length() const { return m_out.size() - m_start - 4; }
    int room() const { return kMaxRecordData - length(); }
    int start() const { return m_start; }
    QByteArray &out() { return m_out; }

    void record(uint16_t type, const QByteArray &data)
    {
        begin(type);
        m_out.append(data);
        end();
    }

private:
    QByteArray &m_out;
    int m_start = 0;
};

// A cell that was never addressed reads as an empty one.
const Cell &cellAt(const Worksheet &sheet, int row, int column)
{
    static const Cell kEmpty;
    const Cell *cell = sheet.existingCell(row, column);
    return cell ? *cell : kEmpty;
}

bool fitsRk(const Cell &cell)
{
    return cell.type() == CellType::Integer && cell.integer() >= kRkMin && cell.integer() <= kRkMax;
}

uint32_t rkOf(int32_t value)
{
    return (uint32_t(value) << 2) | 0x2; // integer flag, not divided by 100
}

// Texts count up to their first zero, so one that begins with it is blank.
bool isWritten(const Cell &cell)
{
    switch (cell.type()) {
    case CellType::NarrowText:
        return cell.narrowText()[0] != 0;
    case CellType::WideText:
        return cell.wideText()[0] != 0;
    case CellType::Integer:
    case CellType::Double:
        return true;
    case CellType::Empty:
    case CellType::Formula: // a loaded formula keeps no expression to write back
        return false;
    }
    return false;
}

// Every distinct text once, in first-use order. The key carries the character width first, so a narrow
// and a wide text of the same characters stay apart.
class StringTable
{
public:
    void collect(const Workbook &book)
    {
        for (int s = 0; s < book.sheetCount(); ++s) {
            const Worksheet &sheet = *book.sheet(s);
            for (int r = 0; r < sheet.rowCount(); ++r) {
                for (int c = 0; c < sheet.columnCount(r); ++c) {
                    const Cell &cell = cellAt(sheet, r, c);
                    if ((cell.type() == CellType::WideText || cell.type() == CellType::NarrowText) && isWritten(cell)) {
                        ++m_total;
                        indexOf(cell);
                    }
                }
            }
        }
    }

    uint32_t indexOf(const Cell &cell)
    {
        std::u16string key = keyOf(cell);
        const auto found = m_index.find(key);
        if (found != m_index.end())
            return found->second;
        const uint32_t index = uint32_t(m_strings.size());
        m_index.emplace(key, index);
        m_strings.push_back(std::move(key));
        return index;
    }

    void write(RecordOut &rec) const
    {
        // Bucket starts for the index record that follows the table: stream offset and offset in record.
        const size_t perBucket = std::max<size_t>(8, (m_strings.size() + 127) / 128);
        QByteArray buckets;
        rec.begin(Rec::Sst);
        appendU32le(rec.out(), m_total);
        appendU32le(rec.out(), uint32_t(m_strings.size()));
        for (size_t i = 0; i < m_strings.size(); ++i) {
            const std::u16string &key = m_strings[i];
            const bool wide = key[0] == u'W';
            const int charBytes = wide ? 2 : 1;
            // The three header bytes and the first character are never split from each other.
            if (rec.room() < 3 + charBytes) {
                rec.end();
                rec.begin(Rec::Continue);
            }
            if (i % perBucket == 0) {
                appendU32le(buckets, uint32_t(rec.out().size()));
                appendU16le(buckets, uint16_t(rec.out().size() - rec.start()));
                appendU16le(buckets, 0);
            }
            const size_t count = key.size() - 1;
            appendU16le(rec.out(), uint16_t(count));
            rec.out().append(char(wide ? kHighByte : 0));
            size_t done = 0;
            while (done < count) {
                if (rec.room() < charBytes) {
                    // Characters go on in a CONTINUE record that repeats the width byte.
                    rec.end();
                    rec.begin(Rec::Continue);
                    rec.out().append(char(wide ? kHighByte : 0));
                }
                const size_t take = std::min(count - done, size_t(rec.room() / charBytes));
                for (size_t k = 0; k < take; ++k) {
                    const char16_t unit = key[1 + done + k];
                    if (wide)
                        appendU16le(rec.out(), uint16_t(unit));
                    else
                        rec.out().append(char(unit));
                }
                done += take;
            }
        }
        rec.end();

        QByteArray ext;
        appendU16le(ext, uint16_t(perBucket));
        ext.append(buckets);
        rec.record(Rec::ExtSst, ext);
    }

private:
    static std::u16string keyOf(const Cell &cell)
    {
        std::u16string key;
        if (cell.type() == CellType::WideText) {
            key = u"W" + toUtf16(cell.wideText(), kMaxCellText);
        } else {
            key = u"N";
            const std::string bytes(cell.narrowText());
            for (size_t i = 0; i < bytes.size() && i < size_t(kMaxCellText); ++i)
                key.push_back(char16_t(uint8_t(bytes[i])));
        }
        return key;
    }

    uint32_t m_total = 0;
    std::vector<std::u16string> m_strings;
    std::unordered_map<std::u16string, uint32_t> m_index;
};

QByteArray bofData(uint16_t kind)
{
    QByteArray d;
    appendU16le(d, kBiff8Version);
    appendU16le(d, kind);
    appendU16le(d, 0x0DBB); // build and year of the Excel 97 format
    appendU16le(d, 0x07CC);
    appendU32le(d, 0);      // file history flags
    appendU32le(d, 0x0006); // lowest version that reads every record: BIFF8
    return d;
}

QByteArray fontData()
{
    QByteArray d;
    appendU16le(d, 200);    // 10 points, in twentieths
    appendU16le(d, 0);      // no italic, strike-out, outline
    appendU16le(d, 0x7FFF); // automatic colour
    appendU16le(d, 400);    // normal weight
    appendU16le(d, 0);      // no super- or subscript
    d.append(char(0));      // no underline
    d.append(char(2));      // family: swiss
    d.append(char(0));      // character set: ANSI
    d.append(char(0));
    const char16_t name[] = u"Arial";
    d.append(char(5));
    d.append(char(kHighByte));
    appendUtf16(d, name, 5);
    return d;
}

QByteArray xfData(bool style)
{
    QByteArray d;
    appendU16le(d, 0); // font 0
    appendU16le(d, 0); // number format "General"
    // Locked; a style format has the style bit and no parent, a cell format inherits from style 0.
    appendU16le(d, style ? 0xFFF5 : 0x0001);
    d.append(char(0x20)); // general alignment, bottom
    d.append(char(0));    // no rotation
    d.append(char(0));    // no indent
    d.append(char(0));    // every attribute from the parent (cell) or valid (style)
    appendU32le(d, 0);    // no borders
    appendU32le(d, 0);
    appendU16le(d, 0x20C0); // pattern colours: system foreground and background
    return d;
}

QByteArray window1Data()
{
    QByteArray d;
    appendU16le(d, 0); // window position and size, in twips
    appendU16le(d, 0);
    appendU16le(d, 0x4000);
    appendU16le(d, 0x2000);
    appendU16le(d, 0x0038); // horizontal and vertical scroll bars, sheet tabs
    appendU16le(d, 0);      // active sheet
    appendU16le(d, 0);      // first visible tab
    appendU16le(d, 1);      // selected sheets
    appendU16le(d, 600);    // tab bar width, per mille
    return d;
}

QByteArray window2Data(bool first)
{
    QByteArray d;
    // Grid lines, headers, zeros, automatic grid colour, outline symbols; the first sheet is the selected one.
    appendU16le(d, first ? 0x06B6 : 0x00B6);
    appendU16le(d, 0);  // top row
    appendU16le(d, 0);  // left column
    appendU32le(d, 64); // grid colour: automatic
    appendU16le(d, 0);  // zoom of page-break preview: default
    appendU16le(d, 0);  // zoom of the normal view: default
    appendU32le(d, 0);
    return d;
}

void writeGlobals(RecordOut &rec, const Workbook &book, StringTable &strings, std::vector<int> &sheetOffsetFields)
{
    rec.record(Rec::Bof, bofData(kBofGlobals));
    QByteArray codePage;
    appendU16le(codePage, 1200); // texts are UTF-16
    rec.record(Rec::CodePage, codePage);
    rec.record(Rec::Window1, window1Data());
    // Font index 4 does not exist in the format, so four fonts stand before any other.
    for (int i = 0; i < 4; ++i)
        rec.record(Rec::Font, fontData());
    for (int i = 0; i < kStyleXfs; ++i)
        rec.record(Rec::Xf, xfData(true));
    rec.record(Rec::Xf, xfData(false));
    QByteArray normal;
    appendU16le(normal, 0x8000); // built-in style on format 0
    normal.append(char(0));      // "Normal"
    normal.append(char(0xFF));
    rec.record(Rec::Style, normal);

    for (int s = 0; s < book.sheetCount(); ++s) {
        const std::u16string name = toUtf16(book.sheetName(s), kMaxSheetName);
        rec.begin(Rec::BoundSheet);
        sheetOffsetFields.push_back(rec.out().size());
        appendU32le(rec.out(), 0); // stream offset of the sheet's BOF, filled in later
        rec.out().append(char(0)); // visible
        rec.out().append(char(0)); // worksheet
        rec.out().append(char(name.size()));
        rec.out().append(char(kHighByte));
        appendUtf16(rec.out(), name.data(), name.size());
        rec.end();
    }
    strings.write(rec);
    rec.record(Rec::Eof, QByteArray());
}

void cellHeader(QByteArray &out, int row, int column)
{
    appendU16le(out, uint16_t(row));
    appendU16le(out, uint16_t(column));
    appendU16le(out, kCellXf);
}

void writeSheet(RecordOut &rec, const Worksheet &sheet, bool first, StringTable &strings)
{
    rec.record(Rec::Bof, bofData(kBofWorksheet));

    int firstRow = -1, lastRow = -1, firstColumn = Worksheet::kMaxColumns, lastColumn = -1;
    for (int r = 0; r < sheet.rowCount(); ++r) {
        for (int c = 0; c < sheet.columnCount(r); ++c) {
            if (!isWritten(cellAt(sheet, r, c)))
                continue;
            if (firstRow < 0)
                firstRow = r;
            lastRow = r;
            firstColumn = std::min(firstColumn, c);
            lastColumn = std::max(lastColumn, c);
        }
    }
    QByteArray dimensions;
    appendU32le(dimensions, uint32_t(firstRow < 0 ? 0 : firstRow));
    appendU32le(dimensions, uint32_t(lastRow + 1)); // one past the last
    appendU16le(dimensions, uint16_t(firstRow < 0 ? 0 : firstColumn));
    appendU16le(dimensions, uint16_t(lastColumn + 1));
    appendU16le(dimensions, 0);
    rec.record(Rec::Dimensions, dimensions);

    QByteArray &out = rec.out();
    for (int r = 0; r < sheet.rowCount(); ++r) {
        const int columns = sheet.columnCount(r);
        for (int c = 0; c < columns; ++c) {
            const Cell &cell = cellAt(sheet, r, c);
            if (fitsRk(cell)) {
                int run = 1;
                while (c + run < columns && fitsRk(cellAt(sheet, r, c + run)))
                    ++run;
                if (run == 1) {
                    rec.begin(Rec::Rk);
                    cellHeader(out, r, c);
                    appendU32le(out, rkOf(cell.integer()));
                } else {
                    rec.begin(Rec::MulRk); // a row has at most 256 columns: one record always holds the run
                    appendU16le(out, uint16_t(r));
                    appendU16le(out, uint16_t(c));
                    for (int k = 0; k < run; ++k) {
                        appendU16le(out, kCellXf);
                        appendU32le(out, rkOf(cellAt(sheet, r, c + k).integer()));
                    }
                    appendU16le(out, uint16_t(c + run - 1));
                }
                rec.end();
                c += run - 1;
                continue;
            }
            switch (cell.type()) {
            case CellType::Integer:
            case CellType::Double:
                if (std::isfinite(cell.number())) {
                    rec.begin(Rec::Number);
                    cellHeader(out, r, c);
                    appendF64le(out, cell.number());
                } else {
                    rec.begin(Rec::BoolErr);
                    cellHeader(out, r, c);
                    out.append(char(kErrorNum));
                    out.append(char(1)); // an error, not a boolean
                }
                rec.end();
                break;
            case CellType::NarrowText:
            case CellType::WideText:
                if (!isWritten(cell))
                    break;
                rec.begin(Rec::LabelSst);
                cellHeader(out, r, c);
                appendU32le(out, strings.indexOf(cell));
                rec.end();
                break;
            case CellType::Empty:
            case CellType::Formula:
                break;
            }
        }
    }
    rec.record(Rec::Window2, window2Data(first));
    rec.record(Rec::Eof, QByteArray());
}

} // namespace

QByteArray writeBookStream(const Workbook &book)
{
    QByteArray out;
    RecordOut rec(out);
    StringTable strings;
    strings.collect(book);
    std::vector<int> sheetOffsetFields;
    writeGlobals(rec, book, strings, sheetOffsetFields);
    for (int s = 0; s < book.sheetCount(); ++s) {
        patchU32le(out, sheetOffsetFields[size_t(s)], uint32_t(out.size()));
        writeSheet(rec, *book.sheet(s), s == 0, strings);
    }
    return out;
}

} // namespace YExcel
