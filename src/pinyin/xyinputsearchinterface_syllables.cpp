// Syllable splitting: greedy longest match of initial + final, with one step back when a trailing g, n or
// r reads better as the next syllable's initial (fangan -> fan'gan, not fang'an).
#include "pinyin/xyinputsearchinterface.h"

#include <QMap>

namespace {

const QString kSeparator = QStringLiteral("%'");

const QString &shengMuLetters()
{
    static const QString letters = QStringLiteral("bpmfdtnlgkhjqxzcsywr");
    return letters;
}

// z, c and s followed by h make the two-letter initials zh, ch and sh.
const QStringList &zcsShengMu()
{
    static const QStringList list = QStringLiteral("z c s").split(QLatin1Char(' '));
    return list;
}

// Finals that may stand without an initial.
const QStringList &singleYunMu()
{
    static const QStringList list = QStringLiteral("a o e ai ao ou ei er an ang en eng").split(QLatin1Char(' '));
    return list;
}

// The finals after each initial letter, kept exactly as stored: d has no "e", and "ian" stands twice in
// the d and l/n rows.
QString yunMuRow(QChar letter)
{
    switch (letter.unicode()) {
    case 'b':
        return QStringLiteral("a o ai ei ao an en ang eng i ie iao ian in ing u");
    case 'c':
        return QStringLiteral("a e i ai ao ou an en ang eng u ua uo uai ui uan un uang ong");
    case 'd':
        return QStringLiteral("a o ai ei ao ou an en ang eng i ia ie iao ian iu ian ing u uo ui uan un ong");
    case 'f':
        return QStringLiteral("a o ei ou an en ang eng u");
    case 'g':
    case 'h':
    case 'k':
        return QStringLiteral("a e ai ei ao ou an en ang eng u ua uo uai ui uan un uang ong");
    case 'j':
    case 'q':
    case 'x':
        return QStringLiteral("i ia ie iao iu ian in iang ing v u ue ve van uan un vn iong");
    case 'l':
    case 'n':
        return QStringLiteral(
            "a e o ai ei ao ou an en ang eng i ia ie iao ian iang iu ian in ing u uo ui uan un ong v ve");
    case 'm':
        return QStringLiteral("a e o ai ei ao an en ang eng i ie iao iu ian in ing u ou");
    case 'p':
        return QStringLiteral("a o ai ei ao ou an en ang eng i ie iao ian in ing u");
    case 'r':
        return QStringLiteral("e i ao ou an en ang eng u ua uo ui uan un uang ong");
    case 's':
    case 'z':
        return QStringLiteral("a e i ai ei ao ou an en ang eng u ua uo uai ui uan un uang ong");
    case 't':
        return QStringLiteral("a e ai ei ao ou an ang eng i ie iao ian ing u uo ui uan un ong");
    case 'w':
        return QStringLiteral("a o ai ei an en ang eng u");
    case 'y':
        return QStringLiteral("a e i o ao ou an in ang ing u ue uan un ong");
    default:
        return QString();
    }
}

// A prefix test, so a final missing from the row passes when a longer one begins with it: "de" is
// cut as one syllable because "ei" is in d's row. An empty list gives false.
bool anyStartsWith(const QStringList &entries, const QString &probe)
{
    for (const QString &entry : entries) {
        if (entry.startsWith(probe))
            return true;
    }
    return false;
}

void appendSyllable(QString &result, const QString &syllable)
{
    if (!result.isEmpty() && !result.endsWith(kSeparator))
        result += kSeparator;
    result += syllable;
}

} // namespace

QStringList &XYInputSearchInterface::getYunMuByShengMu(QChar shenmu)
{
    // The returned reference is the cached list itself, so a caller that changes it changes later
    // splits. An unknown character gets an empty list, cached like the others.
    static QMap<QChar, QStringList> yunMuCache;
    auto found = yunMuCache.find(shenmu);
    if (found == yunMuCache.end())
        found = yunMuCache.insert(shenmu, yunMuRow(shenmu).split(QLatin1Char(' '), Qt::SkipEmptyParts));
    return found.value();
}

// A typed apostrophe overrides the greedy match: "xian" stays one syllable, while "xi'an" becomes
// "xi%'an" and adds 2 to `num`.
QString XYInputSearchInterface::splitePinyin(QString pinyin, int &num)
{
    if (!pinyin.contains(QLatin1Char('\'')))
        return splitRun(pinyin, num);

    // Typed apostrophes only separate: each piece is split on its own, and one trailing apostrophe is kept
    // so the search can ask for a further syllable.
    const bool trailing = pinyin.endsWith(QLatin1Char('\''));
    QString result;
    // Text made only of apostrophes leaves no pieces: the result is one bare apostrophe and `num`
    // is not raised.
    const QStringList pieces = pinyin.split(QLatin1Char('\''), Qt::SkipEmptyParts);
    for (const QString &piece : pieces) {
        int pieceNum = 0;
        appendSyllable(result, splitRun(piece, pieceNum));
        num += pieceNum;
    }
    if (trailing)
        result += QLatin1Char('\'');
    return result;
}

// `result` holds the syllables cut from the text before `pos`, and `num` counts them. Each turn
// either adds a syllable or gives one letter back to the text.
QString XYInputSearchInterface::splitRun(const QString &text, int &num)
{
    QString result;
    int pos = 0;
    const int length = text.size();
    while (pos < length) {
        const QChar c = text.at(pos);
        QString syllable;
        if (shengMuLetters().contains(c)) {
            const bool twoLetters =
                zcsShengMu().contains(QString(c)) && pos + 1 < length && text.at(pos + 1) == QLatin1Char('h');
            const int initial = twoLetters ? 2 : 1;
            // zh, ch and sh share the row of their first letter, so "zhong" skips two letters and
            // finds "ong" in the row of z.
            const QStringList &finals = getYunMuByShengMu(c);
            const int start = pos + initial;
            // An initial that ends the text is a syllable of its own: "nih" gives "ni%'h".
            if (start >= length) {
                syllable = text.mid(pos);
            } else {
                // Lengthens the final until no listed one starts with it, then drops the last
                // letter tried. For "nihao", "i" passes and "ih" fails at probe 2, so 1 + 2 - 1 =
                // 2 letters make "ni". If probe 1 fails, the initial stands alone.
                for (int probe = 1;; ++probe) {
                    if (!anyStartsWith(finals, text.mid(start, probe))) {
                        syllable = text.mid(pos, initial + probe - 1);
                        break;
                    }
                    if (start + probe >= length) {
                        syllable = text.mid(pos);
                        break;
                    }
                }
            }
        } else {
            // The character at `pos` is no initial, so the letter before it may belong with it. In
            // "fangan" the first cut is "fang"; "fan" is complete too, so `pos` goes from 4 back
            // to 3 and "gan" is read next.
            if (result.size() > 1 && (result.endsWith(QLatin1Char('g')) || result.endsWith(QLatin1Char('n')) ||
                                      result.endsWith(QLatin1Char('r')))) {
                const int separator = result.lastIndexOf(kSeparator);
                const QString last = separator < 0 ? result : result.mid(separator + kSeparator.size());
                const QString kept = last.left(last.size() - 1);
                // A lone letter must not be given back: in "fangi" the returned g cannot take "i"
                // and stands alone, and returning it once more would repeat for ever.
                if (!kept.isEmpty() && getYunMuByShengMu(kept.at(0)).contains(kept.mid(1))) {
                    // Give the letter back: it is read again as the next syllable's initial.
                    result.chop(1);
                    // `num` stays as it is, since the shortened syllable still counts once.
                    --pos;
                    continue;
                }
            }
            if (singleYunMu().contains(QString(c))) {
                for (int probe = 1;; ++probe) {
                    if (pos + probe >= length) {
                        syllable = text.mid(pos);
                        break;
                    }
                    // The first letter already fits, so the test looks one further: in "aiqing"
                    // "ai" passes, "aiq" fails, and two letters are taken.
                    if (!anyStartsWith(singleYunMu(), text.mid(pos, probe + 1))) {
                        syllable = text.mid(pos, probe);
                        break;
                    }
                }
            } else {
                // i, u and v land here too, as no stand-alone final begins with them.
                syllable = c;
            }
        }
        appendSyllable(result, syllable);
        pos += syllable.size();
        ++num;
    }
    // Empty text with `num` at 0 reports one syllable and an empty result.
    if (num == 0)
        num = 1;
    return result;
}
