/*
 * Hands ToolsWidget one callback that attaches both screens to the page it is given, and one per
 * button that opens what was attached.
 */
#include "toolspagescreens.h"

#include "basesettings/toolswidget.h"
#include "curvescreens/ctpossetwgt.h"
#include "qcscreens/cqcdlg.h"

void installToolsPageScreens()
{
    ToolsWidget::setOwnedScreensHook([](ToolsWidget *page) {
        CTPosSetWgt::attachTo(page);
        CQCDlg::attachTo(page);
    });
    ToolsWidget::setHook(ToolsWidget::Hook::CTPosSet, &CTPosSetWgt::openAttached);
    ToolsWidget::setHook(ToolsWidget::Hook::QualityControl, &CQCDlg::runAttached);
}
