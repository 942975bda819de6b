#include "screenlightwgt.h"

#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "customerscreens/levelbuttons.h"
#include "customerscreens/pemzopageids.h"
#include "peripherals/backlight.h"
#include "platform/commandrunner.h"
#include "widgets/ktpushbutton.h"

#include <QLabel>

screenLightWgt::screenLightWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_SCREEN_LIGHT, parent)
{
    buildForm();
    for (QPushButton *button : qAsConst(m_buttons))
        connect(button, &QPushButton::clicked, this, &screenLightWgt::onBtnClicked);
    if (QPushButton *stored = levelbuttons::buttonOfLevel(m_buttons, &g_DataEngine.g_brightnessLevel))
        stored->click();
}

void screenLightWgt::buildForm()
{
    prepareForm();
    setWindowTitle(QStringLiteral("Form"));
    label = addTitle(tr("Screen brightness"));
    pushButton_back = addBackButton();
    pushButton_back->setFont(pageFont(14));

    label_cardName = named<QLabel>(this, QStringLiteral("label_cardName"));
    label_cardName->setGeometry(184, 200, 200, 20);
    label_cardName->setText(tr("Less bright"));
    label_cardName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_cardName_2 = named<QLabel>(this, QStringLiteral("label_cardName_2"));
    label_cardName_2->setGeometry(455, 200, 161, 20);
    label_cardName_2->setText(tr("More bright"));
    label_cardName_2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel *caption : {label_cardName, label_cardName_2}) {
        caption->setFont(pageFont(12));
        caption->setStyleSheet(QStringLiteral("color:#595959;"));
    }

    for (int level = kMinBrightness; level <= kMaxBrightness; ++level)
        m_buttons.append(named<KtPushButton>(this, QStringLiteral("pushButton%1").arg(level)));
    levelbuttons::arrange(this, QRect(155, 240, 491, 42), m_buttons);
    connect(pushButton_back, &QPushButton::clicked, this, &screenLightWgt::on_pushButton_back_clicked);
}

void screenLightWgt::onBtnClicked()
{
    const int index = levelbuttons::indexOf(sender());
    if (index < 0)
        return;
    m_lastIndex = index;
    const int level = qMax(index + 1, kMinBrightness);
    // A brightness script that cannot be written (logged by the writer) keeps the stored level.
    if (!backlight_run_script(level))
        return;
    g_DataEngine.g_brightnessLevel = level;
    writeSettingInt(QLatin1String(settingskeys::kInitBrightness), level);
    platform::syncDisks();
}

void screenLightWgt::on_pushButton_back_clicked()
{
    emit changeWgt(PEMZO_INTERFACE_SETTINGS, 0, 0);
}
