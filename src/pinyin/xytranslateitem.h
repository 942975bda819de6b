#pragma once

#include <QString>

// One dictionary entry as it travels between the dictionary, the search, the learning operations and the
// candidate bar. A plain value; entries are passed by pointer and owned by whoever the creating call names.
class XYTranslateItem
{
public:
    XYTranslateItem(const QString &table = QString(), const QString &translate = QString(),
                    const QString &key = QString(), const QString &extra = QString(), int id = -1, int times = 1,
                    bool stick = false);

    // Strings null, id -1, times 1, stick false.
    void clear();

    QString table;     // the table the entry was read from (letter suffix included); empty when built in memory
    QString translate; // value column: the Chinese word, or an English word's translation
    QString key;       // key column: syllables joined by "'", or the English word
    QString extra;     // number of characters of a pinyin word, in decimal
    int id;            // row id; -1 when not stored
    int times;         // use count
    bool stick;        // pinned flag, carried through unchanged
};
