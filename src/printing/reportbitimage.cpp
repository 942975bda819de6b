#include "reportbitimage.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include <algorithm>

namespace {

constexpr int kDefaultCanvasWidth = 240;
constexpr int kEstonianCanvasWidth = 247;

// The canvas is drawn at 96 dots per inch whatever screen the process has, so a point size always gives
// the same pixel size.
constexpr int kCanvasDotsPerMeter = 3780;

// Room kept free at both sides of the canvas: no text or rule reaches the paper's edge.
constexpr int kCanvasMargin = 4;
// A line wider than its box is drawn smaller, down to this size, rather than cut at the edge.
constexpr int kSmallestPointSize = 7;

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

// A named family of the installed fonts (fonts-dejavu-core) that holds every letter of the three languages, not the
// "Sans Serif" alias: the receipt looks the same whatever family the machine's fontconfig prefers. NanumBarunGothic
// lacks Lithuanian's and Estonian's accented letters, which fontconfig would then take from its preferred family.
constexpr char kReportFamily[] = "DejaVu Sans";
constexpr ReportFonts kArabicFonts{kReportFamily, 12, 14, 12, 12};
constexpr ReportFonts kLithuanianFonts{kReportFamily, 12, 15, 11, 12};
constexpr ReportFonts kEstonianFonts{kReportFamily, 12, 15, 12, 11};

const ReportFonts &fontsOf(int32_t language)
{
    if (language == kLanguageArabic)
        return kArabicFonts;
    if (language == kLanguageEstonian)
        return kEstonianFonts;
    return kLithuanianFonts;
}

// The font of `family` at `pointSize`, or smaller where the widest line of `text` would not fit `width`. It draws
// without greys: the printer has none, and a grey rim joins a letter's dot to its neighbour under the dot rule.
QFont fittingFont(const char *family, int pointSize, const QString &text, int width)
{
    QFont font(QString::fromLatin1(family), pointSize);
    font.setStyleStrategy(QFont::NoAntialias);
    for (; pointSize > kSmallestPointSize; font.setPointSize(--pointSize)) {
        const QFontMetrics metrics(font, nullptr);
        int widest = 0;
        for (const QString &line : text.split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        if (widest <= width)
            break;
    }
    return font;
}

void drawBox(QPainter &painter, const QRect &box, int alignment, const char *family, int pointSize, const QString &text)
{
    painter.setFont(fittingFont(family, pointSize, text, box.width()));
    painter.drawText(box, alignment, text);
}

// The separator rule: as many of its characters as fit `width` in `font`, so it ends inside the edge.
QString fittingRule(const QFont &font, int width)
{
    QString rule = QString::fromLatin1(kReportSeparator);
    const QFontMetrics metrics(font, nullptr);
    while (rule.size() > 1 && metrics.horizontalAdvance(rule) > width)
        rule.chop(1);
    return rule;
}

bool isDark(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel) < kDarkBelow;
}

} // namespace

QFont reportPictureFont(int32_t language, int pointSize)
{
    return QFont(QString::fromLatin1(fontsOf(language).family), pointSize);
}

int reportCanvasWidth(int32_t language)
{
    return language == kLanguageEstonian ? kEstonianCanvasWidth : kDefaultCanvasWidth;
}

QImage renderTestReportCanvas(const TestReportContent &content, const TestReportTexts &texts, int32_t language,
                              const QSize &size)
{
    const int width = reportCanvasWidth(language);
    // Boxes span the canvas between its margins; "left" below is the start of a line, the right side in Arabic.
    const int x = kCanvasMargin;
    const int inner = width - 2 * kCanvasMargin;
    const ReportFonts &fonts = fontsOf(language);
    const QString separator = fittingRule(QFont(QString::fromLatin1(fonts.family), fonts.separator), inner);
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    const bool rightToLeft = language == kLanguageArabic;

    const QSize drawn = size.isEmpty() ? QSize(width, kReportCanvasHeight) : size;
    QImage canvas(drawn, QImage::Format_RGB32);
    canvas.setDotsPerMeterX(kCanvasDotsPerMeter);
    canvas.setDotsPerMeterY(kCanvasDotsPerMeter);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    // The boxes and the fonts' sizes are the canvas's; only the drawing is finer.
    painter.scale(qreal(drawn.width()) / width, qreal(drawn.height()) / kReportCanvasHeight);
    painter.setPen(Qt::black);
    // By the report's language, not the thread's or the application's: the print thread may draw any of them.
    painter.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

    drawBox(painter, QRect(x, kTitleY, inner, kTitleHeight), Qt::AlignCenter, fonts.family, fonts.title, texts.title);
    drawBox(painter, QRect(x, kSeparator1Y, inner, kSeparatorHeight), left, fonts.family, fonts.separator, separator);
    const QStringList information{content.testTypeLine, content.operatorIdLine, content.sampleIdLine,
                                  content.overallLine};
    // Value lines hang from above the judgement lines' place: the information ends where they begin, or its last
    // line's descenders would touch the first value.
    const int informationHeight =
        content.resultForm == ReportResultForm::Values ? kValueResultsY - kInformationY : kInformationHeight;
    drawBox(painter, QRect(x, kInformationY, inner, informationHeight), left, fonts.family, fonts.body,
            information.join(QLatin1Char('\n')));

    // The judgement lines are indented from the start of the line. In Arabic the block stands in the middle of the
    // canvas, its lines starting at its right edge, and a line's name is set apart from its sign: a Latin name, its
    // sign and its value read left to right inside the right-to-left line, where a sign glued to the name reads as
    // part of it.
    QRect results(x + kResultsX, kResultsY, inner - kResultsX, kResultsHeight);
    int resultsAlignment = left;
    QString resultsText = content.resultLines.join(QLatin1Char('\n'));
    if (rightToLeft && content.resultForm == ReportResultForm::Judgements) {
        QStringList lines;
        for (int k = 0; k < content.resultLines.size(); ++k) {
            const QString &line = content.resultLines.at(k);
            const QString name = content.resultNames.value(k);
            lines << (line.startsWith(name) ? name + QLatin1Char(' ') + line.mid(name.size()) : line);
        }
        resultsText = lines.join(QLatin1Char('\n'));
        const QFontMetrics metrics(fittingFont(fonts.family, fonts.body, resultsText, inner), nullptr);
        int widest = 0;
        for (const QString &line : qAsConst(lines))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        results = QRect(x + (inner - widest) / 2, kResultsY, widest, kResultsHeight);
    }
    int separator2Y = kSeparator2Y;
    int dateY = kDateY;
    if (content.resultForm == ReportResultForm::Values) {
        const int height = kValueLineHeight * int(content.resultLines.size());
        results = QRect(x, kValueResultsY, inner, height);
        resultsAlignment = Qt::AlignLeft | Qt::AlignTop;
        separator2Y = height + kValueSeparator2Offset;
        dateY = height + kValueDateOffset;
    } else if (content.resultForm == ReportResultForm::Invalid) {
        results = QRect(x, kResultsY, inner, kResultsHeight);
        resultsAlignment = Qt::AlignCenter;
        resultsText = QStringLiteral("\n\n") + texts.invalidLine + QStringLiteral("\n\n");
    }
    drawBox(painter, results, resultsAlignment, fonts.family, fonts.body, resultsText);
    drawBox(painter, QRect(x, separator2Y, inner, kSeparatorHeight), left, fonts.family, fonts.separator, separator);
    drawBox(painter, QRect(x, dateY, inner, kDateHeight), left, fonts.family, fonts.date, content.dateTimeLine);
    painter.end();
    return canvas;
}

QSize reportPictureSize(int32_t language)
{
    return QSize(reportCanvasWidth(language), kReportCanvasHeight)
        .scaled(kReportImageMaxWidth, kReportImageMaxHeight, Qt::KeepAspectRatio);
}

QImage renderTestReportPicture(const TestReportContent &content, const TestReportTexts &texts, int32_t language)
{
    return renderTestReportCanvas(content, texts, language, reportPictureSize(language));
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
