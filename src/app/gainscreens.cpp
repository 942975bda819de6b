/*
 * Connects buttons on separate pages to one modal list, opened in a different mode for each
 * purpose, through hooks that hold callbacks.
 */
#include "gainscreens.h"

#include "basesettings/toolswidget.h"
#include "curvescreens/itemgainwidget.h"
#include "engineering/debugerwidget.h"
#include "exportimport/importthread.h"

void installItemGainScreens()
{
    const auto itemGain = [] { ItemGainWidget::runModal(ItemGainWidget::ModeItemGain); };
    ToolsWidget::setHook(ToolsWidget::Hook::ItemGain, itemGain);
    DebugerWidget::setHook(DebugerWidget::Hook::ItemGain, itemGain);
    DebugerWidget::setHook(DebugerWidget::Hook::BatchGain,
                           [] { ItemGainWidget::runModal(ItemGainWidget::ModeBatchGain); });
    DebugerWidget::setHook(DebugerWidget::Hook::ReferenceRange,
                           [] { ItemGainWidget::runModal(ItemGainWidget::ModeRefRange); });
    // The worker pointer is read at each press, not at installation; without a worker the press
    // does nothing.
    ItemGainWidget::setFindDiskHook([] {
        if (g_pImportThread)
            g_pImportThread->postThreadMessage(importThread::CMD_FIND_UDISK);
    });
}
