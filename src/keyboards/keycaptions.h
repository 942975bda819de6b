#pragma once

#include <array>

// The key captions of the full keyboard's national layouts (user-interface languages 2..27) and of the
// English layout that those languages switch to with the type key. A key types its caption, so these tables
// decide what each key enters as well as what it shows. "&&" is one ampersand on a button.
namespace keyboards {

// Keys a layout captions, in table order: the letter page's rows (q..p; a..l and btnOther23; z..m,
// btnOther24 and btnOther25; btnOther26..28), the symbol page's rows (btnOther21..btnOther9; btnOther4..
// btnOther18; btnOther2..btnOther15; btnOther1..btnOther12) and btnDot.
constexpr int kLayoutKeys = 55;
extern const std::array<const char *, kLayoutKeys> kLayoutKeyNames;

struct KeyLayout
{
    const char *lowerCode; // the type key's caption with lower-case letters
    const char *upperCode;
    const char *separator; // btnSep
    // nullptr: the key keeps the caption it has.
    std::array<const char *, kLayoutKeys> lower;
    std::array<const char *, kLayoutKeys> upper;
};

// The national layout of language 2..27 (27 uses the German one); nullptr for every other number.
const KeyLayout *nationalLayout(int language);
const KeyLayout &englishLayout();

} // namespace keyboards
