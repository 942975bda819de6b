#include "guitest.h"

#include "gifwriter.h"

#include <QBuffer>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTest>

// What the icon tool's GIF writer produces must come back pixel for pixel through Qt's own GIF reader: the
// palette, the transparency, the LZW stream with its growing code width and its clear codes.
class GifWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTripsPixelExact_data();
    void roundTripsPixelExact();
    void refusesWhatGifCannotHold_data();
    void refusesWhatGifCannotHold();
};

namespace {

using Frames = QList<QImage>;

QImage blankImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(0); // transparent, as the reader gives it back
    return image;
}

// Two colours and transparency: the smallest table and the narrowest codes.
Frames twoColourFrames()
{
    QImage first = blankImage(5, 3);
    first.setPixel(0, 0, qRgb(0, 133, 242));
    first.setPixel(4, 2, qRgb(255, 255, 255));
    QImage second = blankImage(5, 3); // transparent where the first was drawn
    second.setPixel(2, 1, qRgb(0, 133, 242));
    return {first, second};
}

// 255 colours in random order: codes grow to 12 bits and the table is cleared many times over.
Frames noiseFrames()
{
    QRandomGenerator random(7);
    Frames frames;
    for (int f = 0; f < 2; ++f) {
        QImage image = blankImage(211, 157);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int value = random.bounded(256); // 0 stays transparent
                if (value)
                    image.setPixel(x, y, qRgb(value, 255 - value, (value * 7) & 0xFF));
            }
        }
        frames << image;
    }
    return frames;
}

// Long runs of one colour: strings grow long before the table fills.
Frames runFrames()
{
    QImage image = blankImage(300, 200);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((x / 37 + y / 23) % 3)
                image.setPixel(x, y, (x / 37) % 2 ? qRgb(10, 20, 30) : qRgb(200, 100, 50));
    return {image};
}

// Names the first pixel that differs, so a failure says where the stream went wrong. A transparent pixel's
// colour means nothing (the reader clears a replaced frame to transparent white), so only its alpha counts.
QString firstDifference(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("size differs");
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb got = qAlpha(actual.pixel(x, y)) ? actual.pixel(x, y) : 0;
            if (got != expected.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(got, 8, 16, QLatin1Char('0'))
                    .arg(expected.pixel(x, y), 8, 16, QLatin1Char('0'));
        }
    }
    return {};
}

} // namespace

void GifWriterTest::roundTripsPixelExact_data()
{
    QTest::addColumn<Frames>("frames");
    QTest::newRow("two colours, two frames") << twoColourFrames();
    QTest::newRow("255 colours of noise") << noiseFrames();
    QTest::newRow("long runs") << runFrames();
}

void GifWriterTest::roundTripsPixelExact()
{
    QFETCH(Frames, frames);
    QString error;
    QByteArray gif = encodeLoopingGif(frames, 80, &error);
    QVERIFY2(!gif.isEmpty(), qPrintable(error));
    QBuffer buffer(&gif);
    QImageReader reader(&buffer, "gif");
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    QCOMPARE(reader.imageCount(), frames.size());
    QCOMPARE(reader.loopCount(), -1); // forever
    for (int i = 0; i < frames.size(); ++i) {
        const QImage decoded = reader.read();
        QVERIFY2(!decoded.isNull(), qPrintable(reader.errorString()));
        const QString difference = firstDifference(decoded.convertToFormat(QImage::Format_ARGB32), frames.at(i));
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("frame %1 ").arg(i) + difference));
        QCOMPARE(reader.nextImageDelay(), 80);
    }
}

void GifWriterTest::refusesWhatGifCannotHold_data()
{
    QTest::addColumn<Frames>("frames");
    QImage halfTransparent = blankImage(4, 4);
    halfTransparent.setPixel(1, 1, qRgba(0, 0, 0, 128));
    QImage manyColours = blankImage(16, 16);
    for (int i = 0; i < 256; ++i)
        manyColours.setPixel(i % 16, i / 16, qRgb(i, 0, 0));
    QTest::newRow("no frames") << Frames();
    QTest::newRow("partly transparent pixel") << Frames{halfTransparent};
    QTest::newRow("256 colours") << Frames{manyColours};
    QTest::newRow("frames of two sizes") << Frames{blankImage(4, 4), blankImage(4, 5)};
}

void GifWriterTest::refusesWhatGifCannotHold()
{
    QFETCH(Frames, frames);
    QString error;
    QVERIFY(encodeLoopingGif(frames, 80, &error).isEmpty());
    QVERIFY(!error.isEmpty());
}

READER_GUI_TEST_MAIN(GifWriterTest)

#include "tst_gifwriter.moc"
