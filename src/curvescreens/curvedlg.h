#pragma once

#include "core/testrecord.h"
#include "database/recordfilter.h"

#include <QDialog>
#include <QString>

#include <cstdint>

class QCustomPlot;
class QGridLayout;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

// The record detail dialog of the result page: one test record on the whole screen, its 350-point curve with
// markers at the found line positions, the preset and found positions and the values of the six line slots,
// its sample fields and a table of up to five results. It shows the result just read, the newest stored line
// or a record the result page holds; it pages over the stored lines (newest first) and sends the shown record
// to the host PC, the LIS or the cloud, or opens the sample editor on it. Paging and the actions are hidden
// by initWidget.
//
// The result page builds the one instance without parent; Back hides it. Owns its form. User-interface
// thread only; database calls are synchronous.
class CurveDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kTableRows = 1 + kResultsPerCard;
    static constexpr int kTableColumns = 3;
    static constexpr int kRowHeight = 40;

    explicit CurveDlg(QWidget *parent = nullptr);
    ~CurveDlg() override;

    // The result just read: card row 0 of g_CurRecordInfo and card 0 of g_CurveData; the shown stored line
    // stays as it was.
    void showCurRecord();
    // Position 0 := the newest stored line with its record; an empty form when none is stored.
    void showNewestRecord();
    // A stored record's result lines (element 0 gives the record's fields and RetNum) and its stored curve;
    // the paging position stays.
    void showHistoryRecord(const sqlTestRecordStruct (&lines)[kResultsPerCard]);

    const int32_t *curve() const { return m_curve; }
    const sqlTestRecordStruct &record() const { return m_record; }
    int curIndex() const { return m_curIndex; }

    // The form, by the names its style sheets and tests use.
    QCustomPlot *widget = nullptr;
    QLabel *label = nullptr, *label_9 = nullptr, *label_5 = nullptr, *label_4 = nullptr, *label_3 = nullptr,
           *label_2 = nullptr, *label_7 = nullptr;
    QLabel *label_12 = nullptr, *label_11 = nullptr, *label_10 = nullptr;
    // Slot s (0 = C, 1..5 = T1..T5) of the three grid rows.
    QLabel *CTPos[kLinePositions] = {};
    QLabel *CTRealPos[kLinePositions] = {};
    QLabel *CTValue[kLinePositions] = {};
    QLabel *CTPos5_2 = nullptr, *CTRealPos5_2 = nullptr, *CTValue5_2 = nullptr;
    QLabel *label_text_sampleID_2 = nullptr, *SampleID_line_2 = nullptr;
    QLabel *ItemName_label_2 = nullptr, *ItemName_line_2 = nullptr;
    QLabel *TestTime_label_2 = nullptr, *TestTime_line_2 = nullptr;
    QLabel *operator_label_2 = nullptr, *operator_line_2 = nullptr;
    QLabel *Barth_label_2 = nullptr, *Barth_line_2 = nullptr;
    QTableWidget *tableWidget_result = nullptr;
    QPushButton *pushButton_uploadLis = nullptr, *pushButton_uploadPrint = nullptr, *pushButton_upload = nullptr,
                *pushButton_sampleInfo = nullptr, *pushButton_prepage = nullptr, *pushButton_nextpage = nullptr,
                *pushButton_cancel = nullptr;
    QLabel *label_6 = nullptr, *label_8 = nullptr, *Value_X = nullptr, *Value_Y = nullptr;
    // The second field panel, out of sight below its strip.
    QWidget *widget_2 = nullptr;
    QLabel *SampleID_line = nullptr, *ItemName_line = nullptr, *Barth_line = nullptr, *label_sampleName = nullptr,
           *MeasureValue_line = nullptr, *Concentration_line = nullptr, *JudgeResult_line = nullptr,
           *TestTime_line = nullptr, *ItemUnit_line = nullptr, *Range_line = nullptr, *label_owner = nullptr,
           *label_petname = nullptr, *operator_line = nullptr, *label_text1 = nullptr, *label_text2 = nullptr;
    QLabel *label_text_owner = nullptr, *label_text_petname = nullptr, *label_title1 = nullptr, *label_title2 = nullptr;

public slots:
    void initWidget();

private slots:
    void on_pushButton_cancel_clicked();
    void on_pushButton_prepage_clicked();
    void on_pushButton_nextpage_clicked();
    void on_pushButton_upload_clicked();
    void onUpdateWidget();
    void on_pushButton_uploadLis_clicked();
    void on_pushButton_sampleInfo_clicked();
    void on_pushButton_uploadPrint_clicked();

private:
    struct View;

    void buildForm();
    void setupTable();
    // The stored line at `position` with its record, curve and sample data; false (nothing changed) when
    // there is none.
    bool loadLine(int position);
    void refreshRecord();
    void PreShowWidget();
    void showView(const View &view);
    void clearForm();
    // The shown record's lines into `target` (RetValid 1 each, RetNum and the sample data of the first in
    // all), the others RetValid 0; the number of lines.
    int gatherRecord(TestRecordStruct (&target)[kResultsPerCard]) const;
    // The shown record (gatherRecord) into data_SaveRecordInfo and its curve into data_lastCurve, for the host
    // PC or LIS link to send.
    void loadLinkBuffers() const;

    QGridLayout *m_grid = nullptr;
    int32_t m_curve[kCurvePoints] = {};
    sqlTestRecordStruct m_record;
    sqlTestRecordStruct m_records[kResultsPerCard];
    int m_curIndex = 0;
    RecordFilter m_searchCondition; // never set: paging runs over every stored line
};
