/*
 * Shows a scrolling list of on/off switches and keeps the button look, the flag in g_DataEngine
 * and the stored setting in step. Most switches are driven by the kSwitches table: loadSwitches()
 * takes settings into flags, Refresh() takes flags to buttons, and toggle() turns a flag and
 * writes it back. The temperature and WLAN switches stand outside that table because they involve
 * other parts through hooks, a board message or a signal. The constructor shows the flags as they
 * are and reads no settings, so loadSwitches() has to have run before for stored values to appear.
 */
#include "basesettings/functionwidget.h"

#include "basesettings/settingsresources.h"
#include "boardlink/canobject.h"
#include "core/dataengine.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "platform/commandrunner.h"
#include "widgets/ktpushbutton.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QScrollerProperties>
#include <QSpacerItem>

namespace {

// A static inside the function exists from the first call on, whatever the order in which other
// statics are set up. The hook is shared by all pages and is empty until set, so it is tested
// before each call.
std::function<void()> &targetTemperatureDialog()
{
    static std::function<void()> hook;
    return hook;
}

std::function<void()> &wlanSwitch()
{
    static std::function<void()> hook;
    return hook;
}

// How a switch's flag is set at start-up: the stored value as a flag (any non-zero is on), the stored value
// as a byte (a mode the switch turns between 0 and 1 that may hold others), or off whatever is stored.
enum class AtStart
{
    Flag,
    Byte,
    Off,
};

// One on/off switch: its button, the data-engine flag it turns, the settings key the flag is written to (and
// a second key written alongside), the value when the key is absent and how the flag is set at start-up.
struct Switch
{
    const char *buttonName;
    // Null in the rows that set sharedMember. Each row sets exactly one of the two, because
    // flagOf() and setFlag() use this pointer whenever sharedMember is null.
    uint8_t CDataEngine::*member;
    const char *key;
    int defaultValue;
    AtStart atStart;
    // Null when the flag has one key only. toggle() writes this key, but loadSwitches() does not
    // read it.
    const char *secondKey;
    std::atomic<uint8_t> CDataEngine::*sharedMember = nullptr; // in place of member, for a flag a worker reads
};

uint8_t flagOf(const Switch &row)
{
    return row.sharedMember ? (g_DataEngine.*row.sharedMember).load() : g_DataEngine.*row.member;
}

void setFlag(const Switch &row, uint8_t value)
{
    if (row.sharedMember)
        g_DataEngine.*row.sharedMember = value;
    else
        g_DataEngine.*row.member = value;
}

using namespace settingskeys;
// Each button name here must also stand in kRows: showSwitch() looks the button up by name and
// uses the result without a null test. The two rows with a sharedMember leave `member` null.
constexpr Switch kSwitches[] = {
    {"AutoPrint_PushButton", nullptr, kInitAutoPrint, 0, AtStart::Flag, nullptr, &CDataEngine::data_autoPrint},
    {"Automatically_PushButton", &CDataEngine::data_IDMakeMode, kInitIdMakeMode, 1, AtStart::Byte, nullptr},
    {"pushButton_innerCode", &CDataEngine::data_innerCode, kInitInnerCode, 0, AtStart::Off, nullptr},
    {"MicroSwitch_PushButton", nullptr, kInitMicroSwitch2, 1, AtStart::Flag, kInitMicroSwitch,
     &CDataEngine::data_microSwitch2},
    {"pushButton_emergency", &CDataEngine::data_emergencyMode, kInitEmergencyMode, 0, AtStart::Flag, nullptr},
    {"pushButton_sampleInfo", &CDataEngine::data_sampleInfoInput, kInitSampleInfoInput, 0, AtStart::Flag, nullptr},
    {"pushButton_expired", &CDataEngine::data_expireHint, kInitExpireHint, 0, AtStart::Off, nullptr},
    {"pushButton_capture", &CDataEngine::data_faceCapture, kInitFaceCapture, 0, AtStart::Off, nullptr},
    {"AutoPrint_PushButton_2", &CDataEngine::data_innerQRCodeMode, kInitInnerQrCodeMode, 0, AtStart::Flag, nullptr},
};

// Returns a reference, so there is no "not found" result: a name missing from the table is a
// programming error, and qFatal() ends the program.
const Switch &switchOf(const char *buttonName)
{
    for (const Switch &row : kSwitches) {
        if (qstrcmp(row.buttonName, buttonName) == 0)
            return row;
    }
    qFatal("no switch %s", buttonName);
}

struct Row
{
    // Shares one numbering with kLines and kSpacerRow, so a number must not be used twice among
    // them. Unused numbers in between are allowed.
    int gridRow;
    const char *labelName;
    const char *text;
    const char *buttonName;
    // A row not shown still gets its label and button, only hidden.
    bool shown;
    bool indented;
};

// In the order of their grid rows. Only the captions of the rows shown are marked for translation.
constexpr Row kRows[] = {
    {0, "label_autoPrint", "启用自动打印", "AutoPrint_PushButton", false, false},
    {2, "label_autoMatically", "样本编号自动生成", "Automatically_PushButton", false, false},
    {4, "label_sampleinfo", "样本信息输入", "pushButton_sampleInfo", false, false},
    {7, "label_innerCode", "启用条码扫描", "pushButton_innerCode", false, false},
    {12, "label_codeAbnormalHint", "        条码异常提示", "pushButton_codeAbnormalHint", false, true},
    {13, "label_sampleTypeChange", "        样本类型切换提示", "pushButton_sampleTypeChange", false, true},
    {15, "label_temCtrl", QT_TRANSLATE_NOOP("FunctionWidget", "启用温度孵育"), "pushButton_temCtrl", true, false},
    {17, "MicroSwitch_Label", "启用微动开关", "MicroSwitch_PushButton", false, false},
    {19, "label_autoPrint_2", QT_TRANSLATE_NOOP("FunctionWidget", "Inner QR code Mode"), "AutoPrint_PushButton_2", true,
     false},
    {21, "label_wifi", "启用WLAN", "pushButton_wifiSwitch", false, false},
    {24, "label_emergency", "急诊模式", "pushButton_emergency", false, false},
    {27, "label_expired", "试剂卡过期提示", "pushButton_expired", false, false},
    {29, "label_capture", "图像采集", "pushButton_capture", false, false},
};

struct Line
{
    int gridRow;
    const char *name;
    bool shown;
};

constexpr Line kLines[] = {
    {1, "line", false},          {3, "line_2", false},        {5, "line_4", false},
    {14, "line_3", false},       {16, "line_temctrl", true},  {18, "line_microswitch", false},
    {20, "line_5", true},        {22, "line_wifi", false},    {25, "line_emergency", false},
    {28, "line_expired", false}, {30, "line_capture", false},
};
// One past the highest row in use, 30, so that the spare height gathers below the switches instead
// of spreading between them.
constexpr int kSpacerRow = 31;

} // namespace

// The form has to come first, because the two calls after it find the buttons by object name.
FunctionWidget::FunctionWidget(QWidget *parent) : QWidget(parent)
{
    ensureSettingsResources();
    buildForm();
    Refresh();
    onShowWidget();
}

void FunctionWidget::setTargetTemperatureDialog(std::function<void()> runModal)
{
    targetTemperatureDialog() = std::move(runModal);
}

void FunctionWidget::setWlanSwitch(std::function<void()> toggle)
{
    wlanSwitch() = std::move(toggle);
}

void FunctionWidget::buildForm()
{
    setObjectName(QStringLiteral("FunctionWidget"));
    resize(700, 504);
    setWindowTitle(QStringLiteral("Form"));
    setStyleSheet(QStringLiteral("QPushButton:focus{outline: none;}"));

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setGeometry(10, 10, 681, 441);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    // Taller than the scroll area's 441 pixels. The area resizes its contents to the viewport but
    // not below this minimum, which leaves 29 pixels to scroll.
    contents->setMinimumHeight(470);
    auto *list = new QWidget(contents);
    list->setObjectName(QStringLiteral("widget"));
    list->setGeometry(0, 10, 671, 451);
    auto *grid = new QGridLayout(list);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(3);
    grid->setContentsMargins(0, 0, 0, 0);

    QFont labelFont;
    labelFont.setPointSize(13);
    // Hidden rows are built as well, since Refresh() and the slots look up their buttons and would
    // meet a null pointer otherwise.
    for (const Row &row : kRows) {
        // The text comes from a variable, which the translation tools cannot collect here; the
        // QT_TRANSLATE_NOOP marks in kRows do that, under this class's name as context.
        auto *label = new QLabel(tr(row.text), list);
        label->setObjectName(QLatin1String(row.labelName));
        if (!row.indented)
            label->setFont(labelFont);
        auto *button = new KtPushButton(list);
        button->setObjectName(QLatin1String(row.buttonName));
        button->setFixedSize(64, 33);
        grid->addWidget(label, row.gridRow, 0);
        grid->addWidget(button, row.gridRow, 1);
        label->setVisible(row.shown);
        button->setVisible(row.shown);
    }
    for (const Line &line : kLines) {
        auto *frame = new QFrame(list);
        frame->setObjectName(QLatin1String(line.name));
        frame->setFrameShape(QFrame::HLine);
        frame->setFrameShadow(QFrame::Sunken);
        grid->addWidget(frame, line.gridRow, 0, 1, 2);
        frame->setVisible(line.shown);
    }
    grid->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), kSpacerRow, 0);
    grid->setRowStretch(kSpacerRow, 1);
    m_scrollArea->setWidget(contents);

    // With the scroll bar always off, dragging is how the user moves the list. The left-button
    // gesture makes a mouse drag work like a finger.
    QScroller::grabGesture(m_scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    QScrollerProperties properties = QScroller::scroller(m_scrollArea->viewport())->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    // scrollerProperties() returned a copy, so the changed policy takes effect only once it is set
    // back. It stops the list at its ends instead of letting it be pulled past them.
    QScroller::scroller(m_scrollArea->viewport())->setScrollerProperties(properties);

    // Connects the on_..._clicked slots by object name, so the names in kRows and the slot names
    // have to change together.
    QMetaObject::connectSlotsByName(this);
}

// Gives null for a name no button carries; the callers here pass only names from the tables and
// use the result directly.
KtPushButton *FunctionWidget::switchButton(const char *name) const
{
    return findChild<KtPushButton *>(QLatin1String(name));
}

void FunctionWidget::showSwitch(const char *name, bool on)
{
    switchButton(name)->setStyleSheet(QString::fromUtf8(on ? kOnImage : kOffImage));
}

// Changes flags only; the buttons follow at the next Refresh(). A stored 5 becomes 1 as Flag,
// stays 5 as Byte and becomes 0 as Off. A stored 256 is 1 as Flag but 0 as Byte, because the cast
// keeps the low eight bits.
void FunctionWidget::loadSwitches()
{
    for (const Switch &row : kSwitches) {
        const int stored = readSettingInt(QLatin1String(row.key), row.defaultValue);
        switch (row.atStart) {
        case AtStart::Flag:
            setFlag(row, stored != 0 ? 1 : 0);
            break;
        case AtStart::Byte:
            setFlag(row, static_cast<uint8_t>(stored));
            break;
        case AtStart::Off:
            setFlag(row, 0);
            break;
        }
    }
}

void FunctionWidget::Refresh()
{
    const CDataEngine &engine = g_DataEngine;
    for (const Switch &row : kSwitches) {
        const uint8_t flag = flagOf(row);
        // A mode the switch does not know keeps the button's look.
        if (row.atStart != AtStart::Byte || flag <= 1)
            showSwitch(row.buttonName, flag != 0);
    }
    // This switch has its own pair of pictures, so it cannot go through showSwitch().
    switchButton("pushButton_temCtrl")
        ->setStyleSheet(QString::fromUtf8(engine.data_tempCtrl != 0 ? kTempOnImage : kTempOffImage));
    showSwitch("pushButton_wifiSwitch", engine.data_wifi != 0);
}

// Scrolls back to the top and rereads three flags. The other buttons keep the look that the last
// Refresh() or toggle() gave them.
void FunctionWidget::onShowWidget()
{
    m_scrollArea->verticalScrollBar()->setValue(0);
    const CDataEngine &engine = g_DataEngine;
    showSwitch("pushButton_wifiSwitch", engine.data_wifi != 0);
    switchButton("pushButton_temCtrl")
        ->setStyleSheet(QString::fromUtf8(engine.data_tempCtrl != 0 ? kTempOnImage : kTempOffImage));
    showSwitch("AutoPrint_PushButton_2", engine.data_innerQRCodeMode != 0);
}

void FunctionWidget::toggle(const char *buttonName)
{
    const Switch &row = switchOf(buttonName);
    // Any non-zero value counts as on: a mode of 5 turns to 0 at the first press and to 1 at the
    // next, so the 5 does not come back by pressing.
    const uint8_t flag = flagOf(row) != 0 ? 0 : 1;
    setFlag(row, flag);
    showSwitch(row.buttonName, flag != 0);
    writeSettingInt(QLatin1String(row.key), flag);
    if (row.secondKey)
        writeSettingInt(QLatin1String(row.secondKey), flag);
    // Called on this thread, so the click is finished only when the sync returns.
    platform::syncDisks();
}

void FunctionWidget::on_AutoPrint_PushButton_clicked()
{
    toggle("AutoPrint_PushButton");
}

void FunctionWidget::on_pushButton_innerCode_clicked()
{
    toggle("pushButton_innerCode");
}

void FunctionWidget::on_Automatically_PushButton_clicked()
{
    toggle("Automatically_PushButton");
}

void FunctionWidget::on_MicroSwitch_PushButton_clicked()
{
    toggle("MicroSwitch_PushButton");
}

void FunctionWidget::on_pushButton_emergency_clicked()
{
    toggle("pushButton_emergency");
}

void FunctionWidget::on_pushButton_sampleInfo_clicked()
{
    toggle("pushButton_sampleInfo");
}

void FunctionWidget::on_pushButton_expired_clicked()
{
    toggle("pushButton_expired");
}

void FunctionWidget::on_pushButton_capture_clicked()
{
    toggle("pushButton_capture");
}

void FunctionWidget::on_AutoPrint_PushButton_2_clicked()
{
    toggle("AutoPrint_PushButton_2");
}

// Does by hand what toggle() does for the table's switches, since the target dialog has to run
// between turning the flag and storing it, and the board and the listeners of showTemperature()
// are told afterwards.
void FunctionWidget::on_pushButton_temCtrl_clicked()
{
    // A reference to the shared atomic, not a copy: each use below reads it anew, so what is
    // stored and signalled after the dialog is the value at that moment.
    std::atomic<uint8_t> &flag = g_DataEngine.data_tempCtrl;
    flag = flag != 0 ? 0 : 1;
    KtPushButton *button = switchButton("pushButton_temCtrl");
    button->setStyleSheet(QString::fromUtf8(flag != 0 ? kTempOnImage : kTempOffImage));
    // The target is chosen before the board hears of the switch, so it heats to the new target at once.
    if (flag != 0 && targetTemperatureDialog())
        targetTemperatureDialog()();
    writeSettingInt(QLatin1String(settingskeys::kInitTempCtrl), flag);
    platform::syncDisks();
    // Without a board link the switch is still stored and signalled. The two arguments are 0 and
    // do not carry the new state.
    if (g_pCanObject)
        emit g_pCanObject->PostMessage(CanObject::kMsgTempCtrl, 0, 0);
    emit showTemperature(flag != 0);
}

void FunctionWidget::on_pushButton_wifiSwitch_clicked()
{
    if (wlanSwitch())
        wlanSwitch()();
    // The look follows data_wifi after the hook has returned, not the click: with no hook set, or
    // one that leaves the flag alone, the button stays as the flag says.
    showSwitch("pushButton_wifiSwitch", g_DataEngine.data_wifi != 0);
}
