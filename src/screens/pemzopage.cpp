/*
 * Holds what the customer pages share: the page id, the note of the last refresh and builders for
 * common form widgets. A refresh ends in noteRefresh, which takes a snapshot of the page's type
 * and stack position, so the type must be set before the refresh runs.
 */
#include "screens/pemzopage.h"

#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "widgets/ktpushbutton.h"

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

namespace {
constexpr int kQuantitativeItem = 2; // the record's item kind of a quantitative item
}

bool PemzoPage::selectedItemIsQuantitative()
{
    // Reads the shared record at the moment of the call; a kind other than 2 counts as not
    // quantitative.
    return g_EntireParams.isQuantitative() == kQuantitativeItem;
}

void PemzoPage::updateWgt()
{
    noteRefresh("updateWgt");
}

void PemzoPage::noteRefresh(const char *operation)
{
    ++m_refreshCount;
    // The name is copied, so the caller's pointer need not outlive the call.
    m_lastRefresh = QString::fromLatin1(operation);
    m_lastRefreshType = m_nType;
    // Taken now, not on query: a refresh made before the page is raised stays recorded as false.
    m_lastRefreshRaised = isCurrentPage();
    qCDebug(lcPages) << metaObject()->className() << operation << m_nType;
}

QFont PemzoPage::pageFont(int points)
{
    QFont font(QStringLiteral("NanumBarunGothic"));
    font.setPointSize(points);
    return font;
}

KtPushButton *PemzoPage::addBackButton()
{
    auto *button = named<KtPushButton>(this, QStringLiteral("pushButton_back"));
    button->setGeometry(0, 0, 56, 56);
    button->setStyleSheet(
        QStringLiteral("QPushButton{background-color:transparent;border:none;image:url(:/res/back.png);}"));
    return button;
}

KtPushButton *PemzoPage::addFooterButton(const QString &text)
{
    auto *button = named<KtPushButton>(this, QStringLiteral("pushButton_continue"));
    button->setGeometry(408, 412, 368, 56);
    button->setFont(pageFont(14));
    button->setText(text);
    button->setStyleSheet(QStringLiteral("QPushButton{color:#FFFFFF;background-color:#0085F2;border:none;}"
                                         "QPushButton:disabled{color:#ACACAC;background-color:#E8E8E8;}"));
    return button;
}

bool PemzoPage::isCurrentPage() const
{
    // The cast gives null without a parent or under another kind of widget, so such a page is not
    // current.
    const auto *stack = qobject_cast<const QStackedWidget *>(parentWidget());
    return stack && stack->currentWidget() == this;
}
