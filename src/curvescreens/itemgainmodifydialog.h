#pragma once

#include "core/calibrationstructhelper.h"

#include <QDialog>
#include <QString>

#include <array>

class KtLineEdit;
class KtPushButton;
class QComboBox;
class QLabel;

// Shows and edits the gain text of one calibration record and card: the item gain (k1, b1 per result, one
// text per item and card) or, in batch mode, the batch gain (k2, b2, one text per item, batch and card).
// A text holds one "k;b" entry per result, joined by "/"; the test engine reads what this dialog writes.
// Built on the list's stack for one exec(); each card change reloads that card's text and a save stores
// the edited text when it differs from the one last read or written. User-interface thread only.
class ItemGainModifyDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kRows = 5;

    // `batchGain` edits the batch gain instead of the item gain. Loads card 0.
    ItemGainModifyDialog(const CalibrationStructHelper &cali, bool batchGain);
    ~ItemGainModifyDialog() override;

    void updateWidget();
    QString gainText() const { return m_gain; }
    int card() const { return m_card; }

private slots:
    void on_comboBox_card_currentIndexChanged(int index);
    void on_pushButton_save_clicked();
    void on_pushButton_back_clicked();

private:
    void buildForm();
    void loadGain();
    bool storeGain(const QString &text) const;

    int m_itemID = 0;
    int m_batchDay = 0;
    int m_batchYear = 0;
    int m_batchMonth = 0;
    int m_card = 0;
    QString m_cardName;
    QString m_batchStr;
    QString m_gain;
    CalibrationStructHelper m_cali;
    bool m_bBatchGain = false;

    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_itemInfo = nullptr;
    QLabel *label_8 = nullptr;
    QComboBox *comboBox_card = nullptr;
    std::array<QLabel *, kRows> label_item{};
    std::array<QLabel *, kRows> label_k{};
    std::array<KtLineEdit *, kRows> lineEdit_gain{};
    std::array<QLabel *, kRows> label_b{};
    std::array<KtLineEdit *, kRows> lineEdit_base{};
    KtPushButton *pushButton_save = nullptr;
    KtPushButton *pushButton_back = nullptr;
};
