#include "toolspagescreens.h"

#include "basesettings/toolswidget.h"
#include "curvescreens/ctpossetwgt.h"

void installToolsPageScreens()
{
    ToolsWidget::setOwnedScreensHook([](ToolsWidget *page) { CTPosSetWgt::attachTo(page); });
    ToolsWidget::setHook(ToolsWidget::Hook::CTPosSet, &CTPosSetWgt::openAttached);
}
