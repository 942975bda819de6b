/*
 * Decides which factory identifiers a kit code may carry and undoes the scrambling of its text.
 * Settings are read through on each call, so a changed one applies at the next. The one-argument
 * descrambler fetches the key and hands the work to the two-argument one, which rewrites the text
 * in place.
 */
#include "kitorigin.h"

#include "core/settingshelpers.h"
#include "core/settingskeys.h"

#include <QString>
#include <QtGlobal>

namespace {

// The built-in key of the kit QR scrambling, shared with every writer of kit codes. Characters up to 'Z'
// keep every descrambled character of 32..122 printable.
constexpr char kBuiltInDescramblerKey[] = "K7QZ2MX4RP";
static_assert(sizeof(kBuiltInDescramblerKey) == kKitDescramblerKeyLength + 1, "the key has ten characters");

constexpr int kScrambledFirst = 32;
constexpr int kScrambledLast = 122;
constexpr int kScrambleWrap = 90;

bool isPrintableAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 32 || c.unicode() > 126)
            return false;
    }
    return true;
}

} // namespace

int32_t acceptedKitFactoryId()
{
    return readSettingInt(QLatin1String(settingskeys::kInitKitFactoryId), kFactoryCode);
}

bool isAcceptedKitFactoryId(int32_t factoryId)
{
    // Zero passes without the settings being read.
    return factoryId == 0 || factoryId == acceptedKitFactoryId();
}

QByteArray kitDescramblerKey()
{
    const QString stored = readSettingString(QLatin1String(settingskeys::kInitKitDescramblerKey));
    // Once every character is known to be ASCII, Latin-1 gives one byte for each, so the returned
    // key keeps its ten bytes.
    if (stored.size() == kKitDescramblerKeyLength && isPrintableAscii(stored))
        return stored.toLatin1();
    if (!stored.isEmpty())
        qWarning("the kit descrambler key setting is not %d printable characters; the built-in key is used",
                 kKitDescramblerKeyLength);
    return QByteArray(kBuiltInDescramblerKey);
}

void descrambleQRText(char *text)
{
    descrambleQRText(text, kitDescramblerKey());
}

void descrambleQRText(char *text, const QByteArray &key)
{
    if (!text || key.size() < kKitDescramblerKeyLength)
        return;
    int k = 0;
    for (char *p = text; *p != '\0'; ++p) {
        const int c = static_cast<unsigned char>(*p);
        if (c >= kScrambledFirst && c <= kScrambledLast) {
            // With a key byte of 65, 100 becomes 35 and stays, while 90 gives 25, below 32, and
            // wraps to 115.
            int plain = c - static_cast<unsigned char>(key[k]);
            if (plain < kScrambledFirst)
                plain += kScrambleWrap;
            *p = static_cast<char>(plain & 0xFF);
        }
        k = (k + 1) % kKitDescramblerKeyLength;
    }
}
