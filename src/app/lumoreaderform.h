#pragma once

class KtPushButton;
class KtToolButton;
class QHBoxLayout;
class QLabel;
class QStackedWidget;
class QWidget;

// The main window's form: an 800 x 480 window with two page stacks on top of each other, the base
// interface (`stackedWidget`, with a column of five tool-bar buttons on the left) and the customer edition
// (`stackedWidget_2`, covering almost the whole window, with its own small header `widget`: clock,
// temperature, USB and network icons), and the full-window overlay `widget_reboot` shown while an update
// installs. Texts are translated in the context "LUMOReader".
//
// Owns nothing itself: setupUi makes every widget a child of the window (or of another form widget), so
// the window destroys them. User-interface thread only.
class LUMOReaderForm
{
public:
    void setupUi(QWidget *window);
    void retranslateUi(QWidget *window);

    QStackedWidget *stackedWidget = nullptr;
    QLabel *Top_Label = nullptr;
    QLabel *Top_Label_2 = nullptr;
    QLabel *label_gprsSignal = nullptr;
    QLabel *label_tem2 = nullptr;
    KtToolButton *pushButton_history = nullptr;
    KtToolButton *pushButton_singleTest = nullptr;
    KtToolButton *pushButton_itemManager = nullptr;
    KtToolButton *pushButton_batchTest = nullptr;
    KtToolButton *pushButton_settings = nullptr;
    QLabel *label_unConnect = nullptr;
    QStackedWidget *stackedWidget_2 = nullptr;
    QWidget *widget = nullptr; // the customer header (status group)
    QWidget *layoutWidget = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *TopDateTime_Label = nullptr;
    QLabel *label_tem1 = nullptr;
    QLabel *label_usb = nullptr;
    QWidget *widget_2 = nullptr;
    QLabel *label_wifiSignal = nullptr;
    QLabel *label_unConnect_wifi = nullptr;
    QWidget *widget_reboot = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    KtPushButton *pushButton_temp = nullptr;
};
