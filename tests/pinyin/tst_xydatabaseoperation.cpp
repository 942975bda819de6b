/*
 * Runs XYDatabaseOperation against a real SQLite dictionary: findData reads candidates, insertData
 * saves learned ones. The fixture word list is converted once and each test starts on a new copy
 * of the result, so rows written by one test do not reach the next. Most searches go through
 * find(), which turns the returned objects into strings and frees them, while saved rows are
 * mostly read back with plain SQL on the same connection. The tests also hold findData to its
 * global busy flag, and both calls to the table names the dictionary knows.
 */
#include "pinyin/xydatabaseoperation.h"
#include "pinyinfixture.h"

#include <QtTest>

using namespace readertest;

class tst_XYDatabaseOperation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void findsInTheNamedTable_data();
    void findsInTheNamedTable();
    void returnsTrimmedRowsMostUsedFirst();
    void refusesACallDuringAnother();
    void keysThatLookLikeSqlFindTheirOwnRows_data();
    void keysThatLookLikeSqlFindTheirOwnRows();
    void updatesWithoutLoweringTheCount();
    void insertsANewRow();
    void refusesTablesOutsideTheList();

private:
    std::unique_ptr<TestRoot> m_root;
    // Path of the converted fixture. It is only copied, so it keeps the rows the converter wrote.
    QString m_master;
};

namespace {

struct Found
{
    // Starts false, so a true seen by a test was set by findData.
    bool ok = false;
    QStringList rows; // "table|translate|key|extra|times"
};

// Searches and flattens the result into strings. The items belong to the caller of findData, so
// each is deleted once its fields are copied out.
Found find(const QString &key, const QString &extra, const QString &table, int max = 200)
{
    Found found;
    const QList<XYTranslateItem *> items = XYDatabaseOperation::Instance()->findData(key, extra, table, &found.ok, max);
    for (XYTranslateItem *item : items) {
        // One arg call fills in the four strings together, so a place marker inside one of them is
        // not replaced by the next.
        found.rows << QStringLiteral("%1|%2|%3|%4|%5")
                          .arg(item->table, item->translate, item->key, item->extra)
                          .arg(item->times);
        delete item;
    }
    return found;
}

} // namespace

void tst_XYDatabaseOperation::initTestCase()
{
    m_root = std::make_unique<TestRoot>();
    m_master = m_root->file(QStringLiteral("fixture.db"));
    // Qt Test skips the test functions when initTestCase fails, so none of them runs without a
    // converted fixture.
    QCOMPARE(runPinyinDict(fixtureWordList(), m_master).exitCode, 0);
}

void tst_XYDatabaseOperation::init()
{
    // Qt Test calls init before each data row as well, so every row gets a fresh file too.
    QVERIFY(useDictionaryCopy(m_master, m_root->file(QStringLiteral("chinese.db"))));
    // A flag left set would make findData refuse the searches of the coming test.
    QVERIFY(!g_findDataBusy);
}

void tst_XYDatabaseOperation::cleanupTestCase()
{
    // The connection goes first, because its database file lies under the root that is released
    // next.
    QSqlDatabase::removeDatabase(pinyindict::kConnectionName);
    m_root.reset();
}

void tst_XYDatabaseOperation::findsInTheNamedTable_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("rows");

    // The two-character words whose key begins with ni, by falling use: 500, 400, 50. 女人 is in the
    // same table, but its key nv'ren does not fit ni%.
    const QStringList niWords{"basePinyin_N|你好|ni'hao|2|500", "basePinyin_N|你们|ni'men|2|400",
                              "basePinyin_N|拟好|ni'hao|2|50"};
    // The caller names only the family basePinyin. The first letter of the key picks the table,
    // here basePinyin_N, and the items carry that full name.
    QTest::newRow("letter table of n") << "ni%"
                                       << "2"
                                       << "basePinyin" << niWords;
    QTest::newRow("upper-case key, same table") << "NI%"
                                                << "2"
                                                << "basePinyin" << niWords;
    // Each % stands for any run of characters, so the pattern takes both ni'hao rows and leaves
    // out ni'men.
    QTest::newRow("search pattern of nihao") << "ni%%'hao%"
                                             << "2"
                                             << "basePinyin" << QStringList{niWords.at(0), niWords.at(2)};
    QTest::newRow("extra matches exactly") << "ni%"
                                           << "3"
                                           << "basePinyin" << QStringList{};
    // Six is still a length that is looked up; the answer is empty because the fixture has no such
    // word under n.
    QTest::newRow("six characters still queried") << "ni%"
                                                  << "6"
                                                  << "basePinyin" << QStringList{};
    QTest::newRow("letter table of t") << "tian%"
                                       << "3"
                                       << "basePinyin" << QStringList{"basePinyin_T|天安门|tian'an'men|3|200"};
    // One table serves all letters here, so no letter is appended. A single row holds all
    // characters of the syllable, separated by blanks.
    QTest::newRow("singlePinyin, no suffix") << "ni%"
                                             << ""
                                             << "singlePinyin" << QStringList{"singlePinyin|你 尼 泥|ni||1800"};
    QTest::newRow("userPinyin empty") << "ni%"
                                      << "2"
                                      << "userPinyin" << QStringList{};
    QTest::newRow("english letter table empty") << "hel%"
                                                << ""
                                                << "englishTable" << QStringList{};
    // No statement runs for these; the answer is the same empty list with ok true.
    QTest::newRow("more than six characters") << "ni%"
                                              << "7"
                                              << "basePinyin" << QStringList{};
    QTest::newRow("digit first") << "1ni%"
                                 << "2"
                                 << "basePinyin" << QStringList{};
    QTest::newRow("blank first") << " ni%"
                                 << "2"
                                 << "basePinyin" << QStringList{};
    QTest::newRow("punctuation first") << "'ni%"
                                       << "2"
                                       << "englishTable" << QStringList{};
    QTest::newRow("chinese first") << "你%"
                                   << "2"
                                   << "basePinyin" << QStringList{};
    // é is a letter in Unicode but has no table, so testing for a letter alone would not be
    // enough.
    QTest::newRow("accented letter first") << "éa%"
                                           << ""
                                           << "englishTable" << QStringList{};
    // There is no first letter to choose a table by, and the family name alone is not a table.
    QTest::newRow("empty key, family name alone") << ""
                                                  << ""
                                                  << "basePinyin" << QStringList{};
    QTest::newRow("unknown table") << "ni%"
                                   << ""
                                   << "basePinyin_N; DROP TABLE singlePinyin" << QStringList{};
}

void tst_XYDatabaseOperation::findsInTheNamedTable()
{
    QFETCH(QString, key);
    QFETCH(QString, extra);
    QFETCH(QString, table);
    const Found found = find(key, extra, table);
    // An empty answer is no error, even where no statement ran; refusesACallDuringAnother shows a
    // case that gives false.
    QVERIFY(found.ok);
    QTEST(found.rows, "rows");
    QVERIFY(!g_findDataBusy);
    // The converter stores 12 syllable rows for the fixture. They must still be there after the
    // data row whose table name carries a DROP TABLE.
    QCOMPARE(dictionaryRows(QStringLiteral("SELECT count(*) FROM singlePinyin")), QStringList{"12"});
}

void tst_XYDatabaseOperation::returnsTrimmedRowsMostUsedFirst()
{
    // Counts 0 to 249 fix the expected order: w249 first, then downwards.
    for (int i = 0; i < 250; ++i)
        execOnDictionary(
            QStringLiteral("INSERT INTO userPinyin (pinyin, chinese, extra, times) VALUES ('ma', 'w%1', '1', %1)")
                .arg(i));
    // Has blanks or a tab around both texts. The key still fits ma%, the item must come back
    // trimmed, and 900 puts it ahead of the others.
    execOnDictionary(
        QStringLiteral("INSERT INTO userPinyin (pinyin, chinese, extra, times) VALUES ('ma\t ', '  吗 ', '1', 900)"));

    Found found = find(QStringLiteral("ma%"), QStringLiteral("1"), QStringLiteral("userPinyin"), 3);
    QCOMPARE(found.rows,
             (QStringList{"userPinyin|吗|ma|1|900", "userPinyin|w249|ma|1|249", "userPinyin|w248|ma|1|248"}));

    // 200 of the 251 rows: the one with 900, then the 199 from w249 down to w51.
    found = find(QStringLiteral("ma%"), QStringLiteral("1"), QStringLiteral("userPinyin"), 200);
    QCOMPARE(found.rows.size(), 200);
    QCOMPARE(found.rows.last(), QStringLiteral("userPinyin|w51|ma|1|51"));
}

void tst_XYDatabaseOperation::refusesACallDuringAnother()
{
    // Setting the flag by hand gives findData the state of a search already under way. ok starts
    // true, so the false checked below must come from the refusal.
    g_findDataBusy = true;
    bool ok = true;
    const QList<XYTranslateItem *> items = XYDatabaseOperation::Instance()->findData(
        QStringLiteral("ni%"), QString(), QStringLiteral("singlePinyin"), &ok, 200);
    // Read and cleared before the checks, since a failing QVERIFY leaves the function at once and
    // the flag would stay set. The refused call must not clear it: it belongs to the search still
    // running.
    const bool stillBusy = g_findDataBusy;
    g_findDataBusy = false;
    QVERIFY(items.isEmpty());
    QVERIFY(!ok);
    QVERIFY(stillBusy);
}

void tst_XYDatabaseOperation::keysThatLookLikeSqlFindTheirOwnRows_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");

    // SQLite reads a double-quoted word that matches a column name as that column. A key pasted
    // into the statement that way would compare the column with itself and match every row.
    QTest::newRow("key named like the key column") << "userPinyin"
                                                   << "pinyin";
    QTest::newRow("key named like the value column") << "userPinyin"
                                                     << "chinese";
    QTest::newRow("double quote") << "userPinyin"
                                  << "ni\"hao";
    QTest::newRow("english") << "userEnglishTable"
                             << "english";
    QTest::newRow("english with a quote") << "userEnglishTable"
                                          << "say \"hi\"";
    // Pasted into a statement, the quote would end the text, OR 1=1 would match all rows and --
    // would hide the rest.
    QTest::newRow("sql in the key") << "userEnglishTable"
                                    << "x\" OR 1=1 --";
}

void tst_XYDatabaseOperation::keysThatLookLikeSqlFindTheirOwnRows()
{
    QFETCH(QString, table);
    QFETCH(QString, key);
    XYDatabaseOperation *db = XYDatabaseOperation::Instance();
    // A row that no search for the tested key may return. It is stored first, so it also comes
    // first in the check ordered by id.
    XYTranslateItem other(QString(), QStringLiteral("别的"), QStringLiteral("other"), QStringLiteral("2"), -1, 7);
    XYTranslateItem item(QString(), QStringLiteral("它"), key, QStringLiteral("1"), -1, 3);
    QVERIFY(db->insertData(&other, table));
    QVERIFY(db->insertData(&item, table));

    // The % as extra fits both rows, so the key alone has to keep the other one out.
    QCOMPARE(find(key, QStringLiteral("%"), table).rows, QStringList{QStringLiteral("%1|它|%2|1|3").arg(table, key)});

    // Saving the item again with a higher count must change its own row only: still two rows, and
    // the other keeps its 7.
    item.times = 5;
    QVERIFY(db->insertData(&item, table));
    const QString keyColumn = pinyindict::keyColumn(table);
    QCOMPARE(dictionaryRows(QStringLiteral("SELECT %1, times FROM %2 ORDER BY id").arg(keyColumn, table)),
             (QStringList{"other|7", key + "|5"}));
}

void tst_XYDatabaseOperation::updatesWithoutLoweringTheCount()
{
    execOnDictionary(QStringLiteral(
        "INSERT INTO userPinyin (pinyin, chinese, extra, times, stick) VALUES ('ni''hao', '你好', '2', 5, 0)"));
    XYDatabaseOperation *db = XYDatabaseOperation::Instance();
    // Names a letter table and an id that is not the stored row's, so the row in userPinyin has to
    // be found by its contents.
    XYTranslateItem item(QStringLiteral("basePinyin_N"), QStringLiteral("你好"), QStringLiteral("ni'hao"),
                         QStringLiteral("2"), 42, 3, true);
    QVERIFY(db->insertData(&item, QStringLiteral("userPinyin")));
    // The stored 5 is larger than the item's 3 and stays, while stick is taken from the item and
    // becomes 1.
    QCOMPARE(dictionaryRows(QStringLiteral("SELECT pinyin, chinese, extra, times, stick FROM userPinyin")),
             QStringList{"ni'hao|你好|2|5|1"});

    // 9 is above the stored 5 and replaces it. stick goes back to 0 with the item, so only the
    // count is kept from falling.
    item.times = 9;
    item.stick = false;
    QVERIFY(db->insertData(&item, QStringLiteral("userPinyin")));
    QCOMPARE(dictionaryRows(QStringLiteral("SELECT pinyin, chinese, extra, times, stick FROM userPinyin")),
             QStringList{"ni'hao|你好|2|9|0"});
    // Saving leaves the caller's item as it was.
    QCOMPARE(item.id, 42);
    QCOMPARE(item.times, 9);
}

void tst_XYDatabaseOperation::insertsANewRow()
{
    // With 40 as the highest id, SQLite numbers the next row 41. The new word has the same key but
    // another text, so it must not overwrite this row.
    execOnDictionary(
        QStringLiteral("INSERT INTO userPinyin (id, pinyin, chinese, extra, times) VALUES (40, 'ma', '吗', '1', 2)"));
    XYDatabaseOperation *db = XYDatabaseOperation::Instance();
    XYTranslateItem item(QStringLiteral("singlePinyin"), QStringLiteral("妈"), QStringLiteral("ma"),
                         QStringLiteral("1"), -1, 4, true);
    QVERIFY(db->insertData(&item, QStringLiteral("userPinyin")));
    // A learned English word comes with null strings for what it does not have.
    XYTranslateItem word;
    word.key = QStringLiteral("hello");
    QVERIFY(db->insertData(&word, QStringLiteral("userEnglishTable")));
    // The second save must meet the first row again. In SQL a comparison with NULL is never true,
    // so missing texts kept as NULL could not be matched by equality.
    QVERIFY(db->insertData(&word, QStringLiteral("userEnglishTable")));

    QCOMPARE(
        dictionaryRows(QStringLiteral("SELECT id, pinyin, chinese, extra, times, stick FROM userPinyin ORDER BY id")),
        (QStringList{"40|ma|吗|1|2|0", "41|ma|妈|1|4|1"}));
    // One row, its texts empty instead of NULL, and a count still at 1: saving does not add the
    // counts up.
    QCOMPARE(dictionaryRows(QStringLiteral("SELECT english, translate IS NULL, extra, times FROM userEnglishTable")),
             QStringList{"hello|0||1"});
    // The id 41 given to the new row is not written back to the item.
    QCOMPARE(item.id, -1);
}

void tst_XYDatabaseOperation::refusesTablesOutsideTheList()
{
    XYTranslateItem item(QString(), QStringLiteral("你"), QStringLiteral("ni"), QStringLiteral("1"), -1, 2);
    XYDatabaseOperation *db = XYDatabaseOperation::Instance();
    // The name must equal a listed one exactly: basePinyin lacks its letter, userpinyin differs
    // only in case, which SQLite itself would accept, and the last puts SQL behind a valid name.
    for (const QString &table :
         QStringList{"basePinyin", "userpinyin", "basePinyin_1", "noSuchTable", "userPinyin (id) --"})
        QVERIFY2(!db->insertData(&item, table), qPrintable(table));
    QVERIFY(!db->insertData(nullptr, QStringLiteral("userPinyin")));
    QCOMPARE(dictionaryRows(QStringLiteral("SELECT count(*) FROM userPinyin")), QStringList{"0"});
    // The same item is accepted under a listed name, so the refusals in the loop were due to the
    // names.
    QVERIFY(db->insertData(&item, QStringLiteral("userPinyin")));
    QCOMPARE(dictionaryRows(QStringLiteral("SELECT count(*) FROM userPinyin")), QStringList{"1"});
}

READER_CORE_TEST_MAIN(tst_XYDatabaseOperation)
#include "tst_xydatabaseoperation.moc"
