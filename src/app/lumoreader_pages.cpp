// The customer edition's page stack. Each page id has its place in the stack now; the screens themselves
// join one by one, each replacing the empty page that holds its place (named after the screen's class,
// with its page id in the property "pageId").

#include "lumoreader.h"

#include "lumoreaderform.h"

#include "core/globals.h"

#include <QStackedWidget>
#include <QVariant>

void LUMOReader::initPemzoWidgets()
{
    for (int page = kPageSingleTest; page <= kPageSettings; ++page)
        m_basePageIndex[basePageSlot(page)] = page - kPageSingleTest;
    m_nPrePage = 0;
    m_nCurPage = kPageSingleTest;

    for (const PemzoScreenSlot &slot : kPemzoScreens) {
        auto *page = new QWidget(this);
        page->setObjectName(QString::fromLatin1(slot.screenClass));
        page->setProperty("pageId", slot.pageId);
        m_pemzoScreens[slot.stackIndex] = page;
        ui->stackedWidget_2->insertWidget(slot.stackIndex, page);
        m_pemzoPageIndex[slot.pageId] = slot.stackIndex;
    }
    m_pemzoPageIndex[PEMZO_INTERFACE_READ_ONLY_OPTION] = m_pemzoPageIndex[PEMZO_INTERFACE_SETUP_OPTIONS];

    m_nPrePage = 0;
    m_nCurPage = g_DataEngine.data_setupWizard ? PEMZO_INTERFACE_SELECT_LANGUAGE : PEMZO_INTERFACE_HOME;
    showWidget_pemzo(0, 0);
}

int LUMOReader::pemzoPageIndex(int pageId) const
{
    return pageId >= kPemzoFirstPage && pageId <= kPemzoLastPage ? m_pemzoPageIndex[pageId] : -1;
}

void LUMOReader::onChangeWidgetIndex_pemzo(int index, int type1, int type2)
{
    m_nPrePage = m_nCurPage;
    m_nCurPage = index;
    showWidget_pemzo(type1, type2);
}

void LUMOReader::showWidget_pemzo(int type1, int type2)
{
    Q_UNUSED(type1)
    Q_UNUSED(type2)
    const int index = pemzoPageIndex(m_nCurPage);
    if (index >= 0)
        ui->stackedWidget_2->setCurrentIndex(index);
}
