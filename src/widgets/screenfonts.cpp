#include "screenfonts.h"

#include <QHash>
#include <QRawFont>

namespace widgets {

namespace {

// The families a screen falls back to, in order, when the family it names lacks a letter of the language: the
// user-interface family, then the system's sans-serif family (the one the receipts name for Arabic).
const char *const kFallbackFamilies[] = {kUiFontFamily, "Sans Serif"};

QLocale g_screenLanguage = QLocale::c();
// The family each named family is drawn in for the screen language, found on first use.
QHash<QString, QString> g_chosenFamilies;

// The families whose Cyrillic and Greek letters do not read as words.
bool drawsCyrillicAndGreekBadly(const QString &family)
{
    return family.startsWith(QLatin1String("Nanum"));
}

// The letters of `language`'s alphabet beyond the Latin letters of ASCII, small ones (their capitals are
// added where they are used).
QString lettersBeyondAscii(QLocale::Language language)
{
    switch (language) {
    case QLocale::Albanian:
        return QStringLiteral("çë");
    case QLocale::Arabic:
        return QStringLiteral("ءآأؤإئابةتثجحخدذرزسشصضطظعغفقكلمنهوىي");
    case QLocale::Bulgarian:
        return QStringLiteral("абвгдежзийклмнопрстуфхцчшщъьюя");
    case QLocale::Croatian:
        return QStringLiteral("čćđšž");
    case QLocale::Danish:
        return QStringLiteral("æøåé");
    case QLocale::Estonian:
        return QStringLiteral("äõöüšž");
    case QLocale::Finnish:
        return QStringLiteral("äöåšž");
    case QLocale::French:
        return QStringLiteral("àâæçéèêëîïôœùûüÿ");
    case QLocale::German:
        return QStringLiteral("äöüß");
    case QLocale::Greek:
        return QStringLiteral("αβγδεζηθικλμνξοπρσςτυφχψωάέήίόύώϊϋΐΰ");
    case QLocale::Hungarian:
        return QStringLiteral("áéíóöőúüű");
    case QLocale::Italian:
        return QStringLiteral("àèéìíîòóùú");
    case QLocale::Lithuanian:
        return QStringLiteral("ąčęėįšųūž");
    case QLocale::Macedonian:
        return QStringLiteral("абвгдѓежзѕијклљмнњопрстќуфхцчџш");
    case QLocale::Polish:
        return QStringLiteral("ąćęłńóśźż");
    case QLocale::Portuguese:
        return QStringLiteral("áâãàçéêíóôõú");
    case QLocale::Romanian:
        return QStringLiteral("ăâîșț");
    case QLocale::Russian:
        return QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    case QLocale::Serbian:
        return QStringLiteral("абвгдђежзијклљмнњопрстћуфхцчџшčćđšž");
    case QLocale::Slovak:
        return QStringLiteral("áäčďéíĺľňóôŕšťúýž");
    case QLocale::Slovenian:
        return QStringLiteral("čšž");
    case QLocale::Spanish:
        return QStringLiteral("áéíñóúü");
    case QLocale::Swedish:
        return QStringLiteral("åäöé");
    case QLocale::Turkish:
        return QStringLiteral("çğıöşüİ");
    case QLocale::Ukrainian:
        return QStringLiteral("абвгґдеєжзиіїйклмнопрстуфхцчшщьюя");
    default:
        return QString();
    }
}

// Whether `family` draws every letter of `letters` and its capitals with glyphs of its own.
bool holdsLetters(const QString &family, const QString &letters)
{
    const QRawFont font = QRawFont::fromFont(QFont(family));
    if (!font.isValid())
        return false;
    for (const QChar letter : letters) {
        if (!font.supportsCharacter(letter) || !font.supportsCharacter(letter.toUpper()))
            return false;
    }
    return true;
}

bool servesLanguage(const QString &family)
{
    const QLocale::Script script = g_screenLanguage.script();
    if ((script == QLocale::CyrillicScript || script == QLocale::GreekScript) && drawsCyrillicAndGreekBadly(family))
        return false;
    return holdsLetters(family, lettersBeyondAscii(g_screenLanguage.language()));
}

} // namespace

void setScreenLanguage(const QLocale &language)
{
    g_screenLanguage = language;
    g_chosenFamilies.clear();
}

QString screenFontFamily(const QString &family)
{
    auto chosen = g_chosenFamilies.constFind(family);
    if (chosen != g_chosenFamilies.constEnd())
        return *chosen;
    QString drawn = family;
    if (!servesLanguage(family)) {
        for (const char *fallback : kFallbackFamilies) {
            const QString candidate = QString::fromUtf8(fallback);
            if (servesLanguage(candidate)) {
                drawn = candidate;
                break;
            }
        }
    }
    g_chosenFamilies.insert(family, drawn);
    return drawn;
}

QFont screenFont(const QString &family, int points)
{
    QFont font(screenFontFamily(family));
    font.setPointSize(points);
    return font;
}

QFont pageFont(int points)
{
    return screenFont(QString::fromLatin1(kPageFontFamily), points);
}

} // namespace widgets
