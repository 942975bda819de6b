#pragma once

#include <QString>
#include <QStringList>

// The tables of "chinese.db": their fixed list and the key and value columns each one uses. Shared by the
// dictionary access and by the program that builds the shipped file, so both agree on every name.
namespace pinyindict {

inline const QString kConnectionName = QStringLiteral("XYInput");
inline const QString kFileName = QStringLiteral("chinese.db");

// Environment variable that moves the dictionary off the application directory (tests, the desktop run).
inline const char kPathVariable[] = "READER_CHINESE_DB";

// "singlePinyin", "userPinyin", "userEnglishTable", "basePinyin_A" .. "basePinyin_Z",
// "englishTable_A" .. "englishTable_Z". Nothing outside this list is ever named in a statement.
const QStringList &tableNames();
bool isKnownTable(const QString &table);

// A table whose name holds "english" (any case) keys English words by "english" with "translate" as value;
// every other table keys pinyin by "pinyin" with "chinese" as value.
bool isEnglishTable(const QString &table);
QString keyColumn(const QString &table);
QString valueColumn(const QString &table);

// The dictionary file: the override variable when set, else "chinese.db" in the application directory.
QString dictionaryPath();

// Makes sure the connection "XYInput" is open on dictionaryPath(): reopens it when it exists but is closed,
// otherwise (re)adds it with the stock "QSQLITE" driver. Returns whether it is open. User-interface thread.
bool openDictionaryConnection();

} // namespace pinyindict
