/*
 * Checks how XYInputSearchInterface cuts typed letters into syllables, and which finals it lists
 * for an initial letter. splitePinyin returns the pieces joined by %' and adds their number to an
 * int the caller passes in, so the table of inputs states both results. getYunMuByShengMu hands
 * out a reference, and its tests hold it to one stored list per letter. The calls go through the
 * shared Instance(), and no dictionary is opened here.
 */
#include "pinyin/xyinputsearchinterface.h"
#include "testroot.h"

#include <QtTest>

class tst_PinyinSyllables : public QObject
{
    Q_OBJECT

private slots:
    void splitsTypedText_data();
    void splitsTypedText();
    void addsToTheCallersCount();
    void finalsComeFromOneStoredList_data();
    void finalsComeFromOneStoredList();
};

void tst_PinyinSyllables::splitsTypedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("syllables");
    QTest::addColumn<int>("count");

    QTest::newRow("nihao") << "nihao"
                           << "ni%'hao" << 2;
    QTest::newRow("xian") << "xian"
                          << "xian" << 1;
    QTest::newRow("zhongguo") << "zhongguo"
                              << "zhong%'guo" << 2;
    // The same letters are not always shared out the same way: fangan gives its g to the next
    // syllable, while zhangai below keeps it. A change to the splitting has to satisfy both rows.
    QTest::newRow("fangan gives g back") << "fangan"
                                         << "fan%'gan" << 2;
    QTest::newRow("hena gives n back") << "hena"
                                       << "he%'na" << 2;
    QTest::newRow("xiangang") << "xiangang"
                              << "xian%'gang" << 2;
    QTest::newRow("tiananmen keeps tian") << "tiananmen"
                                          << "tian%'an%'men" << 3;
    QTest::newRow("zhangai keeps zhang") << "zhangai"
                                         << "zhang%'ai" << 2;
    QTest::newRow("woaini") << "woaini"
                            << "wo%'ai%'ni" << 3;
    QTest::newRow("abc") << "abc"
                         << "a%'b%'c" << 3;
    // The finals of d hold no e, so de is not there as a shorter syllable and the n stays: den +
    // a, where hena becomes he + na.
    QTest::newRow("d has no final e") << "dena"
                                      << "den%'a" << 2;
    // Without the digit, xian is one syllable. With 1 behind it the n is given back and stands as
    // a piece of its own, which makes three.
    QTest::newRow("back-off before a digit") << "xian1"
                                             << "xia%'n%'1" << 3;
    // A typed apostrophe between syllables comes out as the same %' as a computed boundary, and a
    // run of them counts once. A leading one is dropped; a trailing one stays in the text without
    // adding to the count.
    QTest::newRow("apostrophe") << "xi'an"
                                << "xi%'an" << 2;
    QTest::newRow("repeated apostrophes") << "xi''an"
                                          << "xi%'an" << 2;
    QTest::newRow("leading apostrophe") << "'xi"
                                        << "xi" << 1;
    QTest::newRow("trailing apostrophe") << "xi'"
                                         << "xi'" << 1;
    // The count stays 0 here, unlike the empty text in the last row, which gives 1.
    QTest::newRow("apostrophes only") << "'''"
                                      << "'" << 0;
    // Capitals are not joined into syllables: each becomes a piece, so NIHAO counts 5. The blank
    // in a later row is a piece too.
    QTest::newRow("upper case stands alone") << "NIHAO"
                                             << "N%'I%'H%'A%'O" << 5;
    QTest::newRow("mixed case") << "Nihao"
                                << "N%'i%'hao" << 3;
    QTest::newRow("blank") << "ni hao"
                           << "ni%' %'hao" << 3;
    QTest::newRow("lv") << "lv"
                        << "lv" << 1;
    QTest::newRow("v alone") << "v"
                             << "v" << 1;
    QTest::newRow("yv") << "yv"
                        << "y%'v" << 2;
    QTest::newRow("u with diaeresis") << QString::fromUtf8("lü") << QString::fromUtf8("l%'ü") << 2;
    QTest::newRow("zh alone") << "zh"
                              << "zh" << 1;
    QTest::newRow("ng") << "ng"
                        << "n%'g" << 2;
    QTest::newRow("bb") << "bb"
                        << "b%'b" << 2;
    QTest::newRow("empty") << ""
                           << "" << 1;
}

void tst_PinyinSyllables::splitsTypedText()
{
    QFETCH(QString, typed);
    QFETCH(QString, syllables);
    // Has to start at 0, because splitePinyin adds to the value it finds.
    int num = 0;
    QCOMPARE(XYInputSearchInterface::Instance()->splitePinyin(typed, num), syllables);
    QTEST(num, "count");
}

void tst_PinyinSyllables::addsToTheCallersCount()
{
    // 4 plus the two syllables gives 6, so a caller that wants the count of one text must reset
    // its variable first.
    int num = 4;
    QCOMPARE(XYInputSearchInterface::Instance()->splitePinyin(QStringLiteral("nihao"), num), QStringLiteral("ni%'hao"));
    QCOMPARE(num, 6);
    num = 4;
    XYInputSearchInterface::Instance()->splitePinyin(QString(), num);
    QCOMPARE(num, 4); // only a count left at 0 becomes 1
}

// The size is 0 for characters that have no finals; their expected first entry is left empty,
// since there is nothing to compare.
void tst_PinyinSyllables::finalsComeFromOneStoredList_data()
{
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("first");

    QTest::newRow("b") << QChar('b') << 16 << "a";
    // The size counts entries, not distinct finals: the 24 of d include ian twice.
    QTest::newRow("d keeps ian twice") << QChar('d') << 24 << "a";
    QTest::newRow("n keeps ian twice") << QChar('n') << 29 << "a";
    QTest::newRow("x") << QChar('x') << 18 << "i";
    QTest::newRow("final letter e") << QChar('e') << 0 << "";
    QTest::newRow("upper case") << QChar('B') << 0 << "";
    QTest::newRow("digit") << QChar('7') << 0 << "";
    QTest::newRow("chinese") << QChar(0x4f60) << 0 << "";
}

void tst_PinyinSyllables::finalsComeFromOneStoredList()
{
    QFETCH(QChar, letter);
    // Taken as references so that the addresses can be compared: both calls must return the same
    // object. The reference is not const, so a caller that changes the list changes it for later
    // calls too.
    QStringList &once = XYInputSearchInterface::Instance()->getYunMuByShengMu(letter);
    QStringList &again = XYInputSearchInterface::Instance()->getYunMuByShengMu(letter);
    QCOMPARE(&once, &again);
    QTEST(int(again.size()), "size");
    QFETCH(QString, first);
    if (!first.isEmpty())
        QCOMPARE(again.first(), first);
    // splitsTypedText relies on the missing e: its dena row expects den + a.
    if (letter == QChar('d')) {
        QVERIFY(!again.contains(QStringLiteral("e")));
        QCOMPARE(again.count(QStringLiteral("ian")), 2);
    }
}

READER_CORE_TEST_MAIN(tst_PinyinSyllables)
#include "tst_pinyinsyllables.moc"
