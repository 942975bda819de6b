/*
 * Turns an accent key and the key after it into one letter, from constant tables alone. The caller
 * keeps the pending state: frmInput asks deadKeyIndex whether a key must wait, stores that index
 * as a flag, and passes it with the next key's text to composeDeadKey. When no letter comes back,
 * frmInput falls back to the accent followed by the text.
 */
#include "deadkeys.h"

#include <array>
#include <initializer_list>

namespace keyboards {

namespace {

constexpr int kHungarian = 17;

enum Accent
{
    // The values index kAccentCharacters and frmInput's flags, so all three must keep one order.
    kAcute,
    kGrave,
    kCircumflex,
    kTilde,
    kDiaeresis,
    kBreve,
    kOgonek,
    kDoubleAcute
};

constexpr std::array<char16_t, kDeadKeys> kAccentCharacters = {u'\u00B4', u'\u0060', u'\u005E', u'\u007E',
                                                               u'\u00A8', u'\u02D8', u'\u02DB', u'\u201D'};

// One accent's compositions in some languages: base and composed letters in pairs.
struct Composition
{
    Accent accent;
    std::initializer_list<int> languages;
    // Zero-terminated and of even length, as composeDeadKey steps two units at a time.
    const char16_t *pairs;
};

const Composition kCompositions[] = {
    {kAcute, {3, 5, 6, 7, 13, 17, 24, 25, 27}, u"aáAÁeéEÉiíIÍoóOÓuúUÚ"},
    {kGrave, {3, 5, 7, 13, 24, 25, 27}, u"aàAÀeèEÈiìIÌoòOÒuùUÙ"},
    {kGrave, {6}, u"aàAÀ"},
    {kCircumflex, {3, 5, 7, 13, 24, 25, 27}, u"aâAÂeêEÊoôOÔuûUÛ"},
    {kCircumflex, {6}, u"aâAÂeêEÊoôOÔ"},
    {kTilde, {3, 6}, u"aãAÃoõOÕ"},
    {kDiaeresis, {3, 13, 24, 25}, u"aäAÄeëEËiïIÏoöOÖuüUÜ"},
    {kDiaeresis, {6}, u"uüUÜ"},
    {kDiaeresis, {17}, u"oöOÖuüUÜ"},
    {kBreve, {13}, u"aăAĂ"},
    {kOgonek, {13}, u"aąAĄeęEĘ"},
    {kDoubleAcute, {17}, u"oőOŐuűUŰ"},
};

bool contains(std::initializer_list<int> languages, int language)
{
    for (int l : languages) {
        if (l == language)
            return true;
    }
    return false;
}

} // namespace

QChar deadKeyCharacter(int index)
{
    return QChar(kAccentCharacters[size_t(index)]);
}

bool hasDeadKeys(int language)
{
    // An accent can wait here and still find no pair: in language 5, diaeresis then u gives both
    // characters.
    return contains({3, 5, 6, 7, 13, 17, 24, 25, 27}, language);
}

int deadKeyIndex(int language, const QString &text)
{
    if (!hasDeadKeys(language) || text.size() != 1)
        return -1;
    for (int index = 0; index < kDeadKeys; ++index) {
        if (text.at(0) != deadKeyCharacter(index))
            continue;
        // Hungarian types its grave, circumflex, tilde, breve and ogonek as they are.
        if (language == kHungarian && index != kAcute && index != kDiaeresis && index != kDoubleAcute)
            return -1;
        return index;
    }
    return -1;
}

std::optional<QString> composeDeadKey(int language, int index, const QString &text)
{
    if (text.size() != 1)
        return std::nullopt;
    for (const Composition &composition : kCompositions) {
        if (composition.accent != index || !contains(composition.languages, language))
            continue;
        // A miss goes on to later rows. In language 17, index 7 with O skips the pair oő and
        // returns Ő from OŐ.
        for (const char16_t *pair = composition.pairs; *pair; pair += 2) {
            if (text.at(0) == QChar(pair[0]))
                return QString(QChar(pair[1]));
        }
    }
    return std::nullopt;
}

} // namespace keyboards
