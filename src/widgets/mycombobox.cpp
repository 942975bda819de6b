#include "mycombobox.h"

#include "widgets/accountitem.h"
#include "widgets/ktlineedit.h"

#include <QDebug>
#include <QListWidget>
#include <QPointer>
#include <QResizeEvent>

#include <algorithm>
#include <utility>

namespace {

constexpr int kLineEditMinWidth = 150;
constexpr int kPopupBaseWidth = 45;
constexpr double kCharWidthPerPoint = 0.75;

} // namespace

MyComboBox::MyComboBox(QWidget *parent) : QComboBox(parent), listWidget(new QListWidget(this))
{
    // The list is the model and the view at once; the model must be set first, since a QListWidget
    // refuses any other model.
    setModel(listWidget->model());
    setView(listWidget);
    auto *edit = new KtLineEdit(this);
    edit->setMinimumWidth(kLineEditMinWidth);
    setLineEdit(edit);
    // Typed names are stored by the screen, which then rebuilds the rows; a row the combo box inserted on
    // its own would have no delete button.
    setInsertPolicy(QComboBox::NoInsert);
}

void MyComboBox::addAccountItems(const QStringList &names)
{
    for (const QString &name : names) {
        auto *account = new AccountItem(this);
        connect(account, &AccountItem::ItemClicked, this, &MyComboBox::SlotShowAccount);
        // Queued: the row (and the item sending the signal) is removed only after its click is handled.
        connect(account, &AccountItem::SignalRemoveAccount, this, &MyComboBox::SlotRemoveAccount, Qt::QueuedConnection);
        auto *item = new QListWidgetItem(listWidget);
        listWidget->setItemWidget(item, account);
        item->setText(name);
    }
    renumberItems();
    adjustPopupWidth();
}

AccountItem *MyComboBox::accountItem(int row) const
{
    QListWidgetItem *item = listWidget->item(row);
    return item ? qobject_cast<AccountItem *>(listWidget->itemWidget(item)) : nullptr;
}

void MyComboBox::clearAccount()
{
    for (int row = listWidget->count() - 1; row >= 0; --row) {
        const QPointer<AccountItem> account = accountItem(row);
        QListWidgetItem *item = listWidget->takeItem(row);
        if (!item) {
            qWarning() << "clearAccount item = 0" << row;
            return;
        }
        delete item;
        delete account.data();
    }
}

void MyComboBox::removeAccount(int index)
{
    for (int row = 0; row < listWidget->count(); ++row) {
        const QPointer<AccountItem> account = accountItem(row);
        if (account && account->index == index) {
            delete listWidget->takeItem(row);
            delete account.data();
            break;
        }
    }
    renumberItems();
}

void MyComboBox::renumberItems()
{
    for (int row = 0; row < listWidget->count(); ++row) {
        if (AccountItem *account = accountItem(row))
            account->index = row;
    }
}

void MyComboBox::adjustPopupWidth()
{
    int longest = 0;
    for (int row = 0; row < count(); ++row)
        longest = std::max(longest, int(itemText(row).size()));
    const int width = int(kPopupBaseWidth + font().pointSize() * longest * kCharWidthPerPoint);
    if (view()->width() < width)
        view()->setMinimumWidth(width);
}

void MyComboBox::setAccountSource(AccountSource source)
{
    m_accountSource = std::move(source);
}

bool MyComboBox::refreshAccounts()
{
    if (!m_accountSource)
        return false;
    const std::optional<QStringList> names = m_accountSource();
    if (!names)
        return false;
    clearAccount();
    renumberItems();
    addAccountItems(*names);
    return true;
}

void MyComboBox::showPopup()
{
    QComboBox::showPopup();
    listWidget->scrollToTop();
}

void MyComboBox::hidePopup()
{
    listWidget->scrollToTop();
    QComboBox::hidePopup();
}

void MyComboBox::SlotShowAccount(int index)
{
    hidePopup();
    setCurrentIndex(index);
}

void MyComboBox::SlotRemoveAccount(int index)
{
    hidePopup();
    emit SignalRemoveItem(index, itemText(index));
}

// The base class keeps the line edit fitted to the combo box; the list only ever widens.
void MyComboBox::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    adjustPopupWidth();
}
