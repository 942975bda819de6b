/*
 * Turns a stored test record into the text of a printed report. composeTestReport joins the labels
 * of one language with the fields of the record and chooses between value lines, judgement lines,
 * an invalid result and no results. testReportTexts supplies the labels from a constant table that
 * is converted to QStrings on first use and then shared by its callers. reportLineCount gives a
 * line count that composeTestReport can take, and wrapReportLine cuts a finished line to the
 * paper's width. Apart from the converted table, nothing is kept between calls.
 */
#include "testreport.h"

#include "core/generalfunctions.h"
#include "core/testrecord.h"

#include <QDateTime>
#include <QVector>

#include <algorithm>
#include <array>

const char kReportSeparator[] = "*******************************";

namespace {

constexpr int kFirstReportLanguage = 1; // English; Chinese (0) has no report texts
// Also the row count of kTextRows. A surplus row does not compile, but a missing one does: the
// array then ends in rows of null pointers, which come out as empty texts, so the count and the
// rows have to change together.
constexpr int kReportLanguageCount = 27;

// CardType of the items whose results are values (concentrations) rather than judgements.
constexpr uint8_t kCardTypeValues = 2;

// hh without an AM/PM marker is the 24-hour clock in both formats. The stored text has to match
// this pattern as a whole; fractions of a second, for instance, make it unreadable.
const QString kStoredTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
const QString kPrintedTimeFormat = QStringLiteral("dd-MM-yyyy hh:mm:ss");

// The stored judgement words that pick a judgement mark.
const QString kNegativeWord = QStringLiteral("Negative");
const QString kWeakPositiveWord = QStringLiteral("WeakPositive");

// One row of the text table, in the order of TestReportTexts.
using TextRow = std::array<const char16_t *, 11>;

// Display languages 1..27. The blanks before an invalid line centre it on the paper; the image-form
// languages (Arabic, Lithuanian, Estonian) carry their results-box text there instead.
constexpr std::array<TextRow, kReportLanguageCount> kTextRows{{
    // 1 English
    {u"Test report", u"Date/Time: ", u"Test Result: ", u"Sample ID: ", u"Operator ID: ", u"Test Type: ", u"Negative",
     u"Positive", u"WeakPositive", u"Invalid", u"            Invalid"},
    // 2 Italian
    {u"Risultati del test", u"Data/Orario: ", u"Risultato del test: ", u"ID Campione: ", u"ID Operatore: ",
     u"Tipologia test: ", u"Negativo", u"Positivo", u"Ridultato dubbio", u"Risultato non valido",
     u"      Risultato non valido"},
    // 3 Spanish
    {u"Reporte de ensayo", u"Fecha/Hora: ", u"Resultado: ", u"Ident.muestra: ", u"Ident.operador: ", u"Ensayo: ",
     u"Negativo", u"Positivo", u"Positivo Débil", u"Tira inválida", u"         Tira inválida"},
    // 4 Russian
    {u"Отчет об анализе", u"Дата/Время: ", u"Результат: ", u"№ образца: ", u"Оператор: ", u"Тип теста: ",
     u"Отрицательный", u"Положительный", u"Слабо-положительный", u"Тест недействителен", u"      Тест недействителен"},
    // 5 French
    {u"Rapport de Test", u"Date/Heure: ", u"Résultat Test: ", u"ID échantillon: ", u"ID opérateur: ", u"Type de Test: ",
     u"Négatif", u"Positif", u"Faible Positif", u"Invalide une bandelette", u"    Invalide une bandelette"},
    // 6 Portuguese
    {u"Reporte do teste", u"Data/Hora: ", u"Result. Teste: ", u"Id. Amostra: ", u"Id. Operador: ", u"Tipos Testes: ",
     u"Negativo", u"Positivo", u"Positivo Fraco", u"Tira de teste inválida", u"    Tira de teste inválida"},
    // 7 German
    {u"Test-Protokoll", u"Datum/Zeit: ", u"Testergebnis: ", u"Proben-ID: ", u"Bediener-ID: ", u"Art des Tests: ",
     u"Negativ", u"Positiv", u"Schwach Positiv", u"Teststreifen Ungültig", u"     Teststreifen Ungültig"},
    // 8 Turkish
    {u"Test raporu", u"Tarih/Saat: ", u"Test sonucu: ", u"Numune ID: ", u"Operatör ID: ", u"Test Türü: ", u"Negatif",
     u"Pozitif", u"Zayıf Pozitif", u"Geçersiz Test Çubuğu", u"     Geçersiz Test Çubuğu"},
    // 9 Polish
    {u"Raport z testu", u"Data/czas: ", u"Wynik testu: ", u"ID próbki: ", u"ID operatora: ", u"Typ testu: ",
     u"Negatywny", u"Pozytywny", u"Słabo pozytywny", u"Nieważny", u"           Nieważny"},
    // 10 Greek
    {u"Αναφορά τεστ", u"Ημερομηνία/ώρα: ", u"Αποτέλεσμα τεστ: ", u"Αναγνωριστικό δείγματος: ",
     u"Αναγνωριστικό χειριστή: ", u"Είδος τεστ: ", u"Αρνητικό", u"Θετικό", u"Οριακά θετικό", u"Άκυρο",
     u"           Άκυρο"},
    // 11 Slovak
    {u"Report testu", u"Dátum/Čas: ", u"VÝSLEDOK TESTU: ", u"ID vzorky: ", u"ID operátora: ", u"Typ testu: ",
     u"Negatívne", u"Pozitívne", u"Slabo pozitívne", u"Neplatný pásik", u"        Neplatný pásik"},
    // 12 Arabic
    {u"تقرير الفخص", u"اليوم/الوقت: ", u"تيجه الفحص: ", u"تعريف العينه: ", u"تعريف المشغل: ", u"نوع الفحص: ", u"سلبي",
     u"ايجابي", u"ايجابي ضعيف", u"غير صالحه", u"غير صالحه"},
    // 13 Albanian
    {u"Raporti provë", u"Data/ora: ", u"Rezultati i testit: ", u"Shembull ID: ", u"ID e operatorit: ",
     u"Lloji i testit: ", u"Negativ", u"Pozitive", u"Pozitiv i dobët", u"E pavlefshme", u"          E pavlefshme"},
    // 14 Ukrainian
    {u"Протокол випробування", u"Дата, час: ", u"Результати тесту: ", u"ID зразка: ", u"ID оператора: ", u"Тип тесту: ",
     u"Негативний", u"Позитивний", u"Слабкий позитив", u"Недійсний", u"           Недійсний"},
    // 15 Lithuanian
    {u"Testo ataskaita", u"Data/laikas: ", u"Testo rezultatas: ", u"Pavyzdžio ID: ", u"Operatoriaus ID: ",
     u"Bandymo tipas: ", u"Neigiamas", u"Teigiamas", u"Silpnas teigiamas", u"Neteisinga", u"Neteisinga     "},
    // 16 Estonian
    {u"Testi tulemused", u"Kuupäev Kellaaeg: ", u"Testi tulemus: ", u"Näidis ID: ", u"Operaatori ID: ", u"Testi tüüp: ",
     u"Negatiivne", u"Positiivne", u"Nõrk positiivne", u"Kehtetu", u"Kehtetu     "},
    // 17 Hungarian
    {u"Vizsgálati jelentés", u"Dátum idő: ", u"Teszteredmény: ", u"Mintaazonosító: ", u"Üzemeltetői azonosító: ",
     u"Teszt típusa: ", u"Negatív", u"Pozitív", u"Gyenge pozitív", u"Érvénytelen", u"           Érvénytelen"},
    // 18 Romanian
    {u"Raport de testare", u"Data/ora: ", u"Rezultatul testului: ", u"ID eşantion: ", u"ID operator: ",
     u"Tip de testare: ", u"Negativ", u"Pozitiv", u"Slab pozitiv", u"Invalid", u"            Invalid"},
    // 19 Slovenian
    {u"Testno poročilo", u"Datum čas: ", u"Rezultat testa: ", u"ID vzorca: ", u"ID operaterja: ", u"Vrsta testa: ",
     u"Negativno", u"Pozitivno", u"Šibko pozitivno", u"Neveljavno", u"           Neveljavno"},
    // 20 Croatian
    {u"Izvješće o ispitivanju", u"Datum vrijeme: ", u"Rezultat testa: ", u"ID uzorka: ", u"ID operatera: ",
     u"Vrsta testa: ", u"Negativan", u"Pozitivan", u"Slabo pozitivno", u"Neispravno", u"           Neispravno"},
    // 21 Serbian
    {u"Тест извештај", u"Датум време: ", u"Резултат теста: ", u"ИД узорка: ", u"ИД оператера: ", u"Тест Типе: ",
     u"Негативно", u"Позитивно", u"Слабо позитивно", u"Неважећи", u"            Неважећи"},
    // 22 Bulgarian
    {u"Доклад от теста", u"Време за среща: ", u"Резултат от тест: ", u"Примерен идентификатор: ", u"ID на оператора: ",
     u"Тип тест: ", u"Отрицателна", u"Положителен", u"Слабо положително", u"Невалиден", u"            Невалиден"},
    // 23 Macedonian
    {u"Извештај од тестирањето", u"Датум време: ", u"Резултати од тестот: ", u"ИД на примерок: ", u"ИД на операторот: ",
     u"Тип на тест: ", u"Негативни", u"Позитивни", u"Слаб позитивен", u"Неважечки", u"            Неважечки"},
    // 24 Finnish
    {u"Testiraportti", u"Treffiaika: ", u"Testitulos: ", u"Esimerkki ID: ", u"Käyttäjätunnus: ", u"Testityyppi: ",
     u"Negatiivinen", u"Positiivista", u"Heikko positiivinen", u"Virheellinen", u"          Virheellinen"},
    // 25 Danish
    {u"Test rapport", u"Dato tid: ", u"Testresultat: ", u"Prøve-id: ", u"Operatør-id: ", u"Testtype: ", u"Negativ",
     u"Positiv", u"Svag positiv", u"Ugyldig", u"            Ugyldig"},
    // 26 Swedish
    {u"Provningsrapport", u"Datum/tid: ", u"Testresultat: ", u"Prov-ID: ", u"Operatörs-ID: ", u"Testtyp: ", u"Negativt",
     u"Positivt", u"Svagt positivt", u"Ogiltig", u"             Ogiltig"},
    // 27 customer-specific
    {u"Test-Protokoll", u"Datum/Zeit: ", u"Testergebnis: ", u"Proben-ID: ", u"Bediener-ID: ", u"Art des Tests: ",
     u"Negativ", u"Positiv", u"Schwach Positiv", u"Teststreifen Ungültig", u"     Teststreifen Ungültig"},
}};

// The indexes follow the column order of TextRow and the braces fill TestReportTexts in
// declaration order, so a reordered column or member puts a label in the wrong place without a
// compile error.
TestReportTexts textsOfRow(const TextRow &row)
{
    const auto text = [](const char16_t *literal) { return QString::fromUtf16(literal); };
    return TestReportTexts{text(row[0]), text(row[1]), text(row[2]), text(row[3]), text(row[4]), text(row[5]),
                           text(row[6]), text(row[7]), text(row[8]), text(row[9]), text(row[10])};
}

const QVector<TestReportTexts> &allTexts()
{
    // The lambda runs once, on the first call; C++ makes other threads that arrive meanwhile wait
    // for it. The vector is const and lives until the program ends, so the references that
    // testReportTexts hands out stay valid.
    static const QVector<TestReportTexts> texts = [] {
        QVector<TestReportTexts> built;
        built.reserve(kReportLanguageCount);
        for (const TextRow &row : kTextRows)
            built.append(textsOfRow(row));
        return built;
    }();
    return texts;
}

QString overallWord(const TestReportTexts &texts, uint8_t summary)
{
    switch (summary) {
    case kSummaryNegative:
        return texts.negative;
    case kSummaryPositive:
        return texts.positive;
    case kSummaryWeakPositive:
        return texts.weakPositive;
    case kSummaryInvalid:
        return texts.invalid;
    default:
        return QString();
    }
}

// Compares with the stored English words exactly, case included. Anything else, an empty judgement
// too, gets the plus mark. Results marked invalid do not get here, because composeTestReport picks
// the invalid form before it builds a judgement line.
QString judgementMark(const QString &judgement)
{
    if (judgement == kNegativeWord)
        return QStringLiteral("- ");
    if (judgement == kWeakPositiveWord)
        return QStringLiteral("+/- ");
    return QStringLiteral("+ ");
}

// QString::number ignores the locale, so the decimal sign is a point whatever the report language:
// 1.256 becomes "1.26".
QString ratioText(float ratio)
{
    return QString::number(double(ratio), 'f', 2);
}

QString valueLine(const sqlTestRecordStruct &line)
{
    const QString concentration = concentrationWithUnit(line.Concentration, line.ItemUnit, line.DispIndex);
    return concentration.isEmpty() ? line.ItemName : line.ItemName + QLatin1Char(' ') + concentration;
}

// Name and mark stand together without a blank, while the mark brings its own trailing one: item
// "AB", judgement "WeakPositive" and ratio 0.5 give "AB+/- 0.50".
QString judgementLine(const sqlTestRecordStruct &line)
{
    return line.ItemName + judgementMark(line.JudgeResult) + ratioText(line.NeedCaliValue);
}

} // namespace

const TestReportTexts &testReportTexts(int32_t language)
{
    const QVector<TestReportTexts> &texts = allTexts();
    // Row 0 belongs to language 1, hence the subtraction below: Arabic, 12, is at index 11. The
    // range check comes first because an index below 0 or above 26 would be outside the vector.
    if (language < kFirstReportLanguage || language >= kFirstReportLanguage + kReportLanguageCount)
        return texts.front();
    return texts[language - kFirstReportLanguage];
}

bool usesReportImageForm(int32_t language)
{
    return language == kLanguageArabic || language == kLanguageLithuanian || language == kLanguageEstonian;
}

QString reportDateTime(const QString &testTime)
{
    const QDateTime time = QDateTime::fromString(testTime, kStoredTimeFormat);
    return time.isValid() ? time.toString(kPrintedTimeFormat) : QString();
}

QStringList wrapReportLine(const QString &line)
{
    // cut counts UTF-16 units and characters counts code points, which differ once a surrogate
    // pair occurs. A line of 32 characters with one such pair has 33 units; the loop ends with cut
    // at 33 and the line stays whole. A surrogate without its partner counts as one character.
    int cut = 0;
    for (int characters = 0; cut < line.size() && characters < kReportLineWidth; ++characters)
        cut += line.at(cut).isHighSurrogate() && cut + 1 < line.size() && line.at(cut + 1).isLowSurrogate() ? 2 : 1;
    // The loop has reached the end, so the line has at most 32 characters. An empty line also ends
    // here and is returned as one empty line rather than as no line.
    if (cut >= line.size())
        return {line};
    return {line.mid(cut), line.left(cut)};
}

int reportLineCount(const sqlTestRecordStruct records[kResultsPerCard], bool recordSet)
{
    if (!recordSet)
        return 1;
    return qMin(int(records[0].RetNum), kResultsPerCard);
}

TestReportContent composeTestReport(const sqlTestRecordStruct records[kResultsPerCard], int lineCount,
                                    const TestReportTexts &texts)
{
    // Element 0 is read whatever the count, so records must hold at least this element even for a
    // report with no result lines.
    const sqlTestRecordStruct &record = records[0];
    const int count = qBound(0, lineCount, kResultsPerCard);
    const bool values = record.CardType == kCardTypeValues;

    TestReportContent content;
    content.dateTimeLine = texts.dateTimeLabel + reportDateTime(record.TestTime);
    // Tested first, so a value card is not searched for invalid marks and, with a count of 0,
    // keeps the Values form with empty lists.
    if (values) {
        content.resultForm = ReportResultForm::Values;
        for (int k = 0; k < count; ++k) {
            content.resultLines.append(valueLine(records[k]));
            // Names are appended in step with the lines, so index k means the same result in both
            // lists.
            content.resultNames.append(records[k].ItemName);
        }
    } else if (count == 0) {
        // An empty range has to be caught before the search: std::any_of returns false for it, and
        // the report would become a Judgements form without lines.
        content.resultForm = ReportResultForm::Nothing;
    } else if (std::any_of(records, records + count,
                           [](const sqlTestRecordStruct &line) { return line.bJudgeResult == kJudgeInvalid; })) {
        // One invalid result is enough: with three results of which the second is marked, both
        // lists stay empty and none of the three is listed.
        content.resultForm = ReportResultForm::Invalid;
    } else {
        content.resultForm = ReportResultForm::Judgements;
        for (int k = 0; k < count; ++k) {
            content.resultLines.append(judgementLine(records[k]));
            content.resultNames.append(records[k].ItemName);
        }
    }
    content.overallLine = texts.resultLabel;
    if (!values)
        content.overallLine += overallWord(texts, record.CusInfo.PetType);
    // The customer fields carry other things than their names say: Tester holds the sample ID,
    // IDNumber the operator ID, PetName the test type, and PetType, read above, the overall result
    // code.
    content.sampleIdLine = texts.sampleIdLabel + record.CusInfo.Tester;
    content.operatorIdLine = texts.operatorIdLabel + record.CusInfo.IDNumber;
    content.testType = record.CusInfo.PetName;
    content.testTypeLine = texts.testTypeLabel + content.testType;
    return content;
}
