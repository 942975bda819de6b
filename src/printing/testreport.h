#pragma once

#include "core/testrecord.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// What a printed test report says, apart from how it reaches the paper: the fixed labels and words of each
// display language, and the report's lines composed from a stored record. The printer code (text form) and
// the bit-image renderer (image form) both lay out the same TestReportContent. Pure functions over values;
// the text table is constant, so any thread may call them.

// Display languages (g_Language) whose report differs in form or in code page.
constexpr int32_t kLanguageRussian = 4;
constexpr int32_t kLanguageFrench = 5;
constexpr int32_t kLanguagePortuguese = 6;
constexpr int32_t kLanguageArabic = 12;
constexpr int32_t kLanguageLithuanian = 15;
constexpr int32_t kLanguageEstonian = 16;

// The labels (with their trailing blanks) and words of the test report in one display language.
struct TestReportTexts
{
    QString title;
    QString dateTimeLabel;
    QString resultLabel;
    QString sampleIdLabel;
    QString operatorIdLabel;
    QString testTypeLabel;
    QString negative;
    QString positive;
    QString weakPositive;
    QString invalid;
    // The text form's line of an invalid result (leading blanks centre it); for the image-form languages
    // the text of the results box instead.
    QString invalidLine;
};

// The texts of display language `language` (g_Language). The report has no texts of its own for Chinese
// (0) nor for values outside 1..27: those get the English texts.
const TestReportTexts &testReportTexts(int32_t language);

// Arabic, Lithuanian and Estonian: the report goes out as one bit image, not as text.
bool usesReportImageForm(int32_t language);

// The separator line of both printed reports (31 asterisks).
extern const char kReportSeparator[];

// Lines wider than this many characters are wrapped (see wrapReportLine).
constexpr int kReportLineWidth = 32;

// The printed form of a stored test time ("yyyy-MM-dd hh:mm:ss" becomes "dd-MM-yyyy hh:mm:ss"); empty
// when the text does not parse.
QString reportDateTime(const QString &testTime);

// The lines a report line goes out as, in sending order: a line of more than kReportLineWidth characters
// becomes two, first everything from character kReportLineWidth + 1 on, then the first kReportLineWidth
// characters (the paper runs backwards, so this reads the right way round). The rest is not wrapped again.
// Characters are code points: a surrogate pair is never cut.
QStringList wrapReportLine(const QString &line);

// How the result lines of a report are chosen, in this order of precedence.
enum class ReportResultForm
{
    Values,     // CardType 2: one value line per result
    Nothing,    // no result lines
    Invalid,    // a result marked invalid (bJudgeResult 0xFF): the invalid block replaces all lines
    Judgements, // one judgement line per result: name, mark, ratio
};

// Everything a test report prints, composed once for both forms.
struct TestReportContent
{
    QString dateTimeLine; // date/time label and the printed test time
    ReportResultForm resultForm = ReportResultForm::Nothing;
    QStringList resultLines; // one per result, k = 0 upwards; judgement lines without leading blanks
    QStringList resultNames; // the line names the result lines start with, one per result line
    QString overallLine;     // result label and the overall word (label alone for CardType 2)
    QString sampleIdLine;    // sample-ID label and the sample ID
    QString operatorIdLine;  // operator-ID label and the operator ID
    QString testTypeLine;    // test-type label and the test type (the card name)
    QString testType;        // the test type alone
};

// The number of result lines to print: RetNum of element 0 when `recordSet`, otherwise 1; never more than
// the kResultsPerCard lines held.
int reportLineCount(const sqlTestRecordStruct records[kResultsPerCard], bool recordSet);

// The report of `records` (element 0 carries the record-level fields) with `lineCount` result lines
// (0..kResultsPerCard) in the texts of `texts`.
TestReportContent composeTestReport(const sqlTestRecordStruct records[kResultsPerCard], int lineCount,
                                    const TestReportTexts &texts);
