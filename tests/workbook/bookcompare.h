#pragma once

#include "workbook/workbook.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVector>

#include <cmath>

// Text conversions, and cell-by-cell comparisons of a workbook in memory with what a reader made of its file. Each
// returns an empty text when everything matches, else where the first difference is.
namespace bookcompare {

using YExcel::Cell;
using YExcel::CellType;
using YExcel::Workbook;
using YExcel::Worksheet;

inline QString fromWide(const std::wstring &text)
{
    return QString::fromUcs4(reinterpret_cast<const uint *>(text.data()), int(text.size()));
}

inline std::wstring toWide(const QString &text)
{
    const QVector<uint> ucs4 = text.toUcs4();
    return std::wstring(ucs4.begin(), ucs4.end());
}

inline QString where(int sheet, int row, int column)
{
    return QStringLiteral("sheet %1 cell (%2, %3)").arg(sheet).arg(row).arg(column);
}

inline bool isText(CellType type)
{
    return type == CellType::NarrowText || type == CellType::WideText;
}

inline QString textOf(const Cell &cell)
{
    return cell.type() == CellType::WideText ? fromWide(cell.wideText()) : QString::fromLatin1(cell.narrowText());
}

// The file as xlrd read it against the workbook that was saved: names, and every cell that holds a value
// (xlrd lists no blank cells); a number the format cannot hold was saved as an error cell.
inline QString againstXlrd(const Workbook &book, const QJsonObject &dump)
{
    const QJsonArray sheets = dump.value(QStringLiteral("sheets")).toArray();
    if (sheets.size() != book.sheetCount())
        return QStringLiteral("xlrd sees %1 sheets, not %2").arg(sheets.size()).arg(book.sheetCount());
    for (int s = 0; s < book.sheetCount(); ++s) {
        const QJsonObject read = sheets[s].toObject();
        if (read.value(QStringLiteral("name")).toString() != fromWide(book.sheetName(s)))
            return QStringLiteral("sheet %1 is named %2 in xlrd")
                .arg(s)
                .arg(read.value(QStringLiteral("name")).toString());
        const QJsonArray cells = read.value(QStringLiteral("cells")).toArray();
        const Worksheet &sheet = *book.sheet(s);
        int next = 0;
        for (int r = 0; r < sheet.rowCount(); ++r) {
            for (int c = 0; c < sheet.columnCount(r); ++c) {
                const Cell *cell = sheet.existingCell(r, c);
                if (!cell || cell->type() == CellType::Empty)
                    continue;
                if (next >= cells.size())
                    return where(s, r, c) + QStringLiteral(" is missing in xlrd");
                const QJsonArray got = cells[next++].toArray();
                if (got[0].toInt() != r || got[1].toInt() != c)
                    return where(s, r, c) +
                           QStringLiteral(" comes as (%1, %2) in xlrd").arg(got[0].toInt()).arg(got[1].toInt());
                const QString kind = got[2].toString();
                bool same = false;
                if (isText(cell->type()))
                    same = kind == QLatin1String("text") && got[3].toString() == textOf(*cell);
                else if (!std::isfinite(cell->number()))
                    same = kind == QLatin1String("error");
                else
                    same = kind == QLatin1String("number") && got[3].toDouble() == cell->number();
                if (!same)
                    return where(s, r, c) +
                           QStringLiteral(" reads as %1 %2 in xlrd").arg(kind, got[3].toVariant().toString());
            }
        }
        if (next != cells.size())
            return QStringLiteral("xlrd finds %1 more cells on sheet %2").arg(cells.size() - next).arg(s);
    }
    return QString();
}

// The first `units` UTF-16 units of a text, without half a pair at the cut: how the file keeps a long text.
inline QString cutUnits(const QString &text, int units)
{
    QString cut = text.left(units);
    if (!cut.isEmpty() && cut.at(cut.size() - 1).isHighSurrogate())
        cut.chop(1);
    return cut;
}

// What the layer's reader should make of a written cell: the same, except that a number the format cannot
// hold (beyond 30 bits, or a double) comes back as a double, an error cell (NaN, infinities) as empty, and
// a text as its characters before the first zero, at most 32767 of them.
inline bool readsBackAs(const Cell &written, const Cell &read)
{
    constexpr int kMaxText = 32767;
    switch (written.type()) {
    case CellType::Integer:
        if (written.integer() >= -(1 << 29) && written.integer() < (1 << 29))
            return read.type() == CellType::Integer && read.integer() == written.integer();
        return read.type() == CellType::Double && read.number() == written.number();
    case CellType::Double:
        if (!std::isfinite(written.number()))
            return read.type() == CellType::Empty;
        return read.type() == CellType::Double && read.number() == written.number();
    case CellType::NarrowText: {
        const std::string text = std::string(written.narrowText()).substr(0, kMaxText);
        return text.empty() ? read.type() == CellType::Empty
                            : read.type() == CellType::NarrowText && read.narrowText() == text;
    }
    case CellType::WideText: {
        const QString text = cutUnits(fromWide(written.wideText()), kMaxText);
        return text.isEmpty() ? read.type() == CellType::Empty
                              : read.type() == CellType::WideText && fromWide(read.wideText()) == text;
    }
    case CellType::Empty:
    case CellType::Formula:
        return read.type() == CellType::Empty;
    }
    return false;
}

inline QString againstReadBack(const Workbook &written, const Workbook &read)
{
    if (read.sheetCount() != written.sheetCount())
        return QStringLiteral("%1 sheets read back, not %2").arg(read.sheetCount()).arg(written.sheetCount());
    static const Cell kEmpty;
    for (int s = 0; s < written.sheetCount(); ++s) {
        QString name = fromWide(written.sheetName(s));
        if (name.indexOf(QChar(0)) >= 0)
            name.truncate(name.indexOf(QChar(0)));
        if (fromWide(read.sheetName(s)) != cutUnits(name, 31))
            return QStringLiteral("sheet %1 reads back as %2").arg(s).arg(fromWide(read.sheetName(s)));
        const Worksheet &w = *written.sheet(s);
        const Worksheet &r = *read.sheet(s);
        const int rows = std::max(w.rowCount(), r.rowCount());
        for (int row = 0; row < rows; ++row) {
            const int columns = std::max(w.columnCount(row), r.columnCount(row));
            for (int c = 0; c < columns; ++c) {
                const Cell *wc = w.existingCell(row, c);
                const Cell *rc = r.existingCell(row, c);
                if (!readsBackAs(wc ? *wc : kEmpty, rc ? *rc : kEmpty))
                    return where(s, row, c) + QStringLiteral(" does not read back as written");
            }
        }
    }
    return QString();
}

} // namespace bookcompare
