#include "customerscreens/kitqrtext.h"

#include "core/textcodec.h"
#include "database/sqloperation.h"

#include <QDebug>

namespace {

using namespace calrecord;

// A scanner cannot type the trade-mark sign.
const QString kTypedTradeMark = QStringLiteral("VellumixTM");
const QString kTradeMark = QStringLiteral("Vellumix\u2122");
const QString kReverseJudgement = QStringLiteral("ReverseJudgement");

// C and T1 of a kit without substances, where the cloud's records write no positions.
constexpr uint16_t kNoSubstancePositions[] = {147, 254};

// Cuts the text before the next ";" and moves past it; false when there is none.
bool nextField(const QString &text, int &from, QString &field)
{
    const int end = text.indexOf(QLatin1Char(';'), from);
    if (end < 0)
        return false;
    field = text.mid(from, end - from);
    from = end + 1;
    return true;
}

uint8_t lowByte(const QString &field)
{
    return uint8_t(field.toInt() & 0xFF);
}

} // namespace

bool readKitQrText(const QString &scanned, KitQrText &kit)
{
    kit = KitQrText();
    QString text = scanned;
    text.replace(kTypedTradeMark, kTradeMark);
    QString fields[kKitQrFields];
    int from = 0;
    for (int i = 0; i < kKitQrFields; ++i) {
        if (!nextField(text, from, fields[i]))
            return false;
        if (i == 1) {
            // The user's messages name the kit as scanned, however much of it the record keeps.
            kit.name = fields[1];
            kit.nameRead = true;
        }
    }

    Velmora_Item &item = kit.item;
    item.id = fields[0].toInt();
    QStringToLocal8Bit(fields[1], item.name);
    item.reverse = fields[2] == kReverseJudgement ? 1 : 0;
    kit.substanceCount = lowByte(fields[3]);
    item.substanceCount = uint8_t(kit.substanceCount);
    for (int i = 0; i < kKitQrSubstances; ++i) {
        QStringToLocal8Bit(fields[4 + i], item.substanceNames[i]);
        item.substanceIds[i] = lowByte(fields[8 + i]);
    }
    const float positive = fields[12].toFloat();
    const float negative = fields[13].toFloat();
    item.thresholdLow = item.reverse ? positive : negative;
    item.thresholdHigh = item.reverse ? negative : positive;
    QStringToLocal8Bit(fields[14], item.qrId);
    item.temperature = fields[15].toFloat();
    item.incubationTime = fields[16].toInt();
    QStringToLocal8Bit(fields[17], item.category, kKitCategorySize);
    return true;
}

bool buildKitQrCalibration(const KitQrText &kit, const QDateTime &now, CalibrationRecord &record)
{
    // A fifth id would land on the cassette QR id, and the text names only four substances.
    if (kit.substanceCount > kKitQrSubstances) {
        qWarning() << "kit QR: substance count" << kit.substanceCount << "refused";
        return false;
    }
    if (!buildTestTypeCalibration(kit.item, now, record))
        return false;
    if (kit.substanceCount == 0) {
        for (int i = 0; i < 2; ++i)
            record.setCtPos(i, kNoSubstancePositions[i]);
    }
    // The second name field keeps whole characters, as the first one does.
    record.setUtf8(v85::kCardName, kCardNameWidth, readLocal8BitField(kit.item.name));
    record.storeChecksum();
    return true;
}

KitQrConversion convertKitQrText(const QString &text, const QDateTime &now, KitQrText &kit, CalibrationRecord &record)
{
    // The one item a quantitative kit may hold that a qualitative kit must not replace.
    constexpr int kQuantitativeKitItem = 20;
    if (!readKitQrText(text, kit)) {
        qWarning() << "kit QR: fewer than" << kKitQrFields << "fields";
        return KitQrConversion::Incomplete;
    }
    qWarning() << "cardType:" << readLocal8BitField(kit.item.category);
    qWarning() << "ItemID:" << kit.item.id;
    if (kit.item.id == kQuantitativeKitItem && SqlOperation::isQuantitativeItem(kQuantitativeKitItem)) {
        qWarning() << "productID == 20 continue";
        return KitQrConversion::QuantitativeItem20;
    }
    if (!buildKitQrCalibration(kit, now, record)) {
        qWarning() << "kit QR: card format or substance count refused";
        return KitQrConversion::Refused;
    }
    return KitQrConversion::Built;
}
