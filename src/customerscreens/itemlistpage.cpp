/*
 * Provides the form and the button column that the choice pages build on. A page class passes its
 * texts to setButtonTexts, which drops the old buttons through clearBtns and builds new ones; each
 * click then runs onBtnClicked, which sets Continue from checkedIndex. The button list and the
 * exclusive group have to change together, as the list gives the order and the group the single
 * choice. Back and Continue are created here but not connected.
 */
#include "customerscreens/itemlistpage.h"

#include "core/globals.h"
#include "customerscreens/pemzopageids.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/screenfonts.h"

#include <QButtonGroup>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QVariant>

ItemListPage::ItemListPage(int pageId, const QString &title, QWidget *parent)
    : PemzoPage(pageId, parent), m_group(new QButtonGroup(this))
{
    prepareForm();

    label_2 = addFooterBand(QStringLiteral("label_2"));

    scrollArea = named<QScrollArea>(this, QStringLiteral("scrollArea"));
    scrollArea->setGeometry(232, 132, 336, 268);
    scrollArea->setStyleSheet(QStringLiteral("QScrollArea{background-color:#FFFFFF;border:none;}"));
    // The content keeps the size given by hand, so the scroll range follows from the resize calls
    // in clearBtns and setButtonTexts.
    scrollArea->setWidgetResizable(false);
    // Built without a parent, as setWidget below hands it to the scroll area, which then owns it.
    scrollAreaWidgetContents = named<QWidget>(nullptr, QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(0, 0, 336, 268);
    scrollAreaWidgetContents->setStyleSheet(QStringLiteral("#scrollAreaWidgetContents{background-color:#FFFFFF;}"));
    widget = named<QWidget>(scrollAreaWidgetContents, QStringLiteral("widget"));
    widget->setGeometry(0, 0, kListWidth, 321);
    widget->setStyleSheet(
        QStringLiteral("QPushButton{outline:none;color:#000000;background-color:transparent;border:1px solid #000000;"
                       "border-radius:0px;}"
                       "QPushButton:checked,QPushButton[ticked=\"true\"]{border:1px solid #0085F2;color:#0085F2;"
                       "image:url(:/res/itemSelected.png);image-position:right;padding-right:20px;}"));
    // The buttons are placed by geometry; the layout only carries the form's spacing.
    gridLayout = new QGridLayout(widget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setHorizontalSpacing(0);
    gridLayout->setVerticalSpacing(20);
    scrollArea->setWidget(scrollAreaWidgetContents);

    label = named<QLabel>(this, QStringLiteral("label"));
    label->setGeometry(48, 69, 711, 42);
    label->setFont(pageFont(24));
    label->setText(title);

    pushButton_continue = addFooterButton(tr("Continue"));
    pushButton_continue->setEnabled(false);

    pushButton_back = addBackButton();

    m_group->setExclusive(true);
}

QFont ItemListPage::buttonFont()
{
    return pageFont(widgets::kApplicationPt);
}

int ItemListPage::checkedIndex() const
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons.at(i)->isChecked())
            return i;
    }
    return -1;
}

void ItemListPage::onBtnClicked()
{
    pushButton_continue->setEnabled(checkedIndex() >= 0);
}

void ItemListPage::clearBtns()
{
    pushButton_continue->setEnabled(false);
    // The buttons are deleted at once, so pointers taken earlier from buttons() are invalid after
    // this call.
    for (KtPushButton *button : qAsConst(m_buttons)) {
        m_group->removeButton(button);
        delete button;
    }
    m_buttons.clear();
    scrollArea->hide();
    scrollAreaWidgetContents->resize(kListWidth, 0);
    widget->resize(kListWidth, 0);
}

// Without exclusive, isChecked stays false, so the base onBtnClicked would disable Continue on
// each click. Such a page has to override it and judge its own choices.
void ItemListPage::setButtonTexts(const QStringList &texts, bool exclusive)
{
    clearBtns();
    for (int i = 0; i < texts.size(); ++i) {
        auto *button = named<KtPushButton>(widget, QStringLiteral("pushButton%1").arg(i + 1));
        button->moveCancelsClick = true;
        button->captionInOwnDirection = true;
        button->setFont(buttonFont());
        button->setText(texts.at(i));
        button->setFixedSize(kButtonWidth, kButtonHeight);
        // Buttons stand 65 px apart: index 3 starts at y = 195 and ends at 240, leaving a 20 px
        // gap before the next.
        button->move(1, kButtonPitch * i);
        button->setCheckable(exclusive);
        // The slot is virtual, so a page's override receives the click.
        connect(button, &QPushButton::clicked, this, &ItemListPage::onBtnClicked);
        m_buttons.append(button);
        if (exclusive)
            m_group->addButton(button);
        button->show();
    }
    // The height decides whether the list scrolls: 4 texts need 260 px and fit the 268 px area, 5
    // need 325 px and do not. An empty list gives height 0.
    scrollAreaWidgetContents->resize(kListWidth, kButtonPitch * texts.size());
    widget->resize(kListWidth, kButtonPitch * texts.size());
    scrollArea->show();
}

void ItemListPage::setTicked(KtPushButton *button, bool ticked)
{
    button->setProperty("ticked", ticked);
    // A style sheet reads dynamic properties only when the widget is polished again.
    button->style()->unpolish(button);
    button->style()->polish(button);
}

void ItemListPage::uncheckAll()
{
    // An exclusive group keeps one button checked: lift the exclusivity to clear it.
    m_group->setExclusive(false);
    // setChecked does not emit clicked, so onBtnClicked does not run and Continue keeps its state;
    // the caller has to update it.
    for (KtPushButton *button : qAsConst(m_buttons))
        button->setChecked(false);
    m_group->setExclusive(true);
}

// A true result means the message was already shown, and the caller should stop there.
bool ItemListPage::refuseWhileBoardBusy()
{
    if (!g_DataEngine.data_bBoardBusy)
        return false;
    showMessageBox(tr("Reading new curve please wait..."), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
    return true;
}
