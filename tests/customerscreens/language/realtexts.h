#pragma once

#include "../../exportimport/exportfixtures.h"
#include "flowfixture.h"

#include "core/testrecord.h"
#include "core/textcodec.h"
#include "database/sqloperation.h"

#include <QString>
#include <QStringList>

// What the fit checks store and show: tests, kits and identifiers with the longest realistic texts their fields hold,
// so a screen that cuts or shrinks one of them fails its check. Latin in every language, as a kit and a laboratory
// write them.
namespace realtexts {

// Line names up to the 29 bytes a line's name holds (TestResult::ItemName).
inline QStringList lineNames()
{
    return {QStringLiteral("SARS-CoV-2 Nucleocapsid Ag"), QStringLiteral("Influenza A Antigen"),
            QStringLiteral("Influenza B Antigen"), QStringLiteral("Respiratory Syncytial Virus A")};
}
// Card names of the 29 bytes a kit record's UTF-8 name keeps before its terminating zero.
inline const QString kCardName = QStringLiteral("SARS-CoV-2/Flu A+B/RSV Ag Kit");
inline const QString kQuantitativeCardName = QStringLiteral("Procalcitonin (PCT) Quant Kit");
inline const QString kQuantitativeLineName = QStringLiteral("Procalcitonin (PCT)");
// A concentration above the calibration's range, with its unit.
inline const QString kConcentration = QStringLiteral(">100.00");
inline const QString kUnit = QStringLiteral("ng/mL");
// Identifiers of up to the 19 bytes the ID pages' field keeps, and a user name of the 19 the host's record carries.
inline const QString kSampleId = QStringLiteral("2025-1103-LAB-0042");
inline const QString kOperatorId = QStringLiteral("M.Schmidt-Lindqvist");
inline const QString kUser = QStringLiteral("Anna-Lena Kowalczyk");
// A kit's semicolon QR text whose name runs as long as a kit's box names it, four substances in full. A scanner types
// the trade mark as "VellumixTM"; the record keeps the first 29 bytes of the name, the import's messages name it whole.
inline const QString kScannedKitName = QStringLiteral(
    "Vellumix\u2122 Beta-lactams, Tetracyclines, Sulfonamides & Quinolones 4-in-1 Raw Milk Rapid Test Kit");
inline QString scannedKitText()
{
    QString name = kScannedKitName;
    name.replace(QStringLiteral("\u2122"), QStringLiteral("TM"));
    return QStringLiteral("131;%1;Normal;4;Beta-lactams;Tetracyclines;Sulfonamides;Quinolones;1;2;3;4;10;5;AB;40;300;"
                          "Cassette;")
        .arg(name);
}
// A result's comment as a laboratory writes one, 150 characters of English, Chinese and Greek (the dialog sets no
// limit; the record keeps it whole).
inline const QString kComment = QStringLiteral(
    "Tank 3 milk, retest with lot 2407-B. 注意：样品温度偏高，冷藏后复检。ΔΕΙΓΜΑ ΑΠΟ ΔΕΞΑΜΕΝΗ 3, ΕΠΑΝΑΛΗΨΗ "
    "ΑΥΡΙΟ. Read at 21 C; control line valid, T line faint. Retest 9h");
// A cloud account as the sign-in takes it, typed as it stands: an e-mail address of 62 characters and its password.
inline const QString kCloudUser = QStringLiteral("anna-lena.kowalczyk@labor-nord.molkerei-genossenschaft.example");
inline const QString kCloudPassword = QStringLiteral("Rohmilch-Prüfung-2025/Tank3!");
// The widest values the temperature watch shows: a PID value a board reads back, thousandths in a 24-bit word, at
// its largest; the most negative one a 24-bit word carries; the largest heating value of a temperature report.
constexpr float kPidReadBack = 16777.215f;
constexpr float kPidNegative = -8388.608f;
constexpr uint16_t kHeatValue = 65535;
// The items of those kits.
constexpr int kItem = 7;
constexpr int kQuantitativeItem = 8;

// The identifiers a stored test carries.
struct Identifiers
{
    QString sampleId = kSampleId;
    QString operatorId = kOperatorId;
    QString user = kUser;
};

// A stored test of `spec` with `ids`, each line named from `names` and judged `judgements` (a quantitative line:
// not judged); its id, -1 on failure.
inline int64_t store(exportfixtures::TestSpec spec, const QStringList &names, const QStringList &judgements,
                     const Identifiers &ids = {})
{
    spec.sampleId = ids.sampleId;
    spec.lines = int(names.size());
    exportfixtures::Card card = exportfixtures::card(spec);
    for (int line = 0; line < kResultsPerCard; ++line) {
        TestRecordStruct &result = card[std::size_t(line)];
        result.CusInfo.OwnerName = ids.user;
        result.CusInfo.IDNumber = ids.operatorId;
        if (line < spec.lines) {
            QStringToGBK(names.at(line), result.TestResult.ItemName);
            QStringToGBK(judgements.value(line), result.TestResult.JudgeResult);
        }
    }
    int32_t curve[kCurvePoints];
    exportfixtures::fillCurve(curve, 1);
    int64_t id = -1;
    if (!SqlOperation::addTestRecord(card.data(), kResultsPerCard, 1, curve, id))
        return -1;
    // A signal on the lines, so the result page shows them.
    if (!SqlOperation::sqlQueryExec(QStringLiteral("update TestRecord set CTValue1 = 5000 where id = ?"),
                                    {qlonglong(id)}))
        return -1;
    return id;
}

// A stored qualitative test of verdict `summary` whose lines carry every judgement the result page and the history
// show; its id.
inline int64_t storeJudgedTest(uint8_t summary, const Identifiers &ids = {})
{
    exportfixtures::TestSpec spec;
    spec.cardName = kCardName;
    spec.summary = summary;
    return store(spec, lineNames(),
                 {QStringLiteral("Positive"), QStringLiteral("WeakPositive"), QStringLiteral("Negative"),
                  QStringLiteral("Invalid")},
                 ids);
}

// A stored quantitative test whose concentration lies above its calibration's range; its id.
inline int64_t storeQuantitativeTest()
{
    exportfixtures::TestSpec spec;
    spec.cardName = kQuantitativeCardName;
    spec.cardType = 2;
    spec.concentration = kConcentration;
    spec.unit = kUnit;
    return store(spec, {kQuantitativeLineName}, {});
}

// The two kits, stored and chosen for the site, so the item lists show their names.
inline bool storeKits()
{
    return readertest::FlowFixture::storeCalibration(
               readertest::FlowFixture::item(kItem, false, QString()).utf8CardName(kCardName)) &&
           readertest::FlowFixture::storeCalibration(
               readertest::FlowFixture::item(kQuantitativeItem, true, QString()).utf8CardName(kQuantitativeCardName)) &&
           readertest::FlowFixture::selectItemForSite(kItem) &&
           readertest::FlowFixture::selectItemForSite(kQuantitativeItem);
}

} // namespace realtexts
