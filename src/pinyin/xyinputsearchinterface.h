#pragma once

#include "pinyin/xytranslateitem.h"

#include <QChar>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// The pinyin input engine's single instance: cuts typed letters into syllables, searches the dictionary
// level by level (one level per syllable prefix), builds a phrase when the whole input has no word of its
// own, and learns the words and phrases the user picks.
//
// Ownership: the cache `m_tempItems` owns every pinyin entry it lists; `m_currentItems` owns nothing of it.
// Entries outside the cache (English-mode candidates, a level refused as busy) are owned by the engine and
// released when the list that shows them is replaced or emptied (a search, a pick, clearTemp, resetSearch),
// so the list the keyboard holds stays valid until it calls the engine again.
//
// Thread: the user-interface thread only; made on first use, never destroyed.
class XYInputSearchInterface : public QObject
{
    Q_OBJECT

public:
    static XYInputSearchInterface *Instance();

    // Forgets the composed phrase, the keyword, the current list and the cache.
    void resetSearch();

    bool m_isEnglish = false;
    XYTranslateItem m_completeItem;   // the phrase composed over successive picks
    XYTranslateItem m_autoCreateItem; // the phrase autoCreateWords builds
    QString m_keyword;                // search pattern of the last search ("%'" between syllables)
    QList<XYTranslateItem *> m_currentItems;
    QMap<QString, QList<XYTranslateItem *>> m_tempItems; // level pattern -> its candidates

public slots:
    // The candidates for the typed text, best first; an all-blank text gives an empty list and a null keyword.
    QList<XYTranslateItem *> &searchTranslates(QString keyword);
    void setChinese(bool ch);
    // The typed text cut into syllables joined by "%'"; adds the number of syllables to `num`. Every
    // character is taken: one that fits no syllable rule (upper case, a digit, a blank) stands alone.
    QString splitePinyin(QString pinyin, int &num);
    // Drops later entries with the same text (English mode: the same key), deleting them when `del`.
    void deDuplication(QList<XYTranslateItem *> &items, bool del = true);
    // The phrase for a pattern whose full level has no candidate: the best of the longest level that has
    // some, followed by the best of each remainder. Null when the full level has candidates of its own.
    XYTranslateItem *autoCreateWords(QString keyword);
    // Cached lists of every key that begins `keyword` up to its last "%", longest key first; without
    // `force`, nothing unless `keyword` itself is cached.
    QList<XYTranslateItem *> findItemsFromTemp(QString keyword, bool force = true);
    // Candidates of every level of the pattern, longest level first, each level cached. Level 1 lists every
    // character of the typed syllable itself; those of longer syllables only while it holds at most 200 entries.
    QList<XYTranslateItem *> findPossibleMust(QString keyword, int max = 200);
    // Learns one entry: its count is raised by one and it is stored in the matching user table.
    void saveItem(XYTranslateItem *item);
    // Deletes the cached entries and empties the cache and the current list.
    void clearTemp();
    // The finals that may follow the initial letter `shenmu`, as stored (duplicates included); empty for
    // any other character. Built once per character and kept for the life of the process.
    QStringList &getYunMuByShengMu(QChar shenmu);
    // Picks the candidate at `index` of the current list; an index outside it empties the list.
    QList<XYTranslateItem *> &completeInput(QString text, int index, QString &showText);
    // Picks `item`: returns the candidates for the syllables still open (and sets `showText` to the words
    // picked so far followed by those syllables), or an empty list once the phrase is complete and learned.
    QList<XYTranslateItem *> &completeInput(QString text, QString &showText, XYTranslateItem *item = nullptr);

private:
    XYInputSearchInterface() = default;
    QString splitRun(const QString &text, int &num);
    void replaceCurrentItems(const QList<XYTranslateItem *> &items);

    // Entries the engine owns outside the cache: those of the list shown now, and those made for the next.
    QList<XYTranslateItem *> m_ownedItems;
    QList<XYTranslateItem *> m_newOwnedItems;
};
