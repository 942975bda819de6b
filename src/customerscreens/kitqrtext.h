#pragma once

#include "core/calibrationrecord.h"
#include "network/cloudtesttypes.h"

#include <QDateTime>
#include <QString>

// The semicolon kit QR code of a qualitative kit: 18 fields, each ended by ";", that describe one test type
// of the customer's cloud (id; name; judgement direction; substance count; four substance names; four
// substance ids; positive limit; negative limit; cassette QR id; temperature; incubation seconds; "Cassette"
// or "Strip"). The fields are read into the cloud's test-type entry, so a kit runs exactly like the same
// test type downloaded from the cloud. Stateless; any thread.

constexpr int kKitQrFields = 18;
constexpr int kKitQrSubstances = 4; // the text carries four names and four ids
constexpr int kKitCategorySize = 10;

struct KitQrText
{
    Velmora_Item item; // texts local 8-bit, cut on a character boundary
    QString name;      // field 2 whole, as scanned, for the user's messages
    bool nameRead = false;
    int substanceCount = 0; // field 4, low 8 bits
};

// Reads the fields in order into `kit` ("VellumixTM" becomes "Vellumix™" first); text after the 18th ";"
// is ignored. False when a field lacks its ";" (`kit.name` is set once field 2 was read).
bool readKitQrText(const QString &text, KitQrText &kit);

// The 0x0508 record of a kit read by readKitQrText, dated ten years after `now`. False, `record`
// unspecified, for a substance count above kKitQrSubstances or a card format other than "Cassette" and
// "Strip".
bool buildKitQrCalibration(const KitQrText &kit, const QDateTime &now, CalibrationRecord &record);

// readKitQrText and buildKitQrCalibration for a scanned or imported kit text, refusing a kit of item 20
// while item 20 holds a quantitative calibration (which a qualitative kit must not replace). Logs the card
// type and the item id. Used by the item selection page and by the stick import alike.
enum class KitQrConversion
{
    Built,
    Incomplete,         // a field lacks its ";"
    QuantitativeItem20, // item 20 is quantitative
    Refused             // card format or substance count
};
KitQrConversion convertKitQrText(const QString &text, const QDateTime &now, KitQrText &kit, CalibrationRecord &record);
