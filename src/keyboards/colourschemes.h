#pragma once

#include <QString>

#include <array>

// The named colour schemes of the keyboards. Each keyboard keeps its own table (they differ in "darkgray");
// names match exactly, case included.
namespace keyboards {

struct ColourScheme
{
    const char *name;
    const char *top;
    const char *bottom;
    const char *border;
    const char *text;
};

constexpr int kColourSchemes = 8;
using ColourSchemeTable = std::array<ColourScheme, kColourSchemes>;

// The scheme called name, or nullptr when table has none (the empty name included).
const ColourScheme *findColourScheme(const ColourSchemeTable &table, const QString &name);

// The rules both keyboards end their dialog sheet with: key and label captions in text, key and input-line
// borders in border, the input line's selection always white on blue.
QString sharedStyleRules(const QString &border, const QString &text);

} // namespace keyboards
