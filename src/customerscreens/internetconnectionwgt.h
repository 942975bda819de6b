#pragma once

#include "customerscreens/pemzopage.h"

#include <QString>

class KtPushButton;
class QLabel;

// The network check's page (page 6): "Verifying your internet connection" with the busy animation while the
// cloud client finds out whether the cloud's host can be reached. Its answer (the server hub's netStateMsg)
// leads on to the sign-in in the setup wizard and to the settings outside it, or shows why it failed and
// goes back to the connection choice. The answer switches pages whichever page is shown by then.
//
// User-interface thread only; the answer arrives queued from the cloud client's thread.
class internetConnectionWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit internetConnectionWgt(QWidget *parent = nullptr);

    KtPushButton *pushButton_back = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr; // busy animation

public slots:
    void on_pushButton_back_clicked();
    void onGetNetState(bool bConnected, QString msg);
};
