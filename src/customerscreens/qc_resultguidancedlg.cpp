/*
 * Builds the help dialog on the verification limits from a headline, a text and one OK button, and
 * runs it modally through showGuidance.
 */
#include "customerscreens/qc_resultguidancedlg.h"

#include <QRect>

qc_resultGuidanceDlg::qc_resultGuidanceDlg()
    : VerificationDialog(QStringLiteral("qc_resultGuidanceDlg"), QSize(564, 415), QStringLiteral(":/res/guidance.png"),
                         QRect(258, 24, 49, 48))
{
    // The two line separators (U+2028) set the second sentence apart.
    placeTexts(QRect(24, 94, 516, 32), tr("Verification test results"), QRect(17, 142, 531, 177),
               tr("For a successful verification test, temperature and verification need to be within the "
                  "required limits. \u2028\u2028The reader needs to be inside the required range "
                  "of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 "
                  "degrees."));
    placeOkButton(QRect(24, 335, 516, 56), tr("OK"));
    // Finds on_pushButton_ok_clicked by the button's object name, so the button must exist by now.
    QMetaObject::connectSlotsByName(this);
}

void qc_resultGuidanceDlg::on_pushButton_ok_clicked()
{
    accept();
}

void qc_resultGuidanceDlg::showGuidance()
{
    qc_resultGuidanceDlg dialog;
    // Blocks until OK accepts the dialog, which keeps the stack object alive while it is shown.
    dialog.exec();
}
