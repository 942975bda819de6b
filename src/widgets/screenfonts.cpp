#include "screenfonts.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <QVector>
#include <QWidget>

namespace widgets {

namespace {

// The families a screen falls back to, in order, when the family it names lacks a letter of the language: the
// user-interface family, then DejaVu Sans (Latin, Greek, Cyrillic and Arabic). Both are named families of the fonts
// the install script installs, never an alias such as "Sans Serif" that fontconfig resolves by the machine's
// preferences.
const char *const kFallbackFamilies[] = {kUiFontFamily, kLastFallbackFamily};
// The families a symbol that a text's family lacks is drawn from, in order.
const char *const kSymbolFamilies[] = {kUiFontFamily, kLastFallbackFamily, kPageFontFamily};
// The families a Chinese text is drawn from, in order.
const char *const kHanFamilies[] = {kUiFontFamily, kRareHanFamily};
// atCapitalHeight: the pixel size two families' outlines are compared at, how many pixel sizes it tries beyond either
// end, and the point size that tells the screen's pixels to a point.
constexpr int kOutlineProbePx = 1000;
constexpr int kSizeSteps = 3;
constexpr int kProbePoints = 72;

QLocale g_screenLanguage = QLocale::c();
// The family each named family is drawn in for the screen language, found on first use.
QHash<QString, QString> g_chosenFamilies;

// The families whose Cyrillic and Greek letters do not read as words.
bool drawsCyrillicAndGreekBadly(const QString &family)
{
    return family.startsWith(QLatin1String("Nanum"));
}

bool isCyrillicOrGreek(uint character)
{
    const QChar::Script script = QChar::script(character);
    return script == QChar::Script_Cyrillic || script == QChar::Script_Greek;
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

// Whether `family`'s own font has a glyph for each character of `text` that draws one (spaces, line separators and
// joiners need none), and one that reads as a letter of a word. A glyph without an outline is not one: 文泉驿微米黑
// lists "℃" and draws nothing for it; nor is a Nanum family's Cyrillic or Greek letter, so a typed or scanned ID such
// as "ΔΕΙΓΜΑ-7" is drawn in the family that the screens of a language written in that script take.
bool holdsCharacters(const QString &family, const QString &text)
{
    // Answers kept by family and character, not the raw fonts: a raw font kept past the application would outlive
    // its engine.
    static QHash<QString, QHash<uint, bool>> answers;
    QHash<uint, bool> &known = answers[family];
    const bool cyrillicAndGreekBad = drawsCyrillicAndGreekBadly(family);
    QRawFont raw;
    const QVector<uint> characters = text.toUcs4();
    return std::all_of(characters.cbegin(), characters.cend(), [&](uint character) {
        if (drawsNoGlyph(character))
            return true;
        if (cyrillicAndGreekBad && isCyrillicOrGreek(character))
            return false;
        auto answer = known.constFind(character);
        if (answer == known.constEnd()) {
            if (!raw.isValid())
                raw = QRawFont::fromFont(QFont(family));
            const QVector<quint32> glyphs = raw.glyphIndexesForString(QString::fromUcs4(&character, 1));
            const bool drawn =
                raw.supportsCharacter(character) && !glyphs.isEmpty() && !raw.boundingRect(glyphs.first()).isEmpty();
            answer = known.insert(character, drawn);
        }
        return *answer;
    });
}

// Whether `family` is installed under that name and draws every letter of `letters`, their capitals, the Latin
// letters and the digits with glyphs of its own, none from a font that fontconfig or Qt merges in for a missing
// letter.
bool holdsLetters(const QString &family, const QString &letters)
{
    if (!QFontDatabase().hasFamily(family))
        return false;
    // Each letter's own capital (a letter such as "ΐ" has none of one character, and no text writes it so).
    QString sample = QStringLiteral("ABCXYZ abcxyz 0123456789 ");
    for (const QChar letter : letters)
        sample += QString(letter) + letter.toUpper();
    return holdsCharacters(family, sample);
}

// The height of the capitals `font` draws on the screen, hinted to whole pixels as they are drawn where its family is
// hinted: the ink of "H". Zero for a family without it.
qreal capitalHeight(const QFont &font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QVector<quint32> glyphs = raw.glyphIndexesForString(QStringLiteral("H"));
    return glyphs.isEmpty() ? 0.0 : raw.boundingRect(glyphs.first()).height();
}

// The height of `family`'s capitals at kOutlineProbePx pixels, where hinting rounds them the least.
qreal outlineCapitalHeight(const QString &family)
{
    QFont font(family);
    font.setPixelSize(kOutlineProbePx);
    return capitalHeight(font);
}

// `font` in `family`, at the size that draws its capitals as tall as `font` draws them in its own family. Families
// draw their capitals at other heights at one size (文泉驿微米黑's are a twentieth lower than NanumBarunGothic's), and
// hinting rounds each to whole pixels its own way (at 15 pixels: 10 against 12), so the whole pixel sizes from
// `font`'s to the one that scales the outlines alike, and a few beyond, are tried as they are drawn: of those that
// match best, the one nearest `font`'s size. A size of whole pixels is drawn as the same text is at `font`'s own.
QFont atCapitalHeight(const QFont &font, const QString &family)
{
    QFont holding = font;
    holding.setFamilies({});
    holding.setFamily(family);
    const bool inPoints = font.pointSizeF() > 0;
    // The pixels to a point of the screen `font` is drawn on (a widget's font carries its screen's resolution).
    QFont probe = font;
    probe.setPointSize(kProbePoints);
    const qreal pixelsPerPoint = QRawFont::fromFont(probe).pixelSize() / kProbePoints;
    const int pixels = inPoints ? qRound(font.pointSizeF() * pixelsPerPoint) : font.pixelSize();
    if (pixels <= 0)
        return holding;
    // Sizes kept by the font asked for, its screen's resolution and the family.
    static QHash<QString, int> known;
    const QString key = QStringLiteral("%1|%2|%3").arg(font.key()).arg(pixelsPerPoint).arg(family);
    auto found = known.constFind(key);
    if (found == known.constEnd()) {
        const qreal target = capitalHeight(font);
        const qreal outline = outlineCapitalHeight(family);
        const qreal ownOutline = outlineCapitalHeight(font.family());
        int best = pixels;
        if (target > 0 && outline > 0 && ownOutline > 0) {
            const auto miss = [&](int candidate) {
                QFont sized = holding;
                sized.setPixelSize(candidate);
                return std::abs(capitalHeight(sized) - target);
            };
            const int scaled = qRound(pixels * ownOutline / outline);
            qreal bestMiss = miss(pixels);
            for (int candidate = std::max(1, std::min(pixels, scaled) - kSizeSteps);
                 candidate <= std::max(pixels, scaled) + kSizeSteps; ++candidate) {
                const qreal candidateMiss = miss(candidate);
                if (candidateMiss < bestMiss ||
                    (candidateMiss == bestMiss && std::abs(candidate - pixels) < std::abs(best - pixels))) {
                    best = candidate;
                    bestMiss = candidateMiss;
                }
            }
        }
        found = known.insert(key, best);
    }
    if (inPoints)
        holding.setPointSizeF(*found / pixelsPerPoint);
    else
        holding.setPixelSize(*found);
    return holding;
}

bool servesLanguage(const QString &family)
{
    const QLocale::Script script = g_screenLanguage.script();
    if ((script == QLocale::CyrillicScript || script == QLocale::GreekScript) && drawsCyrillicAndGreekBadly(family))
        return false;
    return holdsLetters(family, lettersBeyondAscii(g_screenLanguage.language()));
}

} // namespace

bool drawsNoGlyph(uint character)
{
    switch (QChar::category(character)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
        return true;
    default:
        return false;
    }
}

bool hasHan(const QString &text)
{
    const QVector<uint> characters = text.toUcs4();
    return std::any_of(characters.cbegin(), characters.cend(),
                       [](uint character) { return QChar::script(character) == QChar::Script_Han; });
}

QFont fontHolding(const QString &text, const QFont &font)
{
    if (hasHan(text)) {
        QStringList families;
        for (const char *family : kHanFamilies) {
            const QString candidate = QString::fromUtf8(family);
            if (!QFontDatabase().hasFamily(candidate))
                continue;
            if (holdsCharacters(candidate, text)) {
                QFont holding = font;
                holding.setFamilies({});
                holding.setFamily(candidate);
                return holding;
            }
            families << candidate;
        }
        // Qt takes a character the first family lacks from the next in the list before any fontconfig offers.
        QFont merged = font;
        merged.setFamilies(QStringList{font.family()} + families);
        merged.setFamily(font.family());
        return merged;
    }
    if (holdsCharacters(font.family(), text))
        return font;
    for (const char *family : kSymbolFamilies) {
        const QString candidate = QString::fromUtf8(family);
        if (candidate != font.family() && QFontDatabase().hasFamily(candidate) && holdsCharacters(candidate, text))
            return atCapitalHeight(font, candidate);
    }
    return font;
}

void setScreenLanguage(const QLocale &language)
{
    g_screenLanguage = language;
    g_chosenFamilies.clear();
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::setFont(uiFont(kApplicationPt));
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

QFont uiFont(int points)
{
    return screenFont(QString::fromUtf8(kUiFontFamily), points);
}

void useUiFamily(QWidget &screen)
{
    const QString family = screenFontFamily(QString::fromUtf8(kUiFontFamily));
    // Each widget's own font names the family: a style-sheeted child resolves its font when polished and does not
    // follow a later change of its parent's.
    const QList<QWidget *> widgets = screen.findChildren<QWidget *>();
    for (QWidget *widget : qAsConst(widgets)) {
        QFont font = widget->font();
        font.setFamily(family);
        widget->setFont(font);
    }
}

} // namespace widgets
