/*
 * Exercises a combo box of account names whose rows are widgets with their own delete button,
 * mostly by clicking and then reading index, text and popup state. Deleting takes two steps: the
 * combo box only signals the row and name, and its owner then calls removeAccount(). Rows come
 * either straight from addAccountItems() or from a source that refreshAccounts() reads again.
 */
#include "widgettest.h"

#include "widgets/accountitem.h"
#include "widgets/ktlineedit.h"
#include "widgets/mycombobox.h"

#include <QAbstractItemView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <optional>

class AccountComboTest : public QObject
{
    Q_OBJECT

private slots:
    void emptyListStillTakesTypedText();
    void tappingRowSelectsItAndClosesList();
    void deleteButtonAsksScreenAndRemovalRenumbers();
    void popupWidensToLongestNameAndNeverNarrows();
    void openingListShowsFirstRow();
    void refreshRebuildsRowsUnlessReadFails();

private:
    static void showWithRows(MyComboBox &combo, const QStringList &names);
};

// Waits until the window is exposed, so that the popup and the clicks that follow act on a combo
// box that is on screen.
void AccountComboTest::showWithRows(MyComboBox &combo, const QStringList &names)
{
    combo.resize(240, 40);
    combo.addAccountItems(names);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
}

void AccountComboTest::emptyListStillTakesTypedText()
{
    MyComboBox combo;
    QCOMPARE(combo.count(), 0);
    QVERIFY(combo.isEditable());
    auto *edit = qobject_cast<KtLineEdit *>(combo.lineEdit());
    QVERIFY(edit);
    QCOMPARE(edit->minimumWidth(), 150);
    edit->setText("New Tester");
    QCOMPARE(combo.currentText(), QStringLiteral("New Tester"));
}

void AccountComboTest::tappingRowSelectsItAndClosesList()
{
    MyComboBox combo;
    showWithRows(combo, {"Ann", "Bob", "Cid"});
    // Adding rows selects the first, so the tap on row 1 below is a real change.
    QCOMPARE(combo.currentIndex(), 0);
    combo.showPopup();
    QVERIFY(combo.view()->isVisible());

    QSignalSpy rowClicked(combo.accountItem(1), &AccountItem::ItemClicked);
    QTest::mouseClick(combo.accountItem(1), Qt::LeftButton, {}, QPoint(10, 5));

    // Nothing waits after the click, so selecting the row and closing the list must be done before
    // mouseClick() returns.
    QCOMPARE(rowClicked.count(), 1);

    QCOMPARE(combo.currentIndex(), 1);
    QCOMPARE(combo.currentText(), QStringLiteral("Bob"));
    QVERIFY(!combo.view()->isVisible());
}

void AccountComboTest::deleteButtonAsksScreenAndRemovalRenumbers()
{
    MyComboBox combo;
    showWithRows(combo, {"Ann", "Bob", "Cid"});
    QSignalSpy removeAsked(&combo, &MyComboBox::SignalRemoveItem);
    combo.showPopup();

    QTest::mouseClick(combo.accountItem(1)->deleteButton, Qt::LeftButton);
    QVERIFY(removeAsked.wait(1000)); // queued: delivered once the click is over
    QCOMPARE(removeAsked.first().at(0).toInt(), 1);
    QCOMPARE(removeAsked.first().at(1).toString(), QStringLiteral("Bob"));
    QCOMPARE(combo.count(), 3); // the combo box removes nothing itself
    QVERIFY(!combo.view()->isVisible());

    combo.removeAccount(1);
    QCOMPARE(combo.count(), 2);
    QCOMPARE(combo.itemText(1), QStringLiteral("Cid"));
    // Cid moves from row 2 to row 1, and the index stored in its widget must move with it.
    QCOMPARE(combo.accountItem(1)->index, 1);

    combo.clearAccount();
    QCOMPARE(combo.count(), 0);
}

void AccountComboTest::popupWidensToLongestNameAndNeverNarrows()
{
    MyComboBox combo;
    QFont font = combo.font();
    // The size is fixed because the expected width is worked out from it.
    font.setPointSize(12);
    combo.setFont(font);
    combo.addAccountItems({QString(20, QLatin1Char('n')), "Ann"});
    QVERIFY(combo.view()->width() >= 225); // 45 + 12 * 20 * 0.75
    QCOMPARE(combo.view()->minimumWidth(), 225);

    combo.clearAccount();
    combo.addAccountItems({"Bo"});
    // "Bo" alone would need 45 + 12 * 2 * 0.75 = 63, yet the earlier 225 stays, even though the
    // list was emptied in between.
    QCOMPARE(combo.view()->minimumWidth(), 225);
}

void AccountComboTest::openingListShowsFirstRow()
{
    MyComboBox combo;
    QStringList names;
    // Enough rows to overflow the popup; without a scroll range, the final check for 0 would prove
    // nothing.
    for (int i = 0; i < 40; ++i)
        names << QStringLiteral("Tester %1").arg(i);
    showWithRows(combo, names);
    combo.showPopup();
    QScrollBar *scroll = combo.view()->verticalScrollBar();
    QVERIFY(scroll->maximum() > 0);
    // Moves away from the top first, so the 0 at the end can only come from opening the list
    // again.
    combo.view()->scrollToBottom();
    QVERIFY(scroll->value() > 0);
    combo.hidePopup();
    combo.showPopup();
    QCOMPARE(scroll->value(), 0);
    combo.hidePopup();
}

void AccountComboTest::refreshRebuildsRowsUnlessReadFails()
{
    MyComboBox combo;
    QVERIFY(!combo.refreshAccounts()); // no source yet
    std::optional<QStringList> stored = QStringList{"Ann", "Bob"};
    // Captured by reference, so each change to `stored` below is what the next refresh reads.
    combo.setAccountSource([&stored] { return stored; });

    QVERIFY(combo.refreshAccounts());
    QCOMPARE(combo.count(), 2);
    stored = QStringList{"Cid", "Dan", "Eve"};
    QVERIFY(combo.refreshAccounts());
    // Three rather than five: a refresh replaces the old rows instead of adding to them.
    QCOMPARE(combo.count(), 3);
    QCOMPARE(combo.itemText(0), QStringLiteral("Cid"));
    QCOMPARE(combo.accountItem(2)->index, 2);

    // An empty optional means a failed read, which is distinct from an empty list: the refresh
    // returns false and the three rows stay.
    stored.reset(); // the read failed
    QVERIFY(!combo.refreshAccounts());
    QCOMPARE(combo.count(), 3);
}

READER_TEST_MAIN(AccountComboTest)
#include "tst_accountcombo.moc"
