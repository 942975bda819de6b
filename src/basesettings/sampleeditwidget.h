#pragma once

#include "core/testrecord.h"

#include <QDialog>

#include <cstdint>

class KtCheckBox;
class KtLineEdit;
class KtPushButton;

// Corrects the sample data of a stored test record: sample number, name, gender, age and unit. "保存"
// rewrites the record's TestRecordAttach row and, when the sample number changed, the record's SampleID;
// the dialog stays open until "返回". Built on the opener's stack without a parent, run modally; owns its
// form. User-interface thread only.
class SampleEditWidget : public QDialog
{
    Q_OBJECT

public:
    explicit SampleEditWidget(QWidget *parent = nullptr);

    int32_t gender = 0;
    int32_t ageUnit = 0;
    CustomerInfo cusInfo;
    QString sampleID; // the record's sample number as last stored

    KtLineEdit *sampleIdEdit() const { return m_sampleId; }
    KtLineEdit *nameEdit() const { return m_name; }
    KtLineEdit *ageEdit() const { return m_age; }
    KtPushButton *ageUnitButton() const { return m_ageUnit; }
    KtCheckBox *maleBox() const { return m_male; }
    KtCheckBox *femaleBox() const { return m_female; }
    KtPushButton *confirmButton() const { return m_confirm; }

public slots:
    void on_getCustomerInfo(CustomerInfo &info);
    void on_updateCustomerInfo(CustomerInfo &info, QString sampleID);
    void on_pushButton_confirm_clicked();
    void on_pushButton_back_clicked();
    void on_pushButton_ageUnit_clicked();
    void on_checkBox_gender1_clicked();
    void on_checkBox_gender2_clicked();

private:
    KtPushButton *m_confirm = nullptr;
    KtPushButton *m_back = nullptr;
    KtLineEdit *m_sampleId = nullptr;
    KtLineEdit *m_name = nullptr;
    KtLineEdit *m_idNumber = nullptr;
    KtCheckBox *m_male = nullptr;
    KtCheckBox *m_female = nullptr;
    KtLineEdit *m_age = nullptr;
    KtPushButton *m_ageUnit = nullptr;
};
