#pragma once

#include <QChar>
#include <QString>

#include <optional>

// The dead keys of the full keyboard: in nine user-interface languages a spacing accent waits for the next
// key and combines with it into one precomposed letter where the language knows the pair.
namespace keyboards {

// The eight accents, in the order of the keyboard's pending flags: acute, grave, circumflex, tilde,
// diaeresis, breve, ogonek, double acute (written as U+201D on the keys).
constexpr int kDeadKeys = 8;
QChar deadKeyCharacter(int index);

bool hasDeadKeys(int language);
// Index of the accent text stands for when it is a dead key in language, or -1.
int deadKeyIndex(int language, const QString &text);
// The letter that accent index and text compose to in language, if the pair is known.
std::optional<QString> composeDeadKey(int language, int index, const QString &text);

} // namespace keyboards
