#pragma once

#include "core/calibrationstructhelper.h"
#include "core/refrangeexparams.h"

#include <QDialog>

#include <array>

class KtLineEdit;
class KtPushButton;
class QComboBox;
class QGroupBox;
class QLabel;

// Shows and edits the extended reference ranges of one calibration record, per card and sample type: the
// stored row of the selection or, without one, the record's own range texts. Save stores the shown texts as
// that row; restore deletes it. Built on the list's stack for one exec(); each selector change reloads from
// the database. User-interface thread only.
class RefRangeExEdit : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kRows = RefRangeExParams::kRangeCount;

    RefRangeExEdit();
    ~RefRangeExEdit() override;

    // Prepares the selectors for the record and shows card 0, sample type 0.
    void setCalibrationStruct(const CalibrationStructHelper &cali);
    void updateWidget();

    const RefRangeExParams &params() const { return m_params; }
    int card() const { return m_card; }
    int sampleType() const { return m_sampleType; }

private slots:
    void on_pushButton_save_clicked();
    void on_pushButton_back_clicked();
    void on_comboBox_retnum_currentIndexChanged(int index);
    void on_comboBox_card_currentIndexChanged(int index);
    void on_comboBox_sampletype_currentIndexChanged(int index);
    void on_pushButton_reset_clicked();

private:
    void buildForm();
    void load();

    RefRangeExParams m_params;
    int m_card = 0;
    int m_sampleType = 0;
    CalibrationStructHelper m_cali;

    QLabel *label_6 = nullptr;
    QLabel *label = nullptr;
    KtLineEdit *lineEdit_itemID = nullptr;
    QLabel *label_2 = nullptr;
    QComboBox *comboBox_retnum = nullptr;
    QLabel *label_8 = nullptr;
    QComboBox *comboBox_card = nullptr;
    QLabel *label_3 = nullptr;
    QComboBox *comboBox_sampletype = nullptr;
    QGroupBox *groupBox = nullptr;
    std::array<QLabel *, kRows> label_item{};
    std::array<KtLineEdit *, kRows> lineEdit_refrange{};
    QLabel *label_7 = nullptr;
    KtPushButton *pushButton_save = nullptr;
    KtPushButton *pushButton_back = nullptr;
    KtPushButton *pushButton_reset = nullptr;
};
