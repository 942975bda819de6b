/*
 * Lets the user set the heating target and its compensations. The constructor fills the edits from
 * g_DataEngine; the set button parses them, checks the target and only then passes the values on,
 * in the order engine, board message, settings, disk. The engine comes before the message because
 * the post carries no temperatures itself. Cancelling just closes, since nothing typed leaves the
 * edits before a set.
 */
#include "engineering/temperaturectrl.h"

#include "boardlink/canobject.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "engineering/boardpost.h"
#include "platform/commandrunner.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QLabel>

namespace {

constexpr int kNoteFontPt = 10;

// Used for the display and for the saved settings alike: 37 becomes "37.0". The decimal sign is a
// point in every language, so toFloat() can read the text back.
QString oneDecimal(float value)
{
    return QStringLiteral("%1").arg(double(value), 0, 'f', 1);
}

} // namespace

TemperatureCtrl::TemperatureCtrl(QWidget *parent) : QDialog(parent)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    buildForm();
    // The two buttons are not kept as members, so they are found by type; this works only after
    // buildForm().
    for (QPushButton *button : findChildren<QPushButton *>())
        setBlueButtonStyle(button);
    centreOnDesktop(this);
    m_target->useFullKeyboard = 0;
    m_compensation->useFullKeyboard = 0;

    const CDataEngine &e = g_DataEngine;
    // This label shows the stored target, not a measured temperature, so it starts equal to the
    // edit below it.
    m_current->setText(oneDecimal(e.data_targetTemp));
    m_target->setText(oneDecimal(e.data_targetTemp));
    m_compensation->setText(oneDecimal(e.data_tempCompensation));
    // Filled even when hidden, because a set reads this edit at any access level; left empty, it
    // would store 0.
    m_compensation2->setText(oneDecimal(e.data_tempCompensation2));
    const bool factory = e.g_accessLevel >= 2;
    m_compensation2Label->setVisible(factory);
    m_compensation2->setVisible(factory);
}

void TemperatureCtrl::runModal()
{
    TemperatureCtrl dialog;
    dialog.exec();
}

void TemperatureCtrl::buildForm()
{
    setObjectName(QStringLiteral("TemperatureCtrl"));
    setWindowTitle(QStringLiteral("Form"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setFixedSize(400, 300);
    setStyleSheet(QStringLiteral("#TemperatureCtrl{border: 1px solid rgb(0,0,0)}"));

    auto label = [this](const char *name, const QString &text, QRect place) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(place);
        return l;
    };
    auto edit = [this](const char *name, int y) {
        auto *e = new KtLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setGeometry(220, y, 101, 25);
        return e;
    };
    auto button = [this](const char *name, const QString &text, int x) {
        auto *b = new KtPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setGeometry(x, 230, 101, 51);
    };

    QLabel *note =
        label("label_4", tr("注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！"),
              {10, 5, 381, 61});
    QFont noteFont = note->font();
    noteFont.setPointSize(kNoteFontPt);
    note->setFont(noteFont);
    note->setWordWrap(true);
    // Captions end short of their values and fields.
    QLabel *currentCaption = label("label_2", tr("当前目标温度(°C)"), {60, 80, 212, 20});
    m_current = label("label_tem", QString(), {280, 80, 61, 20});
    QLabel *targetCaption = label("label", tr("目标温度"), {60, 120, 150, 25});
    m_target = edit("lineEdit_tem", 120);
    QLabel *compensationCaption = label("label_3", tr("温度补偿"), {60, 160, 150, 25});
    m_compensation = edit("lineEdit_tem2", 160);
    m_compensation2Label = label("label_5", QStringLiteral("Compens_2"), {60, 200, 150, 25});
    m_compensation2 = edit("lineEdit_tem2_2", 200);
    button("pushButton_temSet", tr("设置"), 60);
    button("pushButton_cancel", tr("返回"), 230);

    // The places above are fixed, which Qt does not turn about: a right-to-left language reads the form from its
    // right edge, each caption right of its value or field. The captions and the current target keep to the edge
    // their column is read from, whatever their script: "Compens_2" stands right-aligned among Arabic captions.
    for (QLabel *text : {currentCaption, m_current, targetCaption, compensationCaption, m_compensation2Label})
        alignToReadingEdge(text);
    // Runs after the last child is placed, as it takes the children that exist now. Only direct
    // children are wanted: widgets inside them have places relative to their own parent. Mirrored
    // in the 400-pixel width, an edit at x 220, 101 wide, stands at 400 - 220 - 101 = 79.
    mirrorPlaces(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly), width(), layoutDirection());

    // The object names are the only link between the buttons and their slots, so they must match
    // on_<name>_clicked.
    QMetaObject::connectSlotsByName(this);
}

void TemperatureCtrl::on_pushButton_temSet_clicked()
{
    // Empty or unreadable text gives 0. For the target that fails the range check below; for a
    // compensation it counts as no compensation.
    const float target = m_target->text().toFloat();
    const float compensation = m_compensation->text().toFloat();
    const float compensation2 = m_compensation2->text().toFloat();
    // Both limits are allowed: 25.0 and 55.0 pass, 55.1 does not. Returning here leaves engine,
    // board and settings as they were, and the dialog open for another try.
    if (target < kMinTarget || target > kMaxTarget) {
        showMessageBox(tr("目标温度超出范围"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        return;
    }
    CDataEngine &e = g_DataEngine;
    e.data_targetTemp = target;
    e.data_tempCompensation = compensation;
    e.data_tempCompensation2 = compensation2;
    // The second argument, 0, marks a temperature set; the PID dialog posts the same message with
    // 1 to receive and 2 to send.
    postBoardMessage(CanObject::kMsgTempCtrl, 0, 0);
    m_current->setText(oneDecimal(target));
    // The settings keep one decimal while the engine holds the value as typed: 37.26 is saved as
    // "37.3".
    writeSettingString(QLatin1String(settingskeys::kInitTargetTemp), oneDecimal(target));
    writeSettingString(QLatin1String(settingskeys::kInitTempCompensation), oneDecimal(compensation));
    writeSettingString(QLatin1String(settingskeys::kInitTempCompensation2), oneDecimal(compensation2));
    // One sync after the last write covers all three settings, and it precedes the message that
    // reports completion.
    platform::syncDisks();
    showMessageBox(tr("设置完成"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
}

void TemperatureCtrl::on_pushButton_cancel_clicked()
{
    close();
}
