#pragma once

#include <QWidget>

#include <cstdint>

class QHBoxLayout;
class QPushButton;

// The widget of one row of a MyComboBox: the row itself reports a tap (ItemClicked) and the delete button
// at its right end a delete request (SignalRemoveAccount), each with the row number in index. Owns its
// button and layout. Lives in the user-interface thread, inside the combo box's list.
class AccountItem : public QWidget
{
    Q_OBJECT

public:
    explicit AccountItem(QWidget *parent = nullptr);

    QPushButton *deleteButton;
    QHBoxLayout *rowLayout;
    int32_t index = 0;

signals:
    void SignalRemoveAccount(int index);
    void ItemClicked(int index);

public slots:
    void RemoveAccount();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
