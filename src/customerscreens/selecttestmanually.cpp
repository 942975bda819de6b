/*
 * Lets the user choose how the next test is run: incubate and read, read only, or read an old
 * cassette again. A tap stores the button's index, and Continue turns that index into
 * g_nReadyTestType and the next page. g_nConfirmStep, read on entry and again on leaving, changes
 * the offer and the route: -1 is the ordinary case, while 1 and 2 belong to a confirmation test.
 * The constructor builds the form first and then resets its buttons, since the form itself starts
 * with a checked choice.
 */
#include "selecttestmanually.h"

#include "core/globals.h"
#include "customerscreens/pemzopageids.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/sharedlooks.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QLabel>

namespace {

// These are values of m_nIndex, which comes from the digit in a button's name, so "pushButton1" is
// 0. Renaming or renumbering a button changes the branch Continue takes.
constexpr int kNewIncubateRead = 0;
constexpr int kNewReadOnly = 1;
constexpr int kOldReadAgain = 2;
// The choice buttons are "pushButton1".."pushButton3": the index follows this prefix.
constexpr int kChoiceNamePrefix = 10;

} // namespace

selectTestManually::selectTestManually(QWidget *parent)
    : PemzoPage(PEMZO_INTERFACE_SELECT_TEST, parent), m_group(new QButtonGroup(this))
{
    buildForm();
    // The form's checked first choice and enabled Continue never reach the user.
    pushButton_continue->setEnabled(false);
    for (KtPushButton *button : {pushButton1, pushButton2, pushButton3}) {
        button->setCheckable(true);
        // Unchecking has to come before addButton(): a QButtonGroup is exclusive by default, and
        // Qt ignores an attempt to uncheck the checked button of an exclusive group.
        button->setChecked(false);
        connect(button, &QPushButton::clicked, this, &selectTestManually::onBtnClicked);
        m_group->addButton(button);
    }
    m_group->setExclusive(true);
}

void selectTestManually::buildForm()
{
    prepareForm();
    setWindowTitle(QStringLiteral("Form"));
    setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));

    widget = named<QWidget>(this, QStringLiteral("widget"));
    widget->setGeometry(232, 134, 336, 176);
    widget->setFixedSize(336, 176);
    widget->setStyleSheet(
        QStringLiteral("QPushButton:focus{outline: none;}QPushButton{color:rgb(0,0,0);background-color: "
                       "rgba(0, 0, 0,0);}QPushButton{border-radius:0px;border:1px solid #000000;}"
                       "QPushButton:checked{border:1px solid #0085F2;color:#0085F2;}"));
    auto *formLayout = new QFormLayout(widget);
    formLayout->setObjectName(QStringLiteral("formLayout"));
    formLayout->setHorizontalSpacing(0);
    // Three buttons of 45 pixels and two gaps of 20 take 175, which just fits the fixed height of
    // 176.
    formLayout->setVerticalSpacing(20);
    formLayout->setContentsMargins(0, 0, 0, 0);
    // The form's texts are shown as they stand in every language.
    const QString texts[] = {QStringLiteral("NEW \nIncubate && Reader"), QStringLiteral("NEW \nRead*"),
                             QStringLiteral("OLD \nRead*")};
    // Addresses of the members, so that the loop below fills pushButton1 to pushButton3; the
    // constructor uses them right after buildForm().
    KtPushButton **buttons[] = {&pushButton1, &pushButton2, &pushButton3};
    for (int row = 0; row < 3; ++row) {
        auto *button = named<KtPushButton>(widget, QStringLiteral("pushButton%1").arg(row + 1));
        button->setMinimumSize(336, 45);
        button->setFont(pageFont(11));
        // Button texts treat a single ampersand as a shortcut mark, so the doubled one in the
        // first text shows as one.
        button->setText(texts[row]);
        formLayout->setWidget(row, QFormLayout::SpanningRole, button);
        *buttons[row] = button;
    }
    pushButton1->setCheckable(true);
    pushButton1->setChecked(true);

    pushButton_back = addBackButton();
    pushButton_back->setFont(pageFont(14));

    label = addTitle(QString());

    label_2 = addFooterBand(QStringLiteral("label_2"));

    pushButton_continue = addFooterButton(QStringLiteral("Continue"));
    const Qt::LayoutDirection direction = pushButton_continue->layoutDirection();
    pushButton_continue->setStyleSheet(
        QStringLiteral("QPushButton{color:#FFFFFF;background-color:#0085F2;border:none;image:url(%1);"
                       "image-position:right;padding-right:20px;}"
                       "QPushButton:disabled{color:#ACACAC;background-color:#E8E8E8;"
                       "image:url(%2);}")
            .arg(alongLinePicture(QStringLiteral("rightEnabled.png"), direction),
                 alongLinePicture(QStringLiteral("rightDisabled.png"), direction)));
    // The continue button lies on the bottom bar.
    widget->raise();
    pushButton_back->raise();
    label->raise();
    label_2->raise();
    pushButton_continue->raise();

    connect(pushButton_back, &QPushButton::clicked, this, &selectTestManually::on_pushButton_back_clicked);
    connect(pushButton_continue, &QPushButton::clicked, this, &selectTestManually::on_pushButton_continue_clicked);
}

void selectTestManually::onEntry(int, int)
{
    updateWgt();
}

// Step -1 shows the second button again after a confirmation test has hidden it, and leaves the
// current choice alone. Steps other than -1, 1 and 2 change nothing.
void selectTestManually::updateWgt()
{
    noteRefresh("updateWgt");
    switch (g_DataEngine.g_nConfirmStep) {
    case -1:
        pushButton2->show();
        break;
    case 1:
    case 2:
        // A confirmation test keeps its item: reading a new cassette without incubation is not offered.
        pushButton2->hide();
        // click() rather than setChecked(), because only the clicked signal runs onBtnClicked(),
        // which sets the index to 0 and enables Continue.
        pushButton1->click();
        break;
    default:
        break;
    }
}

void selectTestManually::onBtnClicked()
{
    // "pushButton3" leaves "3" and so gives index 2. A direct call has no sender and keeps the
    // earlier index.
    if (const QObject *button = sender())
        m_nIndex = button->objectName().mid(kChoiceNamePrefix).toInt() - 1;
    pushButton_continue->setEnabled(m_group->checkedButton() != nullptr);
}

void selectTestManually::on_pushButton_continue_clicked()
{
    CDataEngine &engine = g_DataEngine;
    switch (m_nIndex) {
    case kNewIncubateRead:
        engine.g_nReadyTestType = 0;
        // A confirmation test keeps the item and its parameters and goes straight to the cassette QR scan.
        emit changeWgt(engine.g_nConfirmStep == -1 ? PEMZO_INTERFACE_CHOOSE_ITEM : PEMZO_INTERFACE_SCAN_QR, 0, 0);
        break;
    case kNewReadOnly:
        engine.g_nReadyTestType = 1;
        emit changeWgt(PEMZO_INTERFACE_CHOOSE_ITEM, 0, 0);
        break;
    case kOldReadAgain:
        // Checked before g_nReadyTestType is written, so a refused choice leaves the engine
        // unchanged and the page open.
        if (engine.g_bNoTestSinceStart) {
            showMessageBox(tr("Please complete a new test first"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
            return;
        }
        engine.g_nReadyTestType = 2;
        emit changeWgt(PEMZO_INTERFACE_READY_TEST, 0, 0);
        break;
    default:
        break;
    }
}

// The way back depends on where the page was opened from: an ordinary test returns to the home
// page, a confirmation test to its result page.
void selectTestManually::on_pushButton_back_clicked()
{
    if (g_DataEngine.g_nConfirmStep == -1) {
        emit changeWgt(PEMZO_INTERFACE_HOME, 0, 0);
        return;
    }
    backToResultPage();
}
