#pragma once

#include <QString>

class CalibrationRecord;

// The check every screen that reads a cassette's own QR code applies before the cassette may run: the code
// must not have been stored with a result already (QRStringTable) and its item part must name the selected
// item. A code beginning with an upper-case "B" carries the item part in its second and third characters,
// any other code in its first two.

enum class CassetteQrVerdict
{
    Accepted,
    UsedBefore,
    WrongItem,
};

// The item's QR id: the zero-terminated UTF-8 text of a 0x0508 record; empty for every other layout, so that
// no code matches an item of an older layout.
QString getItemQRIdText(const CalibrationRecord &record);

// Whether the item part of `code` is `itemQrId` (exact text comparison; an empty id matches nothing).
bool cassetteQrMatchesItem(const QString &code, const QString &itemQrId);

// The full check of `code` against `record`, the selected item's calibration. A failed look-up of the
// stored codes does not count as used. Database open; user-interface thread.
CassetteQrVerdict checkCassetteQr(const QString &code, const CalibrationRecord &record);
// The same against g_EntireParams.
CassetteQrVerdict checkCassetteQr(const QString &code);
