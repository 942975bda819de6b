#pragma once

#include "core/testrecord.h"

#include <QDialog>

class KtPushButton;
class QCustomPlot;
class QLabel;

// The result dialog of a C/T position test: a testing overlay until the board's measurement arrives, then the
// scanned curve with discs at the line positions the board found, and a table of the preset and found
// positions, the line values and the T/C ratios of the lines under test (C and T1..T(n-1) of an n-line row).
// Leaving with "返回" is possible in either state; a result that arrives later reaches no dialog.
//
// Built without parent on the C/T position page's stack and run modally; owns its form. User-interface
// thread only: the result slot reads card 0 of g_CurveData and g_CurRecordInfo, which the main window's
// handling of the measurement filled just before.
class CTPosTestWgt : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kResultBeepMs = 500;

    CTPosTestWgt();
    ~CTPosTestWgt() override;

    // The form. Columns 0 = C, 1..5 = T1..T5; heads are label, label_2, label_3, label_4, label_5, label_8.
    QCustomPlot *widget = nullptr;
    QLabel *heads[kLinePositions] = {};
    QLabel *CTPos[kLinePositions] = {};
    QLabel *CTRealPos[kLinePositions] = {};
    QLabel *CTValue[kLinePositions] = {};
    QLabel *CTValue_2[kLinePositions] = {}; // T/C ratios; column 0 stays empty
    QLabel *label_12 = nullptr, *label_11 = nullptr, *label_10 = nullptr, *label_14 = nullptr, *label_13 = nullptr;
    QWidget *widget_2 = nullptr; // testing overlay
    QLabel *label_6 = nullptr;
    QLabel *label_7 = nullptr;
    KtPushButton *pushButton_cancel = nullptr;

public slots:
    // Draws the result of the row under test (data_ctPosTestLine), clears the test flag, beeps and hides
    // the overlay.
    void ON_DISP_CURVE_CTPOS_TEST();

private slots:
    void on_pushButton_cancel_clicked();

private:
    void buildForm();
    void showColumns(int lineCount);
};
