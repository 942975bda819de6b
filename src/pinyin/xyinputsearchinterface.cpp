/*
 * Turns typed letters into a candidate list and learns from what is picked. searchTranslates makes
 * a LIKE pattern and collects words for it, from the cache m_tempItems or the dictionary;
 * completeInput then adds each pinyin pick to m_completeItem until the syllables of m_keyword are
 * covered, and stores the phrase. Cached items belong to m_tempItems, uncached ones to
 * m_newOwnedItems and then m_ownedItems, so the returned lists only borrow their pointers.
 * resetSearch must come between two phrases, because finishing one leaves m_completeItem filled.
 */
#include "pinyin/xyinputsearchinterface.h"

#include "pinyin/dictionarytables.h"
#include "pinyin/xydatabaseoperation.h"

namespace {

// Stands between syllables in a pattern, so that each may be typed in part: "n%'h" with a final
// "%" matches the key "ni'hao".
const QString kSeparator = QStringLiteral("%'");
const QString kUserPinyin = QStringLiteral("userPinyin");
const QString kUserEnglish = QStringLiteral("userEnglishTable");

// Every query asks for at most this many rows, and level 1 takes single characters of syllables longer than the
// typed one while it holds no more.
constexpr int kMaxCandidates = 200;

} // namespace

XYInputSearchInterface *XYInputSearchInterface::Instance()
{
    static XYInputSearchInterface *instance = new XYInputSearchInterface;
    return instance;
}

// Makes `items` current and frees what the previous list owned. Items put in m_newOwnedItems
// during a search move to m_ownedItems here and are deleted by the next call, so a pointer from
// the old list must not be used after it unless the cache owns it.
void XYInputSearchInterface::replaceCurrentItems(const QList<XYTranslateItem *> &items)
{
    m_currentItems = items;
    qDeleteAll(m_ownedItems);
    m_ownedItems = m_newOwnedItems;
    m_newOwnedItems.clear();
}

QList<XYTranslateItem *> &XYInputSearchInterface::searchTranslates(QString keyword)
{
    if (keyword.trimmed().isEmpty()) {
        m_keyword = QString();
        replaceCurrentItems({});
        return m_currentItems;
    }

    QString pattern;
    QList<XYTranslateItem *> list;
    if (m_isEnglish) {
        pattern = keyword;
        list = findItemsFromTemp(pattern, false);
        if (list.isEmpty()) {
            XYDatabaseOperation *db = XYDatabaseOperation::Instance();
            const QString like = pattern + QLatin1Char('%');
            list = db->findData(like, QString(), kUserEnglish, nullptr, kMaxCandidates);
            list += db->findData(like, QString(), QStringLiteral("englishTable"), nullptr, kMaxCandidates);
            // The user's words stand first, so of two equal keys the user's row stays. The list is
            // not cached; m_newOwnedItems takes it over.
            deDuplication(list, true);
            m_newOwnedItems += list;
        }
    } else {
        int num = 0;
        pattern = splitePinyin(keyword, num).replace(QLatin1Char('\''), kSeparator);
        list = findPossibleMust(pattern, kMaxCandidates);
        // Must follow findPossibleMust, which fills the cache that autoCreateWords looks into. The
        // phrase is the member m_autoCreateItem, so no list may delete it.
        if (XYTranslateItem *phrase = autoCreateWords(pattern))
            list.prepend(phrase);
    }
    // Kept with its separators, because completeInput splits it to count the typed syllables.
    m_keyword = pattern;
    replaceCurrentItems(list);
    return m_currentItems;
}

void XYInputSearchInterface::setChinese(bool ch)
{
    m_isEnglish = !ch;
}

// Keeps the first item of each text, comparing keys in English mode and translations otherwise.
// Pass `del` as true only when the list owns its items, as dropped ones are then deleted.
void XYInputSearchInterface::deDuplication(QList<XYTranslateItem *> &items, bool del)
{
    QList<XYTranslateItem *> retained;
    QStringList seen;
    for (XYTranslateItem *item : qAsConst(items)) {
        const QString &text = m_isEnglish ? item->key : item->translate;
        if (seen.contains(text)) {
            if (del)
                delete item;
            continue;
        }
        seen << text;
        retained << item;
    }
    items = retained;
}

// Composes a phrase when the whole keyword has no word of its own. With words for "ni%'hao" but
// none for "ni%'hao%'ma", `cut` shrinks to "ni%'hao", its first word starts the phrase, and the
// best word for "ma" is added. Returns null when the whole keyword has entries or no prefix has.
XYTranslateItem *XYInputSearchInterface::autoCreateWords(QString keyword)
{
    m_autoCreateItem.clear();
    QString cut = keyword;
    while (m_tempItems.value(cut).isEmpty()) {
        if (!cut.contains(kSeparator))
            break;
        cut = cut.left(cut.lastIndexOf(kSeparator));
    }
    if (cut == keyword)
        return nullptr;
    const QList<XYTranslateItem *> cutItems = m_tempItems.value(cut);
    if (cutItems.isEmpty())
        return nullptr;

    m_autoCreateItem.key = cutItems.first()->key;
    m_autoCreateItem.translate = cutItems.first()->translate;
    QString rest = keyword.mid(cut.size());
    if (rest.startsWith(kSeparator))
        rest.remove(0, kSeparator.size());
    const int total = rest.split(kSeparator, Qt::SkipEmptyParts).size();
    // Nothing but a separator was left, as in "ni%'": the word for the prefix is the phrase.
    if (total == 0)
        return &m_autoCreateItem;

    while (!rest.isEmpty()) {
        const QList<XYTranslateItem *> list = findPossibleMust(rest, kMaxCandidates);
        // No word for the remainder: the phrase stays shorter than the input, and completeInput
        // later offers the syllables it leaves open.
        if (list.isEmpty())
            break;
        const XYTranslateItem *best = list.first();
        m_autoCreateItem.key += QLatin1Char('\'') + best->key;
        m_autoCreateItem.translate += best->translate;
        const int count = best->key.split(QLatin1Char('\'')).size();
        if (count >= total)
            break;
        // Drops as many syllables as the chosen word covers, so the next turn starts behind it.
        for (int i = 0; i < count; ++i) {
            const int separator = rest.indexOf(kSeparator);
            rest = separator < 0 ? QString() : rest.mid(separator + kSeparator.size());
        }
    }
    return &m_autoCreateItem;
}

QList<XYTranslateItem *> XYInputSearchInterface::findItemsFromTemp(QString keyword, bool force)
{
    QList<XYTranslateItem *> result;
    // Unless forced, a keyword that is not cached itself gives nothing, which sends the English
    // search to the dictionary.
    if (!force && !m_tempItems.contains(keyword))
        return result;
    const int lastPercent = keyword.lastIndexOf(QLatin1Char('%'));
    const QString head = lastPercent < 0 ? keyword : keyword.left(lastPercent);
    for (auto it = m_tempItems.cbegin(); it != m_tempItems.cend(); ++it) {
        if (head.startsWith(it.key()))
            result = it.value() + result;
    }
    return result;
}

// Collects words for each leading run of syllables: "ni%'hao" asks for "ni%" with extra 1, then
// "ni%'hao%" with extra 2. The items stay owned by the cache or m_newOwnedItems. The cache key
// leaves out `max`, so callers should pass the same value.
QList<XYTranslateItem *> XYInputSearchInterface::findPossibleMust(QString keyword, int max)
{
    XYDatabaseOperation *db = XYDatabaseOperation::Instance();
    QList<XYTranslateItem *> result;
    QString prefix;
    const QStringList pieces = keyword.split(kSeparator);
    for (int n = 1; n <= pieces.size(); ++n) {
        if (!prefix.isEmpty())
            prefix += kSeparator;
        prefix += pieces.at(n - 1);

        QList<XYTranslateItem *> level;
        auto cached = m_tempItems.constFind(prefix);
        if (cached != m_tempItems.cend()) {
            level = cached.value();
        } else {
            const QString like = prefix + QLatin1Char('%');
            const QString extra = QString::number(n);
            bool ok = false;
            level = db->findData(like, extra, kUserPinyin, &ok, max);
            if (n == 1) {
                const QList<XYTranslateItem *> singles =
                    db->findData(like, QString(), QStringLiteral("singlePinyin"), &ok, max);
                // The bound keeps a prefix (x, zh) from listing thousands of characters, but the syllable as
                // typed lists all of its own (yi has more than 201).
                const QString typed = QString(prefix).remove(QLatin1Char('%'));
                for (const XYTranslateItem *row : singles) {
                    const bool ownRow = row->key.compare(typed, Qt::CaseInsensitive) == 0;
                    const QStringList characters = row->translate.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                    // One row holds many characters separated by spaces; each becomes an item with
                    // the row's key, no id (-1) and a count of 1.
                    for (const QString &character : characters) {
                        if (ownRow || level.size() <= kMaxCandidates) {
                            level.append(new XYTranslateItem(QStringLiteral("singlePinyin"), character, row->key,
                                                             QStringLiteral(""), -1, 1, false));
                        }
                    }
                }
                // The rows only served as a source for the copies above.
                qDeleteAll(singles);
            }
            level += db->findData(like, extra, QStringLiteral("basePinyin"), &ok, max);
            // User words were added first, so a learned entry wins over the same text from the
            // other tables.
            deDuplication(level, true);
            if (ok)
                m_tempItems.insert(prefix, level);
            else
                m_newOwnedItems += level; // refused as busy: not cached, released with the list after next
        }
        // Longer matches go in front; autoCreateWords relies on this when it takes the first item
        // as the best.
        if (!level.isEmpty())
            result = level + result;
    }
    return result;
}

// Counts the pick on the item itself, which may be a cached one, and writes it to a user table
// whichever table it came from. A pinyin word's extra becomes its length, the number
// findPossibleMust asks for.
void XYInputSearchInterface::saveItem(XYTranslateItem *item)
{
    if (!item || item->key.isEmpty())
        return;
    ++item->times;
    if (pinyindict::isEnglishTable(item->table)) {
        XYDatabaseOperation::Instance()->insertData(item, kUserEnglish);
        return;
    }
    item->extra = QString::number(item->translate.size());
    XYDatabaseOperation::Instance()->insertData(item, kUserPinyin);
}

void XYInputSearchInterface::clearTemp()
{
    // The current list may point into the cache: it goes first, so nothing reads a deleted entry.
    replaceCurrentItems({});
    for (const QList<XYTranslateItem *> &items : qAsConst(m_tempItems))
        qDeleteAll(items);
    m_tempItems.clear();
}

QList<XYTranslateItem *> &XYInputSearchInterface::completeInput(QString text, int index, QString &showText)
{
    // An index outside the list empties it but keeps the phrase begun so far.
    if (index >= 0 && index < m_currentItems.size())
        return completeInput(text, showText, m_currentItems.at(index));
    replaceCurrentItems({});
    return m_currentItems;
}

QList<XYTranslateItem *> &XYInputSearchInterface::completeInput(QString text, QString &showText, XYTranslateItem *item)
{
    if (text.isEmpty())
        return m_currentItems;

    if (m_isEnglish || !item) {
        saveItem(item);
        // No candidate was picked: the typed text itself is learned as an English word with an
        // empty translation.
        if (!item && m_isEnglish) {
            XYTranslateItem typed(QString(), QString(), text, QString(), -1, 1, false);
            XYDatabaseOperation::Instance()->insertData(&typed, kUserEnglish);
        }
        replaceCurrentItems({});
        return m_currentItems;
    }

    if (!m_completeItem.key.isEmpty())
        m_completeItem.key += QLatin1Char('\'');
    m_completeItem.key += item->key;
    m_completeItem.translate += item->translate;

    const QStringList typed = m_keyword.split(kSeparator, Qt::SkipEmptyParts);
    // Counts the syllables of all picks so far against the full input. For "ni%'hao%'ma", picking
    // "ni'hao" covers 2 of 3 and leaves "ma"; picking "ma" then covers 3 and ends the phrase.
    const int covered = m_completeItem.key.split(QLatin1Char('\''), Qt::SkipEmptyParts).size();
    if (typed.size() - covered <= 0) {
        // One pick covered everything, so the phrase is that word and takes its count plus one;
        // saveItem would write the same row twice.
        if (m_completeItem.translate == item->translate)
            m_completeItem.times = item->times + 1;
        else
            saveItem(item); // the last part of a phrase is a word of its own too
        m_completeItem.extra = QString::number(m_completeItem.translate.size());
        XYDatabaseOperation::Instance()->insertData(&m_completeItem, kUserPinyin);
        replaceCurrentItems({});
        return m_currentItems;
    }

    const QString rest = typed.mid(covered).join(kSeparator);
    // Saved before the list is replaced, since that may delete the item.
    saveItem(item);
    replaceCurrentItems(findPossibleMust(rest, kMaxCandidates));
    showText = m_completeItem.translate + QString(rest).remove(QLatin1Char('%'));
    return m_currentItems;
}

void XYInputSearchInterface::resetSearch()
{
    m_completeItem.clear();
    m_autoCreateItem.clear();
    m_keyword = QString();
    clearTemp();
    // clearTemp has just moved items still waiting in m_newOwnedItems to m_ownedItems, so this
    // frees them too.
    qDeleteAll(m_ownedItems);
    m_ownedItems.clear();
}
