/*
 * Picks the printer code page for a display language and turns text lines into bytes of that page.
 * printerCodePageFor gives the page for a moment of printing, codePageSelection the command that
 * switches the printer to it, and encodePrinterLine the text bytes, which read correctly only
 * while that same page is selected. Some pages send the low byte of a character they lack, the
 * others drop it; both keep control bytes below 0x20 and 0x7F out of the result. The lookup maps
 * are built once, on first use, and then only read.
 */
#include "printerencoding.h"

#include "core/generalfunctions.h"

#include <QDebug>
#include <QHash>
#include <QTextCodec>
#include <QVector>

#include <array>

namespace {

constexpr int kLanguageCount = 28;

// Code pages per display language at set-up, report start, verification and report end.
struct LanguagePages
{
    PrinterCodePage setUp;
    PrinterCodePage reportStart;
    PrinterCodePage verification;
    PrinterCodePage reportEnd;
};

constexpr LanguagePages allOf(PrinterCodePage page)
{
    return LanguagePages{page, page, page, page};
}

constexpr LanguagePages kWestern = allOf(kCodePageWin1252);
// The last entry differs: a Hungarian report starts in Windows-1250 and ends in Windows-1252.
constexpr LanguagePages kCentral{kCodePageWin1250, kCodePageWin1250, kCodePageWin1250, kCodePageWin1252};
constexpr LanguagePages kCyrillic{kCodePageWin1251, kCodePageWin1251, kCodePageWin1251, kCodePageWin1252};
// The two Windows-1252 values share one encoding table and one selection number, so the change
// between moments shows only in the page value returned.
constexpr LanguagePages kBaltic{kCodePageWin1252Alt, kCodePageWin1252Alt, kCodePageWin1252, kCodePageWin1252};

// Indexed directly by language number, so the order of rows must not change. A missing row would
// still compile and leave a zeroed entry at the end.
constexpr std::array<LanguagePages, kLanguageCount> kLanguagePages{{
    kWestern,                // 0 Chinese
    kWestern,                // 1 English
    kWestern,                // 2 Italian
    kWestern,                // 3 Spanish
    allOf(kCodePageCp866),   // 4 Russian
    kWestern,                // 5 French
    allOf(kCodePageCp860),   // 6 Portuguese
    kWestern,                // 7 German
    allOf(kCodePageWin1254), // 8 Turkish
    allOf(kCodePageWin1250), // 9 Polish
    allOf(kCodePageWin1253), // 10 Greek
    allOf(kCodePageWin1250), // 11 Slovak
    allOf(kCodePageWin1256), // 12 Arabic
    kCentral,                // 13 Albanian
    kCyrillic,               // 14 Ukrainian
    kBaltic,                 // 15 Lithuanian
    kBaltic,                 // 16 Estonian
    kCentral,                // 17 Hungarian
    kCentral,                // 18 Romanian
    kCentral,                // 19 Slovenian
    kCentral,                // 20 Croatian
    kCyrillic,               // 21 Serbian
    kCyrillic,               // 22 Bulgarian
    kCyrillic,               // 23 Macedonian
    kWestern,                // 24 Finnish
    kWestern,                // 25 Danish
    kWestern,                // 26 Swedish
    kWestern,                // 27 customer-specific
}};

// These two must stay in step with the rows of kLanguagePages; printerCodePageFor treats them
// apart at port set-up.
constexpr int kLanguageLithuanian = 15;
constexpr int kLanguageEstonian = 16;

constexpr uint8_t kFirstPrintable = 0x20;
constexpr uint8_t kDelete = 0x7F;
constexpr char32_t kReplacementCharacter = 0xFFFD;

// Bytes from 0x80 up all count as printable; only the range below 0x20 and 0x7F are refused.
bool isPrintableByte(uint8_t byte)
{
    return byte >= kFirstPrintable && byte != kDelete;
}

// CP860 characters of the bytes 0x80..0xFF (byte 0xE6 is the Greek small mu, as the printer has it).
constexpr std::array<char16_t, 128> kCp860UpperHalf{{
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E3, 0x00E0, 0x00C1, 0x00E7, 0x00EA, 0x00CA, 0x00E8, 0x00CD, 0x00D4,
    0x00EC, 0x00C3, 0x00C2, 0x00C9, 0x00C0, 0x00C8, 0x00F4, 0x00F5, 0x00F2, 0x00DA, 0x00F9, 0x00CC, 0x00D5,
    0x00DC, 0x00A2, 0x00A3, 0x00D9, 0x20A7, 0x00D3, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00D2, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x03BC, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
}};

using ByteMap = QHash<char32_t, uint8_t>;

// Character -> byte for the bytes first..0xFF of a framework codec. Bytes the page leaves unassigned are
// left out; `excluded` tells characters the printer has always degraded instead.
ByteMap mapFromCodec(const char *codecName, int first, bool (*excluded)(char32_t))
{
    ByteMap map;
    QTextCodec *codec = QTextCodec::codecForName(codecName);
    if (!codec) {
        qWarning() << "printer encoding: no codec" << codecName << "- its characters are degraded";
        // With an empty map encodeByCodePointMap still passes ASCII through as low bytes, while
        // the Windows-1252 table is left with just the five bytes that buildWin1252Table adds.
        return map;
    }
    for (int byte = first; byte <= 0xFF; ++byte) {
        const char c = char(byte);
        const QVector<uint> decoded = codec->toUnicode(&c, 1).toUcs4();
        if (decoded.size() != 1 || decoded.front() == kReplacementCharacter)
            continue;
        const char32_t character = decoded.front();
        // If two bytes decode to the same character, the lower byte wins.
        if ((excluded && excluded(character)) || map.contains(character))
            continue;
        map.insert(character, uint8_t(byte));
    }
    return map;
}

bool noExclusion(char32_t)
{
    return false;
}

// The no-break space is kept out of the map, so it is sent as its low byte 0xA0 instead of the
// byte CP866 gives it.
bool cp866Excluded(char32_t character)
{
    return character == 0x00A0;
}

// Zero-width and direction characters, and the Arabic vowel marks, take the low-byte path: U+200C
// becomes 0x0C and is dropped, U+064B becomes 0x4B and is sent.
bool win1256Excluded(char32_t character)
{
    return (character >= 0x200C && character <= 0x200F) || (character >= 0x064B && character <= 0x0652);
}

// The first call builds all six maps, whichever page is asked for. An unknown page gets the
// Windows-1251 map, so the caller must pass only pages listed here.
const ByteMap &codePointMap(int32_t page)
{
    static const ByteMap cp866 = mapFromCodec("IBM866", 0x80, cp866Excluded);
    static const ByteMap win1254 = mapFromCodec("windows-1254", 0x80, noExclusion);
    static const ByteMap win1250 = mapFromCodec("windows-1250", 0x80, noExclusion);
    static const ByteMap win1253 = mapFromCodec("windows-1253", 0x80, noExclusion);
    static const ByteMap win1256 = mapFromCodec("windows-1256", 0x80, win1256Excluded);
    static const ByteMap win1251 = mapFromCodec("windows-1251", 0x80, noExclusion);
    switch (page) {
    case kCodePageCp866:
        return cp866;
    case kCodePageWin1254:
        return win1254;
    case kCodePageWin1250:
        return win1250;
    case kCodePageWin1253:
        return win1253;
    case kCodePageWin1256:
        return win1256;
    default:
        return win1251;
    }
}

// Windows-1252 from 0x20 on; the five bytes it leaves unassigned stand for the code units of their own
// value, as the printer's table always had them.
ByteMap buildWin1252Table()
{
    // Starts at 0x20, not 0x80, because encodeByTable has no low-byte fallback: ASCII missing from
    // the table would be dropped.
    ByteMap table = mapFromCodec("windows-1252", kFirstPrintable, noExclusion);
    for (const uint8_t unassigned : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        if (!table.contains(char32_t(unassigned)))
            table.insert(char32_t(unassigned), unassigned);
    }
    return table;
}

ByteMap buildCp860Table()
{
    ByteMap table;
    for (int byte = kFirstPrintable; byte < 0x80; ++byte)
        table.insert(char32_t(byte), uint8_t(byte));
    // The position gives the byte: entry 0, U+00C7, is byte 0x80, and entry 102 is byte 0xE6.
    for (int i = 0; i < int(kCp860UpperHalf.size()); ++i)
        table.insert(char32_t(kCp860UpperHalf[size_t(i)]), uint8_t(0x80 + i));
    return table;
}

QByteArray encodeByCodePointMap(const QString &line, int32_t page)
{
    const ByteMap &map = codePointMap(page);
    const QVector<uint> codePoints = line.toUcs4();
    // The limit counts characters before any are dropped, so a control character uses up a place
    // too. A surrogate pair counts as one.
    const int count = qMin(codePoints.size(), kCodePointMapMaxCharacters);
    QByteArray bytes;
    bytes.reserve(count);
    for (int i = 0; i < count; ++i) {
        const char32_t character = codePoints[i];
        if (character < kFirstPrintable || character == kDelete)
            continue;
        // The maps start at 0x80, so plain ASCII depends on this fallback: "A" is not found and
        // goes out as 0x41. A character the page lacks loses its high bits in the same way; U+0141
        // under CP866 also becomes 0x41.
        const uint8_t byte = map.value(character, uint8_t(character & 0xFF));
        if (isPrintableByte(byte))
            bytes.append(char(byte));
    }
    return bytes;
}

// Code units of the longest head of `line` whose UTF-8 form has at most `maxBytes` bytes (whole
// characters only).
int headFittingUtf8(const QString &line, int maxBytes)
{
    int bytes = 0;
    int units = 0;
    while (units < line.size()) {
        const QChar unit = line.at(units);
        int width = 1;
        int unitCount = 1;
        // A pair is counted as a whole, so the cut never falls between its halves. A lone
        // surrogate falls through to the three-byte case.
        if (unit.isHighSurrogate() && units + 1 < line.size() && line.at(units + 1).isLowSurrogate()) {
            width = 4;
            unitCount = 2;
        } else if (unit.unicode() >= 0x800) {
            width = 3;
        } else if (unit.unicode() >= 0x80) {
            width = 2;
        }
        // Stops at the first character that does not fit, even if a narrower one follows.
        if (bytes + width > maxBytes)
            break;
        bytes += width;
        units += unitCount;
    }
    return units;
}

// The table pages look at no more of a line than its first kTableInputMaxUtf8Bytes UTF-8 bytes;
// characters outside the table, surrogate halves included, are dropped one by one.
QByteArray encodeByTable(const QString &line, const ByteMap &table, int maxCodeUnits, int maxOutput)
{
    const int count = qMin(headFittingUtf8(line, kTableInputMaxUtf8Bytes), maxCodeUnits);
    QByteArray bytes;
    bytes.reserve(qMin(count, maxOutput));
    for (int i = 0; i < count && bytes.size() < maxOutput; ++i) {
        const auto found = table.constFind(char32_t(line.at(i).unicode()));
        // Both tables hold 0x7F, so the byte has to be checked even when the character was found.
        if (found != table.constEnd() && isPrintableByte(found.value()))
            bytes.append(char(found.value()));
    }
    return bytes;
}

} // namespace

// A language outside the table falls back to Windows-1252. The flag in the result is false only
// for Lithuanian and Estonian at port set-up.
CodePageChoice printerCodePageFor(int32_t language, CodePageMoment moment)
{
    if (language < 0 || language >= kLanguageCount)
        return CodePageChoice{kCodePageWin1252, true};
    const LanguagePages &pages = kLanguagePages[size_t(language)];
    switch (moment) {
    case CodePageMoment::PortSetUp: {
        const bool baltic = language == kLanguageLithuanian || language == kLanguageEstonian;
        return CodePageChoice{pages.setUp, !baltic};
    }
    case CodePageMoment::ReportStart:
        return CodePageChoice{pages.reportStart, true};
    case CodePageMoment::Verification:
        return CodePageChoice{pages.verification, true};
    case CodePageMoment::ReportEnd:
        return CodePageChoice{pages.reportEnd, true};
    }
    // Reached only if `moment` holds a value outside the four cases.
    return CodePageChoice{kCodePageWin1252, true};
}

// The number the selection command carries for a page, or -1 for a page it does not know.
int escCodePageNumber(int32_t page)
{
    switch (page) {
    case kCodePageCp866:
        return 7;
    case kCodePageWin1254:
        return 5;
    case kCodePageWin1250:
        return 6;
    case kCodePageWin1253:
        return 11;
    case kCodePageWin1256:
        return 12;
    case kCodePageWin1252:
    case kCodePageWin1252Alt:
        return 2;
    case kCodePageCp860:
        return 4;
    case kCodePageWin1251:
        return 10;
    default:
        return -1;
    }
}

QByteArray codePageSelection(int32_t page)
{
    const int number = escCodePageNumber(page);
    if (number < 0)
        return QByteArray();
    // CP866 gives the three bytes 0x1B 0x38 0x07. fromRawData only points at the literal; the +
    // builds a new array that owns its bytes.
    return QByteArray::fromRawData("\x1B\x38", 2) + char(number);
}

// An empty result can mean an unknown page or a line with nothing printable in it.
QByteArray encodePrinterLine(const QString &line, int32_t page)
{
    static const ByteMap win1252 = buildWin1252Table();
    static const ByteMap cp860 = buildCp860Table();
    // A map page would send a mark as its low byte ("h" for U+2068); the marks take no room on the paper, so they
    // leave before the limits count the line.
    const QString plain = withoutDirectionMarks(line);
    switch (page) {
    // These cases must match those of codePointMap, whose default would otherwise encode the line
    // as Windows-1251.
    case kCodePageCp866:
    case kCodePageWin1254:
    case kCodePageWin1250:
    case kCodePageWin1253:
    case kCodePageWin1256:
    case kCodePageWin1251:
        return encodeByCodePointMap(plain, page);
    case kCodePageWin1252:
    case kCodePageWin1252Alt:
        // A code unit takes at least one UTF-8 byte, so the byte limit passed as the unit limit
        // adds no further cut.
        return encodeByTable(plain, win1252, kTableInputMaxUtf8Bytes, kWin1252MaxOutputBytes);
    case kCodePageCp860:
        // Each code unit yields at most one byte, so with equal limits the input limit is the one
        // that decides.
        return encodeByTable(plain, cp860, kCp860MaxCodeUnits, kCp860MaxCodeUnits);
    default:
        return QByteArray();
    }
}
