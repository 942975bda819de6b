#include "pinyin/xydatabaseoperation.h"

#include "pinyin/dictionarytables.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

bool g_findDataBusy = false;

namespace {

// Sub-tables split the large families by the key's first letter; longer words are not kept there.
constexpr int kLongestBaseWord = 6;

// A null QString would bind as SQL NULL, which never equals anything and breaks the "extra" column's
// NOT NULL: every text goes in as text, empty when empty.
QString boundText(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

void logError(const QSqlQuery &query)
{
    qDebug("error: %s", qUtf8Printable(query.lastError().text()));
}

} // namespace

XYDatabaseOperation *XYDatabaseOperation::Instance()
{
    static XYDatabaseOperation *instance = new XYDatabaseOperation;
    return instance;
}

QList<XYTranslateItem *> XYDatabaseOperation::findData(const QString &key, const QString &extra, const QString &table,
                                                       bool *ok, int max)
{
    QList<XYTranslateItem *> items;
    if (ok)
        *ok = false;
    if (g_findDataBusy)
        return items;
    g_findDataBusy = true;

    auto finish = [&] {
        g_findDataBusy = false;
        if (ok)
            *ok = true;
        return items;
    };

    QString queried = table;
    if ((table == QLatin1String("basePinyin") || table == QLatin1String("englishTable")) && !key.isEmpty()) {
        const QChar first = key.at(0);
        if (!first.isLetter() || extra.toInt() > kLongestBaseWord)
            return finish();
        queried += QStringLiteral("_%1").arg(first.toUpper());
    }
    // A first letter outside A-Z (a Chinese character, say) names no table: the same empty answer as a
    // statement on a missing table, without building one.
    if (!pinyindict::isKnownTable(queried))
        return finish();

    const QString keyColumn = pinyindict::keyColumn(table);
    const QString valueColumn = pinyindict::valueColumn(table);
    QSqlQuery query(QSqlDatabase::database(pinyindict::kConnectionName));
    query.prepare(QStringLiteral("SELECT id, %1, %2, extra, times, stick FROM %3 WHERE %1 LIKE :key AND extra LIKE "
                                 ":extra ORDER BY times DESC LIMIT 0, :max;")
                      .arg(keyColumn, valueColumn, queried));
    query.bindValue(QStringLiteral(":key"), boundText(key));
    query.bindValue(QStringLiteral(":extra"), boundText(extra));
    query.bindValue(QStringLiteral(":max"), max);
    if (!query.exec())
        logError(query);
    while (query.next()) {
        items.append(new XYTranslateItem(queried, query.value(2).toString().trimmed(),
                                         query.value(1).toString().trimmed(), query.value(3).toString().trimmed(),
                                         query.value(0).toInt(), query.value(4).toInt(), query.value(5).toBool()));
    }
    return finish();
}

bool XYDatabaseOperation::insertData(XYTranslateItem *item, const QString &table)
{
    if (!item || !pinyindict::isKnownTable(table))
        return false;
    const QString keyColumn = pinyindict::keyColumn(table);
    const QString valueColumn = pinyindict::valueColumn(table);
    QSqlDatabase db = QSqlDatabase::database(pinyindict::kConnectionName);

    QSqlQuery select(db);
    select.prepare(
        QStringLiteral("SELECT id FROM %1 WHERE %2 = :key AND %3 = :value;").arg(table, keyColumn, valueColumn));
    select.bindValue(QStringLiteral(":key"), boundText(item->key));
    select.bindValue(QStringLiteral(":value"), boundText(item->translate));
    int storedId = -1;
    if (!select.exec())
        logError(select);
    else if (select.next())
        storedId = select.value(0).isNull() ? -1 : select.value(0).toInt();
    select.finish();

    QSqlQuery write(db);
    if (storedId != -1) {
        // A phrase composed again from single picks, or an English word typed again, must not lose the
        // count it has learned.
        write.prepare(QStringLiteral("UPDATE %1 SET times = MAX(IFNULL(times, 0), :times), stick = :stick "
                                     "WHERE id = :id;")
                          .arg(table));
        write.bindValue(QStringLiteral(":times"), item->times);
        write.bindValue(QStringLiteral(":stick"), item->stick ? 1 : 0);
        write.bindValue(QStringLiteral(":id"), storedId);
    } else {
        write.prepare(QStringLiteral("INSERT INTO %1 (id, %2, %3, extra, times, stick) "
                                     "VALUES (NULL, :key, :value, :extra, :times, :stick);")
                          .arg(table, keyColumn, valueColumn));
        write.bindValue(QStringLiteral(":key"), boundText(item->key));
        write.bindValue(QStringLiteral(":value"), boundText(item->translate));
        write.bindValue(QStringLiteral(":extra"), boundText(item->extra));
        write.bindValue(QStringLiteral(":times"), item->times);
        write.bindValue(QStringLiteral(":stick"), item->stick);
    }
    const bool written = write.exec();
    if (!written)
        logError(write);
    return written;
}
