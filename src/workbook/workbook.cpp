/*
 * Holds a workbook in memory as sheets of sparsely allocated cells and moves it to and from disk.
 * Saving serialises the sheets to a stream, packs that into a compound file image and puts it in
 * place through a temporary file. Loading reads a whole file, unpacks the stream and lets
 * BookReader fill the sheets. Both fromBytes and load discard the current sheets before they
 * start, so a failure leaves the workbook empty rather than unchanged. Text conversions between
 * wchar_t and UTF-16 support the sheet-name rules and replace invalid characters instead of
 * failing.
 */
#include "workbook.h"

#include "biff.h"

#include <QString>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace YExcel {

namespace {

constexpr wchar_t kReplacement = 0xFFFD;
// Far above any workbook the exports write or the imports expect; keeps a stray file from exhausting memory.
constexpr off_t kMaxLoadBytes = 64 * 1024 * 1024;

// Accepts Unicode code points except the surrogates 0xD800 to 0xDFFF, which have meaning only as
// UTF-16 pairs.
bool isCharacter(wchar_t c)
{
    const uint32_t u = uint32_t(c);
    return u <= 0x10FFFF && (u < 0xD800 || u > 0xDFFF);
}

// The casts reinterpret wchar_t as 32-bit units, so this depends on a platform with a four-byte
// wchar_t.
bool sameNameIgnoringCase(const std::wstring &a, const std::wstring &b)
{
    const QString qa = QString::fromUcs4(reinterpret_cast<const uint *>(a.data()), int(a.size()));
    const QString qb = QString::fromUcs4(reinterpret_cast<const uint *>(b.data()), int(b.size()));
    return qa.compare(qb, Qt::CaseInsensitive) == 0;
}

// One write may take only part of the data, so the loop continues from where it stopped. An
// interrupted call is repeated, while a result of 0 counts as failure so that the loop cannot
// spin. The descriptor stays open for the caller.
bool writeAll(int fd, const QByteArray &bytes)
{
    const char *at = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        left -= n;
    }
    return true;
}

} // namespace

// Null text gives an empty result. `maxUnits` counts UTF-16 units, and a pair is never split: with
// 30 of 31 units used, a character needing two ends the text at 30.
std::u16string toUtf16(const wchar_t *text, int maxUnits)
{
    std::u16string out;
    for (const wchar_t *p = text; p && *p; ++p) {
        const uint32_t c = isCharacter(*p) ? uint32_t(*p) : uint32_t(kReplacement);
        const int units = c > 0xFFFF ? 2 : 1;
        if (int(out.size()) + units > maxUnits)
            break;
        if (units == 1) {
            out.push_back(char16_t(c));
        } else {
            // For 0x1F600 the offset is 0xF600; its upper bits give 0xD83D and its lower ten bits
            // 0xDE00.
            out.push_back(char16_t(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
    }
    return out;
}

// Goes through the C string, so the text ends at the first embedded null character.
std::u16string toUtf16(const std::wstring &text, int maxUnits)
{
    return toUtf16(text.c_str(), maxUnits);
}

std::wstring fromUtf16(const std::u16string &text)
{
    std::wstring out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        // A proper pair becomes one character, 0xD83D 0xDE00 giving 0x1F600, and the second unit
        // is skipped. A surrogate without its partner is replaced alone, and the unit after it is
        // examined in its own right.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            out.push_back(wchar_t(0x10000 + ((uint32_t(u) - 0xD800) << 10) + (uint32_t(text[i + 1]) - 0xDC00)));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            out.push_back(kReplacement);
        } else {
            out.push_back(wchar_t(u));
        }
    }
    return out;
}

// --- Cell ---

double Cell::number() const
{
    // Text, formula and empty cells give 0, so a zero here does not show that the cell holds a
    // number.
    switch (m_type) {
    case CellType::Integer:
        return m_integer;
    case CellType::Double:
        return m_double;
    default:
        return 0;
    }
}

// Returns "" rather than null for other cell types. The pointer refers to the cell's own text and
// becomes invalid when the cell is next set or cleared.
const char *Cell::narrowText() const
{
    return m_type == CellType::NarrowText ? m_text->narrow.c_str() : "";
}

const wchar_t *Cell::wideText() const
{
    return m_type == CellType::WideText ? m_text->wide.c_str() : L"";
}

// The setters call this first, so no value or text of the previous type survives a change of type.
void Cell::clear()
{
    m_type = CellType::Empty;
    m_integer = 0;
    m_double = 0;
    m_text.reset();
}

void Cell::setInteger(int32_t value)
{
    clear();
    m_type = CellType::Integer;
    m_integer = value;
}

void Cell::setDouble(double value)
{
    clear();
    m_type = CellType::Double;
    m_double = value;
}

void Cell::setWideText(const wchar_t *text)
{
    // Null counts as empty text. The string is built before the cell is cleared, so passing the
    // cell's own wideText() works.
    setWideText(std::wstring(text ? text : L""));
}

void Cell::setWideText(std::wstring text)
{
    clear();
    // Empty text leaves the cell Empty, so a text type always comes with an allocated m_text,
    // which the accessors dereference unchecked.
    if (text.empty())
        return;
    m_text = std::make_unique<Text>();
    m_text->wide = std::move(text);
    m_type = CellType::WideText;
}

void Cell::setNarrowText(std::string bytes)
{
    clear();
    if (bytes.empty())
        return;
    m_text = std::make_unique<Text>();
    m_text->narrow = std::move(bytes);
    m_type = CellType::NarrowText;
}

// Records only that the cell holds a formula; neither its expression nor a result is kept.
void Cell::setFormula()
{
    clear();
    m_type = CellType::Formula;
}

// --- Worksheet ---

Cell *Worksheet::cell(int row, int column)
{
    // Creates the row and the block of cells on demand and returns null only outside the sheet
    // limits. Growing m_rows moves row pointers, not cells, so cell pointers handed out earlier
    // stay valid.
    if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns)
        return nullptr;
    if (row >= int(m_rows.size()))
        m_rows.resize(size_t(row) + 1);
    std::unique_ptr<Row> &cells = m_rows[size_t(row)];
    if (!cells)
        cells = std::make_unique<Row>();
    std::unique_ptr<Cell[]> &block = cells->blocks[size_t(column / kBlockColumns)];
    if (!block)
        block = std::make_unique<Cell[]>(kBlockColumns);
    // Asking for a cell is enough to widen the row, even if it is never set: column 9 makes the
    // count 10, and a later request for column 2 leaves it there.
    cells->columns = std::max(cells->columns, column + 1);
    return &block[size_t(column % kBlockColumns)];
}

// Allocates nothing. Null means the block was never created; a non-null cell can still be Empty,
// because blocks are created whole.
const Cell *Worksheet::existingCell(int row, int column) const
{
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= kMaxColumns || !m_rows[size_t(row)])
        return nullptr;
    const std::unique_ptr<Cell[]> &block = m_rows[size_t(row)]->blocks[size_t(column / kBlockColumns)];
    return block ? &block[size_t(column % kBlockColumns)] : nullptr;
}

int Worksheet::columnCount(int row) const
{
    if (row < 0 || row >= int(m_rows.size()) || !m_rows[size_t(row)])
        return 0;
    return m_rows[size_t(row)]->columns;
}

// --- Workbook ---

namespace {

// Cleaned as renameSheet says: forbidden and control characters and end apostrophes to "_", 31 units.
std::wstring cleanSheetName(const std::wstring &name)
{
    static const std::wstring kForbidden = L"[]:*?/\\";
    std::wstring cleaned;
    for (wchar_t c : name)
        cleaned.push_back(c < 0x20 || c == 0x7F || kForbidden.find(c) != std::wstring::npos ? L'_' : c);
    // Cut by UTF-16 units, as the file counts them.
    cleaned = fromUtf16(toUtf16(cleaned, kMaxSheetName));
    // Done after the cut, since shortening the name can leave an apostrophe as its new last
    // character.
    if (!cleaned.empty() && cleaned.front() == L'\'')
        cleaned.front() = L'_';
    if (!cleaned.empty() && cleaned.back() == L'\'')
        cleaned.back() = L'_';
    return cleaned;
}

} // namespace

Workbook::Workbook() = default;
Workbook::~Workbook() = default;

void Workbook::create(int sheets)
{
    // Existing sheets are destroyed, so pointers obtained from sheet() must not be used
    // afterwards.
    close();
    for (int i = 0; i < sheets; ++i) {
        m_sheets.push_back(std::make_unique<Worksheet>());
        m_sheets.back()->m_name = L"Sheet" + std::to_wstring(i + 1);
    }
}

void Workbook::close()
{
    m_sheets.clear();
}

Worksheet *Workbook::sheet(int index)
{
    return index >= 0 && index < sheetCount() ? m_sheets[size_t(index)].get() : nullptr;
}

const Worksheet *Workbook::sheet(int index) const
{
    return index >= 0 && index < sheetCount() ? m_sheets[size_t(index)].get() : nullptr;
}

std::wstring Workbook::sheetName(int index) const
{
    const Worksheet *s = sheet(index);
    return s ? s->m_name : std::wstring();
}

bool Workbook::renameSheet(int index, const wchar_t *name)
{
    Worksheet *target = sheet(index);
    if (!target || !name)
        return false;
    const std::wstring cleaned = cleanSheetName(name);
    if (cleaned.empty())
        return false;
    // The cleaned name is compared, because two different inputs such as "a/b" and "a?b" both
    // become "a_b". The sheet itself is skipped, so a change of case only is allowed.
    for (int i = 0; i < sheetCount(); ++i) {
        if (i != index && sameNameIgnoringCase(m_sheets[size_t(i)]->m_name, cleaned))
            return false;
    }
    target->m_name = cleaned;
    return true;
}

QByteArray Workbook::toBytes() const
{
    // A small workbook's stream is padded past the mini-stream size, as other writers do: a workbook
    // stream in the mini stream is legal but not what every spreadsheet program expects. Readers stop at
    // the last sheet's end record and never see the padding.
    QByteArray stream = writeBookStream(*this);
    if (stream.size() < int(kMiniStreamCutoff))
        stream.append(QByteArray(int(kMiniStreamCutoff) - stream.size(), '\0'));
    return packCompoundFile(stream);
}

bool Workbook::fromBytes(const QByteArray &file)
{
    close();
    QByteArray stream;
    // Unpacking must succeed before the reader runs. The reader may have added sheets before it
    // fails, and the close() below drops them.
    if (!unpackWorkbookStream(file, stream) || !BookReader::read(stream, *this)) {
        close();
        return false;
    }
    return true;
}

bool Workbook::save(const QByteArray &path) const
{
    if (m_sheets.empty() || path.isEmpty())
        return false;
    const QByteArray bytes = toBytes();
    // The file is written beside its final name and renamed over it only once complete, so a failed save
    // (full or pulled stick) leaves no partial workbook behind.
    static std::atomic<unsigned> counter{0};
    QByteArray temporary;
    int fd = -1;
    // O_EXCL refuses a name already in use, and the next attempt takes a new counter value. Any
    // other error ends the save at once, since another name would not help.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = path + ".tmp" + QByteArray::number(qint64(::getpid())) + '-' + QByteArray::number(counter++);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    // Flushed before the rename: a stick pulled after a save that reported success must not keep a short file
    // under the workbook's name, and a write error the cache held back fails the save here.
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Closed even when writing failed, and its result counts, because an error can also surface at
    // this point.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.constData(), path.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

bool Workbook::load(const QByteArray &path)
{
    close();
    // Non-blocking, so a named pipe at the path fails the type check below instead of waiting for a writer.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat info;
    QByteArray file;
    // The tests run in order, so `info` is read only after fstat has filled it. The size limit
    // also keeps the conversion to int below in range.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxLoadBytes;
    if (ok) {
        file.resize(int(info.st_size));
        qint64 got = 0;
        while (ok && got < file.size()) {
            const ssize_t n = ::read(fd, file.data() + got, size_t(file.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            // End of file before the expected size means the file shrank after fstat, and the load
            // fails instead of parsing a partly filled buffer.
            ok = n > 0;
            got += n > 0 ? n : 0;
        }
    }
    ::close(fd);
    return ok && fromBytes(file);
}

} // namespace YExcel
