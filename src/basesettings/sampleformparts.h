#pragma once

#include <cstdint>

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QString;
class QStringList;
class QWidget;

// The parts the sample-information and sample-editing dialogs share: the age-unit button (岁, 月, 天), the
// two exclusive gender boxes (男, 女), the age field's 16-bit reading and the dialogs' frame.
// User-interface thread only.
namespace sampleform {

enum AgeUnit : int32_t
{
    kAgeYears = 0,
    kAgeMonths = 1,
    kAgeDays = 2,
};

// Shows unit `code` on the button; another code leaves its text as it is.
void showAgeUnit(QAbstractButton *button, int32_t code);
// 0 -> 1, 1 -> 2, anything else -> 0.
int32_t nextAgeUnit(int32_t code);
// 0 unchecks both, 1 checks only `male`, 2 only `female`; another code leaves both.
void showGender(QCheckBox *male, QCheckBox *female, int32_t code);
// The age text as a decimal number, 0 when it is not one, kept in 16 bits as the record stores it.
uint16_t ageFromText(const QString &text);
// Frameless, the 1-pixel black frame under `objectName`, centred on the desktop.
void frameDialog(QWidget *dialog);
// The gender boxes' 30 x 30 indicators.
void styleGenderBoxes(QCheckBox *male, QCheckBox *female);
// Stops a sample text (the name, the tester) at what the host PC's record keeps of it (hostRecordKeepsSampleText).
void limitToRecordText(QLineEdit &field);
// True when the record keeps what the user can see and change whole: the sample number as an ID (idfield.h),
// and each of `texts` (the name, the tester) with every character held (their fields stop at the length the
// record keeps as they are typed). Otherwise says why in a message box and answers false, and the dialog keeps
// the texts for the user to correct. The hidden ID number is not among them: the user can neither see nor
// correct it, so it is kept as it was handed to the dialog, whatever its length.
bool entriesFitRecord(const QString &sampleId, const QStringList &texts);

} // namespace sampleform
