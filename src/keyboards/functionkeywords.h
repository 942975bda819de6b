#pragma once

#include <QString>

// The captions of the full keyboard's function keys in each translated user-interface language. They are
// literal texts of the keyboard, not translations, so a missing translation file cannot blank them.
namespace keyboards {

// The language whose keyboard language uses: the customer translation (27) keeps the German one (7).
int keyboardLanguage(int language);

struct FunctionKeyWords
{
    QString close;       // both close keys
    QString space;       // the letter page's space key
    QString spaceDigits; // the digit page's narrower space key (a shorter word, or two words on two lines)
    QString enter;       // both enter keys
    QString shift;
};

// The words of language 1..27 (27 uses the German ones); nullptr for Chinese and for numbers without
// translated captions, where the form's own captions stay.
const FunctionKeyWords *functionKeyWords(int language);

// The words of the English layout that a translated keyboard switches to with its type key.
const FunctionKeyWords &englishFunctionKeyWords();

} // namespace keyboards
