/*
 * Supplies the names from which dictionary statements are built and opens the connection they run
 * on. isKnownTable checks against the fixed list, while the column functions go by the spelling of
 * the name alone, so they also accept a family name such as "englishTable".
 * openDictionaryConnection has to succeed before the shared connection name yields a usable
 * database.
 */
#include "pinyin/dictionarytables.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>

namespace pinyindict {

const QStringList &tableNames()
{
    // Built once, on the first call: 3 single tables plus 2 families of 26 letters, 55 names.
    static const QStringList names = [] {
        QStringList list{QStringLiteral("singlePinyin"), QStringLiteral("userPinyin"),
                         QStringLiteral("userEnglishTable")};
        for (const QString &family : {QStringLiteral("basePinyin_"), QStringLiteral("englishTable_")}) {
            for (char letter = 'A'; letter <= 'Z'; ++letter)
                list << family + QLatin1Char(letter);
        }
        return list;
    }();
    return names;
}

bool isKnownTable(const QString &table)
{
    return tableNames().contains(table);
}

bool isEnglishTable(const QString &table)
{
    return table.toLower().contains(QLatin1String("english"));
}

QString keyColumn(const QString &table)
{
    return isEnglishTable(table) ? QStringLiteral("english") : QStringLiteral("pinyin");
}

QString valueColumn(const QString &table)
{
    return isEnglishTable(table) ? QStringLiteral("translate") : QStringLiteral("chinese");
}

QString dictionaryPath()
{
    const QString overridden = qEnvironmentVariable(kPathVariable);
    if (!overridden.isEmpty())
        return overridden;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + kFileName;
}

bool openDictionaryConnection()
{
    // database() itself tries to open a known connection that is closed; going on means there is
    // none or it failed.
    if (QSqlDatabase::database(kConnectionName).isOpen())
        return true;
    // SQLite would create a missing file: an empty dictionary in the application directory helps nobody.
    const QString path = dictionaryPath();
    if (!QFileInfo(path).isFile())
        return false;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnectionName);
    db.setDatabaseName(path);
    db.setPassword(QString());
    return db.open();
}

} // namespace pinyindict
