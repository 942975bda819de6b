#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

namespace readertest {

// The fonts `text` is drawn from when laid out in `font` as a screen lays it out, in the order of its glyph runs:
// `font`'s own where it holds every character, more where fonts are merged in for the others. What is drawn, not
// what the screens' font choice expects.
inline QList<QRawFont> drawnFonts(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    QList<QRawFont> fonts;
    for (const QGlyphRun &run : layout.glyphRuns())
        fonts << run.rawFont();
    return fonts;
}

// drawnFonts' family names, each once.
inline QStringList drawnFamilies(const QString &text, const QFont &font)
{
    QStringList families;
    for (const QRawFont &raw : drawnFonts(text, font)) {
        if (!families.contains(raw.familyName()))
            families << raw.familyName();
    }
    return families;
}

} // namespace readertest
