#pragma once

// A GIF89a writer for the drawn busy animation: Qt reads GIF but writes none. Frames share one global colour
// table; a pixel is either opaque or fully transparent (GIF knows nothing in between), and all frames together
// may hold at most 255 opaque colours. Every frame covers the whole picture and replaces the one before it.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// Encodes `frames` (same size, any format QImage converts to ARGB32) as one looping GIF89a animation showing
// each frame for `delayMs` (rounded to hundredths of a second). Returns an empty array and sets `error` when
// the frames do not fit the format.
QByteArray encodeLoopingGif(const QList<QImage> &frames, int delayMs, QString *error = nullptr);
