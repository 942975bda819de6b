/*
 * Steps the display backlight up or down and shows the level reached. runModal() builds the
 * dialog, calls update() to prepare it and then runs it. The dark and light buttons both go
 * through step(), which changes the shared level in g_DataEngine once the hardware has accepted
 * it; the back button writes that level to the settings.
 */
#include "engineering/backlight.h"

#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "peripherals/backlight.h"
#include "widgets/ktpushbutton.h"
#include "widgets/screenfonts.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QLabel>

#include <algorithm>

backlight::backlight(QWidget *parent) : QDialog(parent)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    buildForm();
}

void backlight::buildForm()
{
    // The "#backlight" style selectors match on this object name.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("backlight"));
    resize(391, 182);
    setMinimumSize(350, 150);
    setWindowTitle(QStringLiteral("Dialog"));
    setStyleSheet(QStringLiteral("#backlight{background-color:rgb(255,255,255);}"));

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setGeometry(10, 10, 371, 81);
    m_label->setFont(widgets::uiFont(20));
    m_label->setAlignment(Qt::AlignCenter);

    auto button = [this](const char *name, const QString &text, QRect geometry) {
        auto *pushButton = new KtPushButton(this);
        pushButton->setObjectName(QLatin1String(name));
        pushButton->setText(text);
        pushButton->setGeometry(geometry);
        QFont font = pushButton->font();
        font.setPointSize(12);
        pushButton->setFont(font);
        return pushButton;
    };
    m_back = button("back_pushButton", tr("返回"), {270, 119, 101, 41});
    m_light = button("light_pushButton", tr("亮"), {10, 120, 101, 41});
    m_dark = button("dark_pushButton", tr("暗"), {140, 120, 101, 40});
    QMetaObject::connectSlotsByName(this);
}

void backlight::runModal()
{
    backlight dialog;
    dialog.update();
    dialog.exec();
}

// Hides QWidget::update(), so a call on this class prepares the dialog instead of asking for a
// repaint. It belongs before exec(), because setWindowFlags() hides a widget that is already
// showing.
void backlight::update()
{
    centreOnDesktop(this);
    showLevel();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("#backlight{border: 1px solid rgb(0,0,0)}"));
    for (KtPushButton *pushButton : {m_back, m_dark, m_light})
        setBlueButtonStyle(pushButton);
}

void backlight::showLevel()
{
    m_label->setText(tr("亮度: level %1").arg(g_DataEngine.g_brightnessLevel));
}

// Clamps first: at the top level of 7, a step of +1 gives 8, is cut back to 7 and writes 7 again.
// The stored level and the label follow only a successful write.
void backlight::step(int delta)
{
    int32_t &level = g_DataEngine.g_brightnessLevel;
    const int next = std::clamp(level + delta, kMinBrightness, kMaxBrightness);
    if (!backlight_set_level(next))
        return;
    level = next;
    showLevel();
}

void backlight::on_dark_pushButton_clicked()
{
    step(-1);
}

void backlight::on_light_pushButton_clicked()
{
    step(+1);
}

void backlight::on_back_pushButton_clicked()
{
    writeSettingInt(QString::fromLatin1(settingskeys::kInitBrightness), g_DataEngine.g_brightnessLevel);
    close();
}
