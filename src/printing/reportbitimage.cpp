#include "reportbitimage.h"

#include <QFont>
#include <QPainter>
#include <QRect>

namespace {

constexpr int kDefaultCanvasWidth = 240;
constexpr int kEstonianCanvasWidth = 247;

// The canvas is drawn at 96 dots per inch whatever screen the process has, so a point size always gives
// the same pixel size.
constexpr int kCanvasDotsPerMeter = 3780;

// A pixel with red + green + blue below this prints as a dot.
constexpr int kDarkBelow = 500;

const QByteArray kBandHeader = QByteArrayLiteral("\x1B\x2A\x21");
constexpr char kBandEnd = '\r';
constexpr int kBytesPerColumn = kBitImageBandRows / 8;

// Boxes of the canvas (x, y, width: the canvas width, height).
constexpr int kTitleY = 0;
constexpr int kTitleHeight = 20;
constexpr int kSeparator1Y = 25;
constexpr int kSeparatorHeight = 10;
constexpr int kInformationY = 35;
constexpr int kInformationHeight = 90;
constexpr int kResultsX = 40;
constexpr int kResultsY = 130;
constexpr int kResultsHeight = 90;
constexpr int kSeparator2Y = 230;
constexpr int kDateY = 240;
constexpr int kDateHeight = 20;
// With value lines the results box hangs from y 115, 18 pixels a line, and what follows moves with it.
constexpr int kValueResultsY = 115;
constexpr int kValueLineHeight = 18;
constexpr int kValueSeparator2Offset = 125;
constexpr int kValueDateOffset = 135;

struct ReportFonts
{
    const char *family;
    int title;
    int separator;
    int body; // information and results
    int date;
};

constexpr ReportFonts kArabicFonts{"Sans Serif", 12, 14, 12, 12};
constexpr ReportFonts kLithuanianFonts{"NanumBarunGothic", 12, 15, 11, 12};
constexpr ReportFonts kEstonianFonts{"NanumBarunGothic", 12, 15, 12, 11};

const ReportFonts &fontsOf(int32_t language)
{
    if (language == kLanguageArabic)
        return kArabicFonts;
    if (language == kLanguageEstonian)
        return kEstonianFonts;
    return kLithuanianFonts;
}

void drawBox(QPainter &painter, const QRect &box, int alignment, const char *family, int pointSize, const QString &text)
{
    painter.setFont(QFont(QString::fromLatin1(family), pointSize));
    painter.drawText(box, alignment, text);
}

bool isDark(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel) < kDarkBelow;
}

} // namespace

int reportCanvasWidth(int32_t language)
{
    return language == kLanguageEstonian ? kEstonianCanvasWidth : kDefaultCanvasWidth;
}

QImage renderTestReportCanvas(const TestReportContent &content, const TestReportTexts &texts, int32_t language)
{
    const int width = reportCanvasWidth(language);
    const ReportFonts &fonts = fontsOf(language);
    const QString separator = QString::fromLatin1(kReportSeparator);
    const int left = Qt::AlignLeft | Qt::AlignVCenter;

    QImage canvas(width, kReportCanvasHeight, QImage::Format_RGB32);
    canvas.setDotsPerMeterX(kCanvasDotsPerMeter);
    canvas.setDotsPerMeterY(kCanvasDotsPerMeter);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setPen(Qt::black);

    drawBox(painter, QRect(0, kTitleY, width, kTitleHeight), Qt::AlignCenter, fonts.family, fonts.title, texts.title);
    drawBox(painter, QRect(0, kSeparator1Y, width, kSeparatorHeight), left, fonts.family, fonts.separator, separator);
    const QStringList information{content.testTypeLine, content.operatorIdLine, content.sampleIdLine,
                                  content.overallLine};
    drawBox(painter, QRect(0, kInformationY, width, kInformationHeight), left, fonts.family, fonts.body,
            information.join(QLatin1Char('\n')));

    QRect results(kResultsX, kResultsY, width, kResultsHeight);
    int resultsAlignment = left;
    QString resultsText = content.resultLines.join(QLatin1Char('\n'));
    int separator2Y = kSeparator2Y;
    int dateY = kDateY;
    if (content.resultForm == ReportResultForm::Values) {
        const int height = kValueLineHeight * int(content.resultLines.size());
        results = QRect(0, kValueResultsY, width, height);
        resultsAlignment = Qt::AlignLeft | Qt::AlignTop;
        separator2Y = height + kValueSeparator2Offset;
        dateY = height + kValueDateOffset;
    } else if (content.resultForm == ReportResultForm::Invalid) {
        resultsAlignment = Qt::AlignCenter;
        resultsText = QStringLiteral("\n\n") + texts.invalidLine + QStringLiteral("\n\n");
    }
    drawBox(painter, results, resultsAlignment, fonts.family, fonts.body, resultsText);
    drawBox(painter, QRect(0, separator2Y, width, kSeparatorHeight), left, fonts.family, fonts.separator, separator);
    drawBox(painter, QRect(0, dateY, width, kDateHeight), left, fonts.family, fonts.date, content.dateTimeLine);
    painter.end();
    return canvas;
}

QImage scaleReportPicture(const QImage &canvas)
{
    return canvas.scaled(kReportImageMaxWidth, kReportImageMaxHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QByteArray bitImageBands(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    const int bandBytes = kBytesPerColumn * width;

    QByteArray bytes;
    bytes.reserve((height / kBitImageBandRows + 2) * (kBandHeader.size() + 2 + bandBytes + 1));
    for (int top = kBitImageBandRows * (height / kBitImageBandRows + 1); top >= 0; top -= kBitImageBandRows) {
        bytes += kBandHeader;
        bytes += char(width & 0xFF);
        bytes += char((width >> 8) & 0xFF);
        QByteArray band(bandBytes, '\0');
        for (int r = 0; r < kBitImageBandRows && top + r < height; ++r) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(top + r));
            const char bit = char(0x80 >> (r % 8));
            for (int x = 0; x < width; ++x) {
                if (isDark(row[x]))
                    band[kBytesPerColumn * x + r / 8] = char(band[kBytesPerColumn * x + r / 8] | bit);
            }
        }
        bytes += band;
        bytes += kBandEnd;
    }
    return bytes;
}
