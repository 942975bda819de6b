/*
 * Finds records the cloud has not received and starts one upload per timer tick. The tick takes
 * the upload mutex without waiting, checks that the slots and the hub are free, then asks the
 * database for test records first and verification records second. The mutex is released before
 * either loader runs, because the loaders end in the upload starter.
 */
#include "uploadthread.h"

#include "http_pemzo.h"
#include "servercommunication.h"

#include "core/dataengine.h"
#include "core/globals.h"
#include "core/uploadslot.h"
#include "database/sqloperation.h"

#include <QDebug>
#include <QMutex>

#include <mutex>

uploadThread *g_pUploadThread = nullptr;

namespace {

const char *yesNo(bool value)
{
    return value ? "true" : "false";
}

} // namespace

uploadThread::uploadThread(QObject *parent) : QObject(parent) {}

void uploadThread::onTimer()
{
    CDataEngine &e = g_DataEngine;
    // The timer thread never waits: a starter holding the mutex decides this round.
    std::unique_lock<QMutex> guard(e.g_uploadMutex, std::try_to_lock);
    if (!guard.owns_lock())
        return;
    // Both pointers may still be null, so each use below tests them first; a missing hub counts as
    // not busy.
    const ServerCommunication *const hub = g_pServerCommunication;
    const http_pemzo *const cloud = g_http_pemzo;
    qWarning() << "RecordID qc" << e.data_RecordID_qc.load() << "RecordID" << e.data_RecordID.load() << "GetCaliData"
               << yesNo(hub && hub->m_bItemListBusy.load()) << "SigninCould" << yesNo(hub && hub->m_bSigninBusy.load())
               << "GetSiteInfo" << yesNo(hub && hub->m_bSiteInfoBusy.load()) << "Download"
               << yesNo(cloud && cloud->m_bDownload.load()) << "GetUpdateUrl"
               << yesNo(hub && hub->m_bVersionBusy.load());
    if (!e.data_loginSuccess || e.data_RecordID.load() != UploadSlot::kIdle ||
        e.data_RecordID_qc.load() != UploadSlot::kIdle || (hub && hub->jobPending()))
        return;

    // Starts at 0, so a query that leaves it untouched means nothing is waiting.
    int count = 0;
    SqlOperation::getNotUploadedRecordCount(count);
    qWarning() << "getNotUploadedRecordCount:" << count;
    if (count > 0) {
        // The starter takes the mutex itself.
        guard.unlock();
        reuploadRecord();
        return;
    }
    SqlOperation::getNotUploadedRecordCount_qc(count);
    qWarning() << "getNotUploadedRecordCount_qc:" << count;
    if (count > 0) {
        // Released for the same reason as above: the verification starter would otherwise meet a
        // mutex this thread already holds.
        guard.unlock();
        reuploadQCRecord();
    }
}

bool uploadThread::reuploadRecord()
{
    int id = 0;
    sqlTestRecordStruct rows[kResultsPerCard];
    int count = 0;
    if (!SqlOperation::getOneNotUploadedRecordId(id) || id <= 0 ||
        !SqlOperation::selectRecordLines(id, rows, kResultsPerCard, count) || count <= 0) {
        qWarning() << "re-upload: no record loaded, id" << id;
        return false;
    }
    int32_t curve[kCurvePoints];
    SqlOperation::selectRecordCurve(id, curve); // zeros when the record has no curve
    // The first row's sample data is the starting value that the record's own look-up may then
    // replace.
    CustomerInfo sampleData = rows[0].CusInfo;
    SqlOperation::selectRecordCusInfo(id, sampleData);

    TestRecordStruct lines[kResultsPerCard];
    for (TestRecordStruct &line : lines)
        line.TestResult.RetValid = 0;
    for (int i = 0; i < count; ++i) {
        // Each line gets the same sample data, whatever its own row held.
        rows[i].CusInfo = sampleData;
        sqlRecordToTestRecord(rows[i], &lines[i]);
    }
    qWarning() << "upload record id:" << id;
    return cloudupload::startRecordUpload(1, lines, curve);
}

bool uploadThread::reuploadQCRecord()
{
    int id = 0;
    _QC_pemzo_Result record;
    int count = 0;
    // The id is bound as a parameter, and exactly one row must come back; none or a failed query
    // ends the attempt with false.
    if (!SqlOperation::getOneNotUploadedRecordId_qc(id) || id <= 0 ||
        !SqlOperation::selectQCRecord_pemzo(QStringLiteral("select * from QCRecord2 where id=?"), &record, 1, count,
                                            {id}) ||
        count != 1) {
        qWarning() << "re-upload: no verification record loaded, id" << id;
        return false;
    }
    qWarning("upload record");
    return cloudupload::startVerificationUpload(1, record, nullptr);
}
