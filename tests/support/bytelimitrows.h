#pragma once

#include <QString>
#include <QTest>

namespace readertest {

// The rows of a typed field that keeps `maxBytes` bytes, as columns "typed" (the keys, one by one) and "kept"
// (what the field holds and its peer gets): the limit taken whole, one byte past it the last key refused, and
// `wide`, a character of `wideBytes` bytes in the kept encoding, taken whole at the limit and refused rather
// than split one byte past it. The other keys are `filler`.
inline void addByteLimitRows(int maxBytes, QChar filler, const QString &wide, int wideBytes)
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    const QString ascii(maxBytes - 1, filler);
    QTest::addRow("%d bytes, whole", maxBytes) << ascii + "Z" << ascii + "Z";
    QTest::addRow("%d bytes: the last key refused", maxBytes + 1) << ascii + "YZ" << ascii + "Y";
    const QString atLimit = ascii.left(maxBytes - wideBytes);
    QTest::addRow("%d-byte character at the limit", wideBytes) << atLimit + wide << atLimit + wide;
    const QString pastLimit = ascii.left(maxBytes - wideBytes + 1);
    QTest::addRow("%d-byte character not split", wideBytes) << pastLimit + wide << pastLimit;
}

} // namespace readertest
