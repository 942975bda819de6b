#include "pinyin/xydatabaseoperation.h"
#include "pinyinfixture.h"

#include <QtTest>

using namespace readertest;

// The dictionary the build converted from the installed word list, read where the build left it.
class tst_ShippedChineseDb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void answersTheSearchesOfNihao();

private:
    std::unique_ptr<TestRoot> m_root;
};

void tst_ShippedChineseDb::initTestCase()
{
    const QString shipped = QStringLiteral(SHIPPED_CHINESE_DB);
    if (shipped.isEmpty())
        QSKIP("this build has no chinese.db (no pinyin word list at configure time)");
    m_root = std::make_unique<TestRoot>();
    // A copy: learning writes to the file, and the build's copy stays as converted.
    QVERIFY(useDictionaryCopy(shipped, m_root->file(QStringLiteral("chinese.db"))));
}

void tst_ShippedChineseDb::cleanupTestCase()
{
    QSqlDatabase::removeDatabase(pinyindict::kConnectionName);
    m_root.reset();
}

void tst_ShippedChineseDb::answersTheSearchesOfNihao()
{
    bool ok = false;
    QList<XYTranslateItem *> words = XYDatabaseOperation::Instance()->findData(
        QStringLiteral("ni%%'hao%"), QStringLiteral("2"), QStringLiteral("basePinyin"), &ok, 200);
    QVERIFY(ok);
    QVERIFY(!words.isEmpty());
    QCOMPARE(words.first()->translate, QStringLiteral("你好"));
    QCOMPARE(words.first()->table, QStringLiteral("basePinyin_N"));
    qDeleteAll(words);

    QList<XYTranslateItem *> singles = XYDatabaseOperation::Instance()->findData(
        QStringLiteral("ni"), QString(), QStringLiteral("singlePinyin"), &ok, 200);
    QCOMPARE(singles.size(), 1);
    QVERIFY2(singles.first()->translate.startsWith(QStringLiteral("你 ")), qPrintable(singles.first()->translate));
    qDeleteAll(singles);
}

READER_CORE_TEST_MAIN(tst_ShippedChineseDb)
#include "tst_shippedchinesedb.moc"
