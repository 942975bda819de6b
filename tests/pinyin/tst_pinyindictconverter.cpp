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
    // The key index takes NOCASE, so the case-insensitive LIKE prefix search can use it.
    const QStringList plan = dictionaryRows(
        QStringLiteral("EXPLAIN QUERY PLAN SELECT id FROM basePinyin_N WHERE pinyin LIKE 'ni%' AND extra LIKE '2'"),
        kInspect);
    QVERIFY2(plan.join(' ').contains(QStringLiteral("basePinyin_N_key")), qPrintable(plan.join(' ')));
    for (const QString &empty : QStringList{"userPinyin", "userEnglishTable", "englishTable_H", "basePinyin_B"})
        QCOMPARE(dictionaryRows(QStringLiteral("SELECT count(*) FROM %1").arg(empty), kInspect), QStringList{"0"});
}

void tst_PinyinDictConverter::storesRows_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("rows");

    // Single characters: by falling weight, the second listing of 好 under hao neither repeats nor adds.
    QTest::newRow("singlePinyin") << "singlePinyin"
                                  << QStringList{"an|安||400",        "guo|国||800",    "hao|好 号||1200",
                                                 "lve|略||100",       "ma|吗 妈||1200", "men|门||500",
                                                 "ni|你 尼 泥||1400", "nv|女||300",     "tian|天||600",
                                                 "xi|西 喜||1100",    "xian|先||700",   "zhong|中||900"};
    // Words: a repeated word keeps its larger weight; seven characters are too long for the letter tables.
    QTest::newRow("basePinyin_N") << "basePinyin_N"
                                  << QStringList{"ni'hao|你好|2|500", "ni'hao|拟好|2|50", "ni'men|你们|2|400"};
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
    // syllables, upper case, a digit in a syllable) and one word of seven characters.
    QVERIFY2(m_conversion.output.contains(QStringLiteral("33 entries")), qPrintable(m_conversion.output));
    QVERIFY2(m_conversion.output.contains(QStringLiteral("skipped 6 bad, 1 longer than 6")),
             qPrintable(m_conversion.output));
    const QStringList stored = dictionaryRows(
        QStringLiteral("SELECT chinese FROM singlePinyin UNION ALL SELECT chinese FROM basePinyin_H"), kInspect);
    QVERIFY(!stored.join(' ').contains(QStringLiteral("坏")));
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
