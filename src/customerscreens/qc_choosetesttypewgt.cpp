/*
 * Offers four exclusive choices and holds the chosen one until Continue hands it on. A click on a
 * choice derives an index from the button's object name and enables Continue, which stores that
 * index in the shared g_DataEngine before asking for the next page. Back leaves the stored value
 * untouched.
 */
#include "qc_choosetesttypewgt.h"

#include "core/globals.h"
#include "customerscreens/pemzopageids.h"
#include "widgets/ktpushbutton.h"

#include <QButtonGroup>
#include <QLabel>

namespace {

constexpr int kChoices = 4;
constexpr int kButtonPitch = 65; // 45 high, 20 apart

} // namespace

qc_chooseTestTypeWgt::qc_chooseTestTypeWgt(QWidget *parent)
    : PemzoPage(PEMZO_QC_INTERFACE_CHOOSE_TYPE, parent), m_group(new QButtonGroup(this))
{
    prepareForm();
    label_2 = addFooterBand(QStringLiteral("label_2"));
    pushButton_back = addBackButton();
    label = addTitle(tr("Choose test type"));

    widget = named<QWidget>(this, QStringLiteral("widget"));
    // The four buttons sit at y 0, 65, 130 and 195; the last ends at 240, inside the height of
    // 250.
    widget->setGeometry(232, 140, 336, 250);
    widget->setStyleSheet(QStringLiteral("QPushButton{color:#000000;background-color:transparent;"
                                         "border:1px solid #000000;}"
                                         "QPushButton:checked{color:#0085F2;border:1px solid #0085F2;}"));
    const QString texts[kChoices] = {tr("2 lines"), tr("3 lines"), tr("4 lines"), tr("5 lines")};
    KtPushButton **buttons[kChoices] = {&pushButton1, &pushButton2, &pushButton3, &pushButton4};
    for (int i = 0; i < kChoices; ++i) {
        auto *button = named<KtPushButton>(widget, QStringLiteral("pushButton%1").arg(i + 1));
        button->setGeometry(0, i * kButtonPitch, 336, 45);
        button->setFont(pageFont(14));
        button->setText(texts[i]);
        button->setCheckable(true);
        m_group->addButton(button);
        connect(button, &QPushButton::clicked, this, &qc_chooseTestTypeWgt::onBtnClicked);
        *buttons[i] = button;
    }
    m_group->setExclusive(true);

    pushButton_continue = addFooterButton(tr("Continue"));
    pushButton_continue->setEnabled(false);
    // Binds the on_..._clicked slots by object name, so it must follow the creation of the
    // buttons. The choice buttons are connected by hand above.
    QMetaObject::connectSlotsByName(this);
}

void qc_chooseTestTypeWgt::onBtnClicked()
{
    const QObject *button = sender();
    if (!button)
        return;
    QString name = button->objectName();
    // The name's trailing number is the index plus one: "pushButton3" leaves "3", giving 2.
    // Renaming a button therefore changes the stored type.
    m_choice = name.remove(QStringLiteral("pushButton")).toInt() - 1;
    pushButton_continue->setEnabled(m_group->checkedButton() != nullptr);
}

void qc_chooseTestTypeWgt::on_pushButton_back_clicked()
{
    emit changeWgt(PEMZO_QC_INTERFACE_INSERT_STRIP, 0, 0);
}

void qc_chooseTestTypeWgt::on_pushButton_continue_clicked()
{
    if (m_choice < 0)
        return;
    g_DataEngine.g_nQCTestType = m_choice;
    emit changeWgt(PEMZO_QC_INTERFACE_READY_TEST, 0, 0);
}
