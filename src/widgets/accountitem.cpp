#include "accountitem.h"

#include "widgets/widgetresources.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>

AccountItem::AccountItem(QWidget *parent)
    : QWidget(parent), deleteButton(new QPushButton(this)), rowLayout(new QHBoxLayout(this))
{
    ensureWidgetResources();
    deleteButton->setObjectName(QStringLiteral("deleteButton"));
    deleteButton->setFixedSize(40, 30);
    deleteButton->setIcon(QIcon(QStringLiteral(":/res/delete.png")));
    deleteButton->setStyleSheet(QStringLiteral("background:transparent;"));
    rowLayout->addStretch();
    rowLayout->addWidget(deleteButton);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(5);
    connect(deleteButton, &QPushButton::clicked, this, &AccountItem::RemoveAccount);
}

void AccountItem::RemoveAccount()
{
    emit SignalRemoveAccount(index);
}

// The press is taken here so the list below does not select the row on its own; the release picks it.
void AccountItem::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void AccountItem::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    emit ItemClicked(index);
}
