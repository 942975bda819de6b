#pragma once

#include "customerscreens/verificationdialog.h"

class PemzoPage;

// "Verification recommended": the prompt that a verification test is due. "Start verification now" accepts
// (exec() 1), "Skip" rejects (0). The recommendation itself, the one check of its three callers (the main
// window once after start-up, the result page's Back and Continue), lives here too. User-interface thread
// only.
class verificationTestDlg : public VerificationDialog
{
    Q_OBJECT

public:
    verificationTestDlg();

    KtPushButton *pushButton_cancel = nullptr;

    enum class Answer
    {
        NotDue, // announced already, or the counter is below its setting: nothing shown
        Start,
        Skip,
    };
    // Unless a verification was announced already (INIT/NEEDQC), once the tests counted reach the setting:
    // announces it (the flag and its key set, synced) and runs the prompt.
    static Answer recommendWhenDue();
    // The recommendation for a page: Start opens the thermometer page from home (page 21, type 1), Skip the
    // page's own `skipPage`. False when nothing was due.
    static bool recommendFrom(PemzoPage &page, int skipPage);

public slots:
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();
};
