/*
 * Shows a small modal form of option switches and applies each click at once. The constructor
 * builds the form, hides part of it and then draws each switch from the value held in
 * g_DataEngine. A switch's click slot flips that value, redraws the image through showSwitch() and
 * passes the new value to storeOption(). Object names tie this together: kRows supplies them,
 * findChild() looks them up and connectSlotsByName() matches them to the slots.
 */
#include "engineering/autoupdatedialog.h"

#include "core/dataengine.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "platform/commandrunner.h"
#include "widgets/ktpushbutton.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"
#include "widgets/widgetresources.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kFormWidth = 380;
constexpr int kFormHeight = 230;

// One label and switch pair; both names become object names, so they must be unique within the
// form.
struct OptionRow
{
    const char *labelName;
    const char *text;
    const char *buttonName;
};

// Top to bottom order on the form. A renamed button needs its slot, the hide list and the
// showSwitch() calls renamed with it.
constexpr OptionRow kRows[] = {
    {"label", "自动更新", "pushButton_autoUpdate"},
    {"label_2", QT_TRANSLATE_NOOP("AutoUpdateDialog", "标曲更新"), "pushButton_itemDownload"},
    {"label_3", "启用 4G", "pushButton_4GMode"},
};

// Writes one option and makes it survive a power cut.
void storeOption(const char *key, int value)
{
    writeSettingInt(QLatin1String(key), value);
    platform::syncDisks();
}

} // namespace

AutoUpdateDialog::AutoUpdateDialog(QWidget *parent) : QDialog(parent)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    ensureWidgetResources();
    buildForm();
    centreOnDesktop(this);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(245, 245, 245));
    setPalette(background);
    setAutoFillBackground(true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // A widget holds one style sheet, so this replaces the one buildForm() set: its white
    // background and focus rule end here, and the palette colour above supplies the background.
    setStyleSheet(QStringLiteral("#AutoUpdateDialog{border: 1px solid rgb(0,0,0);}"));
    setBlueButtonStyle(findChild<KtPushButton *>(QStringLiteral("pushButton_close")));
    // Hides the first and third rows, which leaves the calibration-curve row. The hidden widgets
    // still exist, so the showSwitch() calls below find them.
    for (const char *name : {"label", "label_3", "pushButton_4GMode", "pushButton_autoUpdate"})
        findChild<QWidget *>(QLatin1String(name))->hide();
    const CDataEngine &engine = g_DataEngine;
    showSwitch("pushButton_autoUpdate", engine.data_autoUpdate != 0);
    showSwitch("pushButton_itemDownload", engine.data_itemDownload != 0);
    showSwitch("pushButton_4GMode", engine.data_4GMode != 0);
}

int AutoUpdateDialog::runModal()
{
    AutoUpdateDialog dialog;
    // The close button ends the loop through reject(), which makes the result QDialog::Rejected,
    // 0.
    return dialog.exec();
}

void AutoUpdateDialog::buildForm()
{
    setObjectName(QStringLiteral("AutoUpdateDialog"));
    setWindowTitle(QStringLiteral("Form"));
    setFixedSize(kFormWidth, kFormHeight);
    setStyleSheet(
        QStringLiteral("QWidget:focus{outline:none;}\n#AutoUpdateDialog{background-color: rgb(255, 255, 255);}"));

    auto *close = new KtPushButton(this);
    close->setObjectName(QStringLiteral("pushButton_close"));
    close->setText(tr("关闭"));
    close->setFont(QFont(font().family(), 12));
    // The left edge is 380 - 10 - 80 = 290, which leaves a 10 pixel margin on the right.
    close->setGeometry(kFormWidth - 10 - 80, 8, 80, 36);

    auto *title = new QLabel(tr("网络"), this);
    title->setObjectName(QStringLiteral("label_4"));
    title->setFont(QFont(font().family(), 14));
    title->setAlignment(Qt::AlignCenter);
    // Runs from 100 to 280, centred on the form and ending 10 pixels before the close button.
    title->setGeometry(100, 8, kFormWidth - 200, 36);

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(0, 50, kFormWidth, 3);

    auto *rows = new QWidget(this);
    rows->setObjectName(QStringLiteral("verticalLayoutWidget"));
    rows->setGeometry(30, 70, kFormWidth - 60, 130);
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    for (const OptionRow &spec : kRows) {
        auto *row = new QHBoxLayout;
        auto *label = new QLabel(tr(spec.text), rows);
        label->setObjectName(QLatin1String(spec.labelName));
        label->setFont(QFont(font().family(), 12));
        auto *button = new KtPushButton(rows);
        button->setObjectName(QLatin1String(spec.buttonName));
        button->setFixedSize(50, 25);
        row->addWidget(label);
        row->addWidget(button);
        column->addLayout(row);
    }
    // Must come after the children exist: it connects each on_<object name>_clicked slot to the
    // child of that name.
    QMetaObject::connectSlotsByName(this);
}

// The name must belong to a button of the form, since the lookup result is used without a null
// check.
void AutoUpdateDialog::showSwitch(const char *name, bool on)
{
    findChild<KtPushButton *>(QLatin1String(name))->setStyleSheet(QString::fromUtf8(on ? kOnStyle : kOffStyle));
}

void AutoUpdateDialog::on_pushButton_autoUpdate_clicked()
{
    uint8_t &value = g_DataEngine.data_autoUpdate;
    // Any non-zero value counts as on and becomes 0, so a click leaves just 0 or 1.
    value = value != 0 ? 0 : 1;
    showSwitch("pushButton_autoUpdate", value != 0);
    storeOption(settingskeys::kInitAutoUpdate, value);
}

void AutoUpdateDialog::on_pushButton_close_clicked()
{
    reject();
}

void AutoUpdateDialog::on_pushButton_itemDownload_clicked()
{
    const uint8_t value = g_DataEngine.data_itemDownload != 0 ? 0 : 1;
    g_DataEngine.data_itemDownload = value;
    showSwitch("pushButton_itemDownload", value != 0);
    storeOption(settingskeys::kInitItemDownload, value);
}

// Any type other than 0 switches to 0. The cellular worker that would reopen its server link after the
// change is never created in this system, so nothing is posted.
void AutoUpdateDialog::on_pushButton_4GMode_clicked()
{
    const int32_t value = g_DataEngine.data_4GMode == 0 ? 1 : 0;
    g_DataEngine.data_4GMode = value;
    showSwitch("pushButton_4GMode", value != 0);
    storeOption(settingskeys::kInit4GMode, value);
}
