#pragma once

#include "core/qcrecord.h"
#include "core/testrecord.h"

#include <QDialog>
#include <QString>
#include <QVariantList>

#include <cstdint>

class KtPushButton;
class QCustomPlot;
class QLabel;

// One stored QC record with its 350-point curve, its targets and thresholds, the preset and found C/T
// positions and line values, and the measured value (T/C, or T for a record judged by T). Previous and next
// walk the records in the order the list shows them: newest first, under the list's condition.
//
// The QC record list owns the one instance, built without parent, fills m_record, the curve, m_index and the
// condition, and runs it modally. Nothing is written to the database from here. Owns its form; user-interface
// thread only.
class QCRecordDetailsWidget : public QDialog
{
    Q_OBJECT

public:
    explicit QCRecordDetailsWidget(QWidget *parent = nullptr);
    ~QCRecordDetailsWidget() override;

    // Empties the plot's curve.
    void clearCurve();
    // Takes the readings into m_curve, into the plot and into the extremes that set the value range.
    void loadCurve(const int32_t (&points)[kCurvePoints]);
    // Ranges and a redraw, then every value field and the three titles that depend on CalMode, from m_record.
    void updateLabels();
    // clearCurve, loadCurve of m_curve, updateLabels.
    void refresh();

    int32_t m_curve[kCurvePoints] = {};
    _QC_Result m_record;
    // The record's position in the list's order (0: newest).
    int m_index = 0;
    // The list's condition with its bound values, so the steps walk the list as shown.
    QString m_searchCondition;
    QVariantList m_searchValues;

    // The form, by the names its style sheets and tests use.
    QCustomPlot *widget = nullptr;
    QLabel *label_title_CTarget = nullptr, *label_title_CThreshold = nullptr, *label_title_TCTarget = nullptr,
           *label_title_TCThreshold = nullptr, *label_title_testValue = nullptr, *label_title_testTime = nullptr,
           *label_title_result = nullptr;
    QLabel *label_CTarget = nullptr, *label_CThreshold = nullptr, *label_TCTarget = nullptr,
           *label_TCThreshold = nullptr, *label_testValue = nullptr, *label_testTime = nullptr, *label_result = nullptr;
    QLabel *label = nullptr, *label_2 = nullptr, *label_12 = nullptr, *label_11 = nullptr, *label_10 = nullptr;
    QLabel *CTPos1 = nullptr, *CTPos2 = nullptr, *CTRealPos1 = nullptr, *CTRealPos2 = nullptr, *CTValue1 = nullptr,
           *CTValue2 = nullptr;
    QLabel *label_9 = nullptr;
    KtPushButton *pushButton_prepage = nullptr, *pushButton_nextpage = nullptr, *pushButton_cancel = nullptr;

public slots:
    void on_pushButton_cancel_clicked();
    void on_pushButton_prepage_clicked();
    void on_pushButton_nextpage_clicked();
    void onUpdateWidget();

private:
    void buildForm();
    // The record at list position `position` with its curve (zeros without one), shown; false, nothing changed,
    // when there is none.
    bool showRecordAt(int position);
};
