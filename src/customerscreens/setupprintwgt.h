#pragma once

#include "customerscreens/pemzopage.h"

class KtPushButton;
class QFormLayout;
class QLabel;

// One yes/no question that serves the customer edition's on/off settings; its type is the option page
// shown (0 printing, 2 commenting, 3 QR code scanning, 4 LIS export, 5 sample ID, 6 operator ID, 7
// incubator, 8 micro switch, 9 the read-only function, which page 35 shows). Each visit presets the choice
// from the setting's in-memory value; only Save (or Continue) writes it. During the setup wizard the page
// asks the wizard's last two questions, printing then commenting, and ends the wizard.
//
// Owns its form. User-interface thread only; the LIS export hands the shared UART over through the links'
// own calls (hostlink/shareduart.h), which guard the port against the links' threads.
class setupPrintWgt : public PemzoPage
{
    Q_OBJECT

public:
    static constexpr int kPrinting = 0;
    static constexpr int kCommenting = 2;
    static constexpr int kQrScanning = 3;
    static constexpr int kLisExport = 4;
    static constexpr int kIncubator = 7;
    static constexpr int kMicroSwitch = 8;
    static constexpr int kReadOnlyFunction = 9;

    explicit setupPrintWgt(QWidget *parent = nullptr);

    void onEntry(int type1, int type2) override;
    // Shows the option page `type()`.
    void updateWgt() override;

    bool choice() const { return m_choice; }

    KtPushButton *pushButton_back = nullptr;
    QLabel *label = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_4 = nullptr;
    QWidget *widget = nullptr;
    QFormLayout *formLayout = nullptr;
    KtPushButton *pushButton1 = nullptr;
    KtPushButton *pushButton2 = nullptr;
    QLabel *label_2 = nullptr;
    KtPushButton *pushButton_continue = nullptr;

public slots:
    void on_pushButton_back_clicked();
    void on_pushButton_continue_clicked();
    void on_pushButton1_clicked();
    void on_pushButton2_clicked();

private:
    void showChoice(bool on);
    // The option's in-memory value and key(s) take the choice; the LIS export also moves the shared port.
    void storeChoice();
    void continueWizard();

    bool m_choice = false;
    bool m_lisUploadOnEntry = false;
};
