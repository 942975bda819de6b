/*
 * Turns one test's group of result lines into a row of display texts, and texts into CSV. The
 * header table fixes the column order, and values() has to append its cells in that same order,
 * since the static_assert checks only the number of headers. The first element of a group carries
 * the data of the whole test, while each element in use supplies one result line. values() calls
 * overallResult() for the ninth column; csvHeader() and csvField() work on plain text and need no
 * record.
 */
#include "exportimport/recordcolumns.h"

#include "core/generalfunctions.h"
#include "core/testrecord.h"

#include <QCoreApplication>
#include <QDateTime>

namespace recordcolumns {
namespace {

// Must equal the context written in the QT_TRANSLATE_NOOP entries; with another one the lookup
// misses and the source text comes back.
constexpr char kContext[] = "ExportThread";
constexpr uint8_t kCardTypeConcentration = 2;

// The macro only marks the literals for translation, so the table holds source texts. Factory
// columns must stay last, because headers() leaves them out by cutting the tail.
const char *const kHeaders[] = {
    QT_TRANSLATE_NOOP("ExportThread", "Site"),
    QT_TRANSLATE_NOOP("ExportThread", "Operator ID"),
    QT_TRANSLATE_NOOP("ExportThread", "Sample ID"),
    QT_TRANSLATE_NOOP("ExportThread", "Serial number"),
    QT_TRANSLATE_NOOP("ExportThread", "Time&Date"),
    QT_TRANSLATE_NOOP("ExportThread", "Annotation"),
    QT_TRANSLATE_NOOP("ExportThread", "Comment"),
    QT_TRANSLATE_NOOP("ExportThread", "Test Type"),
    QT_TRANSLATE_NOOP("ExportThread", "Overall Result"),
    QT_TRANSLATE_NOOP("ExportThread", "T1_Substance"),
    QT_TRANSLATE_NOOP("ExportThread", "T1_Result"),
    QT_TRANSLATE_NOOP("ExportThread", "T1_Ratio"),
    QT_TRANSLATE_NOOP("ExportThread", "T2_Substance"),
    QT_TRANSLATE_NOOP("ExportThread", "T2_Result"),
    QT_TRANSLATE_NOOP("ExportThread", "T2_Ratio"),
    QT_TRANSLATE_NOOP("ExportThread", "T3_Substance"),
    QT_TRANSLATE_NOOP("ExportThread", "T3_Result"),
    QT_TRANSLATE_NOOP("ExportThread", "T3_Ratio"),
    QT_TRANSLATE_NOOP("ExportThread", "T4_Substance"),
    QT_TRANSLATE_NOOP("ExportThread", "T4_Result"),
    QT_TRANSLATE_NOOP("ExportThread", "T4_Ratio"),
    QT_TRANSLATE_NOOP("ExportThread", "T5_Substance"),
    QT_TRANSLATE_NOOP("ExportThread", "T5_Result"),
    QT_TRANSLATE_NOOP("ExportThread", "T5_Ratio"),
    // Factory columns.
    QT_TRANSLATE_NOOP("ExportThread", "C_Value"),
    QT_TRANSLATE_NOOP("ExportThread", "C_RealPos"),
    QT_TRANSLATE_NOOP("ExportThread", "T1_RealPos"),
    QT_TRANSLATE_NOOP("ExportThread", "T2_RealPos"),
    QT_TRANSLATE_NOOP("ExportThread", "T3_RealPos"),
    QT_TRANSLATE_NOOP("ExportThread", "T4_RealPos"),
    QT_TRANSLATE_NOOP("ExportThread", "T5_RealPos"),
};
static_assert(sizeof kHeaders / sizeof kHeaders[0] == kRecordColumns + kFactoryColumns, "one header per column");

// The judgement of the overall-result code; any other code gives an empty text.
const char *const kSummaries[] = {
    QT_TRANSLATE_NOOP("ExportThread", "Negative"),
    QT_TRANSLATE_NOOP("ExportThread", "Positive"),
    QT_TRANSLATE_NOOP("ExportThread", "WeakPositive"),
    QT_TRANSLATE_NOOP("ExportThread", "Invalid"),
};

QString tr(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

// Reorders the date: "2024-03-05 14:07:09" becomes "05-03-2024 14:07:09". A text that does not
// parse gives an empty cell.
QString testTime(const QString &stored)
{
    const QDateTime time = QDateTime::fromString(stored, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return time.isValid() ? time.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")) : QString();
}

} // namespace

QVector<const char *> headers(bool factory)
{
    // 24 columns without the factory ones, 31 with them.
    const int count = kRecordColumns + (factory ? kFactoryColumns : 0);
    return QVector<const char *>(std::begin(kHeaders), std::begin(kHeaders) + count);
}

QString overallResult(const sqlTestRecordStruct (&group)[kResultsPerCard])
{
    const sqlTestRecordStruct &test = group[0];
    if (test.CardType == kCardTypeConcentration) {
        // Without a result line there is no concentration to show, so the cell stays empty.
        if (test.RetNum < 1)
            return QString();
        return quantitativeResult(test.Concentration, test.ItemUnit, test.DispIndex, test.CusInfo.PetType);
    }
    const uint8_t code = test.CusInfo.PetType;
    // The bound keeps an unknown code out of the table: 3 gives "Invalid", 4 is past the end and
    // gives an empty text.
    return code < sizeof kSummaries / sizeof kSummaries[0] ? tr(kSummaries[code]) : QString();
}

QStringList values(const sqlTestRecordStruct (&group)[kResultsPerCard], bool factory)
{
    const sqlTestRecordStruct &test = group[0];
    const CustomerInfo &sample = test.CusInfo;
    const bool concentration = test.CardType == kCardTypeConcentration;
    QStringList row;
    row.reserve(kRecordColumns + kFactoryColumns);
    row << sample.OwnerName << sample.IDNumber << sample.Tester << sample.Birth << testTime(test.TestTime)
        << (concentration ? QString() : trAnnotation(sample.Nation)) << sample.Address << sample.PetName
        << overallResult(group);
    // Capped so that a stored count above the group's size cannot read past the array.
    const int lines = std::min<int>(test.RetNum, kResultsPerCard);
    for (int n = 0; n < kResultsPerCard; ++n) {
        if (n >= lines) {
            row << QString() << QString() << QString();
            continue;
        }
        const sqlTestRecordStruct &line = group[n];
        row << line.ItemName << (concentration ? QString() : trJudgement(line.JudgeResult))
            << QString::number(double(line.NeedCaliValue), 'f', 2);
    }
    if (factory) {
        // One value and then the positions: CTRealPos has to supply six entries to fill C_RealPos
        // to T5_RealPos.
        row << QString::number(uint32_t(test.CTValue[0]));
        for (uint16_t position : test.CTRealPos)
            row << QString::number(position);
    }
    return row;
}

// Names are joined without csvField(), so a header must not contain a comma, quote or line break.
QString csvHeader(const QVector<const char *> &headers)
{
    QString line;
    for (const char *header : headers)
        line += QLatin1String(header) + QLatin1Char(',');
    return line;
}

QString csvField(const QString &value)
{
    static const QString kSpecial = QStringLiteral(",\"\r\n");
    if (std::none_of(value.begin(), value.end(), [](QChar c) { return kSpecial.contains(c); }))
        return value;
    QString quoted = value;
    // Inner quotes are doubled before the outer pair is added, or the enclosing quotes would be
    // doubled too: 5" wide becomes "5"" wide".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace recordcolumns
