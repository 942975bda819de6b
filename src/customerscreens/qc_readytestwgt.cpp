/*
 * Runs a verification reading and turns the finished one into a stored record. Start sets
 * data_bQCTest and posts the measuring action to the board; the outcome comes back through
 * onDisResult or onMicroSwitchNotEnable. onDisResult lets evaluate copy the lines, temperatures
 * and test count into a record and judge them, stores it with its curve, offers it to the upload
 * and leaves its id in g_nCurQCRecordID. The counters are reset only after evaluate has taken the
 * test count, and the page change comes last because the result page reads these shared globals.
 */
#include "qc_readytestwgt.h"

#include "boardlink/canobject.h"
#include "core/globals.h"
#include "core/qcrecord.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "customerscreens/pemzopageids.h"
#include "database/sqloperation.h"
#include "network/http_pemzo.h"
#include "platform/commandrunner.h"
#include "platform/readerclock.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QDateTime>
#include <QDebug>
#include <QLabel>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr int kActionMeasure = 15;
constexpr int kTestLines = 4; // T1..T4
constexpr float kRatioLow = 0.85f;
constexpr float kRatioHigh = 1.15f;
constexpr float kRatioBase = 0.467f;
constexpr float kRatioSlope = 0.533f;
constexpr float kTempTolerance = 2.0f;
constexpr float kTCTarget = 1.0f;
constexpr float kTCThreshold = 10.0f;
constexpr int kSignalFirst = 30;
constexpr int kSignalEnd = 320; // readings 30..319
constexpr int kSignalTop = 100;
constexpr int32_t kSignalMin = 500000; // a mean of the highest readings below it: soiled optics or no cassette

// Types 0 and 1 share one item type; a type outside 0..3 gets 0.
int32_t itemTypeOf(int type)
{
    switch (type) {
    case 0:
    case 1:
        return 21;
    case 2:
        return 5;
    case 3:
        return 22;
    default:
        return 0;
    }
}

// C x ratio rounded half up, kept within the column's range.
int32_t adjustedValue(int32_t c, float ratio)
{
    // Clamped before the cast, since casting an out-of-range double to int32_t is undefined. A
    // product of 2.5 gives 3, one of -2.5 gives -2.
    const double value = std::floor(double(c) * double(ratio) + 0.5);
    return int32_t(
        std::clamp(value, double(std::numeric_limits<int32_t>::min()), double(std::numeric_limits<int32_t>::max())));
}

// The T lines 1 .. type + 1 in order, up to the first that fails; a passing line's ratio and value are
// replaced by the adjusted ones. True when every tested line passed.
bool judgeLines(int32_t c, std::array<int32_t *, kTestLines> values, std::array<float *, kTestLines> ratios, int type)
{
    // Without a C value no ratio can be formed, so all four are zeroed, including those of lines
    // the type does not test.
    if (c == 0) {
        for (float *ratio : ratios)
            *ratio = 0.0f;
        return false;
    }
    // Type 0 tests T1 alone, type 3 tests T1..T4; the clamp keeps the index inside the four-entry
    // arrays for a larger type.
    const int tested = std::clamp(type + 1, 0, kTestLines);
    for (int i = 0; i < tested; ++i) {
        const int line = i + 1;
        int32_t &value = *values[std::size_t(i)];
        float &ratio = *ratios[std::size_t(i)];
        if (value == 0) {
            ratio = 0.0f;
            return false;
        }
        // Judged on the raw ratio, both limits included. The negated range makes a NaN fail as
        // well. Lines after the failing one keep their raw ratio and value.
        if (!(ratio >= kRatioLow && ratio <= kRatioHigh))
            return false;
        qWarning().noquote() << QStringLiteral("T%1/C:").arg(line) << ratio << QStringLiteral("T%1:").arg(line) << value
                             << "C:" << c;
        ratio = kRatioBase + kRatioSlope * ratio;
        // Derived from C and the adjusted ratio so that the two agree: C 1000000 with a raw ratio
        // of 0.90 gives 0.9467 and a value of 946700.
        value = adjustedValue(c, ratio);
        qWarning().noquote() << QStringLiteral("T%1/C:").arg(line) << ratio << QStringLiteral("T%1:").arg(line)
                             << value;
    }
    return true;
}

// The mean of the 100 highest of readings 30..319; summed in 64 bits, as 100 readings overflow 32.
int32_t signalMean(const int32_t *curve)
{
    // Holds 290 readings, so the curve must have at least 320 points. The sort works on this copy
    // because onDisResult stores the curve itself afterwards, in reading order.
    std::array<int32_t, kSignalEnd - kSignalFirst> readings{};
    std::copy(curve + kSignalFirst, curve + kSignalEnd, readings.begin());
    // Only the first 100 places end up sorted, which is all the sum needs.
    std::partial_sort(readings.begin(), readings.begin() + kSignalTop, readings.end(), std::greater<int32_t>());
    int64_t sum = 0;
    for (int i = 0; i < kSignalTop; ++i)
        sum += readings[std::size_t(i)];
    return int32_t(sum / kSignalTop);
}

// The verification record of the reading of `card`.
_QC_pemzo_Result evaluate(int card, const CDataEngine &engine)
{
    const TestRecordStruct &head = g_CurRecordInfo[card][0];
    _QC_pemzo_Result rec;
    const int type = engine.g_nQCTestType;
    rec.QCType = type;
    rec.ItemTypeID = itemTypeOf(type);
    rec.TargetTemp = engine.g_fQCTargetTemp;
    rec.MeasureTemp = engine.g_fQCMeasuredTemp;
    // In these three arrays index 0 is C and 1..4 are T1..T4, the order in which the reading's
    // head keeps its lines.
    int32_t *positions[] = {&rec.CPOS, &rec.T1POS, &rec.T2POS, &rec.T3POS, &rec.T4POS};
    int32_t *found[] = {&rec.CRealPos, &rec.T1RealPos, &rec.T2RealPos, &rec.T3RealPos, &rec.T4RealPos};
    int32_t *values[] = {&rec.CValue, &rec.T1Value, &rec.T2Value, &rec.T3Value, &rec.T4Value};
    for (int j = 0; j <= kTestLines; ++j) {
        *positions[j] = head.CTPos[j];
        *found[j] = head.CTRealPos[j];
        *values[j] = int32_t(head.CTValue[j]);
    }
    const std::array<float *, kTestLines> ratios = {&rec.TCValue1, &rec.TCValue2, &rec.TCValue3, &rec.TCValue4};
    // The raw ratios must be in place before judgeLines, which tests and then replaces them. With
    // C at 0 the division is skipped and judgeLines writes the zeros.
    if (rec.CValue != 0) {
        for (int i = 0; i < kTestLines; ++i)
            *ratios[std::size_t(i)] = float(*values[i + 1]) / float(rec.CValue);
    }

    // Exactly 2.0 degrees off still passes: for a target of 37.0, 39.0 passes and 39.5 fails.
    const bool tempOff =
        rec.MeasureTemp < rec.TargetTemp - kTempTolerance || rec.MeasureTemp > rec.TargetTemp + kTempTolerance;
    rec.TempResult = tempOff ? 1 : 0;
    const bool linesPass = judgeLines(rec.CValue, {values[1], values[2], values[3], values[4]}, ratios, type);
    rec.RatioResult = linesPass ? 0 : 1;
    // 0 only when both the lines and the temperature passed; onDisResult may still turn it to 1
    // for a weak signal.
    rec.Result = linesPass ? rec.TempResult : 1;

    rec.SignalValue = signalMean(g_CurveData[card].CurveData);
    qDebug() << "SignalValue:" << rec.SignalValue;

    rec.TCTarget = kTCTarget;
    rec.TCThreshold = kTCThreshold;
    rec.TestTime = platform::ReaderClock::now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    rec.Uploaded = 0;
    rec.TestCount = engine.data_testCount;
    return rec;
}

// Offers the stored record `id` to the cloud upload, as read back from the table; the starter decides.
void offerUpload(int32_t id)
{
    _QC_pemzo_Result stored;
    int count = 0;
    if (!SqlOperation::selectQCRecord_pemzo(QStringLiteral("select * from QCRecord2 where id=?"), &stored, 1, count,
                                            {id}) ||
        count != 1)
        return;
    if (cloudupload::startVerificationUpload(1, stored, nullptr))
        qWarning("upload record");
}

} // namespace

qc_readyTestWgt::qc_readyTestWgt(QWidget *parent) : PemzoPage(PEMZO_QC_INTERFACE_READY_TEST, parent)
{
    prepareForm();
    pushButton_back = addBackButton();

    label = named<QLabel>(this, QStringLiteral("label"));
    label->setGeometry(48, 56, 633, 80);
    label->setFont(pageFont(24));
    label->setWordWrap(true);
    label->setText(tr("Please remove the thermometer and insert the standard cassette with 5 lines"));

    label_3 = named<QLabel>(this, QStringLiteral("label_3"));
    label_3->setGeometry(252, 150, 296, 180);
    label_3->setStyleSheet(QStringLiteral("border-image:url(:/res/InsertCassette.png);"));

    label_7 = addBusyIndicator(QStringLiteral("label_7"), QPoint(384, 350));
    label_7->setAlignment(Qt::AlignCenter);
    label_7->hide();

    label_2 = addFooterBand(QStringLiteral("label_2"));
    pushButton_continue = addFooterButton(tr("Start test"));
    // Connects the on_<object>_<signal> slots by the children's object names, so it has to follow
    // the creation of the buttons.
    QMetaObject::connectSlotsByName(this);
}

void qc_readyTestWgt::enterPage()
{
    // Type 3 makes judgeLines test all four T lines against C.
    g_DataEngine.g_nQCTestType = 3;
    label_7->hide();
    label->setText(g_DataEngine.data_tempCtrl
                       ? tr("Please remove the thermometer and insert the standard cassette with 5 lines")
                       : tr("Please insert the standard cassette with 5 lines"));
    noteRefresh("enterPage");
}

void qc_readyTestWgt::onEntry(int, int)
{
    enterPage();
}

void qc_readyTestWgt::on_pushButton_back_clicked()
{
    if (g_DataEngine.data_bQCTest) {
        showMessageBox(tr("In the verification test!"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        return;
    }
    // Back retraces the way in: the temperature check exists only with temperature control on.
    emit changeWgt(g_DataEngine.data_tempCtrl ? PEMZO_QC_INTERFACE_TEMP_CHECK : PEMZO_QC_INTERFACE_SCHEDULE, 0, 0);
}

void qc_readyTestWgt::on_pushButton_continue_clicked()
{
    CDataEngine &engine = g_DataEngine;
    if (engine.data_bQCTest) {
        showMessageBox(tr("In the verification test!"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        return;
    }
    if (engine.data_bChannelInvalid) {
        showMessageBox(tr("电机异常，请重启!"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        return;
    }
    // Set before the request goes out, so a further press of Start or Back meets the running
    // check.
    engine.data_bQCTest = 1;
    label_7->show();
    postToBoard(CanObject::kMsgAction, kActionMeasure, 0);
}

void qc_readyTestWgt::onMicroSwitchNotEnable()
{
    // Ends the running state, so that Start and Back work again and the user can retry on this
    // page.
    g_DataEngine.data_bQCTest = 0;
    label_7->hide();
    showMessageBox(tr("Please insert the test properly!"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
}

void qc_readyTestWgt::onDisResult()
{
    CDataEngine &engine = g_DataEngine;
    // Kept in range because it indexes both the result records and the curves.
    const int card = std::clamp(int(engine.data_CurMulCardTest), 0, kCardCount - 1);
    _QC_pemzo_Result rec = evaluate(card, engine);
    // A weak signal overrides passed lines. The flag is written in both branches so that the
    // result page never reports the signal of an earlier run.
    if (rec.SignalValue < kSignalMin) {
        rec.RatioResult = 1;
        rec.Result = 1;
        engine.data_lowSignal = 1;
    } else {
        engine.data_lowSignal = 0;
    }

    // The record and its curve go together; a record that was not stored is neither shown nor uploaded.
    int32_t id = 0;
    if (SqlOperation::addQCRecord_pemzo(rec, g_CurveData[card].CurveData, kCurvePoints))
        id = rec.id;
    else
        qDebug() << "addQCRecord_pemzo error";
    if (id > 0)
        offerUpload(id);
    engine.g_nCurQCRecordID = id;

    // Cleared in memory and in the settings alike, so a restart does not bring the old count or
    // the pending verification back; the disk sync follows both writes.
    engine.data_testCount = 0;
    writeSettingInt(QString::fromLatin1(settingskeys::kInitTestCount), 0);
    engine.data_needQC = 0;
    writeSettingInt(QString::fromLatin1(settingskeys::kInitNeedQc), 0);
    platform::syncDisks();
    emit changeWgt(PEMZO_QC_INTERFACE_TEST_RESULT, 0, 0);
}
