#pragma once

#include "customerscreens/verificationdialog.h"

// "Verification test results": what a verification must meet (ratio 1.0 +/- 0.1 per test line, temperature
// within 2.0 degrees), opened by the help buttons of the thermometer and temperature-check pages; OK closes
// it. User-interface thread only.
class qc_resultGuidanceDlg : public VerificationDialog
{
    Q_OBJECT

public:
    qc_resultGuidanceDlg();

    // The help buttons' one call: the dialog built on the stack, run and gone.
    static void showGuidance();

public slots:
    void on_pushButton_ok_clicked();
};
