#pragma once

#include <QDate>
#include <QString>
#include <QTime>

class QObject;

// Small helpers shared by screens, start-up, export and printing. They hold no state of their own except
// the daily sample-id counter, which lives in the settings file ("INIT/ID_DATE", "INIT/ID_NUM").
// Threads: findUDisk talks to the user and belongs to the user-interface thread; everything else may be
// called from any thread.

// Heating sleep time in seconds for a choice of the sleep-timer setting: 3600 + 1800 * index for index
// 0..8 (1 h to 5 h in half-hour steps); any other index is logged and gives 7200.
constexpr int kIncubationSleepChoices = 9;
constexpr int kDefaultIncubationSleepSeconds = 7200;
int getIncubationSleepTime_sec(int index);

// Heating start time for a choice of the start-time setting: index i is i/2 hours and 30 * (i mod 2)
// minutes (00:00, 00:30 ... 23:30); any other index is logged and gives a null time.
constexpr int kIncubationStartChoices = 48;
QTime getIncubationStartTime(int index);

// True when every byte of the text's UTF-8 form is '0'..'9' (so the empty text too).
bool isAllDigits(const QString &text);

// The stored annotation words ("1st confirmation", "2nd confirmation", "Rejected", "Original",
// "Positive control", "Animal control") and judgement words ("Negative", "WeakPositive", "Positive",
// "Invalid") in the display language (translation context "QObject"). Matching is case-sensitive; any
// other text comes back unchanged.
QString trAnnotation(const QString &word);
QString trJudgement(const QString &word);

// Whether the installed translation is written right to left: Qt lays its widgets out right to left when the
// translation renders its "QT_LAYOUT_DIRECTION" text as "RTL". Naming that text here puts it into every
// translation file, where each language answers "LTR" or "RTL".
bool translationIsRightToLeft();
// The direction `text` reads in by itself, as a first-strong isolate finds it: that of its first letter of a strong
// direction (a right-to-left or left-to-right mark counts as one), the characters between an isolate's marks passed
// over; left to right for a number or a date (digits and no letter); `otherwise` for a text of neither (a chevron, a
// dash). One rule for a value set apart in a sentence and a text laid out alone (a table's cell, a button).
Qt::LayoutDirection ownDirection(const QString &text, Qt::LayoutDirection otherwise);
// `text` between a left-to-right (U+202A) or right-to-left (U+202B) embedding, as `direction` says, and a pop
// (U+202C): a level of its own in that direction inside any paragraph. DejaVu Sans, the family the right-to-left
// screens are drawn in, holds these marks; none of the screens' families holds the isolates (U+2066..U+2069), whose
// face fontconfig would pick by the machine's preferences and whose ascent and descent would set the line's height.
QString embeddedIn(const QString &text, Qt::LayoutDirection direction);
// `value` as it goes into a translated sentence (a number with its unit, a time, an ID, a version, a name): in a
// right-to-left language set apart as a first-strong isolate would set it, so the sentence's direction neither
// reorders it nor draws its neutral characters to its own side ("40.0°C" would read "C°40.0", "B-2403" "2403-B"):
// embedded in its own direction (ownDirection, left to right where it has neither letter nor digit, as an isolate
// takes it) between two right-to-left marks; unchanged where the language is written left to right.
QString embeddedBetweenMarks(const QString &value);
// `text` without the invisible marks that steer its direction: the isolates (U+2066..U+2069), the embeddings and
// overrides (U+202A..U+202E) and the left-to-right and right-to-left marks (U+200E, U+200F), as
// embeddedBetweenMarks() and a scanned or typed text may carry them. They belong to the screen's layout only: a log
// line or a printer code page has no use for them and shows them as escapes or stray bytes.
QString withoutDirectionMarks(const QString &text);
// `text` (a translated sentence) with each `value` in it set apart as embeddedBetweenMarks() sets it: a name that ends
// in a neutral mark ("Vellumix™") keeps the mark on its own side in a right-to-left sentence.
QString embeddedBetweenMarksWithin(const QString &text, const QString &value);

// The next automatic sample id of today: "yyyyMMdd" followed by the day's count with at least four digits
// (202503050003 is the third of 5 March 2025). The count starts again at 1 on a new day (or when the clock
// was put back) and is kept in the settings file. Callers in different threads never get the same id.
QString getAutoSampleID();
// The same for a given day; getAutoSampleID() passes today.
QString getAutoSampleID(const QDate &today);

// The modal message box of the base screens (showMessageBox: text, buttons, mode -> 1 when accepted). The
// core cannot show widgets, so the program hands the box in at start-up; until then findUDisk only logs.
using ShowMessageBoxFunction = int (*)(const QString &text, int buttons, int mode);
void setShowMessageBoxFunction(ShowMessageBoxFunction function);

// Looks for a mounted USB stick: every entry of "/run/media" (under the root) other than "." and ".."
// in name order, ignoring case; the last one wins and its full path goes to `path`. Without one, logs
// "findUDisk error", shows "U disk not found!" with an Ok button, leaves `path` alone and gives false.
bool findUDisk(QString &path);
// The same look-up without log line or box, for workers: any thread.
bool findUsbStick(QString &path);

// The check-box look of the touch screens: 44-pixel indicators drawn from two embedded images, no focus
// frame. Takes any widget (a QWidget* converts); the style sheet is set through its "styleSheet" property.
extern const char kCheckBoxQss[];
void setCheckBoxQss(QObject *widget);
