#pragma once

#include "core/qcrecord.h"
#include "core/testrecord.h"

#include <QByteArray>
#include <QString>

#include <json/value.h>

// The bodies the customer's cloud takes on its TestRecords endpoint: one JSON object per uploaded test or
// verification result. Every key, JSON type and text format is the cloud's contract, misspelt
// "manifactoringDate" included; the member order on the wire is JsonCpp's (alphabetical), so the bodies are
// built as Json::Value trees and serialised by the library's own writers only.
//
// The builders read the database once (the cloud's grouped-record id) and write log lines; they change no
// state and take no lock. They run in the caller's thread (the cloud worker or the Wi-Fi worker), which owns
// the upload buffers for the time of the call.

namespace cloudjson {

// Fixed members shared by both bodies.
inline constexpr char kReaderDataSample[] = "TMNDSXK3IRVPIriUTcWVUFA5RdFPITZTgILODJDRKYXJ8ODTYSvhZS5=\n";
inline constexpr int kTwoSubstanceTestTypeId = 20;
inline constexpr int kVerificationTestTypeId = 22;
inline constexpr float kTwoSubstancePositiveDensity = 50.0f;

// The cloud's form of a record's role: the known role words and their translations replaced, then every
// space removed ("first test" becomes "firsttest").
QString annotationForCloud(const QString &role);

// "yyyy-MM-ddThh:mm:ss.000" of a stored "yyyy-MM-dd hh:mm:ss"; empty when the text does not parse.
QString cloudTestDate(const QString &testTime);

// The test-record body of the result lines lines[0 .. kResultsPerCard): line 0 carries the record's own
// fields, line i the i-th result. A RetNum above kResultsPerCard is read as kResultsPerCard.
Json::Value testRecordBody(const TestRecordStruct *lines, const QString &readerSerial);

// The verification-record body of `record`.
Json::Value verificationRecordBody(const _QC_pemzo_Result &record, const QString &readerSerial);

// The body on one line with one line feed at the end (the framework transport's form).
QByteArray compactBody(const Json::Value &body);
// The body indented by one tab per level, with one line feed at the end (the module socket's form).
QByteArray styledBody(const Json::Value &body);

} // namespace cloudjson

// The test-record body of g_DataEngine.data_pUploadRecord into `root` (the five lines of the record being
// uploaded), with the serial of deviceSerialText. Without a record to read `root` stays an empty object.
void packetInput2Json_velmora(Json::Value &root);

// The verification-record body of g_DataEngine.data_uploadQCRecord into `root`.
void packetInput2Json_velmora_qc(Json::Value &root);
