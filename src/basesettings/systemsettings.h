#pragma once

#include <QWidget>

#include <functional>

class KtPushButton;

// The system page of the base settings (page 7 of the container): "系统时间" leads to the time page and
// "网络连接" opens the network menu. The language, brightness, port and about buttons are built hidden.
// Owns its form. User-interface thread only.
class SystemSettings : public QWidget
{
    Q_OBJECT

public:
    // Dialogs of the engineering screens this page runs modally (network menu, brightness, port settings).
    // Their owners install them; an unset one logs that it is not available.
    struct Dialogs
    {
        std::function<void()> networkMenu;
        std::function<void()> brightness;
        std::function<void()> portSettings;
    };
    static void setDialogs(Dialogs dialogs);

    explicit SystemSettings(QWidget *parent = nullptr);

signals:
    void changeWidgetIndex(int index);

public slots:
    void on_pushButton_systemtime_clicked();
    void on_pushButton_backlight_clicked();
    void on_pushButton_language_clicked();
    void on_pushButton_netConfig_clicked();
    void on_pushButton_portSetting_clicked();
    void on_pushButton_about_clicked();
};
