#pragma once

#include <QFont>
#include <QLocale>
#include <QString>

// The font families the screens name, as they are asked for in the language the reader shows.
//
// The customer pages' Nanum families draw Cyrillic letters full-width ("В о й т и") and Greek ones slanted
// with accents from another font, so in a language written in Cyrillic or Greek a screen that names one of
// them asks for the user-interface family 文泉驿微米黑 instead, whose letters of these scripts are
// proportional and which also covers the Chinese and Latin texts such a screen may show. Every other
// language keeps the family named: the Latin and Chinese screens look as designed.
//
// The language is set once at start-up, before a screen is built (a language change takes effect in a new
// process); read on the user-interface thread.
namespace widgets {

inline constexpr char kUiFontFamily[] = "文泉驿微米黑";
// The customer pages' family.
inline constexpr char kPageFontFamily[] = "NanumBarunGothic";

// The language of the installed translation (the C locale when there is none: the Chinese source texts).
void setScreenLanguage(const QLocale &language);

// The family a screen asks for when it names `family`.
QString screenFontFamily(const QString &family);

// `family` as screenFontFamily gives it, at `points` points.
QFont screenFont(const QString &family, int points);

// The customer pages' font at `points` points.
QFont pageFont(int points);

} // namespace widgets
