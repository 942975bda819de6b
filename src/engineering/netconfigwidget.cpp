/*
 * Builds a vertical menu from a table of names and captions and opens one dialog per button. The
 * object name ties the parts together: it links a table row to its click slot and to the
 * constructor's hide calls. Captions and visibility are settled once, during construction, so a
 * menu that lives on keeps the language it was built with.
 */
#include "engineering/netconfigwidget.h"

#include "core/globals.h"
#include "engineering/autoupdatedialog.h"
#include "engineering/netconnectwidget.h"
#include "engineering/netset.h"
#include "engineering/portsettings.h"
#include "widgets/ktpushbutton.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QVBoxLayout>

namespace {

constexpr int kFormWidth = 440;
constexpr int kFormHeight = 371;
constexpr int kButtonMinHeight = 40;
constexpr int kChineseLanguage = 0;

// Row order is the order on screen. A changed name must also be changed in the slot's name and,
// where it occurs, in the constructor.
struct MenuButton
{
    const char *name;
    const char *text;
};

// Only the captions a translated screen shows are marked for translation: the others' buttons are hidden, and
// the function settings only show in Chinese.
constexpr MenuButton kButtons[] = {
    {"pushButton_netSet", QT_TRANSLATE_NOOP("NetConfigWidget", "网络设置")},
    {"pushButton_comSet", "端口设置"},
    {"pushButton_wifi", QT_TRANSLATE_NOOP("NetConfigWidget", "无线网络")},
    {"pushButton_netConnect", "电脑连接"},
    {"pushButton_params", "参数设置"},
    {"pushButton_autoUpdate", "功能设置"},
    {"pushButton_back", QT_TRANSLATE_NOOP("NetConfigWidget", "返回")},
};

} // namespace

NetConfigWidget::NetConfigWidget(QWidget *parent) : QDialog(parent)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    buildForm();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("#NetConfigWidget{border: 1px solid rgb(0,0,0)}"));
    centreOnDesktop(this);
    for (KtPushButton *button : findChildren<KtPushButton *>())
        setBlueButtonStyle(button);
    // The lookups run after buildForm and use the result without a check, so each name must match
    // a table row. Hidden buttons take no room in the layout: four remain in Chinese, three
    // otherwise.
    for (const char *name : {"pushButton_comSet", "pushButton_netConnect", "pushButton_params"})
        findChild<QWidget *>(QLatin1String(name))->hide();
    if (g_Language != kChineseLanguage)
        findChild<QWidget *>(QStringLiteral("pushButton_autoUpdate"))->hide();
}

NetConfigWidget *NetConfigWidget::instance()
{
    static NetConfigWidget *const menu = new NetConfigWidget;
    return menu;
}

void NetConfigWidget::buildForm()
{
    setObjectName(QStringLiteral("NetConfigWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(kFormWidth, kFormHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const MenuButton &spec : kButtons) {
        auto *button = new KtPushButton(this);
        button->setObjectName(QLatin1String(spec.name));
        // Looks up the marked captions in the installed translation; a text without an entry comes
        // back unchanged.
        button->setText(tr(spec.text));
        button->setMinimumHeight(kButtonMinHeight);
        // The expanding height lets the visible buttons share the form's 371 pixels, with 40 as
        // the least for each.
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        QFont font = button->font();
        font.setPointSize(12);
        button->setFont(font);
        layout->addWidget(button);
    }
    // Needs the names set in the loop above, or no slot would be connected.
    QMetaObject::connectSlotsByName(this);
}

void NetConfigWidget::on_pushButton_netSet_clicked()
{
    netset::runModal();
}

void NetConfigWidget::on_pushButton_netConnect_clicked()
{
    NetConnectWidget::runModal();
}

void NetConfigWidget::on_pushButton_comSet_clicked()
{
    PortSettings::runModal();
}

void NetConfigWidget::on_pushButton_back_clicked()
{
    reject();
}

void NetConfigWidget::on_pushButton_wifi_clicked()
{
    // Runs the member dialog, so the same object is shown at every opening.
    m_wifiManager.exec();
}

void NetConfigWidget::on_pushButton_autoUpdate_clicked()
{
    AutoUpdateDialog::runModal();
}

void NetConfigWidget::on_pushButton_params_clicked() {}
