/*
 * Small helpers without state of their own that keep the sample dialogs alike. The dialogs hold
 * the age-unit and gender codes; the functions here step a code, show it on the widgets, or turn
 * typed text into what a record can hold.
 */
#include "basesettings/sampleformparts.h"

#include "core/idfield.h"
#include "core/testrecord.h"
#include "hostlink/hostrecordlayout.h"
#include "widgets/bytelimit.h"
#include "widgets/messageboxdlg.h"
#include "widgets/sharedlooks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

namespace sampleform {

// Free functions have no tr of their own, so the context is named outright. It must stay the same
// as in the translation files, or the units appear untranslated.
void showAgeUnit(QAbstractButton *button, int32_t code)
{
    switch (code) {
    case kAgeYears:
        button->setText(QCoreApplication::translate("SampleInfoWidget", "岁"));
        break;
    case kAgeMonths:
        button->setText(QCoreApplication::translate("SampleInfoWidget", "月"));
        break;
    case kAgeDays:
        button->setText(QCoreApplication::translate("SampleInfoWidget", "天"));
        break;
    default:
        break;
    }
}

int32_t nextAgeUnit(int32_t code)
{
    if (code == kAgeYears)
        return kAgeMonths;
    if (code == kAgeMonths)
        return kAgeDays;
    return kAgeYears;
}

// Sets both boxes for each known code, since nothing here relies on a button group to keep them
// exclusive. setChecked emits no clicked signal, so the dialogs' click slots can call this without
// being run again.
void showGender(QCheckBox *male, QCheckBox *female, int32_t code)
{
    if (code == 0) {
        male->setChecked(false);
        female->setChecked(false);
    } else if (code == 1) {
        male->setChecked(true);
        female->setChecked(false);
    } else if (code == 2) {
        male->setChecked(false);
        female->setChecked(true);
    }
}

uint16_t ageFromText(const QString &text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    return ok ? static_cast<uint16_t>(static_cast<uint64_t>(value) & 0xFFFFu) : 0;
}

void frameDialog(QWidget *dialog)
{
    // Changing the flags hides a window that is already visible, so call this before the dialog is
    // shown.
    dialog->setWindowFlags(Qt::FramelessWindowHint);
    dialog->setStyleSheet(QStringLiteral("#%1{border: 1px solid rgb(0,0,0)}").arg(dialog->objectName()));
    centreOnDesktop(dialog);
}

void styleGenderBoxes(QCheckBox *male, QCheckBox *female)
{
    const QString qss = QStringLiteral("QCheckBox { spacing: 0px; outline: none; }"
                                       "QCheckBox::indicator { width: 30px; height: 30px; }"
                                       "QCheckBox::indicator:unchecked { image: url(:/res/unchecked3.bmp); }"
                                       "QCheckBox::indicator:checked { image: url(:/res/checked3.bmp); }");
    male->setStyleSheet(qss);
    female->setStyleSheet(qss);
}

// Stops the build if the typing limit and the host record's field drift apart; the text may fill
// all but one byte of that field.
static_assert(kSampleTextMaxBytes == hostrecord::kAttachTextBytes - 1, "the record's short text field");

void limitToRecordText(QLineEdit &field)
{
    // The limit counts GBK bytes, not characters: a Chinese character takes two and an ASCII
    // letter one, so 岁a uses three.
    widgets::limitToBytes(field, widgets::StoredEncoding::Gbk, kSampleTextMaxBytes);
}

bool entriesFitRecord(const QString &sampleId, const QStringList &texts)
{
    // An empty reason means the entries are accepted; any other text is shown to the user as it
    // is.
    const QString why = idfield::refusal(sampleId, texts);
    if (why.isEmpty())
        return true;
    showMessageBox(why, MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
    return false;
}

} // namespace sampleform
