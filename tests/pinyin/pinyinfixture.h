#pragma once

#include "pinyin/dictionarytables.h"
#include "pinyin/xytranslateitem.h"
#include "sqlrows.h"
#include "testroot.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QStringList>
#include <QTest>

// Dictionaries for the pinyin tests: the fixture word list converted by pinyin-dict, and the connection
// "XYInput" pointed at a copy of it, as the program points it at its own file.
namespace readertest {

struct Conversion
{
    int exitCode = -1;
    QString output; // what the converter printed (its counts, or the error)
};

inline Conversion runPinyinDict(const QString &source, const QString &target)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(PINYIN_DICT_TOOL), {source, target});
    Conversion result;
    if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    result.output = QString::fromUtf8(process.readAll());
    return result;
}

inline QString fixtureWordList()
{
    return sourceDataPath(QStringLiteral("data/pinyin/fixture.dict.yaml"));
}

// Closes the connection and opens it again on `path` through the program's own opening step.
inline bool useDictionary(const QString &path)
{
    QSqlDatabase::removeDatabase(pinyindict::kConnectionName);
    qputenv(pinyindict::kPathVariable, path.toUtf8());
    return pinyindict::openDictionaryConnection();
}

// A fresh copy of `master` at `copy`, opened as the dictionary.
inline bool useDictionaryCopy(const QString &master, const QString &copy)
{
    QFile::remove(copy);
    return QFile::copy(master, copy) && useDictionary(copy);
}

// Rows of a statement on the dictionary connection (see sqlRows).
inline QStringList dictionaryRows(const QString &statement, const QString &connection = pinyindict::kConnectionName)
{
    return sqlRows(QSqlDatabase::database(connection), statement);
}

// Runs a statement on the dictionary connection; a failure fails the test.
inline void execOnDictionary(const QString &statement)
{
    QSqlQuery query(QSqlDatabase::database(pinyindict::kConnectionName));
    QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
}

// The texts of candidate entries, in their order.
inline QStringList candidateTexts(const QList<XYTranslateItem *> &items)
{
    QStringList texts;
    for (const XYTranslateItem *item : items)
        texts << item->translate;
    return texts;
}

} // namespace readertest
