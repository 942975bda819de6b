#include "pinyin/dictionarytables.h"
#include "pinyinfixture.h"

#include <QtTest>

using namespace readertest;

class tst_PinyinDictConverter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void createsEveryTableWithItsColumns();
    void storesRows_data();
    void storesRows();
    void countsSkippedLines();
    void refusesListWithoutHeaderEnd();

private:
    QString dictionary() const { return m_root->file(QStringLiteral("chinese.db")); }

    std::unique_ptr<TestRoot> m_root;
    Conversion m_conversion;
};

namespace {
const QString kInspect = QStringLiteral("inspect");
}

void tst_PinyinDictConverter::initTestCase()
{
    m_root = std::make_unique<TestRoot>();
    m_conversion = runPinyinDict(fixtureWordList(), dictionary());
    QCOMPARE(m_conversion.exitCode, 0);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kInspect);
    db.setDatabaseName(dictionary());
    QVERIFY(db.open());
}

void tst_PinyinDictConverter::cleanupTestCase()
{
    QSqlDatabase::database(kInspect).close();
    QSqlDatabase::removeDatabase(kInspect);
    m_root.reset();
}

void tst_PinyinDictConverter::createsEveryTableWithItsColumns()
{
    const QStringList tables =
        dictionaryRows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"), kInspect);
    QStringList expected = pinyindict::tableNames();
    expected.sort();
    QCOMPARE(tables, expected);
    QCOMPARE(tables.size(), 55);

    QCOMPARE(dictionaryRows(QStringLiteral("SELECT group_concat(name, ',') FROM pragma_table_info('basePinyin_Q')"),
                            kInspect),
             QStringList{"id,pinyin,chinese,extra,times,stick"});
    QCOMPARE(dictionaryRows(QStringLiteral("SELECT group_concat(name, ',') FROM pragma_table_info('englishTable_A')"),
                            kInspect),
             QStringList{"id,english,translate,extra,times,stick"});
    // The indexes take NOCASE, so the case-insensitive LIKE of a search reads an index range, never the whole
    // table: the first syllable's search for one-character words and the search for a longer key.
    for (const QString &where : {QStringLiteral("pinyin LIKE 'n%' AND extra LIKE '1'"),
                                 QStringLiteral("pinyin LIKE 'ni%%''hao%' AND extra LIKE '2'")}) {
        const QString plan =
            dictionaryRows(QStringLiteral("EXPLAIN QUERY PLAN SELECT id, pinyin, chinese, extra, times, stick FROM "
                                          "basePinyin_N WHERE %1 ORDER BY times DESC")
                               .arg(where),
                           kInspect)
                .join(' ');
        QVERIFY2(plan.contains(QStringLiteral("SEARCH basePinyin_N USING INDEX")), qPrintable(plan));
    }
    for (const QString &empty : QStringList{"userPinyin", "userEnglishTable", "englishTable_H", "basePinyin_B"})
        QCOMPARE(dictionaryRows(QStringLiteral("SELECT count(*) FROM %1").arg(empty), kInspect), QStringList{"0"});
}

void tst_PinyinDictConverter::storesRows_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("rows");

    // Single characters by falling use: own weight plus the weights of the words they stand in with that
    // syllable (女 300 + 女人 100 before 钕 350; 好 800 + 你好 500 + 拟好 50 + 安好 60 + 好人 70, the second
    // listings of 好 and 你好 counting once, at their larger weight; 中 and 国 also from the seven-character
    // word). A row counts the use of its first character, raised above every row whose syllable extends its
    // own (xi 600 over xian 700). 屶 has no weight and is left out.
    QTest::newRow("singlePinyin") << "singlePinyin"
                                  << QStringList{"an|安||660",        "guo|国||1690",  "hao|好 号||1480",
                                                 "lve|略||100",       "ma|吗 妈||700", "men|门||700",
                                                 "ni|你 尼 泥||1800", "nv|女 钕||400", "tian|天||800",
                                                 "xi|西 喜||701",     "xian|先||700",  "zhong|中||1790"};
    // Words: a repeated word keeps its larger weight; seven characters are too long for the letter tables.
    QTest::newRow("basePinyin_N") << "basePinyin_N"
                                  << QStringList{"ni'hao|你好|2|500", "ni'hao|拟好|2|50", "ni'men|你们|2|400",
                                                 "nv'ren|女人|2|100"};
    QTest::newRow("basePinyin_T") << "basePinyin_T" << QStringList{"tian'an'men|天安门|3|200"};
    QTest::newRow("basePinyin_Z") << "basePinyin_Z" << QStringList{"zhong'guo|中国|2|800"};
    QTest::newRow("basePinyin_A") << "basePinyin_A" << QStringList{"an'hao|安好|2|60"};
    QTest::newRow("basePinyin_H") << "basePinyin_H" << QStringList{"hao'ren|好人|2|70"};
}

void tst_PinyinDictConverter::storesRows()
{
    QFETCH(QString, table);
    QTEST(dictionaryRows(
              QStringLiteral("SELECT pinyin, chinese, extra, times FROM %1 ORDER BY pinyin, times DESC").arg(table),
              kInspect),
          "rows");
    QCOMPARE(
        dictionaryRows(QStringLiteral("SELECT count(*) FROM %1 WHERE id IS NULL OR stick != 0").arg(table), kInspect),
        QStringList{"0"});
}

void tst_PinyinDictConverter::countsSkippedLines()
{
    // Six wrong lines (a weight that is no number, negative or missing, characters that do not match the
    // syllables, upper case, a digit in a syllable), one word of seven characters and one without weight.
    QVERIFY2(m_conversion.output.contains(QStringLiteral("36 entries")), qPrintable(m_conversion.output));
    QVERIFY2(
        m_conversion.output.contains(QStringLiteral("skipped 6 bad, 1 longer than 6 characters, 1 without weight")),
        qPrintable(m_conversion.output));
    const QStringList stored = dictionaryRows(
        QStringLiteral("SELECT chinese FROM singlePinyin UNION ALL SELECT chinese FROM basePinyin_H"), kInspect);
    QVERIFY(!stored.join(' ').contains(QStringLiteral("坏")));
    QVERIFY(!stored.join(' ').contains(QStringLiteral("屶")));
}

void tst_PinyinDictConverter::refusesListWithoutHeaderEnd()
{
    const QString broken = m_root->file(QStringLiteral("broken.dict.yaml"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("---\nname: broken\n你\tni\t1\n");
    file.close();
    const QString target = m_root->file(QStringLiteral("broken.db"));
    const Conversion conversion = runPinyinDict(broken, target);
    QCOMPARE(conversion.exitCode, 1);
    QVERIFY(!QFile::exists(target));
    QVERIFY(!QFile::exists(target + QStringLiteral(".part")));
}

READER_CORE_TEST_MAIN(tst_PinyinDictConverter)
#include "tst_pinyindictconverter.moc"
