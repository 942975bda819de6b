#include "pinyin/xydatabaseoperation.h"
#include "pinyin/xyinputsearchinterface.h"
#include "pinyinfixture.h"

#include <QtTest>

using namespace readertest;

// The dictionary the build converted from the installed word list, read where the build left it, and searched
// the way the full keyboard searches it: one letter at a time, ten candidates a page.
class tst_ShippedChineseDb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void answersTheSearchesOfNihao();
    void everySyllableListsAllItsOwnCharactersFirst();
    void commonCharactersStandOnTheFirstPage_data();
    void commonCharactersStandOnTheFirstPage();
    void commonWordsStandOnTheFirstPage_data();
    void commonWordsStandOnTheFirstPage();
    void pickedCandidateMovesForward_data();
    void pickedCandidateMovesForward();

private:
    std::unique_ptr<TestRoot> m_root;
};

namespace {

constexpr int kPage = 10;

XYInputSearchInterface *engine()
{
    return XYInputSearchInterface::Instance();
}

// The candidates after typing letters one at a time into a fresh input, as the keyboard asks for them.
const QList<XYTranslateItem *> &typeLetters(const QString &letters)
{
    engine()->resetSearch();
    for (int length = 1; length < letters.size(); ++length)
        engine()->searchTranslates(letters.left(length));
    return engine()->searchTranslates(letters);
}

} // namespace

void tst_ShippedChineseDb::initTestCase()
{
    const QString shipped = QStringLiteral(SHIPPED_CHINESE_DB);
    QVERIFY2(QFileInfo(shipped).isFile(), qPrintable(shipped));
    m_root = std::make_unique<TestRoot>();
}

void tst_ShippedChineseDb::init()
{
    engine()->resetSearch();
    // A copy: learning writes to the file, and the build's copy stays as converted.
    QVERIFY(useDictionaryCopy(QStringLiteral(SHIPPED_CHINESE_DB), m_root->file(QStringLiteral("chinese.db"))));
}

void tst_ShippedChineseDb::cleanupTestCase()
{
    engine()->resetSearch();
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

void tst_ShippedChineseDb::everySyllableListsAllItsOwnCharactersFirst()
{
    // Typed in full, a syllable lists every one of its own characters, in the dictionary's order, before any
    // character of a longer syllable that begins with the same letters (xi before xia, xian ...), however
    // many it has (yi has more than the 201 a level otherwise holds).
    const QStringList rows = dictionaryRows(QStringLiteral("SELECT pinyin, chinese FROM singlePinyin"));
    QStringList wrong;
    QStringList notOneSyllable;
    int checked = 0;
    for (const QString &row : rows) {
        const QString syllable = row.section(QLatin1Char('|'), 0, 0);
        const QStringList own = row.section(QLatin1Char('|'), 1).split(QLatin1Char(' '));
        int count = 0;
        if (engine()->splitePinyin(syllable, count) != syllable) {
            notOneSyllable << syllable; // the splitter cuts it: it cannot be typed as one syllable
            continue;
        }
        const QStringList candidates = candidateTexts(typeLetters(syllable));
        if (candidates.mid(0, own.size()) != own)
            wrong << QStringLiteral("%1: %2 | %3")
                         .arg(syllable, own.mid(0, kPage).join(QString()), candidates.mid(0, kPage).join(QString()));
        ++checked;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    QVERIFY2(checked >= 400, qPrintable(QString::number(checked)));
    QVERIFY2(notOneSyllable.size() <= 3, qPrintable(notOneSyllable.join(QLatin1Char(' '))));
}

void tst_ShippedChineseDb::commonCharactersStandOnTheFirstPage_data()
{
    QTest::addColumn<QString>("syllable");
    QTest::addColumn<QString>("characters");

    // Characters a new user missed on the first page: the most used of the syllable each.
    QTest::newRow("xi") << "xi" << QStringLiteral("西喜习洗系");
    QTest::newRow("hu") << "hu" << QStringLiteral("湖户虎呼胡");
    QTest::newRow("da") << "da" << QStringLiteral("大打达");
    QTest::newRow("xia") << "xia" << QStringLiteral("下夏吓");
    QTest::newRow("xian") << "xian" << QStringLiteral("现先线县");
    QTest::newRow("she") << "she" << QStringLiteral("设社射");
    QTest::newRow("yin") << "yin" << QStringLiteral("因引银");
    // The word list's own top characters of common syllables.
    QTest::newRow("a") << "a" << QStringLiteral("啊阿");
    QTest::newRow("ai") << "ai" << QStringLiteral("爱唉哎");
    QTest::newRow("bu") << "bu" << QStringLiteral("不部补");
    QTest::newRow("de") << "de" << QStringLiteral("的得地");
    QTest::newRow("er") << "er" << QStringLiteral("而二儿");
    QTest::newRow("ge") << "ge" << QStringLiteral("个各格");
    QTest::newRow("guo") << "guo" << QStringLiteral("过国果");
    QTest::newRow("he") << "he" << QStringLiteral("和喝何");
    QTest::newRow("jia") << "jia" << QStringLiteral("家加假");
    QTest::newRow("jian") << "jian" << QStringLiteral("见间建");
    QTest::newRow("le") << "le" << QStringLiteral("了乐");
    QTest::newRow("li") << "li" << QStringLiteral("里李离");
    QTest::newRow("ma") << "ma" << QStringLiteral("吗嘛马");
    QTest::newRow("ni") << "ni" << QStringLiteral("你");
    QTest::newRow("ren") << "ren" << QStringLiteral("人任忍");
    QTest::newRow("shi") << "shi" << QStringLiteral("是时事");
    QTest::newRow("ta") << "ta" << QStringLiteral("他她它");
    QTest::newRow("wo") << "wo" << QStringLiteral("我");
    QTest::newRow("xue") << "xue" << QStringLiteral("学血雪");
    QTest::newRow("yi") << "yi" << QStringLiteral("一以已");
    QTest::newRow("you") << "you" << QStringLiteral("有又由");
    QTest::newRow("yu") << "yu" << QStringLiteral("与于鱼");
    QTest::newRow("zai") << "zai" << QStringLiteral("在再");
    QTest::newRow("zhe") << "zhe" << QStringLiteral("这着者");
    QTest::newRow("zhi") << "zhi" << QStringLiteral("之只至");
    QTest::newRow("zhong") << "zhong" << QStringLiteral("中种重");
    // Characters of a laboratory's names and sample notes.
    QTest::newRow("ce") << "ce" << QStringLiteral("测");
    QTest::newRow("jian (test)") << "jian" << QStringLiteral("检");
    QTest::newRow("yang") << "yang" << QStringLiteral("样");
    QTest::newRow("ben") << "ben" << QStringLiteral("本");
    QTest::newRow("bing") << "bing" << QStringLiteral("病");
    QTest::newRow("yuan") << "yuan" << QStringLiteral("院");
    QTest::newRow("nan") << "nan" << QStringLiteral("男");
    QTest::newRow("nv") << "nv" << QStringLiteral("女");
    QTest::newRow("nian") << "nian" << QStringLiteral("年");
    QTest::newRow("ling") << "ling" << QStringLiteral("龄");
    QTest::newRow("xing") << "xing" << QStringLiteral("性");
    QTest::newRow("ming") << "ming" << QStringLiteral("名");
}

void tst_ShippedChineseDb::commonCharactersStandOnTheFirstPage()
{
    QFETCH(QString, syllable);
    QFETCH(QString, characters);
    const QStringList page = candidateTexts(typeLetters(syllable)).mid(0, kPage);
    for (const QChar character : characters)
        QVERIFY2(page.contains(QString(character)),
                 qPrintable(QString(character) + QStringLiteral(" not on ") + page.join(QLatin1Char(' '))));
}

void tst_ShippedChineseDb::commonWordsStandOnTheFirstPage_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("word");
    QTest::newRow("nihao") << "nihao" << QStringLiteral("你好");
    QTest::newRow("zhongguo") << "zhongguo" << QStringLiteral("中国");
    QTest::newRow("women") << "women" << QStringLiteral("我们");
    QTest::newRow("xianzai") << "xianzai" << QStringLiteral("现在");
    QTest::newRow("shenme") << "shenme" << QStringLiteral("什么");
    QTest::newRow("meiyou") << "meiyou" << QStringLiteral("没有");
    QTest::newRow("shijian") << "shijian" << QStringLiteral("时间");
    QTest::newRow("yiyuan") << "yiyuan" << QStringLiteral("医院");
    QTest::newRow("jiance") << "jiance" << QStringLiteral("检测");
    QTest::newRow("yangben") << "yangben" << QStringLiteral("样本");
    QTest::newRow("dianhua") << "dianhua" << QStringLiteral("电话");
    QTest::newRow("xi'an") << "xi'an" << QStringLiteral("西安");
    QTest::newRow("weishenme") << "weishenme" << QStringLiteral("为什么");
    QTest::newRow("zenmeyang") << "zenmeyang" << QStringLiteral("怎么样");
    QTest::newRow("shenfenzheng") << "shenfenzheng" << QStringLiteral("身份证");
    QTest::newRow("jisuanji") << "jisuanji" << QStringLiteral("计算机");
    QTest::newRow("zhongguoren") << "zhongguoren" << QStringLiteral("中国人");
    QTest::newRow("tiananmen") << "tiananmen" << QStringLiteral("天安门");
}

void tst_ShippedChineseDb::commonWordsStandOnTheFirstPage()
{
    QFETCH(QString, letters);
    QFETCH(QString, word);
    const QStringList page = candidateTexts(typeLetters(letters)).mid(0, kPage);
    QVERIFY2(page.contains(word), qPrintable(page.join(QLatin1Char(' '))));
}

void tst_ShippedChineseDb::pickedCandidateMovesForward_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<int>("index");
    QTest::newRow("character on the second page") << "xi" << 14;
    QTest::newRow("second word of two syllables") << "shiyan" << 1;
}

void tst_ShippedChineseDb::pickedCandidateMovesForward()
{
    QFETCH(QString, letters);
    QFETCH(int, index);
    const QStringList before = candidateTexts(typeLetters(letters));
    QVERIFY(before.size() > index);
    const QString picked = before.at(index);
    QString display;
    // Covers every typed syllable: the pick completes the input and is learned, and the keyboard resets.
    QVERIFY(engine()->completeInput(picked, index, display).isEmpty());
    engine()->resetSearch();

    const QStringList after = candidateTexts(typeLetters(letters));
    QCOMPARE(after.value(0), picked);
    // What stood first before still stands on the first page, right behind it.
    QCOMPARE(after.value(1), before.at(0));
}

READER_CORE_TEST_MAIN(tst_ShippedChineseDb)
#include "tst_shippedchinesedb.moc"
