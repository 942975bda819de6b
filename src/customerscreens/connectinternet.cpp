#include "connectinternet.h"

#include "core/globals.h"
#include "customerscreens/pemzopageids.h"
#include "widgets/ktpushbutton.h"

#include <QButtonGroup>

connectInternet::connectInternet(QWidget *parent)
    : PemzoPage(PEMZO_INTERFACE_CONNECT_INTERNET, parent), m_group(new QButtonGroup(this))
{
    KtPushButton **options[] = {&pushButton1, &pushButton2, &pushButton3};
    int n = 0;
    for (KtPushButton **option : options) {
        *option = new KtPushButton(this);
        (*option)->setObjectName(QStringLiteral("pushButton%1").arg(++n));
        (*option)->setCheckable(true);
        (*option)->setChecked(false);
        m_group->addButton(*option, n - 1);
        connect(*option, &KtPushButton::clicked, this, &connectInternet::onBtnClicked);
    }
    m_group->setExclusive(true);
    pushButton_continue = new KtPushButton(this);
    pushButton_continue->setObjectName(QStringLiteral("pushButton_continue"));
    pushButton_continue->setEnabled(false);
}

void connectInternet::onBtnClicked()
{
    m_choice = m_group->checkedId();
    pushButton_continue->setEnabled(m_choice >= 0);
}

void connectInternet::onEntry(int, int)
{
    pushButton3->setVisible(g_DataEngine.data_setupWizard != 0);
}
