#include "tempcheckwgt.h"

#include "core/generalfunctions.h"
#include "core/globals.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/qc_resultguidancedlg.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/textfit.h"

#include <QDebug>
#include <QLabel>
#include <QRect>

#include <algorithm>

namespace {

constexpr int kKeepThermometerType = -1;
// Where the field's caption may stand, over the field.
constexpr QRect kCaptionPlace(228, 196, 336, 80);

} // namespace

tempCheckWgt::tempCheckWgt(QWidget *parent) : PemzoPage(PEMZO_QC_INTERFACE_TEMP_CHECK, parent)
{
    buildForm();
}

void tempCheckWgt::buildForm()
{
    prepareForm();

    label_2 = addFooterBand(QStringLiteral("label_2"));
    pushButton_back = addBackButton();
    pushButton_back->setFont(pageFont(14));
    pushButton_help = addHelpButton();

    label = addTitle(tr("Temperature check in"));

    label_5 = named<QLabel>(this, QStringLiteral("label_5"));
    label_5->setGeometry(50, 126, 28, 24);
    label_5->setStyleSheet(QStringLiteral("border-image:url(:/res/warning1.png);"));

    label_3 = named<QLabel>(this, QStringLiteral("label_3"));
    label_3->setGeometry(92, 132, 652, 56);
    label_3->setFont(pageFont(13));
    showWrapped(*label_3, tr("Please make sure the temperature is stabilised on the external thermometer before "
                             "entering the displayed temperature. This may take 1-2 minutes."));

    // The field's caption, in its size and standing on it: three lines of it fit where a language needs them. Its box
    // is as tall as its lines and the letters that reach past them, and centres them: text standing on the box's
    // bottom would leave the Arabic descenders no room.
    label_4 = named<QLabel>(this, QStringLiteral("label_4"));
    label_4->setGeometry(kCaptionPlace);
    label_4->setFont(pageFont(12));
    label_4->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    showWrapped(*label_4, tr("Manually type in the temperature displayed on the external thermometer"));
    const int captionHeight = std::min(heightHoldingText(*label_4), kCaptionPlace.height());
    label_4->setGeometry(kCaptionPlace.adjusted(0, kCaptionPlace.height() - captionHeight, 0, 0));

    lineEdit_temp = named<KtLineEdit>(this, QStringLiteral("lineEdit_temp"));
    lineEdit_temp->setGeometry(228, 280, 336, 64);
    lineEdit_temp->setFont(pageFont(12));
    lineEdit_temp->setEchoMode(QLineEdit::Normal);
    // Digits and one point are all the check takes: the numeric keypad.
    lineEdit_temp->useFullKeyboard = 0;
    lineEdit_temp->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lineEdit_temp->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid #595959;color:#595959;}"));
    lineEdit_temp->setPlaceholderText(tr("Measured temperature"));

    pushButton_continue = addFooterButton(tr("Continue"));

    connect(pushButton_back, &QPushButton::clicked, this, &tempCheckWgt::on_pushButton_back_clicked);
    connect(pushButton_continue, &QPushButton::clicked, this, &tempCheckWgt::on_pushButton_continue_clicked);
    connect(pushButton_help, &QPushButton::clicked, this, &tempCheckWgt::on_pushButton_help_clicked);
}

std::optional<QPoint> tempCheckWgt::statusGroupPlace() const
{
    return kStatusOnThermometer;
}

void tempCheckWgt::onEntry(int, int)
{
    lineEdit_temp->clear();
}

std::optional<QString> tempCheckWgt::cleanTemperature(const QString &typed)
{
    if (std::any_of(typed.cbegin(), typed.cend(), [](QChar c) { return c.isLetter(); }))
        return std::nullopt;
    QString text = typed;
    text.remove(QLatin1Char(' '));
    qDebug() << "remove():" << text;
    // Nothing typed is no reading: taken as 0 °C it would fail the verification that follows.
    if (text.isEmpty())
        return std::nullopt;
    qDebug() << "inputStr:" << text;
    const int point = text.indexOf(QLatin1Char('.'));
    qDebug() << "fi:" << point;
    if (point >= 0) {
        const int second = text.indexOf(QLatin1Char('.'), point + 1);
        qDebug() << "fi2:" << second;
        if (second >= 0)
            return std::nullopt;
    }
    QString digits = text;
    digits.remove(QLatin1Char('.'));
    if (digits.isEmpty() || !isAllDigits(digits)) // a point alone is no number either
        return std::nullopt;
    return text;
}

void tempCheckWgt::on_pushButton_continue_clicked()
{
    const std::optional<QString> text = cleanTemperature(lineEdit_temp->text());
    if (!text) {
        showMessageBox(tr("There is an error in the input, please check!"), MessageBoxDlg::Ok,
                       MessageBoxDlg::ModePlain);
        return;
    }
    CDataEngine &engine = g_DataEngine;
    engine.g_fQCTargetTemp = engine.data_targetTemp;
    engine.g_fQCMeasuredTemp = text->toFloat();
    lineEdit_temp->setText(*text);
    emit changeWgt(PEMZO_QC_INTERFACE_READY_TEST, 0, 0);
}

void tempCheckWgt::on_pushButton_back_clicked()
{
    emit changeWgt(PEMZO_QC_INTERFACE_INSERT_THERMOMETER, kKeepThermometerType, 0);
}

void tempCheckWgt::on_pushButton_help_clicked()
{
    qc_resultGuidanceDlg::showGuidance();
}
