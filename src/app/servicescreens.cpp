/*
 * Joins pages to the dialogs they open by storing a callable in each page class, so the pages are
 * handed their dialogs from here.
 */
#include "servicescreens.h"

#include "basesettings/sampleinfowidget.h"
#include "basesettings/toolswidget.h"
#include "boardlink/canobject.h"
#include "curvescreens/boardchange_opt.h"
#include "curvescreens/constentcali.h"
#include "curvescreens/constentcaliusrdlg.h"
#include "curvescreens/functionexwidget.h"
#include "curvescreens/itemmanagerdialog.h"
#include "engineering/debugerwidget.h"

void installServiceScreens()
{
    SampleInfoWidget::setItemChooser(&ItemManagerDialog::choose);
    // The lambda captures nothing and reads g_pCanObject when the hook runs, so the link may be
    // created after this installation.
    ToolsWidget::setHook(ToolsWidget::Hook::BoardChange, [] { BoardChange_opt::runModal(g_pCanObject); });
    DebugerWidget::setHook(DebugerWidget::Hook::FunctionSwitches, &FunctionExWidget::runModal);
    DebugerWidget::setHook(DebugerWidget::Hook::ConstentCali, &ConstentCali::runModal);
    DebugerWidget::setHook(DebugerWidget::Hook::SignalGain, &ConstentCaliUsrDlg::runModal);
}
