#pragma once

#include "core/qcrecord.h"
#include "core/testrecord.h"
#include "customerscreens/pemzopage.h"

#include <QString>

#include <cstdint>

class KtLabel;
class KtPushButton;
class QCPGraph;
class QCustomPlot;
class QLabel;

// The verification result: shows the stored verification record `g_nCurQCRecordID` with its curve. Type 0
// is the entry after a run (home button, continue shown), type 1 the entry from the record list (back
// button). A long press on the curve label opens the detail panel (`widget`: the curve plot and the line
// table); each entry closes it. The verdict texts (dispResult) join with the rest of the screen.
//
// Owns its form widgets, the shown record and its curve. User-interface thread only.
class qc_testResultWgt : public PemzoPage
{
    Q_OBJECT

public:
    static constexpr int kLineColumns = 5; // C, T1..T4

    explicit qc_testResultWgt(QWidget *parent = nullptr);

    std::optional<QPoint> statusGroupPlace() const override;
    void onEntry(int type1, int type2) override;

    // Entry with the type set: reads the record and its curve, then shows them. A record or curve that
    // cannot be read leaves the previous one in place.
    void updateWgt() override;

    const _QC_pemzo_Result &record() const { return m_record; }
    const int32_t *curve() const { return m_curve; }
    QCustomPlot *plot() const { return widget_2; }
    // The line-table labels: row 0 set positions, 1 found positions, 2 values, 3 T/C ratios; column 0 is C,
    // 1..4 T1..T4 (the ratio row's C cell stays empty).
    QLabel *tableLabel(int row, int column) const;

    KtPushButton *pushButton_back = nullptr;
    KtPushButton *pushButton_continue = nullptr;
    KtPushButton *pushButton_addComment = nullptr;
    KtLabel *label_curve = nullptr;
    QWidget *widget = nullptr; // the detail panel
    QCustomPlot *widget_2 = nullptr;

signals:
    // Asks the main window to hide (true) or show its header.
    void bHideNetStateLogo(bool hide);
    // A message for the user, on the main window's message path (type, text).
    void errorMsg(int type, QString text);

public slots:
    void onLongPress();

private:
    void readRecord();
    void plotCurve();
    void fillTable();

    _QC_pemzo_Result m_record;
    int32_t m_curve[kCurvePoints] = {};
    QLabel *m_table[4][kLineColumns] = {};
    QLabel *m_columnHeads[kLineColumns] = {};
};
