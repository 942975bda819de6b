#pragma once

#include "core/qcrecord.h"
#include "core/testrecord.h"
#include "database/sqloperation.h"
#include "widgets/messageboxdlg.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// QC records stored through SqlOperation::addQCRecord as the QC judgement stores them, and the answering of
// the modal dialogs the QC screens run.
namespace qcfixtures {

// Record n: stamped n minutes after 2024-03-01 08:00, with values that tell the records apart.
inline _QC_Result record(int n, const QString &result = QStringLiteral("合格"))
{
    _QC_Result rec;
    rec.BatchID = 2403000 + n;
    rec.ExpirationDate = 1000u + uint32_t(n);
    rec.CPOS = 150;
    rec.TPOS = 256;
    rec.CValueTarget = 200 + n;
    rec.CValueThreshold = 15.0f;
    rec.TCTarget = 0.5f;
    rec.TCThreshold = 20.0f;
    rec.CRealPos = 148;
    rec.TRealPos = 259;
    rec.CValue = 200;
    rec.TValue = 50 + n;
    rec.TCValue = float(rec.TValue) / float(rec.CValue);
    rec.TestTime = QStringLiteral("2024-03-01 08:%1:00").arg(n, 2, 10, QLatin1Char('0'));
    rec.Result = result;
    return rec;
}

inline int32_t curvePoint(int seed, int index)
{
    return 1000 * seed + index;
}

// Stores `rec`, with the curve of `curveSeed` unless it is 0; the new id, or -1.
inline int store(_QC_Result rec, int curveSeed)
{
    int32_t curve[kCurvePoints];
    for (int i = 0; i < kCurvePoints; ++i)
        curve[i] = curvePoint(curveSeed, i);
    if (!SqlOperation::addQCRecord(rec, curveSeed ? curve : nullptr, kCurvePoints))
        return -1;
    return rec.id;
}

// Records 1..count, each with the curve of its number; their ids in that order.
inline QList<int> storeMany(int count)
{
    QList<int> ids;
    for (int n = 1; n <= count; ++n)
        ids << store(record(n), n);
    return ids;
}

// Records every message box and answers it with `answer` (1 Ok, 0 Cancel).
struct BoxAnswers
{
    BoxAnswers()
    {
        MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
            texts << box.text();
            return answer;
        });
    }
    ~BoxAnswers() { MessageBoxDlg::setAnswerHook(nullptr); }
    BoxAnswers(const BoxAnswers &) = delete;
    BoxAnswers &operator=(const BoxAnswers &) = delete;

    QStringList texts;
    int answer = 1;
};

} // namespace qcfixtures
