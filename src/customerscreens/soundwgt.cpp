/*
 * Lets the user pick the buzzer's level with a row of buttons. The constructor clicks the stored
 * level's button, so start-up and a user's choice take the same path through onBtnClicked, which
 * keeps the level in g_DataEngine and the settings, then sets the buzzer and beeps.
 */
#include "soundwgt.h"

#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "customerscreens/levelbuttons.h"
#include "peripherals/gpiohelpers.h"
#include "platform/commandrunner.h"
#include "widgets/ktpushbutton.h"

#include <QLabel>
#include <QPushButton>

soundWgt::soundWgt(QWidget *parent) : PemzoPage(kNoPage, parent)
{
    buildForm();
    for (QPushButton *button : qAsConst(m_buttons))
        connect(button, &QPushButton::clicked, this, &soundWgt::onBtnClicked);
    // The clicks must be connected by now, or the stored level would not reach the buzzer. No
    // matching button means nothing is applied.
    if (QPushButton *stored = levelbuttons::buttonOfLevel(m_buttons, &g_DataEngine.data_soundValue))
        stored->click();
    pushButton2->hide();
}

void soundWgt::buildForm()
{
    prepareForm();
    setWindowTitle(QStringLiteral("Form"));
    label = addTitle(tr("Volume"));
    pushButton_back = addBackButton();
    pushButton_back->setFont(pageFont(14));
    pushButton1 = named<QPushButton>(this, QStringLiteral("pushButton1"));
    pushButton2 = named<QPushButton>(this, QStringLiteral("pushButton2"));
    pushButton3 = named<QPushButton>(this, QStringLiteral("pushButton3"));
    // The position gives the level, index + 1: pushButton3 at index 2 is level 3, so the hidden
    // middle button has to stay in the list.
    m_buttons = {pushButton1, pushButton2, pushButton3};
    const QRect row(265, 240, 271, 42);
    levelbuttons::arrange(this, row, m_buttons);

    const struct
    {
        QLabel **label;
        const char *name;
        QString text;
        int x;
    } captions[] = {
        {&label_cardName, "label_cardName", tr("off"), 309},
        {&label_cardName_2, "label_cardName_2", tr("on"), 412},
    };
    for (const auto &caption : captions) {
        auto *text = named<QLabel>(this, QString::fromLatin1(caption.name));
        levelbuttons::placeCaption(text, row, QRect(caption.x, 200, 81, 20), Qt::AlignHCenter);
        text->setFont(pageFont(12));
        text->setStyleSheet(QStringLiteral("color:#595959;"));
        text->setText(caption.text);
        *caption.label = text;
    }
    connect(pushButton_back, &QPushButton::clicked, this, &soundWgt::on_pushButton_back_clicked);
}

void soundWgt::onBtnClicked()
{
    const int index = levelbuttons::indexOf(sender());
    // The sender is none of the level buttons.
    if (index < 0)
        return;
    m_lastIndex = index;
    const int level = index + 1;
    g_DataEngine.data_soundValue = level;
    writeSettingInt(QLatin1String(settingskeys::kTopInitSoundValue), level);
    // After the write, so that the sync covers the new level.
    platform::syncDisks();
    // Set before the beep, which is the user's sample of the new loudness.
    buzzer_set_sound_level(level);
    buzzer_beep(kChoiceBeepMs);
}

void soundWgt::on_pushButton_back_clicked()
{
    close();
}
