/*
 * A dialog that switches option bits of one user account and a few switches of the instrument. A
 * click on an account box goes through switchBit, which stores the changed UserConfig in the
 * database and then redraws the boxes, or restores the old value when the store is refused. A
 * click on an instrument box goes through flipSwitch, which changes a flag in g_DataEngine and
 * writes it to the settings. Both paths end in updateUserConfig, so the boxes show the held values
 * rather than the raw click. Boxes are found by object name throughout.
 */
#include "functionexwidget.h"

#include "boardlink/canobject.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "core/textcodec.h"
#include "core/userinfo.h"
#include "database/sqloperation.h"
#include "editorparts.h"
#include "platform/commandrunner.h"
#include "widgets/ktcheckbox.h"
#include "widgets/ktpushbutton.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QDebug>
#include <QGridLayout>
#include <QLabel>

namespace {

// The user boxes and their bits, in the order the bits are shown.
struct BitBox
{
    const char *name;
    uint32_t bit;
};
// checkBox_config6 has no entry, so updateUserConfig leaves it alone. A new account option needs a
// row here, a box of the same name in buildForm and a slot named after that box.
const BitBox kBitBoxes[] = {
    {"checkBox_config1", FunctionExWidget::kAutoTest},    {"checkBox_config2", FunctionExWidget::kUploadLis},
    {"checkBox_config3", FunctionExWidget::kEdit},        {"checkBox_config4", FunctionExWidget::kPresetDensity},
    {"checkBox_config5", FunctionExWidget::kExportData},  {"checkBox_config7", FunctionExWidget::kCurve},
    {"checkBox_config8", FunctionExWidget::kUploadCloud}, {"checkBox_config9", FunctionExWidget::kAgeing},
};

const QLatin1String kUserBoxPrefix("checkBox_config");

KtCheckBox *namedBox(QWidget *parent, const char *name, const QString &text)
{
    auto *box = new KtCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setText(text);
    return box;
}

QLabel *fourteenPointLabel(QWidget *parent, const QString &name, const QString &text, const QRect &place)
{
    QLabel *label = namedLabel(parent, name, text);
    label->setGeometry(place);
    QFont font = label->font();
    font.setPointSize(14);
    label->setFont(font);
    return label;
}

} // namespace

void FunctionExWidget::runModal()
{
    // The dialog works on g_curUser itself through a pointer, so code reading g_curUser sees a
    // change at once. exec() blocks until the dialog closes.
    FunctionExWidget dialog(&g_curUser);
    dialog.exec();
}

FunctionExWidget::FunctionExWidget(UserInfo *user, QWidget *parent) : QDialog(parent), m_pUser(user)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    buildForm();
    // Connects by object name, for example on_checkBox_config1_clicked to the clicked signal of
    // checkBox_config1, so it has to follow buildForm. A renamed box would lose its slot.
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("#FunctionExWidget{border: 1px solid rgb(0,0,0)}"));
    for (QCheckBox *box : findChildren<QCheckBox *>())
        setCheckBoxQss(box);
    setBlueButtonStyle(findChild<KtPushButton *>(QStringLiteral("pushButton_back")));
    // Hiding has to precede layOutShownBoxes, which picks the boxes not hidden by then. It leaves
    // their bits in UserConfig untouched.
    for (const char *name :
         {"checkBox_config3", "checkBox_config4", "checkBox_config6", "checkBox_config9", "checkBox_config2"})
        box(QLatin1String(name))->hide();
    layOutShownBoxes();
    findChild<QLabel *>(QStringLiteral("label_3"))->setText(readLocal8BitField(m_pUser->Username));
    for (const char *name : {"label", "label_2", "label_3"})
        findChild<QLabel *>(QLatin1String(name))->hide();
    box(QStringLiteral("checkBox_func1_institute"))->hide();
    box(QStringLiteral("checkBox_func1_switchConfirm"))->hide();
    centreOnDesktop(this);
    updateUserConfig(m_pUser->UserConfig);
}

FunctionExWidget::~FunctionExWidget() = default;

// findChild returns null for an unknown name and callers use the result unchecked, so names here,
// in buildForm and in kBitBoxes must stay in step.
KtCheckBox *FunctionExWidget::box(const QString &objectName) const
{
    return findChild<KtCheckBox *>(objectName);
}

void FunctionExWidget::buildForm()
{
    setObjectName(QStringLiteral("FunctionExWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(641, 435);

    auto *back = new KtPushButton(this);
    back->setObjectName(QStringLiteral("pushButton_back"));
    back->setText(tr("返回"));
    back->setGeometry(270, 390, 101, 41);
    QFont backFont = back->font();
    backFont.setPointSize(12);
    back->setFont(backFont);

    // This grid gives the boxes their first place; layOutShownBoxes moves the shown ones out of
    // it. Their final order follows the order in which they are made here, not the cells given.
    QGridLayout *grid = rowGrid(this, QRect(70, 60, 511, 181));
    QWidget *layoutWidget = grid->parentWidget();
    grid->addWidget(namedBox(layoutWidget, "checkBox_config9", tr("老化")), 2, 0);
    grid->addWidget(namedBox(layoutWidget, "checkBox_config4", tr("预设浓度")), 2, 2);
    grid->addWidget(namedBox(layoutWidget, "checkBox_config3", tr("编辑")), 2, 1);
    grid->addWidget(namedBox(layoutWidget, "checkBox_config7", tr("曲线")), 1, 1);
    grid->addWidget(namedBox(layoutWidget, "checkBox_config5", tr("导出数据")), 1, 0);
    grid->addWidget(namedBox(layoutWidget, "checkBox_config1", tr("自动测试")), 0, 0);
    grid->addWidget(namedBox(layoutWidget, "checkBox_config8", tr("上传云端")), 0, 1);
    grid->addWidget(namedBox(layoutWidget, "checkBox_config2", tr("上传LIS")), 0, 2);
    grid->addWidget(namedBox(layoutWidget, "checkBox_config6", tr("ID号自动生成")), 1, 2);

    fourteenPointLabel(this, QStringLiteral("label"), tr("用户功能设置"), QRect(70, 30, 121, 21));
    fourteenPointLabel(this, QStringLiteral("label_2"), tr("仪器功能设置"), QRect(70, 260, 121, 21));
    namedBox(this, "checkBox_func1_switchConfirm", tr("试剂卡到位判断"))->setGeometry(240, 300, 181, 31);
    namedBox(this, "checkBox_func1_institute", tr("检验所模式"))->setGeometry(70, 300, 156, 31);
    fourteenPointLabel(this, QStringLiteral("label_3"), QString(), QRect(190, 30, 121, 21));
    namedBox(this, "checkBox_func1_ex1", tr("客户号"))->setGeometry(420, 300, 181, 31);
}

// The shown user boxes, in the order they were made, go into a grid of their own: three to a row while
// there are fewer than ten.
void FunctionExWidget::layOutShownBoxes()
{
    QList<QCheckBox *> shown;
    // isHidden is asked, not isVisible: the dialog is not on the screen during construction, so
    // isVisible would be false for all boxes.
    for (QCheckBox *candidate : findChildren<QCheckBox *>()) {
        if (candidate->objectName().startsWith(kUserBoxPrefix) && !candidate->isHidden())
            shown << candidate;
    }
    // The constructor leaves checkBox_config7, 5, 1 and 8, in that order. Four boxes mean three
    // columns: the first three fill row 0, and checkBox_config8 (k = 3) goes to row 3 / 3 = 1,
    // column 3 % 3 = 0.
    const int columns = shown.size() < 10 ? 3 : 4;
    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setGeometry(50, 50, 550, 200);
    auto *grid = new QGridLayout(widget);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    int k = 0;
    for (QCheckBox *candidate : shown) {
        grid->addWidget(candidate, k / columns, k % columns, 1, 1);
        ++k;
    }
    qDebug() << "function options: laid out" << k << "of" << shown.size();
}

// Redraws from `state` and the g_DataEngine flags and changes neither. setCheckState and
// setChecked do not emit clicked, so no slot runs and nothing is stored by a redraw.
void FunctionExWidget::updateUserConfig(uint32_t state)
{
    for (const BitBox &entry : kBitBoxes)
        box(QLatin1String(entry.name))->setCheckState((state & entry.bit) != 0 ? Qt::Checked : Qt::Unchecked);
    const CDataEngine &engine = g_DataEngine;
    box(QStringLiteral("checkBox_func1_institute"))->setChecked(engine.data_instituteMode != 0);
    box(QStringLiteral("checkBox_func1_switchConfirm"))->setChecked(engine.data_switchConfirm != 0);
    box(QStringLiteral("checkBox_func1_ex1"))->setChecked(engine.data_clientIdOn != 0);
}

// The click has already toggled the box, so the box holds the wanted state. If the account holds
// 9, ticking a box whose bit is 4 stores 13, and unticking it gives 9 again. False means the old
// value is back and the caller must skip its follow-up work.
bool FunctionExWidget::switchBit(uint32_t bit, const char *boxName, bool clearsCloud, bool syncAfter)
{
    const uint32_t before = m_pUser->UserConfig;
    const bool on = box(QLatin1String(boxName))->checkState() == Qt::Checked;
    uint32_t after = on ? (before | bit) : (before & ~bit);
    // This happens on ticking only: unticking does not bring the cloud bit back. The redraw after
    // the store then clears the cloud box too.
    if (on && clearsCloud)
        after &= ~kUploadCloud;
    // Stored from the record itself; a refusal puts the old value back, in the record and on the screen.
    m_pUser->UserConfig = after;
    if (!SqlOperation::updateUserConfig(*m_pUser)) {
        qWarning() << "function options: UserConfig" << Qt::hex << after << "not stored for account" << Qt::dec
                   << m_pUser->id;
        m_pUser->UserConfig = before;
        updateUserConfig(before);
        informOk(tr("保存失败"));
        return false;
    }
    updateUserConfig(after);
    if (syncAfter)
        platform::syncDisks();
    return true;
}

void FunctionExWidget::on_checkBox_config1_clicked()
{
    if (!switchBit(kAutoTest, "checkBox_config1", true, false))
        return;
    // Taken from the stored bits, and set before the message goes out so that a receiver can read
    // the new value. Without a board link the option and the flag still stand; only the message is
    // dropped.
    g_DataEngine.data_Cmd31Flag = (m_pUser->UserConfig & kAutoTest) != 0 ? 1 : 0;
    if (g_pCanObject)
        emit g_pCanObject->PostMessage(CanObject::kMsgItemFlag, 0, 0);
    else
        qWarning() << "function options: no board link for the automatic-test switch";
}

void FunctionExWidget::on_checkBox_config2_clicked()
{
    switchBit(kUploadLis, "checkBox_config2", false, true);
}

void FunctionExWidget::on_checkBox_config3_clicked()
{
    switchBit(kEdit, "checkBox_config3", false, false);
}

void FunctionExWidget::on_checkBox_config4_clicked()
{
    switchBit(kPresetDensity, "checkBox_config4", false, false);
}

void FunctionExWidget::on_checkBox_config5_clicked()
{
    switchBit(kExportData, "checkBox_config5", false, true);
}

void FunctionExWidget::on_checkBox_config7_clicked()
{
    switchBit(kCurve, "checkBox_config7", false, true);
}

void FunctionExWidget::on_checkBox_config8_clicked()
{
    switchBit(kUploadCloud, "checkBox_config8", false, true);
}

void FunctionExWidget::on_checkBox_config9_clicked()
{
    switchBit(kAgeing, "checkBox_config9", true, false);
}

void FunctionExWidget::on_pushButton_back_clicked()
{
    // Ends exec() in runModal. Changes are stored click by click, so closing has nothing to save
    // or undo.
    close();
}

// Works from the flag, not from the box: 0 becomes 1 and any other value becomes 0. The callers
// redraw afterwards, which brings the box in line with the flag.
void FunctionExWidget::flipSwitch(uint8_t &flag, const char *key)
{
    flag = flag != 0 ? 0 : 1;
    writeSettingInt(QLatin1String(key), flag);
    platform::syncDisks();
}

void FunctionExWidget::on_checkBox_func1_institute_clicked()
{
    flipSwitch(g_DataEngine.data_instituteMode, settingskeys::kInitInstituteMode);
    updateUserConfig(m_pUser->UserConfig);
}

void FunctionExWidget::on_checkBox_func1_switchConfirm_clicked()
{
    flipSwitch(g_DataEngine.data_switchConfirm, settingskeys::kInitSwitchConfirm);
    updateUserConfig(m_pUser->UserConfig);
}

// The one instrument switch whose box the constructor leaves on show.
void FunctionExWidget::on_checkBox_func1_ex1_clicked()
{
    flipSwitch(g_DataEngine.data_clientIdOn, settingskeys::kInitClientIdOn);
    updateUserConfig(m_pUser->UserConfig);
}
