#pragma once

// QPixmapCache::totalUsed, which Qt declares for tests only: include this before any other Qt header, in a source
// that takes no precompiled header.
#define Q_TEST_QPIXMAPCACHE
#include <QImage>
#include <QPixmap>
#include <QPixmapCache>
#include <QStringList>

namespace readertest {

// The pixmap cache's cost in KB, or -1 if it cannot be read. Qt reports the cost only rounded up to whole MB,
// so a leak of a few KB per screen shown would hide below one step. Adding 1 KB pixmaps until the figure
// turns over finds the cost to the KB; they are taken out again.
inline int pixmapCacheCostKb()
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QPixmap filler = QPixmap::fromImage(image);
    if (filler.depth() != 32)
        return -1;
    const int usedMb = QPixmapCache::totalUsed();
    QStringList keys;
    while (QPixmapCache::totalUsed() == usedMb && keys.size() <= 1024) {
        keys << QStringLiteral("costprobe-%1").arg(keys.size());
        QPixmapCache::insert(keys.last(), filler);
    }
    for (const QString &key : qAsConst(keys))
        QPixmapCache::remove(key);
    return keys.size() > 1024 ? -1 : 1024 * usedMb + 1 - keys.size();
}

} // namespace readertest
