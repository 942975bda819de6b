#pragma once

#include "customerscreens/pemzopage.h"

class KtPushButton;
class QLabel;

// The verification reading (page 25): the user inserts the standard cassette and starts the reading; the
// main window hands the finished reading to onDisResult, which judges the temperature check, the test lines'
// T/C ratios and the signal, stores the verification record with its curve, offers it to the cloud upload,
// resets the verification counters and shows the result (page 26). While a reading runs (data_bQCTest)
// Back and a second Start only say so.
//
// Owns its form. User-interface thread only; the database is the thread's connection.
class qc_readyTestWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit qc_readyTestWgt(QWidget *parent = nullptr);

    void onEntry(int type1, int type2) override;

    // Entry: a five-line verification, animation hidden, the prompt by the temperature-control switch.
    void enterPage();

    KtPushButton *pushButton_back = nullptr;
    QLabel *label = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_7 = nullptr;
    QLabel *label_2 = nullptr;
    KtPushButton *pushButton_continue = nullptr;

public slots:
    // The reading of card data_CurMulCardTest is complete (its result records and curve prepared).
    void onDisResult();
    // The board found no cassette during the reading.
    void onMicroSwitchNotEnable();

private slots:
    void on_pushButton_back_clicked();
    void on_pushButton_continue_clicked();
};
