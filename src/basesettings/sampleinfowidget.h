#pragma once

#include "core/testrecord.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class CalibrationStructHelper;
class KtCheckBox;
class KtLineEdit;
class KtPushButton;
class MyComboBox;
class QComboBox;
class QGroupBox;
class QLabel;

// The sample information of the next test: sample number, name, gender, age and unit, tester, and (when the
// opener asks) the item with its sample type. "完成" copies the values into the data engine's current sample
// information and sample number and stores a new tester name in the tester history. Built on the opener's
// stack without a parent, run modally; owns its form. User-interface thread only.
class SampleInfoWidget : public QDialog
{
    Q_OBJECT

public:
    explicit SampleInfoWidget(QWidget *parent = nullptr);

    // The item and batch chooser: edits the calibration copy it is given and answers true when the user
    // confirmed a choice. Installed by whoever provides the chooser; without one the item button does nothing.
    using ItemChooser = std::function<bool(CalibrationStructHelper &calibration)>;
    static void setItemChooser(ItemChooser chooser);

    // Test hook: while an answer hook is set, exec() shows nothing and returns what the hook answers (1
    // finished, 0 cancelled); the hook sees the prepared form and may fill it and press its buttons.
    // Production code never sets it.
    using AnswerHook = std::function<int(SampleInfoWidget &form)>;
    static void setAnswerHook(AnswerHook hook);
    int exec() override;

    bool updateSampleType();
    void updateItemInfo();
    void setInputEnabled(bool on);

    int32_t gender = 0;
    int32_t ageUnit = 0;
    bool editable = true;

    KtLineEdit *sampleIdEdit() const { return m_sampleId; }
    KtLineEdit *nameEdit() const { return m_name; }
    KtLineEdit *idNumberEdit() const { return m_idNumber; }
    KtLineEdit *ageEdit() const { return m_age; }
    KtPushButton *ageUnitButton() const { return m_ageUnit; }
    KtCheckBox *maleBox() const { return m_male; }
    KtCheckBox *femaleBox() const { return m_female; }
    MyComboBox *testerBox() const { return m_tester; }
    QGroupBox *itemGroup() const { return m_itemGroup; }
    KtPushButton *itemButton() const { return m_item; }
    QComboBox *sampleTypeBox() const { return m_sampleType; }
    KtPushButton *confirmButton() const { return m_confirm; }
    KtPushButton *clearButton() const { return m_clear; }
    KtPushButton *backButton() const { return m_back; }

public slots:
    void on_updateTesterInfo();
    void on_getCustomerInfo(CustomerInfo &info);
    void on_updateCustomerInfo(CustomerInfo &info, bool bItemInfo);
    void on_updateCustomerInfo(CustomerInfo &info);
    void on_pushButton_clear_clicked();
    void on_pushButton_confirm_clicked();
    void on_pushButton_back_clicked();
    void on_pushButton_ageUnit_clicked();
    void on_checkBox_gender1_clicked();
    void on_checkBox_gender2_clicked();
    void on_pushButton_item_clicked();
    void on_comboBox_sampletype_currentIndexChanged(int index);
    void onRemoveItem(int index, QString text);

private:
    void buildForm();

    KtPushButton *m_clear = nullptr;
    KtPushButton *m_confirm = nullptr;
    KtPushButton *m_back = nullptr;
    KtPushButton *m_readIdCard = nullptr;
    QGroupBox *m_itemGroup = nullptr;
    KtPushButton *m_item = nullptr;
    QComboBox *m_sampleType = nullptr;
    KtLineEdit *m_sampleId = nullptr;
    KtLineEdit *m_name = nullptr;
    QLabel *m_idNumberLabel = nullptr;
    KtLineEdit *m_idNumber = nullptr;
    KtCheckBox *m_male = nullptr;
    KtCheckBox *m_female = nullptr;
    KtLineEdit *m_age = nullptr;
    KtPushButton *m_ageUnit = nullptr;
    MyComboBox *m_tester = nullptr;
};
