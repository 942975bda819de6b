#include "screens/pemzopage.h"

#include <QLoggingCategory>
#include <QStackedWidget>
#include <QVariant>

namespace {
Q_LOGGING_CATEGORY(lcPages, "reader.pages")
}

PemzoPage::PemzoPage(int pageId, QWidget *parent) : QWidget(parent), m_pageId(pageId)
{
    setProperty("pageId", pageId);
}

void PemzoPage::updateWgt()
{
    noteRefresh("updateWgt");
}

void PemzoPage::noteRefresh(const char *operation)
{
    ++m_refreshCount;
    m_lastRefresh = QString::fromLatin1(operation);
    m_lastRefreshType = m_nType;
    m_lastRefreshRaised = isCurrentPage();
    qCDebug(lcPages) << metaObject()->className() << operation << m_nType;
}

bool PemzoPage::isCurrentPage() const
{
    const auto *stack = qobject_cast<const QStackedWidget *>(parentWidget());
    return stack && stack->currentWidget() == this;
}
