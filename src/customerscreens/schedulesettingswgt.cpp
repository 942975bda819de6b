#include "schedulesettingswgt.h"

#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "customerscreens/pemzopageids.h"
#include "platform/commandrunner.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/textfit.h"

#include <QLabel>
#include <QStyle>

namespace {

constexpr int kFromSchedule = 0;         // the thermometer page's Back leads back here
constexpr int kFiveLineVerification = 3; // the standard cassette's type when the thermometer pages are skipped

} // namespace

scheduleSettingsWgt::scheduleSettingsWgt(QWidget *parent) : PemzoPage(PEMZO_QC_INTERFACE_SCHEDULE, parent)
{
    prepareForm();
    pushButton_back = addBackButton();
    pushButton_back->setFont(pageFont(14));
    label = addTitle(tr("Schedule verification test"));

    // The paragraph under the title and as wide, so it starts where the title starts in either direction; the
    // field's caption over the field, in the size of the texts beside the field.
    const QRect title = label->geometry();
    label_3 = named<QLabel>(this, QStringLiteral("label_3"));
    label_3->setGeometry(title.x(), 112, title.width(), 104);
    label_3->setFont(pageFont(14));
    showWrapped(*label_3, tr("A verification test is recommended at least once a month. Make sure you have a "
                             "thermometer and standard cassette at hand before running test."));

    // The field with its caption over it, and Save after it: the row read from the language's side.
    const auto readingPlace = [this](const QRect &leftToRight) {
        return QStyle::visualRect(layoutDirection(), rect(), leftToRight);
    };
    label_4 = named<QLabel>(this, QStringLiteral("label_4"));
    label_4->setGeometry(readingPlace(QRect(228, 216, 336, 60)));
    label_4->setFont(pageFont(14));
    showWrapped(*label_4, tr("Enter the number of tests you want to perform between each verification"));

    lineEdit_number = named<KtLineEdit>(this, QStringLiteral("lineEdit_number"));
    lineEdit_number->setGeometry(readingPlace(QRect(228, 280, 336, 64)));
    lineEdit_number->setFont(pageFont(12));
    lineEdit_number->setStyleSheet(QStringLiteral("border: 1px solid #595959;\ncolor:#595959"));
    lineEdit_number->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lineEdit_number->setPlaceholderText(tr("Number of tests"));
    lineEdit_number->useFullKeyboard = 1;

    pushButton_save = named<KtPushButton>(this, QStringLiteral("pushButton_save"));
    pushButton_save->setGeometry(readingPlace(QRect(577, 280, 121, 64)));
    pushButton_save->setFont(pageFont(14));
    pushButton_save->setText(tr("Save"));
    pushButton_save->setStyleSheet(
        QStringLiteral("QPushButton{color:#0085F2;background-color:transparent;border:2px solid #0085F2;}"));

    label_2 = addFooterBand(QStringLiteral("label_2"));
    pushButton_startVerification =
        addSecondaryFooterButton(QStringLiteral("pushButton_startVerification"), tr("Start verification now"));
    pushButton_history = addFooterButton(tr("Verification history"));
    pushButton_history->setObjectName(QStringLiteral("pushButton_history"));
    QMetaObject::connectSlotsByName(this);
}

void scheduleSettingsWgt::onEntry(int, int)
{
    lineEdit_number->setText(QString::number(g_DataEngine.data_testCountSet));
}

void scheduleSettingsWgt::on_pushButton_back_clicked()
{
    emit changeWgt(PEMZO_INTERFACE_SETTINGS, 0, 0);
}

void scheduleSettingsWgt::on_pushButton_save_clicked()
{
    const QString text = lineEdit_number->text();
    if (!isAllDigits(text)) {
        showMessageBox(tr("There is an error in the input, please check!"), MessageBoxDlg::Ok,
                       MessageBoxDlg::ModePlain);
        return;
    }
    // Empty, zeros and numbers too large for an int all convert to 0.
    const int count = text.toInt();
    if (count < 1) {
        showMessageBox(tr("The number of tests cannot be less than or equal to zero!"), MessageBoxDlg::Ok,
                       MessageBoxDlg::ModePlain);
        return;
    }
    g_DataEngine.data_testCountSet = count;
    writeSettingInt(QString::fromLatin1(settingskeys::kInitTestCountSet), count);
    platform::syncDisks();
    showMessageBox(tr("Successfully saved!"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
}

void scheduleSettingsWgt::on_pushButton_startVerification_clicked()
{
    CDataEngine &engine = g_DataEngine;
    if (engine.data_tempCtrl) {
        emit changeWgt(PEMZO_QC_INTERFACE_INSERT_THERMOMETER, kFromSchedule, 0);
        return;
    }
    // Without temperature control the thermometer pages are skipped: the record keeps both temperatures 0.
    engine.g_fQCTargetTemp = 0.0f;
    engine.g_fQCMeasuredTemp = 0.0f;
    engine.g_nQCTestType = kFiveLineVerification;
    emit changeWgt(PEMZO_QC_INTERFACE_READY_TEST, 0, 0);
}

void scheduleSettingsWgt::on_pushButton_history_clicked()
{
    emit changeWgt(PEMZO_QC_INTERFACE_HISTORY, 0, 0);
}
