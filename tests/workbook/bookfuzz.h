#pragma once

#include "bookcompare.h"

#include "workbook/biff.h"
#include "workbook/workbook.h"

#include <QByteArray>
#include <QString>

#include <cstring>
#include <cwchar>

// The check every fuzzed input goes through, shared by the bounded random-input test and the libFuzzer
// entry: the load either fails and leaves no sheet, or gives a workbook whose cells all answer sensibly
// and which saves into a file that loads again with the same cells.
namespace bookfuzz {

using YExcel::Cell;
using YExcel::CellType;
using YExcel::Workbook;

// Empty when every invariant holds, else the one that broke.
inline QString checkLoad(const QByteArray &file)
{
    Workbook book;
    if (!book.fromBytes(file))
        return book.sheetCount() == 0 ? QString() : QStringLiteral("failed load left sheets");
    for (int s = 0; s < book.sheetCount(); ++s) {
        const YExcel::Worksheet &sheet = *book.sheet(s);
        if (book.sheetName(s).size() > 255)
            return QStringLiteral("sheet name longer than its record can be");
        for (int r = 0; r < sheet.rowCount(); ++r) {
            for (int c = 0; c < sheet.columnCount(r); ++c) {
                const Cell *cell = sheet.existingCell(r, c);
                if (!cell)
                    continue;
                const size_t narrow = std::strlen(cell->narrowText());
                const size_t wide = std::wcslen(cell->wideText());
                if ((narrow && cell->type() != CellType::NarrowText) || (wide && cell->type() != CellType::WideText))
                    return QStringLiteral("text of a cell of type %1").arg(int(cell->type()));
                const bool numeric = cell->type() == CellType::Integer || cell->type() == CellType::Double;
                if (!numeric && cell->number() != 0)
                    return QStringLiteral("number of a cell that holds none");
            }
        }
    }
    Workbook again;
    if (!again.fromBytes(book.toBytes()))
        return QStringLiteral("a loaded workbook saved into a file that does not load");
    const QString difference = bookcompare::againstReadBack(book, again);
    return difference.isEmpty() ? QString() : QStringLiteral("saved again: ") + difference;
}

// The input as a file, and as the workbook stream of a sound compound file, so that mutations reach the
// record reader as well as the container.
inline QString checkFileAndStream(const QByteArray &bytes)
{
    const QString asFile = checkLoad(bytes);
    if (!asFile.isEmpty())
        return QStringLiteral("as a file: ") + asFile;
    const QString asStream = checkLoad(YExcel::packCompoundFile(bytes));
    return asStream.isEmpty() ? QString() : QStringLiteral("as a stream: ") + asStream;
}

} // namespace bookfuzz
