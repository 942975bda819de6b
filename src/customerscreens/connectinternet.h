#pragma once

#include "customerscreens/pemzopage.h"

class KtPushButton;
class QFormLayout;
class QLabel;

// The choice of the internet connection (page 5): Wi-Fi, the Ethernet cable or, only while the setup wizard
// runs, skipping the network. Continue stays disabled until a choice is made; the choice stays checked
// when the page is shown again. Wi-Fi leads to the network list, the cable to the network check, which the
// cloud client runs; skipping asks first and then goes to the item selection.
//
// User-interface thread only.
class connectInternet : public PemzoPage
{
    Q_OBJECT

public:
    // Values of m_nChoice.
    enum Choice
    {
        kNoChoice = -1,
        kChoiceWifi = 0,
        kChoiceCable = 1,
        kChoiceSkip = 2,
    };

    explicit connectInternet(QWidget *parent = nullptr);

    // Offers "Skip this for now" only while the setup wizard runs.
    void onEntry(int type1, int type2) override;

    int choice() const { return m_nChoice; }

    QLabel *label = nullptr;
    QWidget *widget = nullptr;
    QFormLayout *formLayout = nullptr;
    KtPushButton *pushButton1 = nullptr; // Wi-Fi
    KtPushButton *pushButton2 = nullptr; // cable
    KtPushButton *pushButton3 = nullptr; // skip
    QLabel *label_2 = nullptr;
    KtPushButton *pushButton_back = nullptr;
    KtPushButton *pushButton_continue = nullptr;

public slots:
    void on_pushButton_continue_clicked();
    void on_pushButton_back_clicked();
    void onBtnClicked();

private:
    // Asks the cloud client (g_http_pemzo) whether the cloud's host can be reached; its answer, the hub's
    // netStateMsg, reaches page 6.
    static void requestNetworkCheck();

    KtPushButton *m_choiceBtns[3] = {};
    int m_nChoice = kNoChoice;
};
