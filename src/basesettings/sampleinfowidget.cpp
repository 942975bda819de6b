/*
 * Fills a dialog from a customer record, lets the user edit it and writes it back on confirmation.
 * on_updateCustomerInfo() loads the widgets and the gender and ageUnit members; the button slots
 * change those members and redraw from them, and the confirm slot collects everything through
 * on_getCustomerInfo(). The sample number travels apart from the record, in g_DataEngine. Item and
 * sample type do not wait for confirmation: their slots write to g_EntireParams and g_DataEngine
 * at once. The item chooser and the answer hook are process-wide, shared by all instances of the
 * form.
 */
#include "basesettings/sampleinfowidget.h"

#include "basesettings/sampleformparts.h"
#include "basesettings/settingsresources.h"
#include "core/calibrationstructhelper.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/textcodec.h"
#include "database/sqloperation.h"
#include "widgets/ktcheckbox.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/mycombobox.h"
#include "widgets/screenfonts.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMutexLocker>

namespace {

SampleInfoWidget::ItemChooser &itemChooser()
{
    // Built on the first call, so a chooser can be installed before any form exists. An empty
    // function means that none is installed.
    static SampleInfoWidget::ItemChooser chooser;
    return chooser;
}

SampleInfoWidget::AnswerHook &answerHook()
{
    static SampleInfoWidget::AnswerHook hook;
    return hook;
}

} // namespace

void SampleInfoWidget::setAnswerHook(AnswerHook hook)
{
    answerHook() = std::move(hook);
}

int SampleInfoWidget::exec()
{
    if (!answerHook())
        return QDialog::exec();
    // Clears a result left by an earlier run, so result() read inside the hook reflects only what
    // the hook itself triggered. What exec() returns is the hook's own answer, not result().
    setResult(0);
    return answerHook()(*this);
}

void SampleInfoWidget::setItemChooser(ItemChooser chooser)
{
    itemChooser() = std::move(chooser);
}

// buildForm() has to run before the styling and connections, because it creates the widgets that
// the member pointers refer to.
SampleInfoWidget::SampleInfoWidget(QWidget *parent) : QDialog(parent)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    ensureSettingsResources();
    buildForm();
    sampleform::frameDialog(this);
    m_age->useFullKeyboard = 0;
    sampleform::styleGenderBoxes(m_male, m_female);
    for (KtPushButton *button : findChildren<KtPushButton *>())
        setBlueButtonStyle(button);
    // Comes after the loop above, which also reaches this button, so that its grey, left-aligned
    // look is the one that stays.
    m_item->setStyleSheet(
        QStringLiteral("QPushButton { color: white; outline: none; background-color: rgb(70, 70, 70); text-align: left;"
                       " border-radius: 3px; }"
                       "QPushButton:pressed { background-color: rgb(90, 90, 90); }"
                       "QPushButton:disabled { background-color: rgb(90, 90, 90); color: rgb(150, 150, 150); }"));
    // The identity number is hidden but still takes part in the data flow: it is loaded, cleared
    // and written back with the other fields, so a number already in the record survives an edit.
    m_idNumberLabel->hide();
    m_idNumber->hide();
    m_readIdCard->hide();
    m_tester->setAccountSource(&SqlOperation::selectTesters);
    sampleform::limitToRecordText(*m_name);
    sampleform::limitToRecordText(*m_tester->lineEdit());
    // Connected by hand because the slot's name does not follow the on_object_signal pattern that
    // connectSlotsByName() looks for.
    connect(m_tester, &MyComboBox::SignalRemoveItem, this, &SampleInfoWidget::onRemoveItem);
}

// Creates the widgets at fixed places and binds their slots. Each widget gets a Qt parent, which
// deletes it, so the member pointers own nothing.
void SampleInfoWidget::buildForm()
{
    setObjectName(QStringLiteral("SampleInfoWidget"));
    resize(600, 385);
    setWindowTitle(QStringLiteral("Form"));

    auto button = [](QWidget *parent, const char *name, const QString &text, QRect geometry) {
        auto *b = new KtPushButton(parent);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setGeometry(geometry);
        return b;
    };
    // The object names passed here are part of the wiring: "pushButton_clear" is what ties this
    // button to on_pushButton_clear_clicked(). Renaming one side alone leaves the button without
    // effect.
    m_clear = button(this, "pushButton_clear", tr("清空"), {30, 320, 100, 40});
    m_confirm = button(this, "pushButton_confirm", tr("完成"), {170, 320, 100, 40});
    m_back = button(this, "pushButton_back", tr("取消"), {310, 320, 100, 40});
    m_readIdCard = button(this, "pushButton_readIDCard", tr("读取身份证"), {450, 320, 111, 40});

    m_itemGroup = new QGroupBox(tr("项目信息"), this);
    m_itemGroup->setObjectName(QStringLiteral("groupBox_2"));
    // As wide as the fields beside it let it be: its title is one line.
    m_itemGroup->setGeometry(390, 30, 191, 131);
    setGroupBoxTitleLook(m_itemGroup);
    m_item = button(m_itemGroup, "pushButton_item", QString(), {0, 30, 191, 41});
    m_sampleType = new QComboBox(m_itemGroup);
    m_sampleType->setObjectName(QStringLiteral("comboBox_sampletype"));
    m_sampleType->setGeometry(0, 90, 191, 40);
    m_sampleType->setFont(widgets::uiFont(12));
    m_sampleType->setStyleSheet(QStringLiteral("QComboBox QAbstractItemView::item {min-height: 40px}"));

    auto *layoutWidget = new QWidget(this);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(70, 35, 311, 271);
    auto *grid = new QGridLayout(layoutWidget);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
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
    QLabel *sampleLabel = label("label", tr("样本编号："));
    sampleLabel->setMinimumWidth(100);
    m_sampleId = edit("lineEdit_sampleID");
    m_name = edit("lineEdit_name");
    m_idNumberLabel = label("label_7", tr("身份证号："));
    m_idNumber = edit("lineEdit_IDNumber");
    m_male = new KtCheckBox(layoutWidget);
    m_male->setObjectName(QStringLiteral("checkBox_gender1"));
    m_male->setText(tr("男"));
    m_female = new KtCheckBox(layoutWidget);
    m_female->setObjectName(QStringLiteral("checkBox_gender2"));
    m_female->setText(tr("女"));
    auto *genderRow = new QHBoxLayout;
    genderRow->setObjectName(QStringLiteral("horizontalLayout"));
    genderRow->setSpacing(0);
    genderRow->setContentsMargins(0, 0, 0, 0);
    genderRow->addWidget(m_male);
    genderRow->addWidget(m_female);
    m_age = edit("lineEdit_age");
    m_ageUnit = new KtPushButton(layoutWidget);
    m_ageUnit->setObjectName(QStringLiteral("pushButton_ageUnit"));
    m_ageUnit->setMinimumSize(60, 30);
    m_ageUnit->setMaximumWidth(60);
    m_ageUnit->setText(QStringLiteral("Y"));
    auto *ageRow = new QHBoxLayout;
    ageRow->addWidget(m_age);
    ageRow->addWidget(m_ageUnit);
    m_tester = new MyComboBox(layoutWidget);
    m_tester->setObjectName(QStringLiteral("comboBox_tester"));
    m_tester->setMinimumHeight(30);
    m_tester->setStyleSheet(
        QStringLiteral("QComboBox QAbstractItemView::item { height: 30px; } QComboBox { padding-right: 0px; }"
                       "QComboBox QScrollBar:vertical { width: 0px; }"
                       "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top right; width: 30px;"
                       " border-left: 1px solid rgb(220, 220, 220); }"
                       "QComboBox::down-arrow { image: url(:/res/arrow.bmp); }"));

    grid->addWidget(sampleLabel, 0, 0);
    grid->addWidget(m_sampleId, 0, 1);
    grid->addWidget(label("label_2", tr("姓名：")), 1, 0);
    grid->addWidget(m_name, 1, 1);
    grid->addWidget(m_idNumberLabel, 2, 0);
    grid->addWidget(m_idNumber, 2, 1);
    grid->addWidget(label("label_3", tr("性别：")), 3, 0);
    grid->addLayout(genderRow, 3, 1);
    grid->addWidget(label("label_4", tr("年龄：")), 4, 0);
    grid->addLayout(ageRow, 4, 1);
    grid->addWidget(label("label_6", tr("检验员：")), 5, 0);
    grid->addWidget(m_tester, 5, 1);

    // Must stay behind the creation and naming of the children, since it only finds those that
    // exist by now.
    QMetaObject::connectSlotsByName(this);
}

void SampleInfoWidget::on_updateTesterInfo()
{
    m_tester->refreshAccounts();
}

// Writes the sample number to the data engine and the rest to info. Gender and age unit come from
// the members, not from the widgets that display them. Nothing is checked here; the confirm slot
// tests the lengths beforehand.
void SampleInfoWidget::on_getCustomerInfo(CustomerInfo &info)
{
    QStringToGBK(m_sampleId->text(), g_DataEngine.data_curSampleID);
    info.Age = sampleform::ageFromText(m_age->text());
    info.AgeUnit = static_cast<uint8_t>(ageUnit);
    info.Gender = static_cast<uint8_t>(gender);
    info.OwnerName = m_name->text();
    info.Tester = m_tester->currentText();
    info.IDNumber = m_idNumber->text();
}

void SampleInfoWidget::on_updateCustomerInfo(CustomerInfo &info)
{
    on_updateCustomerInfo(info, false);
}

void SampleInfoWidget::on_updateCustomerInfo(CustomerInfo &info, bool bItemInfo)
{
    CDataEngine &engine = g_DataEngine;
    // In this mode a used number is replaced by a fresh one. Clearing the flag keeps that number
    // when the form is filled again before the flag is next set.
    if (engine.data_bSampleIDUsed && engine.data_IDMakeMode == 1) {
        QStringToGBK(getAutoSampleID(), engine.data_curSampleID);
        engine.data_bSampleIDUsed = 0;
    }
    m_sampleId->setText(readGbkField(engine.data_curSampleID));
    m_idNumber->setText(info.IDNumber);
    m_age->setText(QString::number(info.Age));
    ageUnit = info.AgeUnit;
    gender = info.Gender;
    m_name->setText(info.OwnerName);
    sampleform::showAgeUnit(m_ageUnit, ageUnit);
    sampleform::showGender(m_male, m_female, gender);

    // The list is reloaded before the name is set, so the record's tester is what the box shows in
    // the end. The box is editable, so a name that is not in the list is shown too.
    on_updateTesterInfo();
    m_tester->setCurrentText(info.Tester);
    setInputEnabled(editable);

    if (bItemInfo) {
        updateSampleType();
        updateItemInfo();
        m_itemGroup->show();
        setFixedWidth(600);
    } else {
        m_itemGroup->hide();
        // Without the item group 440 pixels are enough: the field grid ends at 70 + 311 = 381 and
        // the cancel button at 310 + 100 = 410.
        setFixedWidth(440);
    }
    // Last, because the position depends on the width chosen above.
    centreOnDesktop(this);
}

// A failed check leaves the dialog open with the entries untouched. The values are stored before
// accept(), so they are in place when exec() returns.
void SampleInfoWidget::on_pushButton_confirm_clicked()
{
    // The sample number goes to the record's 20-byte field: never cut or changed there.
    if (!sampleform::entriesFitRecord(m_sampleId->text(), {m_name->text(), m_tester->currentText()}))
        return;
    on_getCustomerInfo(g_DataEngine.data_sampleInfo2);
    const QString tester = m_tester->currentText();
    // Case-sensitive: a name typed in another case is a new tester.
    if (!tester.isEmpty() && m_tester->findText(tester, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        SqlOperation::addTester(tester);
    accept();
}

void SampleInfoWidget::on_pushButton_back_clicked()
{
    reject();
}

// Empties the text fields and unlocks the form. Gender, age unit and tester keep their values, and
// the stored record stays as it is until the user confirms.
void SampleInfoWidget::on_pushButton_clear_clicked()
{
    m_age->clear();
    m_name->clear();
    m_sampleId->clear();
    m_idNumber->clear();
    editable = true;
    setInputEnabled(true);
}

// The text fields are not disabled, only their noKeyboard flag changes. The age unit button and
// the tester box are left alone in both states.
void SampleInfoWidget::setInputEnabled(bool on)
{
    for (KtLineEdit *edit : {m_sampleId, m_name, m_idNumber, m_age})
        edit->noKeyboard = !on;
    m_male->setEnabled(on);
    m_female->setEnabled(on);
}

void SampleInfoWidget::on_pushButton_ageUnit_clicked()
{
    ageUnit = sampleform::nextAgeUnit(ageUnit);
    sampleform::showAgeUnit(m_ageUnit, ageUnit);
}

// Clicking the box that is already chosen leaves gender at 1, and both boxes are drawn from that
// value again. No click on either box leads back to 0.
void SampleInfoWidget::on_checkBox_gender1_clicked()
{
    gender = 1;
    sampleform::showGender(m_male, m_female, gender);
}

void SampleInfoWidget::on_checkBox_gender2_clicked()
{
    gender = 2;
    sampleform::showGender(m_male, m_female, gender);
}

void SampleInfoWidget::onRemoveItem(int index, QString text)
{
    if (showMessageBox(tr("确定删除%1吗？").arg(embeddedBetweenMarks(text)), MessageBoxDlg::OkCancel,
                       MessageBoxDlg::ModePlain) != 1)
        return;
    // The box is addressed by position, the database by name. text is the slot's own copy, so it
    // still holds the name once the entry is gone.
    m_tester->removeAccount(index);
    SqlOperation::deleteTester(text);
}

void SampleInfoWidget::on_pushButton_item_clicked()
{
    if (!itemChooser())
        return;
    // The chooser edits a copy, so a cancelled choice leaves the global parameters untouched.
    CalibrationStructHelper chosen(g_EntireParams);
    if (!itemChooser()(chosen))
        return;
    g_EntireParams = chosen;
    // The new item may not offer the current sample type, so the type is matched again and the
    // list refilled.
    updateSampleType();
    updateItemInfo();
}

void SampleInfoWidget::updateItemInfo()
{
    m_item->setText(tr(" 项目: ") + embeddedBetweenMarks(g_EntireParams.cardName()));
}

// Looks up the engine's current type code among the item's types, and falls back to the first type
// when it is absent. With codes 5, 7, 9 and current code 7, index 1 is chosen and true returned;
// with current code 4, the engine gets index 0 and code 5, and the answer is false.
bool SampleInfoWidget::updateSampleType()
{
    CDataEngine &engine = g_DataEngine;
    // Used as the last index, not as a count: a value of 2 means the three entries 0, 1 and 2.
    const int last = g_EntireParams.sampleTypeNum();
    int index = -1;
    for (int i = 0; i <= last; ++i) {
        if (g_EntireParams.sampleTypeCode(i) == engine.data_curSampleTypeCode) {
            index = i;
            break;
        }
    }
    const bool found = index >= 0;
    if (!found)
        index = 0;
    engine.data_curSampleType = static_cast<uint8_t>(index);
    engine.data_curSampleTypeCode = static_cast<uint8_t>(g_EntireParams.sampleTypeCode(index));

    m_sampleType->clear();
    // Adding the first entry to an empty box selects it and would signal a change, letting the
    // slot overwrite the type stored just above. The clear() before it may still signal, but with
    // index -1, which the slot ignores.
    const QSignalBlocker blocker(m_sampleType);
    for (int i = 0; i <= last; ++i)
        m_sampleType->addItem(g_EntireParams.sampleTypeName(i));
    m_sampleType->setCurrentIndex(index);
    return found;
}

// Turns the chosen name into type codes through the engine's map, then into a position among the
// item's types. If the name maps to codes 3 and 8 and the item has only 8, at index 1, the engine
// gets type 1 and code 8. If no code fits, the engine keeps its former type.
void SampleInfoWidget::on_comboBox_sampletype_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    CDataEngine &engine = g_DataEngine;
    const QString name = m_sampleType->currentText();
    const int last = g_EntireParams.sampleTypeNum();
    QList<int> codes;
    {
        // The lock covers only the collecting of codes; the search below works on the local list.
        QMutexLocker lock(&engine.data_sampleTypeMapMutex);
        for (auto it = engine.data_sampleTypeMap.cbegin(); it != engine.data_sampleTypeMap.cend(); ++it) {
            if (it.value() == name)
                codes << it.key();
        }
    }
    // A later matching code overrides an earlier one.
    for (int code : codes) {
        for (int i = 0; i <= last; ++i) {
            if (g_EntireParams.sampleTypeCode(i) == code) {
                engine.data_curSampleType = static_cast<uint8_t>(i);
                engine.data_curSampleTypeCode = static_cast<uint8_t>(code);
                break;
            }
        }
    }
    updateItemInfo();
}
