/*
 * Turns a click on one of a row of level buttons into a backlight level, and stores that level
 * only after the backlight has accepted it. The constructor sends the stored level down the same
 * path by clicking its button, so start-up and a user's choice share onBtnClicked. On failure
 * checkStoredLevel brings the buttons and m_lastIndex back in line with
 * g_DataEngine.g_brightnessLevel, which still holds the last stored level.
 */
#include "screenlightwgt.h"

#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "customerscreens/levelbuttons.h"
#include "customerscreens/pemzopageids.h"
#include "peripherals/backlight.h"
#include "platform/commandrunner.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QButtonGroup>
#include <QLabel>

screenLightWgt::screenLightWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_SCREEN_LIGHT, parent)
{
    buildForm();
    for (QPushButton *button : qAsConst(m_buttons))
        connect(button, &QPushButton::clicked, this, &screenLightWgt::onBtnClicked);
    if (QPushButton *stored = levelbuttons::buttonOfLevel(m_buttons, &g_DataEngine.g_brightnessLevel)) {
        // click() runs onBtnClicked before it returns, so the flag covers exactly this one call.
        // The buttons must be connected by then, or the stored level would not be applied.
        m_applyingStored = true;
        stored->click();
        m_applyingStored = false;
    }
}

void screenLightWgt::buildForm()
{
    prepareForm();
    setWindowTitle(QStringLiteral("Form"));
    label = addTitle(tr("Screen brightness"));
    pushButton_back = addBackButton();
    pushButton_back->setFont(pageFont(14));

    // Appended in rising order, because onBtnClicked derives the level from the button's place in
    // the row.
    for (int level = kMinBrightness; level <= kMaxBrightness; ++level)
        m_buttons.append(named<KtPushButton>(this, QStringLiteral("pushButton%1").arg(level)));
    const QRect row(155, 240, 491, 42);
    levelbuttons::arrange(this, row, m_buttons);

    // Each over its end of the row.
    label_cardName = named<QLabel>(this, QStringLiteral("label_cardName"));
    label_cardName->setText(tr("Less bright"));
    levelbuttons::placeCaption(label_cardName, row, QRect(184, 200, 200, 20), Qt::AlignLeft);
    label_cardName_2 = named<QLabel>(this, QStringLiteral("label_cardName_2"));
    label_cardName_2->setText(tr("More bright"));
    levelbuttons::placeCaption(label_cardName_2, row, QRect(455, 200, 161, 20), Qt::AlignRight);
    for (QLabel *caption : {label_cardName, label_cardName_2}) {
        caption->setFont(pageFont(12));
        caption->setStyleSheet(QStringLiteral("color:#595959;"));
    }
    connect(pushButton_back, &QPushButton::clicked, this, &screenLightWgt::on_pushButton_back_clicked);
}

void screenLightWgt::onBtnClicked()
{
    const int index = levelbuttons::indexOf(sender());
    if (index < 0)
        return;
    m_lastIndex = index;
    // Index 2, the third button, gives level 3.
    const int level = qMax(index + 1, kMinBrightness);
    // A level the backlight does not hold (logged by the writer) would come back at every start as if it
    // had been seen: the stored level stays.
    if (!backlight_set_level(level)) {
        checkStoredLevel();
        if (!m_applyingStored)
            showMessageBox(tr("The screen brightness could not be changed."), MessageBoxDlg::Ok,
                           MessageBoxDlg::ModePlain);
        return;
    }
    g_DataEngine.g_brightnessLevel = level;
    writeSettingInt(QLatin1String(settingskeys::kInitBrightness), level);
    platform::syncDisks();
}

void screenLightWgt::checkStoredLevel()
{
    // The lookup takes a pointer, so it is given a copy and the stored setting stays untouched
    // here.
    int stored = g_DataEngine.g_brightnessLevel;
    QPushButton *button = levelbuttons::buttonOfLevel(m_buttons, &stored);
    // The group is exclusive: it lets go of its checked button only while it is not.
    QButtonGroup *group = m_buttons.first()->group();
    group->setExclusive(false);
    // setChecked does not emit clicked, so this does not write to the backlight again. With no
    // button for the stored level, all of them end up unchecked and m_lastIndex becomes -1.
    for (QPushButton *level : qAsConst(m_buttons))
        level->setChecked(level == button);
    group->setExclusive(true);
    m_lastIndex = int(m_buttons.indexOf(button));
}

void screenLightWgt::on_pushButton_back_clicked()
{
    emit changeWgt(PEMZO_INTERFACE_SETTINGS, 0, 0);
}
