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
class QFrame;
class QLabel;

// The verification result (page 26): shows the stored verification record `g_nCurQCRecordID` with its curve:
// the verdict, the temperature and reading verdicts, the T/C ratio of each tested line, the test time and the
// upload state. Type 0 is the entry after a run (home button, OK shown, the weak-signal message), type 1 the
// entry from the record list (back button, no OK). A long press on the verdict area opens the detail panel
// (`widget`: the curve plot and the line table); its Back and each entry close it. Print hands the record to
// the printer worker; the comment goes to the record's row.
//
// Owns its form widgets, the shown record and its curve. User-interface thread only.
class qc_testResultWgt : public PemzoPage
{
    Q_OBJECT

public:
    static constexpr int kLineColumns = 5; // C, T1..T4
    static constexpr int kRatioRows = 4;   // T1..T4
    // The plot's y axis starts at the lowest reading, but never above this.
    static constexpr int32_t kYAxisFloorCap = 10000000;

    explicit qc_testResultWgt(QWidget *parent = nullptr);

    std::optional<QPoint> statusGroupPlace() const override;
    QRect headerPicture() const override;
    void onEntry(int type1, int type2) override;

    // Entry with the type set: reads the record and its curve, then shows them. A record or curve that
    // cannot be read leaves the previous one in place.
    void updateWgt() override;
    // The main view's texts and images of the record read last.
    void dispResult();

    const _QC_pemzo_Result &record() const { return m_record; }
    const int32_t *curve() const { return m_curve; }
    QCustomPlot *plot() const { return widget_2; }
    // The line-table labels: row 0 set positions, 1 found positions, 2 values, 3 T/C ratios; column 0 is C,
    // 1..4 T1..T4 (the ratio row's C cell stays empty).
    QLabel *tableLabel(int row, int column) const;
    // The column head of line `column` (0 C, 1..4 T1..T4).
    QLabel *columnHead(int column) const;

    KtPushButton *pushButton_back = nullptr;
    KtPushButton *pushButton_addComment = nullptr;
    QLabel *label_judgeResult = nullptr;
    KtLabel *label_curve = nullptr;
    QLabel *label = nullptr;
    QLabel *label_cardName = nullptr;
    QLabel *label_falied = nullptr;
    QLabel *label_successful = nullptr;
    QFrame *line = nullptr;
    QLabel *label_6 = nullptr;
    QLabel *label_testTime = nullptr;
    QLabel *label_8 = nullptr;
    QLabel *label_uploadState = nullptr;
    QLabel *label_item1 = nullptr;
    QLabel *label_rst1 = nullptr; // temperature verdict
    QLabel *label_item2 = nullptr;
    QLabel *label_rst2 = nullptr; // reading verdict
    // Row i is line T(i + 1): its caption and its ratio.
    QLabel *label_T[kRatioRows] = {};
    QLabel *label_TRatio[kRatioRows] = {};
    QLabel *label_20 = nullptr;
    KtPushButton *pushButton_mark = nullptr;
    KtPushButton *pushButton_continue = nullptr;
    QWidget *widget = nullptr; // the detail panel
    QCustomPlot *widget_2 = nullptr;
    KtPushButton *pushButton_cancel = nullptr;

signals:
    // Asks the main window to hide (true) or show its header.
    void bHideNetStateLogo(bool hide);
    // A message for the user, on the main window's message path (type, text).
    void errorMsg(int type, QString text);

public slots:
    void onLongPress();
    // After a verification upload: "Synced" once the shown record's Uploaded is no longer 0; never back.
    void onUpdateGPRSUploadState();
    void on_pushButton_back_clicked();
    void on_pushButton_addComment_clicked();
    void on_pushButton_mark_clicked();
    void on_pushButton_continue_clicked();
    void on_pushButton_cancel_clicked();

private:
    void buildForm();
    void buildDetailPanel();
    void readRecord();
    void plotCurve();
    void fillTable();

    _QC_pemzo_Result m_record;
    int32_t m_curve[kCurvePoints] = {};
    QLabel *m_table[4][kLineColumns] = {};
    QLabel *m_columnHeads[kLineColumns] = {};
};
