#include "functionkeywords.h"

#include <array>

namespace keyboards {

namespace {

constexpr int kFirstLanguage = 1;
constexpr int kLastLanguage = 27;
constexpr int kGerman = 7;
constexpr int kCustomerLanguage = 27;

struct Words
{
    const char *close;
    const char *space;
    const char *spaceDigits; // nullptr: the same as space
    const char *enter;
    const char *shift;
};

// Index 0 is language 1. Some captions mix scripts on purpose (a Latin "i" in "Пробiл", Latin "P" and "a" in
// "Paзмaк", Latin "p" and "a" in "Пpaзно"): they are the texts the users know from the device. A caption never
// breaks inside a word: the digit page's narrower space key takes a shorter word where the letter page's does not
// fit it at the smallest size, and a caption of two words breaks after the space between them, which its first
// line keeps (the line-breaking rules let a line end only there).
constexpr std::array<Words, 26> kWords = {{
    {"Cancel", "Space", nullptr, "Enter", "Shift"},                 // 1 English
    {"Chiudere", "spazio", nullptr, "Invio", "Maiusc"},             // 2 Italian
    {"Cierre", "espacio", nullptr, "Entrar", "Mays"},               // 3 Spanish
    {"Закрыть", "Пробел", nullptr, "Enter", "Shift"},               // 4 Russian
    {"Fermer", "espace", nullptr, "Entrée", "Maj"},                 // 5 French
    {"Fecho", "espaço", nullptr, "Enter", "Shift"},                 // 6 Portuguese
    {"Schließung", "Leerzeichen", "Leertaste", "Eingabe", "Umsch"}, // 7 German
    {"Kapatma", "Boşluk", nullptr, "Giriş \nTuşu", "Üst"},          // 8 Turkish
    {"zamknięcie", "spacja", nullptr, "Enter", "Shift"},            // 9 Polish
    {"κλείσιμο", "διάστημα", nullptr, "Enter", "Shift"},            // 10 Greek
    {"Uzavretie", "Medzerník", nullptr, "Enter", "Shift"},          // 11 Slovak
    {"إنهاء", "الفراغ", nullptr, "Enter", "Shift"},                 // 12 Arabic
    {"Mbyll", "Hapësirë", nullptr, "Enter", "Shift"},               // 13 Albanian
    {"Закрити", "Пробiл", nullptr, "Enter", "Shift"},               // 14 Ukrainian
    {"Uždaryti", "Tarpas", nullptr, "Įrašyti", "Lyg2"},             // 15 Lithuanian
    {"Sulge", "Tühik", nullptr, "Enter", "Shift"},                  // 16 Estonian
    {"Zárás", "Szóköz", nullptr, "Enter", "Shift"},                 // 17 Hungarian
    {"Închide", "Spaţiu", nullptr, "Enter", "Shift"},               // 18 Romanian
    {"Zapri", "Preslednica", "Presledek", "Enter", "Shift"},        // 19 Slovenian
    {"Zatvoriti", "Razmaknica", "Razmak", "Enter", "Shift"},        // 20 Croatian
    {"Близу", "Paзмaк", nullptr, "Enter", "Shift"},                 // 21 Serbian
    {"Близо", "Интервал", nullptr, "Enter", "Shift"}, // 22 Bulgarian: the digit page shows the word on one line too
    {"Затвори", "Пpaзно Место", "Пpaзно \nМесто", "Enter", "Shift"}, // 23 Macedonian
    {"Sulje", "Väli", nullptr, "Enter", "Vaihto"},                   // 24 Finnish
    {"Luk", "Mellemrum", "Mellemr.", "Enter", "Skift"},              // 25 Danish
    {"Stäng", "Mellanslag", nullptr, "Retur", "Skift"},              // 26 Swedish
}};

FunctionKeyWords toWords(const Words &words)
{
    const QString space = QString::fromUtf8(words.space);
    return {QString::fromUtf8(words.close), space, words.spaceDigits ? QString::fromUtf8(words.spaceDigits) : space,
            QString::fromUtf8(words.enter), QString::fromUtf8(words.shift)};
}

} // namespace

int keyboardLanguage(int language)
{
    return language == kCustomerLanguage ? kGerman : language;
}

const FunctionKeyWords *functionKeyWords(int language)
{
    static const auto table = [] {
        std::array<FunctionKeyWords, kWords.size()> converted;
        for (size_t i = 0; i < kWords.size(); ++i)
            converted[i] = toWords(kWords[i]);
        return converted;
    }();
    if (language < kFirstLanguage || language > kLastLanguage)
        return nullptr;
    return &table[size_t(keyboardLanguage(language) - kFirstLanguage)];
}

const FunctionKeyWords &englishFunctionKeyWords()
{
    return *functionKeyWords(kFirstLanguage);
}

} // namespace keyboards
