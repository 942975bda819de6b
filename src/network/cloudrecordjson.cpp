/*
 * Turns a stored test record or a verification result into the JSON object that is uploaded, and
 * serialises it. The two packetInput2Json functions take the buffer from g_DataEngine and pass it
 * to a body builder; both builders start from the same shared members and then add their own
 * results, texts and group id. A two-substance card is judged by its density, other cards by a
 * summary code or, failing that, by their lines. Values are copied into the tree, so the body does
 * not depend on the buffers afterwards.
 */
#include "network/cloudrecordjson.h"

#include "core/dataengine.h"
#include "core/deviceserial.h"
#include "core/globals.h"
#include "core/textcodec.h"
#include "core/version.h"
#include "database/sqloperation.h"

#include <QDateTime>
#include <QDebug>

#include <json/writer.h>

#include <algorithm>
#include <sstream>

namespace cloudjson {

namespace {

constexpr int kCardCassette = 0;
constexpr int kCardTwoSubstance = 2;
constexpr int kNoGroup = -1;

// The two substances of a two-substance card, in the order sent.
constexpr int kTwoSubstanceFirstId = 11;
constexpr int kTwoSubstanceSecondId = 10;

// The four fixed substances of a verification body.
constexpr int kVerificationSubstanceIds[] = {13, 14, 15, 16};

// toStdString gives UTF-8, the encoding JSON needs, so accented and Cyrillic letters survive.
Json::Value text(const QString &value)
{
    return Json::Value(value.toStdString());
}

Json::Value location()
{
    Json::Value place(Json::objectValue);
    place["latitude"] = 0;
    place["longitude"] = 0;
    return place;
}

// Members both bodies carry in the same form.
void setSharedMembers(Json::Value &body, const QString &testTime, const QString &readerSerial)
{
    body["testDate"] = text(cloudTestDate(testTime));
    body["readerData"] = kReaderDataSample;
    body["readerSerialNumber"] = text(readerSerial);
    body["location"] = location();
}

// Looks up the cloud's id for a local group with one of two queries, chosen by qc; a failed query
// gives -1, whatever it left in netGroup.
int netGroupId(bool qc, int groupId)
{
    int netGroup = kNoGroup;
    const bool found =
        qc ? SqlOperation::selectNetGroupID_qc(groupId, netGroup) : SqlOperation::selectNetGroupID(groupId, netGroup);
    if (!found)
        netGroup = kNoGroup;
    qDebug() << "group id:" << groupId;
    qDebug() << "net group id:" << netGroup;
    return netGroup;
}

QString judgeText(const TestRecordStruct &line)
{
    return readGbkField(line.TestResult.JudgeResult);
}

// R3: the record's overall result when its summary code says invalid (or anything unknown): the first line
// judged positive or weakly positive, "Negative" when there is none.
QString overallOfLines(const TestRecordStruct *lines, int count)
{
    for (int i = 0; i < count; ++i) {
        const QString judged = judgeText(lines[i]);
        if (judged == QLatin1String("Positive") || judged == QLatin1String("WeakPositive"))
            return judged;
    }
    return QStringLiteral("Negative");
}

Json::Value substance(int id, double level, const QString &result)
{
    Json::Value entry(Json::objectValue);
    entry["substanceId"] = id;
    entry["level"] = level;
    entry["result"] = text(result);
    return entry;
}

} // namespace

QString annotationForCloud(const QString &role)
{
    static const QStringList kOriginal = {
        QStringLiteral("Originale"), QStringLiteral("Oryginalny"),   QStringLiteral("Originálny"),
        QStringLiteral("Orijinal"),  QStringLiteral("Originalus"),   QStringLiteral("Originaal"),
        QStringLiteral("Оригинал"),  QStringLiteral("Alkuperäinen"),
    };
    QString annotation = role;
    // Roles are compared in full before spaces are removed, because the confirmation texts contain
    // one; an unknown role passes through with only its spaces dropped.
    if (role == QLatin1String("1st confirmation"))
        annotation = QStringLiteral("Confirmation");
    else if (role == QLatin1String("2nd confirmation"))
        annotation = QStringLiteral("SecondConfirmation");
    else if (kOriginal.contains(role))
        annotation = QStringLiteral("Original");
    annotation.remove(QLatin1Char(' '));
    return annotation;
}

QString cloudTestDate(const QString &testTime)
{
    const QDateTime parsed = QDateTime::fromString(testTime, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return parsed.isValid() ? parsed.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz")) : QString();
}

Json::Value testRecordBody(const TestRecordStruct *lines, const QString &readerSerial)
{
    const TestRecordStruct &first = lines[0];
    // Several CustomerInfo fields carry something other than their names say: PetType the summary
    // code, Nation the role, Birth the QR text and SampleNum the group number.
    const CustomerInfo &info = first.CusInfo;
    const bool twoSubstance = first.CardType == kCardTwoSubstance;

    Json::Value body(Json::objectValue);
    setSharedMembers(body, first.TestTime, readerSerial);
    body["route"] = text(info.Tester);
    body["testTypeId"] = twoSubstance ? Json::Value(kTwoSubstanceTestTypeId) : Json::Value(Json::UInt(first.ItemID));

    Json::Value substances(Json::arrayValue);
    QString overall;
    if (twoSubstance) {
        // R2: the card is judged by its density alone; both substances carry that judgement.
        const TestResult &result = first.TestResult;
        // The limit itself counts as positive: 50.0 gives Positive, 49.9 gives Negative.
        overall = result.fResultDensity >= kTwoSubstancePositiveDensity ? QStringLiteral("Positive")
                                                                        : QStringLiteral("Negative");
        // If either of the first two CT values is zero, the first substance is sent with level 0;
        // the second still carries the density.
        const bool noLines = first.CTValue[0] == 0 || first.CTValue[1] == 0;
        substances.append(substance(kTwoSubstanceFirstId, noLines ? 0.0 : double(result.NeedCaliValue), overall));
        substances.append(substance(kTwoSubstanceSecondId, double(result.fResultDensity), overall));
    } else {
        qWarning().noquote()
            << QStringLiteral("upload record, testTypeId:%1, retNum:%2").arg(first.ItemID).arg(first.RetNum);
        // With RetNum 0 the array stays empty, and an unknown summary code then gives Negative.
        const int count = std::min<int>(first.RetNum, kResultsPerCard);
        for (int i = 0; i < count; ++i) {
            const TestResult &result = lines[i].TestResult;
            substances.append(substance(result.ItemIndex, double(result.NeedCaliValue), judgeText(lines[i])));
        }
        switch (info.PetType) {
        case kSummaryNegative:
        case kSummaryPositive:
        case kSummaryWeakPositive:
            overall = recordSummaryText(info.PetType);
            break;
        default:
            overall = overallOfLines(lines, count);
            break;
        }
    }
    body["result"] = text(overall);
    body["operatorId"] = text(info.IDNumber);

    // Two-substance cards send an empty annotation whatever their role.
    const QString annotation = twoSubstance ? QString() : annotationForCloud(info.Nation);
    qDebug() << "annotationStr" << annotation;
    body["annotation"] = text(annotation);
    body["substances"] = substances;

    // R5: a cassette's QR text "B" + 2 digits + yyMMdd + batch digits gives its date and batch number.
    QString manufactured;
    QString batchNumber;
    if (twoSubstance) {
        batchNumber = readGbkField(first.BatchStr);
    } else if (first.CardType == kCardCassette && !info.Birth.isEmpty()) {
        // For "B012403150001" the B is dropped, leaving 012403150001: month 03, day 15 and year 24
        // give "03/15/24", and the ten characters from position 2 give batch 2403150001. The
        // leading B is optional, and mid() returns only what is there when the text is shorter.
        QString qr = info.Birth;
        if (qr.startsWith(QLatin1Char('B')))
            qr.remove(0, 1);
        manufactured = qr.mid(4, 2) + QLatin1Char('/') + qr.mid(6, 2) + QLatin1Char('/') + qr.mid(2, 2);
        batchNumber = qr.mid(2, 10);
    }
    body["manifactoringDate"] = text(manufactured);
    body["batchNumber"] = text(batchNumber);
    body["rawQR"] = text(info.Birth);
    // Only card type 0 is a cassette; a two-substance card is reported as Strip.
    body["cassetteId"] = first.CardType == kCardCassette ? "Cassette" : "Strip";
    body["groupedTestRecordId"] = netGroupId(false, info.SampleNum);
    body["appVersion"] = kProgramVersion;

    if (!twoSubstance && first.RetNum == 2)
        qWarning().noquote() << "record body:" << QString::fromUtf8(styledBody(body));
    return body;
}

// Operator, batch and QR text are sent as empty strings and not left out, so every key of a test
// body is present here too; temperature comes on top.
Json::Value verificationRecordBody(const _QC_pemzo_Result &record, const QString &readerSerial)
{
    Json::Value body(Json::objectValue);
    setSharedMembers(body, record.TestTime, readerSerial);
    body["route"] = "";
    body["testTypeId"] = kVerificationTestTypeId;

    const float ratios[] = {record.TCValue1, record.TCValue2, record.TCValue3, record.TCValue4};
    Json::Value substances(Json::arrayValue);
    // Ratio i belongs to substance id 13 + i by position. Each entry is sent as Negative whatever
    // the record's result, with the one signal value repeated as its intensity.
    for (int i = 0; i < 4; ++i) {
        Json::Value entry = substance(kVerificationSubstanceIds[i], double(ratios[i]), QStringLiteral("Negative"));
        entry["intensity"] = record.SignalValue;
        substances.append(entry);
    }
    body["substances"] = substances;

    // Any result other than 0 or 1 is sent as an empty text.
    const char *result = record.Result == 0 ? "Negative" : record.Result == 1 ? "Positive" : "";
    body["result"] = result;
    body["operatorId"] = "";
    const QString annotation = QStringLiteral("Verification");
    qDebug() << "annotationStr" << annotation;
    body["annotation"] = text(annotation);
    body["manifactoringDate"] = "";
    body["batchNumber"] = "";
    body["rawQR"] = "";
    body["cassetteId"] = "Cassette";
    body["groupedTestRecordId"] = netGroupId(true, record.id);

    Json::Value temperature(Json::objectValue);
    temperature["deviceTemperature"] = double(record.TargetTemp);
    temperature["measuredTemperature"] = double(record.MeasureTemp);
    body["temperature"] = temperature;
    body["appVersion"] = kProgramVersion;
    return body;
}

QByteArray compactBody(const Json::Value &body)
{
    Json::FastWriter writer;
    return QByteArray::fromStdString(writer.write(body));
}

QByteArray styledBody(const Json::Value &body)
{
    std::ostringstream out;
    Json::StyledStreamWriter writer("\t");
    writer.write(out, body);
    return QByteArray::fromStdString(out.str());
}

} // namespace cloudjson

void packetInput2Json_velmora(Json::Value &root)
{
    // Emptied first, so the early return leaves an empty object and not what the caller passed in.
    root = Json::Value(Json::objectValue);
    const TestRecordStruct *lines = g_DataEngine.data_pUploadRecord;
    if (!lines) {
        qWarning() << "upload record: no record buffer chosen, body left empty";
        return;
    }
    root = cloudjson::testRecordBody(lines, deviceSerialText(g_DataEngine));
}

void packetInput2Json_velmora_qc(Json::Value &root)
{
    // The member is a record and not a pointer, so there is no empty-buffer case like the one
    // above.
    root = cloudjson::verificationRecordBody(g_DataEngine.data_uploadQCRecord, deviceSerialText(g_DataEngine));
}
