#pragma once

#include "customerscreens/pemzopage.h"

#include <functional>

class KtPushButton;
class QLabel;
class QProgressBar;

// The software update from the customer's cloud; its type is how the page was entered (1 from the update
// page, which starts a version check). Holds the loading animation, the status label and the four other
// status widgets the check resets. Its place in the customer stack; the rest of the screen joins here.
//
// User-interface thread only.
class softwareUpdateWgt : public PemzoPage
{
    Q_OBJECT

public:
    // What the version check needs of the cloud client; the client installs it when it is created. Until
    // then no download runs, no request is busy and nothing is posted.
    struct CloudVersionCheck
    {
        std::function<bool()> downloadRunning;      // a package download is running
        std::function<bool()> versionRequestBusy;   // a version request is under way
        std::function<void()> requestNewestVersion; // posts "get the newest version" to the cloud client
    };
    static void setCloudVersionCheck(CloudVersionCheck check);

    explicit softwareUpdateWgt(QWidget *parent = nullptr);

    void onEntry(int type1, int type2) override;

    // The check of entry with type 1: unless a download runs, shows the "looking" state and asks the cloud
    // for its newest version when no request is under way.
    void startUpdateCheck();

    QLabel *label_2 = nullptr; // loading animation
    QLabel *label_3 = nullptr; // status text
    QLabel *label_error = nullptr;
    QLabel *label_versionInfo = nullptr;
    KtPushButton *pushButton_install = nullptr;
    QProgressBar *progressBar = nullptr;
};
