/*
 * Builds the text line that reports one stored test to the laboratory system. composeLisResultLine
 * takes the test-wide fields from the first record and then adds three fields for each valid
 * result. Text goes through appendField, which cleans it and closes the field.
 */
#include "lisresultline.h"

#include "core/dataengine.h"
#include "core/deviceserial.h"
#include "core/textcodec.h"

#include <QDate>
#include <QTime>

#include <cstring>

namespace {

constexpr QChar kFieldEnd = QLatin1Char('|');

// "yyyy-MM-dd hh:mm:ss": date and clock are parsed apart, so no time zone can shift or drop the value.
constexpr int kStoredTimeLength = 19;
constexpr int kStoredDateLength = 10;

QString cleanField(QString text)
{
    // Works on its own copy and swaps characters one for one, so the caller's text and the length
    // stay as they were.
    for (QChar &c : text) {
        if (c == kFieldEnd || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return text;
}

void appendField(QString &line, const QString &text)
{
    line += cleanField(text);
    line += kFieldEnd;
}

// "dd-MM-yyyy hh:mm" of a stored test time; empty when the stored text has another form.
QString lineTime(const QString &stored)
{
    // The fixed cuts at 10 and 11 below rely on this length and blank.
    if (stored.size() != kStoredTimeLength || stored.at(kStoredDateLength) != QLatin1Char(' '))
        return QString();
    const QDate date = QDate::fromString(stored.left(kStoredDateLength), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(stored.mid(kStoredDateLength + 1), QStringLiteral("hh:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return QString();
    return date.toString(QStringLiteral("dd-MM-yyyy")) + QLatin1Char(' ') + time.toString(QStringLiteral("hh:mm"));
}

} // namespace

QByteArray composeLisResultLine(const TestRecordStruct (&records)[kResultsPerCard], const QString &deviceSerial)
{
    const TestRecordStruct &head = records[0];
    QString line = QStringLiteral("R|");
    const QString summary = recordSummaryText(head.CusInfo.PetType);
    // Without a summary the later fields move up one place, whereas an empty time still keeps its
    // own.
    if (!summary.isEmpty())
        appendField(line, summary);
    appendField(line, lineTime(head.TestTime));
    appendField(line, deviceSerial);
    appendField(line, head.CusInfo.IDNumber);
    appendField(line, head.CusInfo.Tester);
    for (const TestRecordStruct &record : records) {
        const TestResult &result = record.TestResult;
        if (result.RetValid != 1)
            continue;
        appendField(line, readGbkField(result.ItemName));
        appendField(line, readGbkField(result.JudgeResult));
        // Radix is the number of decimals: 1.236 with Radix 2 is sent as 1.24.
        appendField(line, QString::number(double(result.fResultDensity), 'f', result.Radix));
    }
    return line.toUtf8() + QByteArray(kLisLineEnd);
}

QString lisDeviceSerial(const CDataEngine &engine)
{
    return deviceSerialText(engine);
}

void shareHeadSampleData(TestRecordStruct (&records)[kResultsPerCard])
{
    const CustomerInfo head = records[0].CusInfo;
    for (TestRecordStruct &record : records) {
        // Element 0 is the source even when its own result is not valid; other invalid records
        // keep their data.
        if (record.TestResult.RetValid == 1)
            record.CusInfo = head;
    }
}
