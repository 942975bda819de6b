#pragma once

#include "core/testrecord.h"
#include "customerscreens/shownrecord.h"

#include <QDialog>

#include <cstdint>

class QCustomPlot;
class QPushButton;
class QTableWidget;

// The record and curve dialog of the result page: the measurement curve with markers at the found line
// positions and a table of the record's results (a heading row, then up to five results). The page builds
// one without parent and fills it on a long press on its curve area; Back hides it.
//
// Owns its form. User-interface thread only.
class CurveDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kTableRows = 1 + kResultsPerCard;
    static constexpr int kTableColumns = 3;

    explicit CurveDlg(QWidget *parent = nullptr);

    // The result just read: card 0's result records and its curve.
    void showCurRecord();
    // A stored record: its result lines (element 0 gives the record's fields and RetNum) and its stored curve.
    void showHistoryRecord(const sqlTestRecordStruct (&lines)[kResultsPerCard]);

    const int32_t *curve() const { return m_curve; }

    QCustomPlot *widget = nullptr;
    QTableWidget *tableWidget_result = nullptr;
    QPushButton *pushButton_cancel = nullptr;

public slots:
    void initWidget();

private slots:
    void on_pushButton_cancel_clicked();

private:
    void setupTable();
    void setCurve(const int32_t (&points)[kCurvePoints], const uint16_t (&foundPositions)[kLinePositions]);
    void fillTable(uint8_t cardType, const ShownLine *lines, int count);

    int32_t m_curve[kCurvePoints] = {};
};
