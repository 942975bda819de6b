#include "biff.h"

#include "core/littleendian.h"

#include <cstring>

// Reading a BIFF8 stream from outside: every record length, string length and index is checked against
// the bytes that are there before it is used, and anything that does not hold fails the whole load.
namespace YExcel {

namespace {

constexpr uint8_t kHighByte = 0x01;
constexpr uint8_t kExtended = 0x04; // phonetic data follows the characters
constexpr uint8_t kRich = 0x08;     // formatting runs follow the characters

struct Record
{
    uint16_t type = 0;
    const uint8_t *data = nullptr;
    size_t length = 0;
};

// Walks the records of a stream from an offset.
class RecordCursor
{
public:
    RecordCursor(const QByteArray &stream, size_t offset)
        : m_data(reinterpret_cast<const uint8_t *>(stream.constData())), m_size(size_t(stream.size())), m_at(offset)
    {
    }

    // The next record; false at the end of the stream or when a record runs past it.
    bool next(Record &rec)
    {
        if (m_at >= m_size)
            return false;
        if (!fitsLe(m_size, m_at, 4))
            return false;
        const size_t length = readU16le(m_data, m_size, m_at + 2);
        if (!fitsLe(m_size, m_at + 4, length))
            return false;
        rec.type = readU16le(m_data, m_size, m_at);
        rec.data = m_data + m_at + 4;
        rec.length = length;
        m_at += 4 + length;
        return true;
    }
    // The type of the record that next() would give, or 0 when there is none.
    uint16_t peekType() const { return fitsLe(m_size, m_at, 4) ? readU16le(m_data, m_size, m_at) : 0; }
    size_t position() const { return m_at; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_at;
};

double readF64le(const uint8_t *data, size_t size, size_t offset)
{
    const uint64_t bits = uint64_t(readU32le(data, size, offset)) | (uint64_t(readU32le(data, size, offset + 4)) << 32);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A text as read: 16-bit units, and whether any part came with 16-bit characters.
struct Text
{
    std::u16string units;
    bool wide = false;
};

// Reads characters of one width from a record: `count` units from `offset`; false when they are not there.
bool readChars(const uint8_t *data, size_t size, size_t offset, size_t count, bool wide, Text &text)
{
    const size_t width = wide ? 2 : 1;
    if (count > size || !fitsLe(size, offset, count * width))
        return false;
    text.wide = text.wide || wide;
    for (size_t i = 0; i < count; ++i)
        text.units.push_back(wide ? char16_t(readU16le(data, size, offset + 2 * i)) : char16_t(data[offset + i]));
    return true;
}

// The data of an SST record and its CONTINUE records, read as one sequence of bytes; only characters of a
// string treat a record boundary specially (the width byte is given again after it).
class ContinuedData
{
public:
    void add(const uint8_t *data, size_t length) { m_parts.push_back({data, length}); }

    bool atEnd()
    {
        skipSpentParts();
        return m_part >= m_parts.size();
    }

    bool readBytes(uint8_t *to, size_t count)
    {
        while (count > 0) {
            skipSpentParts();
            if (m_part >= m_parts.size())
                return false;
            const size_t take = std::min(count, m_parts[m_part].length - m_at);
            std::memcpy(to, m_parts[m_part].data + m_at, take);
            to += take;
            m_at += take;
            count -= take;
        }
        return true;
    }

    bool skip(size_t count)
    {
        while (count > 0) {
            skipSpentParts();
            if (m_part >= m_parts.size())
                return false;
            const size_t take = std::min(count, m_parts[m_part].length - m_at);
            m_at += take;
            count -= take;
        }
        return true;
    }

    bool readChars(size_t count, bool wide, Text &text)
    {
        while (count > 0) {
            if (m_part < m_parts.size() && m_at == m_parts[m_part].length) {
                // Characters continue in the next record, which begins with their width.
                if (++m_part >= m_parts.size() || m_parts[m_part].length < 1)
                    return false;
                wide = (m_parts[m_part].data[0] & kHighByte) != 0;
                m_at = 1;
            }
            if (m_part >= m_parts.size())
                return false;
            const Part &part = m_parts[m_part];
            const size_t width = wide ? 2 : 1;
            const size_t take = std::min(count, (part.length - m_at) / width);
            if (take == 0)
                return false; // half a character before the record's end
            YExcel::readChars(part.data, part.length, m_at, take, wide, text);
            m_at += take * width;
            count -= take;
        }
        return true;
    }

private:
    struct Part
    {
        const uint8_t *data;
        size_t length;
    };

    void skipSpentParts()
    {
        while (m_part < m_parts.size() && m_at >= m_parts[m_part].length) {
            ++m_part;
            m_at = 0;
        }
    }

    std::vector<Part> m_parts;
    size_t m_part = 0;
    size_t m_at = 0;
};

bool readSharedStrings(ContinuedData &data, std::vector<Text> &strings)
{
    uint8_t header[8];
    if (!data.readBytes(header, sizeof header))
        return false;
    const uint32_t unique = readU32le(header, 4);
    for (uint32_t i = 0; i < unique; ++i) {
        // Some writers count more strings than they store; the table ends with its data.
        if (data.atEnd())
            break;
        uint8_t head[3];
        if (!data.readBytes(head, sizeof head))
            return false;
        const size_t count = readU16le(head, 0);
        const uint8_t flags = head[2];
        uint8_t field[4] = {};
        size_t runs = 0;
        size_t extended = 0;
        if (flags & kRich) {
            if (!data.readBytes(field, 2))
                return false;
            runs = readU16le(field, 0);
        }
        if (flags & kExtended) {
            if (!data.readBytes(field, 4))
                return false;
            extended = readU32le(field, 0);
        }
        Text text;
        if (!data.readChars(count, (flags & kHighByte) != 0, text))
            return false;
        if (!data.skip(4 * runs) || !data.skip(extended))
            return false;
        strings.push_back(std::move(text));
    }
    return true;
}

// An XLUnicodeString (16-bit count, width byte, characters) inside one record.
bool readRecordString(const Record &rec, size_t offset, Text &text)
{
    if (!fitsLe(rec.length, offset, 3))
        return false;
    const size_t count = readU16le(rec.data, rec.length, offset);
    const bool wide = (rec.data[offset + 2] & kHighByte) != 0;
    return readChars(rec.data, rec.length, offset + 3, count, wide, text);
}

struct SheetEntry
{
    uint32_t offset = 0;
    bool worksheet = false;
    std::wstring name;
};

} // namespace

bool BookReader::read(const QByteArray &stream, Workbook &book)
{
    RecordCursor globals(stream, 0);
    Record rec;
    if (!globals.next(rec) || rec.type != Rec::Bof || rec.length < 4 ||
        readU16le(rec.data, rec.length, 0) != kBiff8Version || readU16le(rec.data, rec.length, 2) != kBofGlobals)
        return false;

    std::vector<SheetEntry> sheets;
    std::vector<Text> strings;
    bool ended = false;
    while (!ended && globals.next(rec)) {
        switch (rec.type) {
        case Rec::FilePass:
            return false; // encrypted
        case Rec::BoundSheet: {
            if (rec.length < 8)
                return false;
            SheetEntry entry;
            entry.offset = readU32le(rec.data, rec.length, 0);
            entry.worksheet = rec.data[5] == 0;
            const size_t count = rec.data[6];
            Text name;
            if (!readChars(rec.data, rec.length, 8, count, (rec.data[7] & kHighByte) != 0, name))
                return false;
            entry.name = fromUtf16(name.units);
            sheets.push_back(std::move(entry));
            break;
        }
        case Rec::Sst: {
            ContinuedData data;
            data.add(rec.data, rec.length);
            while (globals.peekType() == Rec::Continue) {
                if (!globals.next(rec))
                    return false;
                data.add(rec.data, rec.length);
            }
            if (!readSharedStrings(data, strings))
                return false;
            break;
        }
        case Rec::Eof:
            ended = true;
            break;
        default:
            break;
        }
    }
    if (!ended)
        return false;

    // Sheets of a sound stream never share bytes; counting what their walks cover stops a stream whose sheet
    // list points many times into one long run of records from costing time in proportion to its square.
    size_t walked = 0;
    for (const SheetEntry &entry : sheets) {
        book.m_sheets.push_back(std::make_unique<Worksheet>());
        Worksheet &sheet = *book.m_sheets.back();
        sheet.m_name = entry.name;
        if (!entry.worksheet)
            continue; // charts and macro sheets hold no cells
        RecordCursor cursor(stream, entry.offset);
        if (!cursor.next(rec) || rec.type != Rec::Bof || rec.length < 4 ||
            readU16le(rec.data, rec.length, 0) != kBiff8Version || readU16le(rec.data, rec.length, 2) != kBofWorksheet)
            return false;
        int depth = 1; // embedded substreams (charts) open and close inside a sheet
        while (depth > 0) {
            if (!cursor.next(rec))
                return false;
            if (rec.type == Rec::Bof) {
                ++depth;
                continue;
            }
            if (rec.type == Rec::Eof) {
                --depth;
                continue;
            }
            if (depth != 1)
                continue;
            const uint8_t *d = rec.data;
            const size_t n = rec.length;
            const int row = readU16le(d, n, 0);
            const int column = readU16le(d, n, 2);
            switch (rec.type) {
            case Rec::LabelSst: {
                if (n < 10)
                    return false;
                const uint32_t index = readU32le(d, n, 6);
                if (index >= strings.size())
                    return false;
                if (Cell *cell = sheet.cell(row, column))
                    setText(*cell, strings[index].units, strings[index].wide);
                break;
            }
            case Rec::Label:
            case Rec::RString: {
                Text text;
                if (!readRecordString(rec, 6, text))
                    return false;
                if (Cell *cell = sheet.cell(row, column))
                    setText(*cell, text.units, text.wide);
                break;
            }
            case Rec::Number:
                if (n < 14)
                    return false;
                if (Cell *cell = sheet.cell(row, column))
                    cell->setDouble(readF64le(d, n, 6));
                break;
            case Rec::Rk:
                if (n < 10)
                    return false;
                if (Cell *cell = sheet.cell(row, column))
                    setRk(*cell, readU32le(d, n, 6));
                break;
            case Rec::MulRk: {
                if (n < 12 || (n - 6) % 6 != 0)
                    return false;
                const size_t count = (n - 6) / 6;
                if (size_t(readU16le(d, n, n - 2)) != size_t(column) + count - 1)
                    return false;
                for (size_t k = 0; k < count; ++k) {
                    if (Cell *cell = sheet.cell(row, column + int(k)))
                        setRk(*cell, readU32le(d, n, 4 + 6 * k + 2));
                }
                break;
            }
            case Rec::Formula:
                if (n < 20)
                    return false;
                if (Cell *cell = sheet.cell(row, column))
                    cell->setFormula();
                break;
            case Rec::BoolErr:
                if (n < 8)
                    return false;
                if (Cell *cell = sheet.cell(row, column)) {
                    if (d[7] == 0)
                        cell->setInteger(d[6] ? 1 : 0); // a boolean counts as the integer 0 or 1
                    else
                        cell->clear(); // an error value is no value
                }
                break;
            case Rec::Blank:
            case Rec::MulBlank:
                break; // a blank cell reads as any cell beyond the written area: empty
            default:
                break;
            }
        }
        walked += cursor.position() - entry.offset;
        if (walked > size_t(stream.size()))
            return false;
    }
    return true;
}

void BookReader::setText(Cell &cell, const std::u16string &units, bool wide)
{
    if (wide) {
        cell.setWideText(fromUtf16(units));
    } else {
        std::string bytes(units.size(), '\0');
        for (size_t i = 0; i < units.size(); ++i)
            bytes[i] = char(uint8_t(units[i]));
        cell.setNarrowText(std::move(bytes));
    }
}

void BookReader::setRk(Cell &cell, uint32_t rk)
{
    double value;
    bool integer = (rk & 0x2) != 0;
    if (integer) {
        value = double(int32_t(rk) >> 2);
    } else {
        const uint64_t bits = uint64_t(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    if (rk & 0x1) {
        value /= 100;
        integer = false;
    }
    if (integer)
        cell.setInteger(int32_t(rk) >> 2);
    else
        cell.setDouble(value);
}

} // namespace YExcel
