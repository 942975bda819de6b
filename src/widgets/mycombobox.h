#pragma once

#include <QComboBox>
#include <QStringList>

#include <functional>
#include <optional>

class AccountItem;
class QListWidget;

// The tester field of the sample form: an editable combo box (its line edit a KtLineEdit) whose drop-down
// list shows the stored testers, each row with a delete button. Tapping a row selects it; tapping a row's
// delete button emits SignalRemoveItem, and the owning screen confirms, deletes the tester and calls
// removeAccount. Row indices are renumbered after every change, so an AccountItem's index is its row.
// Owns its list, rows and line edit. User-interface thread only.
class MyComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit MyComboBox(QWidget *parent = nullptr);

    void addAccountItems(const QStringList &names);
    void clearAccount();
    void removeAccount(int index);
    void renumberItems();
    // Widens the drop-down list to 45 + point size * 0.75 per character of the longest name; never narrows.
    void adjustPopupWidth();

    // The widget of row `row`, or null.
    AccountItem *accountItem(int row) const;

    // Where the tester names come from: the stored tester history ("select tester from TesterTable1"),
    // installed by the owning screen; nullopt means the read failed.
    using AccountSource = std::function<std::optional<QStringList>()>;
    void setAccountSource(AccountSource source);
    // Rebuilds the rows from the source; a failed read (or no source) leaves them as they are.
    bool refreshAccounts();

    void showPopup() override;
    void hidePopup() override;

signals:
    void SignalRemoveItem(int i, QString text);

public slots:
    void SlotShowAccount(int index);
    void SlotRemoveAccount(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QListWidget *listWidget;
    AccountSource m_accountSource;
};
