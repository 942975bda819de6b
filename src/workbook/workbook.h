#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Excel 97-2003 workbooks: BIFF8 records in a compound file. The exports fill a workbook cell by cell and
// save it; the imports load a file and read its first sheet. Everything lives in the one object that the
// caller creates and destroys in its own thread; nothing here is shared or locked.
namespace YExcel {

static_assert(sizeof(wchar_t) == 4, "wide texts are UCS-4 code points");

enum class CellType
{
    Empty,
    Integer,
    Double,
    NarrowText, // bytes, each one Latin-1 character
    WideText,   // UCS-4 code points
    Formula,
};

// One cell: a value of one type. Texts are held zero-terminated so callers can take their pointers.
class Cell
{
public:
    CellType type() const { return m_type; }
    // The integer of an integer cell, else 0.
    int32_t integer() const { return m_type == CellType::Integer ? m_integer : 0; }
    // The integer or floating value of a numeric cell, else 0.
    double number() const;
    // The text of a narrow or wide text cell; an empty text for any other type.
    const char *narrowText() const;
    const wchar_t *wideText() const;

    void setInteger(int32_t value);
    void setDouble(double value);
    // A null or empty text leaves the cell blank.
    void setWideText(const wchar_t *text);
    void clear();

private:
    friend class BookReader;
    void setNarrowText(std::string bytes);
    void setWideText(std::wstring text);
    void setFormula();

    struct Text
    {
        std::string narrow;
        std::wstring wide;
    };

    CellType m_type = CellType::Empty;
    int32_t m_integer = 0;
    double m_double = 0;
    std::unique_ptr<Text> m_text;
};

// One sheet: rows of cells, grown as cells are addressed. Cell pointers stay valid while the sheet lives.
class Worksheet
{
public:
    static constexpr int kMaxRows = 65536;
    static constexpr int kMaxColumns = 256;

    // The cell at a zero-based row and column, created with the rows and columns before it when new;
    // none when the row or column is beyond what the format can hold.
    Cell *cell(int row, int column);
    // The cell if it (or one near it) has been addressed or read, else none; never grows the sheet.
    const Cell *existingCell(int row, int column) const;
    // Rows addressed so far, and the columns addressed in one of them.
    int rowCount() const { return int(m_rows.size()); }
    int columnCount(int row) const;

private:
    friend class Workbook;
    friend class BookReader;
    // Cells live in blocks that never move, so cell pointers survive growth; a block exists only once one
    // of its cells is addressed, which keeps a sparse sheet small.
    static constexpr int kBlockColumns = 16;
    struct Row
    {
        std::array<std::unique_ptr<Cell[]>, kMaxColumns / kBlockColumns> blocks;
        int columns = 0;
    };

    std::wstring m_name;
    std::vector<std::unique_ptr<Row>> m_rows;
};

// The workbook: its sheets in order, their names and cells. Saves and loads files; the path is passed as
// bytes and reaches the file system unchanged, so the caller chooses its encoding. Lives in the thread of
// its caller (an export or import worker) and is never shared.
class Workbook
{
public:
    Workbook();
    ~Workbook();
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    // Discards every sheet and makes `sheets` empty ones named "Sheet1", "Sheet2", ...
    void create(int sheets);
    // Discards every sheet.
    void close();

    int sheetCount() const { return int(m_sheets.size()); }
    Worksheet *sheet(int index);
    const Worksheet *sheet(int index) const;
    std::wstring sheetName(int index) const;

    // Names sheet `index`. The name is made fit for the format first: each of []:*?/\ and each control
    // character becomes "_", a leading or trailing apostrophe too, and the name is cut to 31 characters.
    // False, leaving the old name, when the index is out of range, the cleaned name is empty, or another
    // sheet already bears it (compared without regard to case, as spreadsheet programs do).
    bool renameSheet(int index, const wchar_t *name);

    // Writes the whole workbook to `path`, replacing an existing file. False when it could not be written;
    // then nothing is left at the path but the file that was there before.
    bool save(const QByteArray &path) const;
    // Reads a workbook file; false, with no sheets left, when it is not a readable BIFF8 workbook (a BIFF5
    // or encrypted workbook, a damaged or truncated file).
    bool load(const QByteArray &path);

    // The whole file as it would be saved, and the reading of such bytes (what save and load use).
    QByteArray toBytes() const;
    bool fromBytes(const QByteArray &file);

private:
    friend class BookReader;
    std::vector<std::unique_ptr<Worksheet>> m_sheets;
};

} // namespace YExcel
