#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>

class KtPushButton;
class QFrame;
class QLabel;
class QScrollArea;

// The functions page of the base settings (page 8 of the container): a touch-scrolled list of on/off
// switches, each bound to one data-engine flag and its settings key. A click inverts the flag, shows the
// new image, writes the key and flushes the file systems; the temperature switch also tells the board and
// the main window. Only the temperature and inner-QR rows are offered; the others are built hidden.
// Owns its form. User-interface thread only.
class FunctionWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr char kOnImage[] = "border-image: url(:/res/开.bmp);";
    static constexpr char kOffImage[] = "border-image: url(:/res/关.bmp);";
    static constexpr char kTempOnImage[] = "border-image: url(:/res/on.png);";
    static constexpr char kTempOffImage[] = "border-image: url(:/res/off.png);";

    explicit FunctionWidget(QWidget *parent = nullptr);

    // Dialogs of the engineering screens this page opens. The target-temperature dialog runs modally when
    // the temperature switch is turned on; the Wi-Fi switch toggles data_wifi, tells the Wi-Fi worker and
    // writes "INIT/WIFI". Unset: the temperature switch asks for no target, the WLAN switch changes nothing.
    static void setTargetTemperatureDialog(std::function<void()> runModal);
    static void setWlanSwitch(std::function<void()> toggle);

    QScrollArea *scrollArea() const { return m_scrollArea; }

    // Sets the flags of the page's on/off switches as at start-up from their settings keys: a missing key
    // gives the switch's default; the bar-code, expiry-hint and capture switches start off whatever is stored.
    static void loadSwitches();

signals:
    // The top bar shows the temperature exactly when `show` (the main window's showTemperature).
    void showTemperature(bool show);

public slots:
    void Refresh();
    void onShowWidget();
    void on_AutoPrint_PushButton_clicked();
    void on_pushButton_innerCode_clicked();
    void on_Automatically_PushButton_clicked();
    void on_MicroSwitch_PushButton_clicked();
    void on_pushButton_temCtrl_clicked();
    void on_pushButton_emergency_clicked();
    void on_pushButton_wifiSwitch_clicked();
    void on_pushButton_sampleInfo_clicked();
    void on_pushButton_expired_clicked();
    void on_pushButton_capture_clicked();
    void on_AutoPrint_PushButton_2_clicked();

private:
    void buildForm();
    KtPushButton *switchButton(const char *name) const;
    void showSwitch(const char *name, bool on);
    // Inverts the flag of switch `buttonName`, shows the image of the new state, writes its keys and syncs.
    void toggle(const char *buttonName);

    QScrollArea *m_scrollArea = nullptr;
};
