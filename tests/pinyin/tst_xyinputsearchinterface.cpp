/*
 * Drives the pinyin input engine through real searches and picks, and checks what it lists, caches
 * and learns. One master dictionary is built for the whole run, and each case works on its own
 * copy of it, so rows that one case inserts or learns do not reach the next. A case searches with
 * searchTranslates, picks with completeInput and then reads the learned rows back from the
 * database. The engine is a single shared object whose lists hold pointers into its own cache, so
 * a case that needs the database read again must call resetSearch first, and must not follow old
 * pointers afterwards.
 */
#include "pinyin/xydatabaseoperation.h"
#include "pinyin/xyinputsearchinterface.h"
#include "pinyinfixture.h"

#include <QtTest>

using namespace readertest;

// The engine over the fixture dictionary (tests/data/pinyin): 你 尼 泥 under ni, 好 号 under hao, 吗 妈 under
// ma, 西 喜 under xi, 天 安 门; words 你好 500, 你们 400, 拟好 50, 天安门, and no word of three syllables
// for nihaoma. Every case starts from a fresh copy and resetSearch.
class tst_XYInputSearchInterface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void ranksLevelsAndSourcesWithinALevel();
    void answersARepeatedSearchFromItsCache();
    void blankKeywordGivesNothing();
    void refusedLevelIsNotCached();
    void readsCachedLevelsLongestFirst();
    void buildsAPhraseWhenTheInputHasNoWord_data();
    void buildsAPhraseWhenTheInputHasNoWord();
    void levelOneKeepsTheTypedSyllableWhole_data();
    void levelOneKeepsTheTypedSyllableWhole();
    void completesEnglishWordsFromBothTables();
    void composesAPhraseOverSinglePicks();
    void completesAtOnceWithAWordOfAllSyllables();
    void leavesTheRemainingSyllablesOpen();
    void indexOutsideTheListStoresNothing_data();
    void indexOutsideTheListStoresNothing();
    void resetEmptiesEverything();
    void learnedWordComesFirst();

private:
    // Holds the master and the working copy; it must outlive the database connection, so
    // cleanupTestCase drops the connection first.
    std::unique_ptr<TestRoot> m_root;
    // Path of the dictionary built once in initTestCase; init copies it and the cases write to the
    // copy.
    QString m_master;
};

namespace {

// The same instance serves all cases, so its keyword, cache and language mode survive from one to
// the next unless init sets them back.
XYInputSearchInterface *engine()
{
    return XYInputSearchInterface::Instance();
}

// Position of the first candidate with this text, or -1 when there is none. completeInput stores
// nothing for -1, so a candidate missing from the list shows up as a failed comparison further
// down the case.
int indexOf(const QList<XYTranslateItem *> &items, const QString &text)
{
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i)->translate == text)
            return i;
    }
    return -1;
}

// The learned words in the order they were stored, a row as one string with its columns joined by
// "|": "ni|你|1|2" is 你 under ni, one syllable, count 2.
QStringList learned()
{
    return dictionaryRows(QStringLiteral("SELECT pinyin, chinese, extra, times FROM userPinyin ORDER BY id"));
}

} // namespace

void tst_XYInputSearchInterface::initTestCase()
{
    m_root = std::make_unique<TestRoot>();
    m_master = m_root->file(QStringLiteral("fixture.db"));
    QCOMPARE(runPinyinDict(fixtureWordList(), m_master).exitCode, 0);
}

void tst_XYInputSearchInterface::init()
{
    // Emptying the cache before the dictionary is swapped keeps levels cached from the previous
    // copy from answering searches in the new one.
    engine()->resetSearch();
    // completesEnglishWordsFromBothTables switches the shared engine to English, so the mode has
    // to be set again here.
    engine()->setChinese(true);
    QVERIFY(useDictionaryCopy(m_master, m_root->file(QStringLiteral("chinese.db"))));
}

void tst_XYInputSearchInterface::cleanupTestCase()
{
    engine()->resetSearch();
    QSqlDatabase::removeDatabase(pinyindict::kConnectionName);
    m_root.reset();
}

void tst_XYInputSearchInterface::ranksLevelsAndSourcesWithinALevel()
{
    // The learned 拟好 has a count of 1 and the base word 你好 has 500, yet 拟好 must come first: the
    // source outranks the count within a level, and the level outranks both.
    execOnDictionary(
        QStringLiteral("INSERT INTO userPinyin (pinyin, chinese, extra, times) VALUES ('ni', '泥', '1', 5), "
                       "('ni''hao', '拟好', '2', 1)"));
    const QList<XYTranslateItem *> &list = engine()->searchTranslates(QStringLiteral("nihao"));
    // Level 2 (learned, then base words), then level 1 (learned, single characters, base words); a text
    // stands once within a level.
    QCOMPARE(candidateTexts(list), (QStringList{"拟好", "你好", "泥", "你", "尼"}));
    QCOMPARE(list.at(0)->table, QStringLiteral("userPinyin"));
    QCOMPARE(list.at(1)->table, QStringLiteral("basePinyin_N"));
    QCOMPARE(list.at(2)->table, QStringLiteral("userPinyin"));
    QCOMPARE(list.at(3)->table, QStringLiteral("singlePinyin"));
    QCOMPARE(list.at(3)->key, QStringLiteral("ni"));
    // The syllable before the last carries "%%" and the last stands bare. The key of level 1 is
    // this text cut before its last "%", which gives "ni%".
    QCOMPARE(engine()->m_keyword, QStringLiteral("ni%%'hao"));
    QCOMPARE(engine()->m_tempItems.keys(), (QStringList{"ni%", "ni%%'hao"}));
    // The addresses are compared: the caller gets a reference to the engine's own list, which the
    // next search or pick changes. Cases that need the candidates later copy the list.
    QCOMPARE(&list, &engine()->m_currentItems);
}

void tst_XYInputSearchInterface::answersARepeatedSearchFromItsCache()
{
    // The copy holds the same pointers, so the comparison after the insert proves that the very
    // same items came back, not equal ones read again. A fresh query would have put the new
    // learned row first.
    const QList<XYTranslateItem *> first = engine()->searchTranslates(QStringLiteral("nihao"));
    execOnDictionary(
        QStringLiteral("INSERT INTO userPinyin (pinyin, chinese, extra, times) VALUES ('ni''hao', '新好', '2', 99)"));
    QCOMPARE(engine()->searchTranslates(QStringLiteral("nihao")), first);
    // The texts are taken out before resetSearch, because the items behind the pointers go with
    // the cache.
    const QStringList before = candidateTexts(first);

    engine()->resetSearch();
    QCOMPARE(candidateTexts(engine()->searchTranslates(QStringLiteral("nihao"))), QStringList{"新好"} + before);
}

void tst_XYInputSearchInterface::blankKeywordGivesNothing()
{
    engine()->searchTranslates(QStringLiteral("ni"));
    QVERIFY(!engine()->m_currentItems.isEmpty());
    QVERIFY(engine()->searchTranslates(QStringLiteral("   ")).isEmpty());
    QVERIFY(engine()->m_keyword.isNull());
    // A blank keyword empties the current list and the keyword but leaves the levels cached by
    // earlier searches.
    QCOMPARE(engine()->m_tempItems.keys(), QStringList{"ni"});
}

void tst_XYInputSearchInterface::refusedLevelIsNotCached()
{
    // While the flag is up the lookup is refused. The results go into locals and the flag comes
    // down before the first QVERIFY, since a failing QVERIFY returns at once and would leave the
    // flag up for the cases that follow.
    g_findDataBusy = true;
    const bool refusedEmpty = engine()->searchTranslates(QStringLiteral("ni")).isEmpty();
    const bool nothingCached = engine()->m_tempItems.isEmpty();
    g_findDataBusy = false;
    QVERIFY(refusedEmpty);
    QVERIFY(nothingCached);
    // The same search now reaches the database; had the refusal been cached as an empty level,
    // this list would be empty.
    QCOMPARE(candidateTexts(engine()->searchTranslates(QStringLiteral("ni"))), (QStringList{"你", "尼", "泥"}));
}

void tst_XYInputSearchInterface::readsCachedLevelsLongestFirst()
{
    engine()->searchTranslates(QStringLiteral("nihao"));
    XYInputSearchInterface *e = engine();
    const QStringList both{"你好", "拟好", "你", "尼", "泥"};
    const QStringList levelOne{"你", "尼", "泥"};
    // Keys that begin the text before its last "%", longest first; without force only for a cached key.
    QVERIFY(e->findItemsFromTemp(QStringLiteral("ni%%'hao%%'ma"), false).isEmpty());
    // Cut before its last "%", the text is "ni%%'hao%". That is no cached key, so the unforced
    // call above finds nothing, while the forced one gathers "ni%%'hao" and then "ni%", which both
    // begin it.
    QCOMPARE(candidateTexts(e->findItemsFromTemp(QStringLiteral("ni%%'hao%%'ma"))), both);
    // Here the cut gives exactly "ni%", a cached key, so level 1 is found without force.
    QCOMPARE(candidateTexts(e->findItemsFromTemp(QStringLiteral("ni%%'hao"), false)), levelOne);
    QVERIFY(e->findItemsFromTemp(QStringLiteral("n")).isEmpty());

    // Without deleting, later duplicates only leave the list (they still belong to the cache).
    QList<XYTranslateItem *> items = e->findItemsFromTemp(QStringLiteral("ni%%'hao%%'ma"));
    // Level 1 now stands twice, 5 + 3 = 8 entries; deDuplication keeps the first of each text and
    // so returns to the five.
    items += e->m_tempItems.value(QStringLiteral("ni%"));
    e->deDuplication(items, false);
    QCOMPARE(candidateTexts(items), both);
    QCOMPARE(candidateTexts(e->m_tempItems.value(QStringLiteral("ni%"))), levelOne);
}

void tst_XYInputSearchInterface::buildsAPhraseWhenTheInputHasNoWord_data()
{
    QTest::addColumn<QString>("typed");
    // Empty where no phrase may be built; the test then checks that the first candidate is not the
    // engine's phrase item.
    QTest::addColumn<QString>("phraseKey");
    QTest::addColumn<QStringList>("candidates");

    // No three-character word: the best of level 2, then the best of what remains.
    QTest::newRow("nihaoma") << "nihaoma"
                             << "ni'hao'ma" << QStringList{"你好吗", "你好", "拟好", "你", "尼", "泥"};
    // A trailing apostrophe asks for a second syllable that no word has: level 1's best stands twice
    // (xi% also matches the row of xian).
    QTest::newRow("xi'") << "xi'"
                         << "xi" << QStringList{"西", "西", "喜", "先"};
    // The whole input has a word: no phrase.
    QTest::newRow("tiananmen") << "tiananmen"
                               << "" << QStringList{"天安门", "天"};
    QTest::newRow("one syllable") << "ni"
                                  << "" << QStringList{"你", "尼", "泥"};
}

void tst_XYInputSearchInterface::buildsAPhraseWhenTheInputHasNoWord()
{
    QFETCH(QString, typed);
    QFETCH(QString, phraseKey);
    const QList<XYTranslateItem *> &list = engine()->searchTranslates(typed);
    QTEST(candidateTexts(list), "candidates");
    if (phraseKey.isEmpty()) {
        QVERIFY(list.isEmpty() || list.first() != &engine()->m_autoCreateItem);
        return;
    }
    // The built phrase is recognised by address: it is the engine's own m_autoCreateItem put in
    // front of the list, with no table and an id of -1 because no database row stands behind it.
    QCOMPARE(list.first(), &engine()->m_autoCreateItem);
    QCOMPARE(engine()->m_autoCreateItem.key, phraseKey);
    QVERIFY(engine()->m_autoCreateItem.table.isEmpty());
    QCOMPARE(engine()->m_autoCreateItem.id, -1);
}

void tst_XYInputSearchInterface::levelOneKeepsTheTypedSyllableWhole_data()
{
    QTest::addColumn<int>("ownCharacters");    // under ma, the syllable typed
    QTest::addColumn<int>("longerCharacters"); // of the 80 under mai that level 1 still takes
    // 100 learned + 81 own (u0 among them, dropped later as learned already): mai fills up to 201 entries.
    QTest::newRow("room left") << 80 << 20;
    // More than 201 of the typed syllable's own: every one stands, and no longer syllable's.
    QTest::newRow("own beyond the bound") << 250 << 0;
}

// The bound counts entries before duplicates go: 100 learned + 81 own leaves 201 - 181 = 20 places
// for mai. Base words are added after that, so b0 still follows. The first row thus ends with 100
// + 80 + 20 + 1 = 201 candidates, the second with 100 + 250 + 1 = 351.
void tst_XYInputSearchInterface::levelOneKeepsTheTypedSyllableWhole()
{
    QFETCH(int, ownCharacters);
    QFETCH(int, longerCharacters);
    QStringList learnedRows;
    // Counts fall from 1000 to 901, which fixes the order u0 to u99 that the expected list relies
    // on.
    for (int i = 0; i < 100; ++i)
        learnedRows << QStringLiteral("('ma', 'u%1', '1', %2)").arg(i).arg(1000 - i);
    execOnDictionary(QStringLiteral("INSERT INTO userPinyin (pinyin, chinese, extra, times) VALUES ") +
                     learnedRows.join(','));
    auto characters = [](const QString &prefix, int count) {
        QStringList list;
        for (int i = 0; i < count; ++i)
            list << prefix + QString::number(i);
        return list;
    };
    // One singlePinyin row holds all characters of a syllable, separated by spaces, so this
    // replaces the fixture's characters for ma. The closing u0 is also a learned word and must not
    // appear a second time.
    execOnDictionary(QStringLiteral("UPDATE singlePinyin SET chinese = '%1', times = 900 WHERE pinyin = 'ma'")
                         .arg((characters(QStringLiteral("s"), ownCharacters) << QStringLiteral("u0")).join(' ')));
    execOnDictionary(QStringLiteral("INSERT INTO singlePinyin (pinyin, chinese, extra, times) VALUES ('mai', '%1', "
                                    "'', 800)")
                         .arg(characters(QStringLiteral("t"), 80).join(' ')));
    // b0 is new and s3 repeats a character of the ma row, so b0 alone is left of the base words.
    execOnDictionary(
        QStringLiteral("INSERT INTO basePinyin_M (pinyin, chinese, extra, times) VALUES ('ma', 'b0', '1', 3), "
                       "('ma', 's3', '1', 2)"));

    const QStringList list = candidateTexts(engine()->searchTranslates(QStringLiteral("ma")));
    const QStringList expected = characters(QStringLiteral("u"), 100) + characters(QStringLiteral("s"), ownCharacters) +
                                 characters(QStringLiteral("t"), longerCharacters) + QStringList{"b0"};
    QCOMPARE(list, expected);
}

void tst_XYInputSearchInterface::completesEnglishWordsFromBothTables()
{
    execOnDictionary(QStringLiteral("INSERT INTO userEnglishTable (english, translate, extra, times) VALUES "
                                    "('hello', '你好', '', 3), ('help', '帮助', '', 9), ('world', '世界', '', 99)"));
    execOnDictionary(QStringLiteral("INSERT INTO englishTable_H (english, translate, extra, times) VALUES "
                                    "('hello', '喂', '', 50), ('helmet', '头盔', '', 7)"));
    engine()->setChinese(false);
    const QList<XYTranslateItem *> list = engine()->searchTranslates(QStringLiteral("hel"));
    // The user's words come first, by count: help 9, hello 3. The other hello, 喂, is dropped
    // despite its count of 50, so duplicates are judged here by the English word and not by the
    // translation.
    QCOMPARE(candidateTexts(list), (QStringList{"帮助", "你好", "头盔"}));
    QCOMPARE(list.at(1)->table, QStringLiteral("userEnglishTable"));
    QCOMPARE(list.at(2)->table, QStringLiteral("englishTable_H"));
    QCOMPARE(engine()->m_keyword, QStringLiteral("hel"));
    // English searches leave the level cache untouched.
    QVERIFY(engine()->m_tempItems.isEmpty());

    // A pick is learned with its count raised and ends the input; typing a word of one's own learns it.
    QString show;
    // Index 2 is helmet from englishTable_H with a count of 7, which is stored in the user's table
    // with 8.
    QVERIFY(engine()->completeInput(QStringLiteral("头盔"), 2, show).isEmpty());
    QVERIFY(engine()->completeInput(QStringLiteral("hey"), show).isEmpty());
    QVERIFY(show.isEmpty());
    QCOMPARE(dictionaryRows(QStringLiteral("SELECT english, translate, times FROM userEnglishTable ORDER BY id")),
             (QStringList{"hello|你好|3", "help|帮助|9", "world|世界|99", "helmet|头盔|8", "hey||1"}));

    // Searching again replaces the list (and releases the one before it).
    QCOMPARE(candidateTexts(engine()->searchTranslates(QStringLiteral("hel "))), QStringList{});
    // All four are now the user's own words, in order of count 9, 8, 3 and 1. The empty text is
    // hey, which was learned without a translation.
    QCOMPARE(candidateTexts(engine()->searchTranslates(QStringLiteral("he"))),
             (QStringList{"帮助", "头盔", "你好", ""}));
}

void tst_XYInputSearchInterface::composesAPhraseOverSinglePicks()
{
    const QList<XYTranslateItem *> candidates = engine()->searchTranslates(QStringLiteral("nihao"));
    QString show;
    const QList<XYTranslateItem *> &forHao =
        engine()->completeInput(QStringLiteral("你"), indexOf(candidates, "你"), show);
    // The picked character replaces its syllable and the rest stays as typed, while the returned
    // list already offers candidates for hao.
    QCOMPARE(show, QStringLiteral("你hao"));
    QCOMPARE(candidateTexts(forHao), (QStringList{"好", "号"}));
    QCOMPARE(engine()->m_completeItem.key, QStringLiteral("ni"));

    QString last;
    QVERIFY(engine()->completeInput(QStringLiteral("好"), 0, last).isEmpty());
    QVERIFY(last.isEmpty());
    // Each pick is stored as it is made, with the dictionary's count plus one. The last pick also
    // stores the joined phrase, with its syllable count 2 and a count that starts at 1.
    QCOMPARE(learned(), (QStringList{"ni|你|1|2", "hao|好|1|2", "ni'hao|你好|2|1"}));
    QCOMPARE(engine()->m_completeItem.translate, QStringLiteral("你好"));

    // The same picks again (now of the learned words): each word rises, the phrase keeps its count.
    engine()->resetSearch();
    // 你 is a learned word now, so its position has to be looked up in the new list.
    const QList<XYTranslateItem *> again = engine()->searchTranslates(QStringLiteral("nihao"));
    engine()->completeInput(QStringLiteral("你"), indexOf(again, "你"), show);
    engine()->completeInput(QStringLiteral("好"), 0, show);
    QCOMPARE(learned(), (QStringList{"ni|你|1|3", "hao|好|1|3", "ni'hao|你好|2|1"}));
}

void tst_XYInputSearchInterface::completesAtOnceWithAWordOfAllSyllables()
{
    const QList<XYTranslateItem *> candidates = engine()->searchTranslates(QStringLiteral("nihao"));
    QString show;
    QVERIFY(engine()->completeInput(QStringLiteral("你好"), indexOf(candidates, "你好"), show).isEmpty());
    QVERIFY(show.isEmpty());
    // The word is stored once with 500 + 1; no single characters are learned and no phrase is
    // composed.
    QCOMPARE(learned(), QStringList{"ni'hao|你好|2|501"});

    // A word longer than what was typed (ni' asks for words of two syllables) completes the input as well.
    engine()->resetSearch();
    const QList<XYTranslateItem *> longer = engine()->searchTranslates(QStringLiteral("ni'"));
    QCOMPARE(candidateTexts(longer), (QStringList{"你好", "你们", "拟好", "你", "尼", "泥"}));
    QVERIFY(engine()->completeInput(QStringLiteral("你们"), 1, show).isEmpty());
    QCOMPARE(learned(), (QStringList{"ni'hao|你好|2|501", "ni'men|你们|2|401"}));
}

void tst_XYInputSearchInterface::leavesTheRemainingSyllablesOpen()
{
    const QList<XYTranslateItem *> candidates = engine()->searchTranslates(QStringLiteral("tiananmen"));
    QString show;
    QCOMPARE(candidateTexts(engine()->completeInput(QStringLiteral("天"), indexOf(candidates, "天"), show)),
             QStringList{"安"});
    QCOMPARE(show, QStringLiteral("天an'men"));
    QCOMPARE(candidateTexts(engine()->completeInput(QStringLiteral("安"), 0, show)), QStringList{"门"});
    QCOMPARE(show, QStringLiteral("天安men"));
    QVERIFY(engine()->completeInput(QStringLiteral("门"), 0, show).isEmpty());
    // Three picks leave three single rows, and the phrase row comes last because it is complete
    // only with 门.
    QCOMPARE(learned(), (QStringList{"tian|天|1|2", "an|安|1|2", "men|门|1|2", "tian'an'men|天安门|3|1"}));
}

void tst_XYInputSearchInterface::indexOutsideTheListStoresNothing_data()
{
    QTest::addColumn<int>("offset"); // from the list's size
    // The offset -1000 merely marks the negative case, which the test turns into index -1. Offset
    // 0 gives index == size, the first one past the end.
    QTest::newRow("-1") << -1000;
    QTest::newRow("size") << 0;
}

void tst_XYInputSearchInterface::indexOutsideTheListStoresNothing()
{
    QFETCH(int, offset);
    const int size = engine()->searchTranslates(QStringLiteral("nihao")).size();
    QString show = QStringLiteral("kept");
    QVERIFY(engine()->completeInput(QStringLiteral("你"), offset < 0 ? -1 : size + offset, show).isEmpty());
    QCOMPARE(show, QStringLiteral("kept"));
    // A refused index still empties the current list, so the list has to be searched again before
    // the next check.
    QVERIFY(engine()->m_currentItems.isEmpty());
    QCOMPARE(learned(), QStringList{});
    // An empty text does nothing at all.
    engine()->searchTranslates(QStringLiteral("nihao"));
    // Index 0 is valid here, so it is the empty text that makes the call return the list
    // unchanged.
    QCOMPARE(engine()->completeInput(QString(), 0, show).size(), size);
    QCOMPARE(learned(), QStringList{});
}

void tst_XYInputSearchInterface::resetEmptiesEverything()
{
    const QList<XYTranslateItem *> candidates = engine()->searchTranslates(QStringLiteral("nihaoma"));
    QString show;
    // The search has filled m_autoCreateItem with a phrase and this pick starts m_completeItem, so
    // both items hold something for resetSearch to clear.
    engine()->completeInput(QStringLiteral("你"), indexOf(candidates, "你"), show);
    QVERIFY(!engine()->m_tempItems.isEmpty());

    engine()->resetSearch();
    QVERIFY(engine()->m_tempItems.isEmpty());
    QVERIFY(engine()->m_currentItems.isEmpty());
    QVERIFY(engine()->m_keyword.isNull());
    for (const XYTranslateItem *item : {&engine()->m_completeItem, &engine()->m_autoCreateItem}) {
        QVERIFY(item->key.isNull());
        QVERIFY(item->translate.isNull());
        QCOMPARE(item->id, -1);
        QCOMPARE(item->times, 1);
        QVERIFY(!item->stick);
    }

    // clearTemp alone also lets go of the current list, which pointed into the cache.
    engine()->searchTranslates(QStringLiteral("ni"));
    engine()->clearTemp();
    QVERIFY(engine()->m_currentItems.isEmpty());
    QVERIFY(engine()->m_tempItems.isEmpty());
}

void tst_XYInputSearchInterface::learnedWordComesFirst()
{
    const QList<XYTranslateItem *> candidates = engine()->searchTranslates(QStringLiteral("ni"));
    QCOMPARE(candidateTexts(candidates).first(), QStringLiteral("你"));
    QString show;
    QVERIFY(engine()->completeInput(QStringLiteral("泥"), indexOf(candidates, "泥"), show).isEmpty());

    // Without the reset the repeated search would be answered from the cache, in the order from
    // before 泥 was learned.
    engine()->resetSearch();
    const QList<XYTranslateItem *> next = engine()->searchTranslates(QStringLiteral("ni"));
    QCOMPARE(candidateTexts(next), (QStringList{"泥", "你", "尼"}));
    QCOMPARE(next.first()->table, QStringLiteral("userPinyin"));
}

READER_CORE_TEST_MAIN(tst_XYInputSearchInterface)
#include "tst_xyinputsearchinterface.moc"
