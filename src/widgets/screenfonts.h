#pragma once

#include <QFont>
#include <QLocale>
#include <QString>
#include <QStringList>

class QWidget;

// The font families the screens name, as they are asked for in the language the reader shows.
//
// A screen is drawn in the family it names when that family holds every letter of the language shown; otherwise
// in the first of the user-interface family 文泉驿微米黑 and DejaVu Sans that does, so a word
// never takes some of its letters from a fallback font. The customer pages' Nanum families hold no accented
// Latin letter and no Arabic one; they also draw Cyrillic letters full-width ("В о й т и") and Greek ones slanted
// with accents from another font, so a language written in Cyrillic or Greek never takes them either, nor a text
// with such a letter (fontHolding). English and the source texts (the customer pages' are mostly English) keep the
// families named: those screens look as designed. Of the Han characters Nanum holds only those Korean writes: a text
// with one is drawn in the Chinese family (fontHolding).
//
// The language is set once at start-up, before a screen is built (a language change takes effect in a new
// process); read on the user-interface thread.
namespace widgets {

// The user-interface family, which is also the family Chinese text is drawn in, whatever the language: it holds
// every Han character the screens show and all but the rarest the pinyin dictionary types.
inline constexpr char kUiFontFamily[] = "文泉驿微米黑";
// The family of a Chinese text with a character the user-interface family lacks (fonts-wqy-zenhei holds every
// character the pinyin dictionary types).
inline constexpr char kRareHanFamily[] = "WenQuanYi Zen Hei";
// The last family a screen falls back to (fonts-dejavu-core).
inline constexpr char kLastFallbackFamily[] = "DejaVu Sans";
// The customer pages' family.
inline constexpr char kPageFontFamily[] = "NanumBarunGothic";

// The size a text is drawn in where neither its widget nor a parent names one: the size the screens were laid out
// for.
constexpr int kApplicationPt = 12;

// The language of the installed translation (the C locale when there is none: the Chinese source texts). With an
// application object, it also makes uiFont(kApplicationPt) the application's default font: a widget that names no
// family or size draws in the user-interface family at the laid-out size on every platform, never in the family and
// size the platform's theme and the machine's fontconfig prefer ("Sans Serif" at 9 pt on an X display).
void setScreenLanguage(const QLocale &language);

// The family a screen asks for when it names `family` (found once per family and language).
QString screenFontFamily(const QString &family);

// `family` as screenFontFamily gives it, at `points` points.
QFont screenFont(const QString &family, int points);

// The customer pages' font at `points` points.
QFont pageFont(int points);

// The user-interface family's font (the settings' and the maker's screens) at `points` points.
QFont uiFont(int points);

// Gives the widgets `screen` holds now the user-interface family, each at the size it has: a form whose fonts give
// sizes only (the keyboards') draws in that family, never in the application's default font, which is whatever
// family the machine's fontconfig prefers. `screen`'s own font stays: set on the style-sheeted keyboard window, it
// changed the colours the window's sheet gives the keys.
void useUiFamily(QWidget &screen);

// `font`, or where its family lacks a character of `text` (a symbol such as "〉" or "₺"), `font` in the first of
// the families the screens name that holds them all: the user-interface family, DejaVu Sans, the customer pages'; at
// the size at which that family's capitals are drawn as tall as `font`'s (a point size that may have a fraction), so
// the text stands as high as the texts beside it in `font`. A text keeps `font` where none does. Never a family
// fontconfig picks for the missing glyph by the machine's preferences, so a symbol looks the same on every machine. A
// Cyrillic or Greek letter counts as lacking in the customer pages' family, which holds but does not draw them as
// words: a typed or scanned ID such as "ΔΕΙΓΜΑ-7" is drawn whole in the family the screens of a language written in
// those letters take, whatever the language shown. A text with a Han character (a name typed with the pinyin keyboard,
// a Chinese caption) is drawn whole, at `font`'s size, in the user-interface family, or kRareHanFamily where that lacks
// one of its characters, even where `font` holds them: the customer pages' family holds some Han characters and would
// draw a word in two faces. One that also has letters neither holds (Arabic) keeps its family for those and takes its
// Han characters from those two, in that order.
//
// A widget draws its text in one font: a field's font follows the text a person types into it (textfit's fitting of
// texts as they are shown).
QFont fontHolding(const QString &text, const QFont &font);

// Whether `character` is drawn without a glyph of its own: a space, a line or paragraph separator, a control or
// format character (a direction mark, a joiner).
bool drawsNoGlyph(uint character);

// Whether `text` has a Han character.
bool hasHan(const QString &text);

} // namespace widgets
