/*
 * Edits the sample data of one stored record and writes it back on request. on_updateCustomerInfo
 * has to be called before the dialog is run: it keeps a copy of the record's data in cusInfo,
 * remembers the stored sample number and fills the fields. Gender and age unit live as codes in
 * the members, and their buttons only display them; the texts stay in the fields until
 * on_getCustomerInfo collects everything. The save slot checks, collects, and then updates the
 * attached data and the sample number separately.
 */
#include "basesettings/sampleeditwidget.h"

#include "basesettings/sampleformparts.h"
#include "database/sqloperation.h"
#include "widgets/ktcheckbox.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

SampleEditWidget::SampleEditWidget(QWidget *parent) : QDialog(parent)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    setObjectName(QStringLiteral("SampleEditWidget"));
    resize(421, 310);
    setWindowTitle(QStringLiteral("Form"));

    m_confirm = new KtPushButton(this);
    m_confirm->setObjectName(QStringLiteral("pushButton_confirm"));
    m_confirm->setText(tr("保存"));
    m_confirm->setGeometry(80, 250, 100, 40);
    m_back = new KtPushButton(this);
    m_back->setObjectName(QStringLiteral("pushButton_back"));
    m_back->setText(tr("返回"));
    m_back->setGeometry(240, 250, 100, 40);

    auto *layoutWidget = new QWidget(this);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(50, 20, 321, 221);
    auto *grid = new QGridLayout(layoutWidget);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    auto label = [layoutWidget](const char *name, const QString &text) {
        auto *l = new QLabel(text, layoutWidget);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    auto edit = [layoutWidget](const char *name) {
        auto *e = new KtLineEdit(layoutWidget);
        e->setObjectName(QLatin1String(name));
        e->setMinimumHeight(30);
        return e;
    };
    m_sampleId = edit("lineEdit_sampleID");
    m_name = edit("lineEdit_name");
    m_idNumber = edit("lineEdit_IDNumber");
    QLabel *idNumberLabel = label("label_7", tr("身份证号："));
    m_male = new KtCheckBox(layoutWidget);
    m_male->setObjectName(QStringLiteral("checkBox_gender1"));
    m_male->setText(tr("男"));
    m_female = new KtCheckBox(layoutWidget);
    m_female->setObjectName(QStringLiteral("checkBox_gender2"));
    m_female->setText(tr("女"));
    auto *genderRow = new QHBoxLayout;
    genderRow->setObjectName(QStringLiteral("horizontalLayout"));
    genderRow->addWidget(m_male);
    genderRow->addWidget(m_female);
    m_age = edit("lineEdit_age");
    m_ageUnit = new KtPushButton(layoutWidget);
    m_ageUnit->setObjectName(QStringLiteral("pushButton_ageUnit"));
    m_ageUnit->setMinimumSize(50, 30);
    m_ageUnit->setMaximumWidth(60);
    // Stands until showAgeUnit replaces it; that function leaves the text alone for a unit code
    // outside 0 to 2.
    m_ageUnit->setText(QStringLiteral("Y"));

    grid->addWidget(label("label", tr("样本编号：")), 0, 0);
    // Spans columns 1 and 2, which only the age row splits, between the number and its unit
    // button.
    grid->addWidget(m_sampleId, 0, 1, 1, 2);
    grid->addWidget(label("label_2", tr("姓名：")), 1, 0);
    grid->addWidget(m_name, 1, 1, 1, 2);
    grid->addWidget(idNumberLabel, 2, 0);
    grid->addWidget(m_idNumber, 2, 1, 1, 2);
    grid->addWidget(label("label_3", tr("性别：")), 3, 0);
    grid->addLayout(genderRow, 3, 1, 1, 2);
    grid->addWidget(label("label_4", tr("年龄：")), 4, 0);
    grid->addWidget(m_age, 4, 1);
    grid->addWidget(m_ageUnit, 4, 2);
    QMetaObject::connectSlotsByName(this);

    // The frame's style sheet selects the dialog by object name, so the name must already be set.
    sampleform::frameDialog(this);
    m_age->useFullKeyboard = 0;
    sampleform::styleGenderBoxes(m_male, m_female);
    setBlueButtonStyle(m_confirm);
    setBlueButtonStyle(m_back);
    setBlueButtonStyle(m_ageUnit);
    // Hidden but still in use: the ID number is put into this field on loading and read back on
    // saving, which carries it through the dialog.
    idNumberLabel->hide();
    m_idNumber->hide();
    // Only the name is limited while typing; the sample number is checked when saving.
    sampleform::limitToRecordText(*m_name);
}

// Overwrites just the five values the form holds. Everything else in info, its id included, stays
// as the caller passed it, which is why the save slot can pass cusInfo itself.
void SampleEditWidget::on_getCustomerInfo(CustomerInfo &info)
{
    info.Age = sampleform::ageFromText(m_age->text());
    info.AgeUnit = static_cast<uint8_t>(ageUnit);
    info.Gender = static_cast<uint8_t>(gender);
    info.OwnerName = m_name->text();
    info.IDNumber = m_idNumber->text();
}

// Codes the form cannot show survive: a gender of 3 leaves both boxes as they are and is written
// back unchanged unless the user clicks one.
void SampleEditWidget::on_updateCustomerInfo(CustomerInfo &info, QString sampleId)
{
    // The copy also brings the record's id, which the sample number update needs later.
    cusInfo = info;
    sampleID = sampleId;
    m_sampleId->setText(sampleId);
    m_age->setText(QString::number(info.Age));
    ageUnit = info.AgeUnit;
    gender = info.Gender;
    m_name->setText(info.OwnerName);
    m_idNumber->setText(info.IDNumber);
    sampleform::showAgeUnit(m_ageUnit, ageUnit);
    sampleform::showGender(m_male, m_female, gender);
}

void SampleEditWidget::on_pushButton_confirm_clicked()
{
    // Checked before anything is collected or written, so a refused entry leaves the record and
    // cusInfo untouched.
    if (!sampleform::entriesFitRecord(m_sampleId->text(), {m_name->text()}))
        return;
    on_getCustomerInfo(cusInfo);
    // The result is held back, not acted on at once: the sample number is still tried, and the
    // completion message appears only when both steps have succeeded.
    const bool attachStored = SqlOperation::updateRecordAttach(cusInfo);
    const QString entered = m_sampleId->text();
    // Compared with the number last stored, not the one first loaded. After 12 has been saved as
    // 13, a second save finds 13 on both sides and skips the update.
    if (entered != sampleID) {
        // A failed update keeps the old number here, so the next "保存" tries again.
        if (!SqlOperation::updateRecordSampleID(entered, cusInfo.id))
            return;
        sampleID = entered;
    }
    if (attachStored)
        showMessageBox(tr("保存完成"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
}

void SampleEditWidget::on_pushButton_back_clicked()
{
    reject();
}

// Changes the unit only and leaves the number alone, so 12 years becomes 12 months. The record is
// not touched until the next save.
void SampleEditWidget::on_pushButton_ageUnit_clicked()
{
    ageUnit = sampleform::nextAgeUnit(ageUnit);
    sampleform::showAgeUnit(m_ageUnit, ageUnit);
}

// A click on the checked box unchecks it first; showGender then checks it again. Once chosen, a
// gender can be switched by clicking but not cleared back to 0.
void SampleEditWidget::on_checkBox_gender1_clicked()
{
    gender = 1;
    sampleform::showGender(m_male, m_female, gender);
}

void SampleEditWidget::on_checkBox_gender2_clicked()
{
    gender = 2;
    sampleform::showGender(m_male, m_female, gender);
}
