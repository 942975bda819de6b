/*
 * Decides whether a cassette's code may be used. The look-up of stored codes comes first, so a
 * used code of the wrong item is reported as UsedBefore; then its item part is compared with the
 * record's id.
 */
#include "customerscreens/cassetteqrcheck.h"

#include "core/calibrationrecord.h"
#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "database/sqloperation.h"

QString getItemQRIdText(const CalibrationRecord &record)
{
    if (record.version() != calrecord::kLayout0508)
        return QString();
    return record.utf8(calrecord::v85::kItemQrId, calrecord::v85::kItemQrIdWidth);
}

bool cassetteQrMatchesItem(const QString &code, const QString &itemQrId)
{
    // Without this, an empty code would match an item that has no id.
    if (itemQrId.isEmpty())
        return false;
    // Both "B12345" and "12345" give "12".
    const QString itemPart = code.startsWith(QLatin1Char('B')) ? code.mid(1, 2) : code.left(2);
    return itemPart == itemQrId;
}

CassetteQrVerdict checkCassetteQr(const QString &code, const CalibrationRecord &record)
{
    int count = 0;
    if (SqlOperation::getQRStringCount(count, code) && count > 0)
        return CassetteQrVerdict::UsedBefore;
    if (!cassetteQrMatchesItem(code, getItemQRIdText(record)))
        return CassetteQrVerdict::WrongItem;
    return CassetteQrVerdict::Accepted;
}

CassetteQrVerdict checkCassetteQr(const QString &code)
{
    return checkCassetteQr(code, g_EntireParams.record());
}
