#pragma once

#include "customerscreens/pemzopage.h"

#include <QList>
#include <QString>
#include <QStringList>

class KtPushButton;
class QButtonGroup;
class QGridLayout;
class QLabel;
class QScrollArea;

// The list pages of a test's first steps (item, batch and sample-type choice) share one form and one button
// family: a title, back and Continue, and a touch-scrolled area holding one checkable button per entry
// (332 x 45, 65 px apart, "pushButton1", "pushButton2", ...) in an exclusive group. Continue is enabled only
// while a button is checked. The page classes give the entries' texts and what Continue does; the item
// selection uses the same column with buttons that are not checkable and keeps several choices itself.
//
// Owns its form widgets, the button group and the buttons. User-interface thread only.
class ItemListPage : public PemzoPage
{
    Q_OBJECT

public:
    static constexpr int kButtonWidth = 332;
    static constexpr int kButtonHeight = 45;
    static constexpr int kButtonPitch = 65;
    static constexpr int kListWidth = 335;
    // The choice buttons' font as they are built: under the page's style sheet a widget inherits no font, so the
    // page's family is named.
    static QFont buttonFont();

    // The choice buttons in display order.
    const QList<KtPushButton *> &buttons() const { return m_buttons; }
    // The index of the checked button, -1 when none is.
    int checkedIndex() const;
    QButtonGroup *buttonGroup() const { return m_group; }

    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    KtPushButton *pushButton_back = nullptr;
    KtPushButton *pushButton_continue = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QWidget *widget = nullptr;
    QGridLayout *gridLayout = nullptr;

public slots:
    // Enables Continue while a button is checked.
    virtual void onBtnClicked();
    // Deletes the buttons, disables Continue and hides the list.
    virtual void clearBtns();

protected:
    ItemListPage(int pageId, const QString &title, QWidget *parent);

    // Replaces the buttons by one per text, none checked, and shows the list. Without `exclusive` the
    // buttons are neither checkable nor grouped: the page keeps their choice itself and shows it with
    // setTicked.
    void setButtonTexts(const QStringList &texts, bool exclusive = true);
    void uncheckAll();
    // The chosen look of a button that is not checkable.
    static void setTicked(KtPushButton *button, bool ticked);

    // Shared steps of the Continue buttons. True (after telling the user) while the board reads a card.
    bool refuseWhileBoardBusy();

private:
    QButtonGroup *m_group = nullptr;
    QList<KtPushButton *> m_buttons;
};
