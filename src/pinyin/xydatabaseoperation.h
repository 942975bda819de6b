#pragma once

#include "pinyin/xytranslateitem.h"

#include <QList>
#include <QObject>
#include <QString>

// True while a findData call runs; a call that finds it set is refused.
extern bool g_findDataBusy;

// The one reader and writer of the dictionary "chinese.db", on the connection "XYInput" (see
// dictionarytables.h). Holds no state: both operations fetch the connection by name. Every value reaches SQL
// bound; table names come only from the fixed list, so a name outside it runs no statement.
//
// Thread: the user-interface thread only; the single instance is made on first use and never destroyed.
class XYDatabaseOperation : public QObject
{
    Q_OBJECT

public:
    static XYDatabaseOperation *Instance();

    // Entries of `table` whose key is LIKE `key` and whose "extra" is LIKE `extra` (ASCII case-insensitive,
    // the callers put "%" where they want it), most used first, at most `max`, texts trimmed; the caller owns
    // them. "basePinyin" and "englishTable" name the sub-table of the key's first letter, which must be A-Z
    // in either case; any other first character, or an extra above 6, gives nothing without a query. `ok`
    // (optional) turns true when the call ran, and stays false when another call was running.
    QList<XYTranslateItem *> findData(const QString &key, const QString &extra, const QString &table, bool *ok,
                                      int max);

    // Updates the row of `table` with the item's key and value (its "times" becomes the larger of the stored
    // count and the item's, "stick" the item's), or adds a row with a new id. The item itself is unchanged.
    // Returns whether the write succeeded; false for a table outside the list.
    bool insertData(XYTranslateItem *item, const QString &table);

private:
    XYDatabaseOperation() = default;
};
