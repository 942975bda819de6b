/*
 * Builds the system page's buttons from a table and turns a click into either a page change or a
 * modal dialog. Page changes leave as changeWidgetIndex with the container's page ids, 9 and 11.
 * Three dialogs come from one process-wide set that setDialogs replaces as a whole; it is read at
 * click time, so it may be installed after the page exists.
 */
#include "basesettings/systemsettings.h"

#include "basesettings/languagewidget.h"
#include "widgets/ktpushbutton.h"
#include "widgets/sharedlooks.h"

#include <QDebug>

namespace {

SystemSettings::Dialogs &dialogs()
{
    static SystemSettings::Dialogs installed;
    return installed;
}

// Calling an empty std::function throws std::bad_function_call, so an uninstalled dialog is only
// logged.
void runDialog(const std::function<void()> &dialog, const char *name)
{
    if (dialog)
        dialog();
    else
        qInfo("the %s dialog is not available", name);
}

struct Button
{
    const char *name;
    const char *text;
    int x;
    int y;
    bool shown;
};

// Each name must match an on_..._clicked slot of the class. The texts of the shown buttons are the
// ones marked for translation.
constexpr Button kButtons[] = {
    {"pushButton_systemtime", QT_TRANSLATE_NOOP("SystemSettings", "系统时间"), 90, 110, true},
    {"pushButton_netConfig", QT_TRANSLATE_NOOP("SystemSettings", "网络连接"), 90, 230, true},
    {"pushButton_backlight", "屏幕亮度", 280, 110, false},
    {"pushButton_language", "系统语言", 470, 110, false},
    {"pushButton_portSetting", "端口功能", 280, 230, false},
    {"pushButton_about", "关于仪器", 470, 230, false},
};

} // namespace

void SystemSettings::setDialogs(Dialogs installed)
{
    dialogs() = std::move(installed);
}

SystemSettings::SystemSettings(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SystemSettings"));
    resize(700, 400);
    setWindowTitle(QStringLiteral("Form"));
    QFont font;
    font.setPointSize(12);
    for (const Button &spec : kButtons) {
        auto *button = new KtPushButton(this);
        button->setObjectName(QLatin1String(spec.name));
        button->setText(tr(spec.text));
        button->setFont(font);
        button->setGeometry(spec.x, spec.y, 131, 60);
        button->setMinimumSize(131, 60);
        setBlueButtonStyle(button);
        button->setVisible(spec.shown);
    }
    // Matches slots to children by object name, so it must follow the loop that names them.
    QMetaObject::connectSlotsByName(this);
}

void SystemSettings::on_pushButton_systemtime_clicked()
{
    emit changeWidgetIndex(9);
}

void SystemSettings::on_pushButton_backlight_clicked()
{
    runDialog(dialogs().brightness, "brightness");
}

void SystemSettings::on_pushButton_language_clicked()
{
    LanguageWidget::runModal();
}

void SystemSettings::on_pushButton_netConfig_clicked()
{
    runDialog(dialogs().networkMenu, "network menu");
}

void SystemSettings::on_pushButton_portSetting_clicked()
{
    runDialog(dialogs().portSettings, "port settings");
}

void SystemSettings::on_pushButton_about_clicked()
{
    emit changeWidgetIndex(11);
}
