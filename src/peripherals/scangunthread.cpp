#include "scangunthread.h"

#include "core/calibrationstructhelper.h"
#include "core/fieldfit.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/idfield.h"
#include "core/kitorigin.h"
#include "core/textcodec.h"
#include "database/sqloperation.h"
#include "peripherals/kitqrtext.h"

#include <QByteArray>
#include <QMutexLocker>
#include <QtDebug>

#include <algorithm>
#include <cstring>

ScanGunThread *g_pScanGunThread = nullptr;

namespace {

// Prefixes of the texts the scanner tells apart.
constexpr char kKitPrefix[] = "QZ";
constexpr char kScrambledKitPrefix[] = "QZ05";
constexpr char kVerificationPrefix[] = "QC01";
constexpr const char *kLoggedOnlyPrefixes[] = {"ZHST", "ZH01", "ZH02"};
constexpr int kShortPrefixLength = 2;
constexpr int kLongPrefixLength = 4;

constexpr int kRawTextLineWidth = 60;
constexpr int kRawTextLastBreak = 600;
// A refused ID's lines: an ID a little too long stays on one line, and a line of as many of the widest characters
// (Chinese, "W", the U+FFFD of a byte that is no character) fits the small message box, where a scanned line of sixty
// was wider than the large one.
constexpr int kRefusedIdLineChars = 24;

bool startsWith(const char *text, const char *prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

} // namespace

QString rawTextMessage(const QString &text)
{
    QString shown = text;
    for (int pos = kRawTextLineWidth; pos <= kRawTextLastBreak; pos += kRawTextLineWidth) {
        if (pos < shown.size())
            shown.insert(pos, QLatin1Char('\n'));
    }
    return shown;
}

QString refusedIdMessage(const QString &text, const QByteArray &scanned)
{
    // In lines as long as each other (a character outside the basic plane whole), each apart, so that a right-to-left
    // message keeps its order around it.
    const QVector<uint> characters = text.toUcs4();
    const int count = int(characters.size());
    const int lineCount = std::max(1, (count + kRefusedIdLineChars - 1) / kRefusedIdLineChars);
    const int perLine = (count + lineCount - 1) / lineCount;
    QStringList lines;
    for (int start = 0; start < count; start += perLine)
        lines << embeddedBetweenMarks(
            QString::fromUcs4(characters.constData() + start, std::min(perLine, count - start)));
    return idfield::refusalOfRead(text, scanned) + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
}

namespace {
std::atomic<int> g_defaultPassWaitMs{kScanGunPassWaitMs};
}

ScanGunThread::ScanGunThread(QObject *parent) : QObject(parent), m_passWaitMs(g_defaultPassWaitMs.load()) {}

void ScanGunThread::setDefaultPassWaitMs(int ms)
{
    g_defaultPassWaitMs.store(ms);
}

// The port closes with its transport.
ScanGunThread::~ScanGunThread() = default;

int ScanGunThread::initCom()
{
    const int result = m_com.open() ? 0 : -1;
    if (result < 0)
        qWarning("Error: ScanGunThread Opening Com Port false");
    else
        qDebug("ScanGunThread Opening Com Port success");
    return result;
}

void ScanGunThread::onThreadMessage(int /*cmd*/, int /*param*/, int /*param2*/) {}

void ScanGunThread::onTimer()
{
    readData();
}

void ScanGunThread::readData()
{
    m_gatherer.readPass(m_com, m_passWaitMs.load(), [this](char *text, int len) { handleText(text, len); });
}

void ScanGunThread::handleText(char *text, int len)
{
    m_nLen = len;
    qDebug() << "scangun read len:" << len;
    // Decoded before tranceframe, which may change the bytes. A kit code is still scrambled here.
    const QString shown = GBKToQString(text, len);
    qDebug() << shown;
    if (g_DataEngine.data_bShowScanText)
        emit showRevText(shown);
    if (!tranceframe(text, len)) {
        qDebug() << "scanned text not used:" << shown;
        emit errorMsg(0, rawTextMessage(shown));
    }
}

bool ScanGunThread::tranceframe(char *buf, int len)
{
    if (!buf || len < 0)
        return false;
    buf[len] = '\0';
    int start = 0;
    while (start < len && buf[start] == '\0')
        ++start;
    const char *text = buf + start; // zero-terminated at buf[len] at the latest
    if (start == len)
        return takePlainText(text, true);

    if (startsWith(text, kKitPrefix)) {
        if (len <= kitqr::kShortTextMaxBytes)
            return takeShortCode(text);
        if (startsWith(text, kScrambledKitPrefix))
            return takeKitCode(text);
        return takePlainText(text, false);
    }
    for (const char *prefix : kLoggedOnlyPrefixes) {
        if (startsWith(text, prefix)) {
            qDebug() << "scanned code" << prefix;
            return false;
        }
    }
    if (startsWith(text, kVerificationPrefix)) {
        if (!g_DataEngine.data_bQCDlgOpen.load()) {
            qDebug("verification code scanned while the QC dialog is closed");
            return false;
        }
        return takeVerificationCode(text);
    }
    return takePlainText(text, true);
}

bool ScanGunThread::takeShortCode(const char *text)
{
    const QString code = GBKToQString(text);
    int item = 0;
    int batch = 0;
    if (!kitqr::parseItemAndBatch(code.mid(kShortPrefixLength), &item, &batch))
        return false;
    int shownItem = 0;
    int shownBatch = 0;
    if (kitqr::selectStoredCalibration(item, batch, 0, 0, &shownItem, &shownBatch)) {
        qDebug() << "short kit code selected item" << shownItem << "batch" << shownBatch;
        emit TestItem_Update();
    } else {
        emit errorMsg(0, tr(kScanGunNoItemText)
                             .arg(embeddedBetweenMarks(QString::number(shownItem)),
                                  embeddedBetweenMarks(QString::number(shownBatch))));
    }
    return true;
}

bool ScanGunThread::takeKitCode(const char *text)
{
    // The prefix stays as it is; the fields after it are scrambled.
    QByteArray copy(text, int(qstrnlen(text, kScanGunBufferSize)));
    descrambleQRText(copy.data() + kLongPrefixLength);
    const QString fields = GBKToQString(copy.constData(), copy.size());

    CalibrationRecord record;
    QString fault;
    if (!kitqr::parseKitCode(fields, &record, &fault)) {
        qWarning() << "kit code refused:" << fault;
        return false;
    }
    CalibrationStructHelper holder;
    CalibrationLoadStatus status;
    if (!holder.setCalibrationStruct(record.toByteArray(), false, &status)) {
        qWarning() << "kit code refused:" << status.message;
        return false;
    }
    qDebug() << "kit code: item" << holder.itemID() << "batch" << holder.batchYear() << holder.batchMonth()
             << holder.batchDay() << "results" << holder.retNum(0) << "sample types" << holder.sampleTypeNum() + 1;
    if (!isAcceptedKitFactoryId(holder.factoryID())) {
        qDebug("factory id does not match");
        return true;
    }
    if (!SqlOperation::addCaliData(holder, 0)) {
        qWarning("kit code: storing its calibration failed");
        return false;
    }
    g_EntireParams = holder;
    emit TestItem_Update();
    return true;
}

bool ScanGunThread::takeVerificationCode(const char *text)
{
    const QString code = GBKToQString(text);
    kitqr::VerificationCode parsed;
    if (!kitqr::parseVerificationCode(code.mid(kLongPrefixLength), &parsed))
        return false;
    {
        QMutexLocker lock(&g_qcInfoMutex);
        g_qcInfo.ExpirationDate = kitqr::packedCodeDate(parsed.expiry);
        g_qcInfo.BatchID = parsed.batchId;
        g_qcInfo.SlotNum = 1;
        _QC_SlotInfo &slot = g_qcInfo.Slot[0];
        slot.CalMode = parsed.calMode;
        slot.CPOS = parsed.cPos;
        slot.TPOS = parsed.tPos;
        slot.CValueTarget = parsed.cValueTarget;
        slot.CValueThreshold = parsed.cValueThreshold;
        slot.TCTarget = parsed.tcTarget;
        slot.TCThreshold = parsed.tcThreshold;
    }
    qDebug() << "verification code taken:" << code;
    emit setQCValue(1);
    return true;
}

bool ScanGunThread::takePlainText(const char *text, bool mayBeId)
{
    // Judged as the record keeps it: the scanner's line end and blanks around the text take no room there.
    const QString sampleId = GBKToQString(text).trimmed();
    if (sampleId.isEmpty())
        return true;
    if (!idfield::fits(sampleId)) {
        // Told as an ID only when it would have been one: no kit-like text, nothing longer than an identifier's
        // code, which comes in one read of the port. Anything else is shown as the raw text it is.
        if (!mayBeId || encodedBytes(sampleId, FieldEncoding::Gbk) > kSerialReadMinBytes)
            return false;
        qDebug() << "scanned sample id refused:" << sampleId;
        emit errorMsg(0, refusedIdMessage(sampleId, QByteArray(text)));
        return true;
    }
    {
        QMutexLocker lock(&g_DataEngine.data_codeTextMutex);
        g_DataEngine.data_scanSampleID = sampleId;
    }
    emit setSampleID();
    emit scangunInput(sampleId);
    return true;
}
