/*
 * Types pinyin on the keyboard, reads the candidate labels and the pinyin line, picks words and
 * checks what reaches the input line, the bound field and the dictionary. The search engine, the
 * dictionary connection and the keyboard from frmInput::Instance() live as long as the program, so
 * init resets the engine and puts a new dictionary copy in place before each case. Cases about
 * binding or closing use the shared keyboard through sharedKeyboard; the others build their own,
 * which still searches through the same engine.
 */
#include "core/globals.h"
#include "keyboards/frminput.h"
#include "pinyin/xyinputsearchinterface.h"
#include "pinyinfixture.h"
#include "screengrab.h"
#include "widgettest.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

using namespace readertest;

// The pinyin candidate bar of the full keyboard in the Chinese interface, over the fixture dictionary
// (tests/data/pinyin): for ni'hao the bar offers 你好 拟好 你 尼 泥, for hao 好 号. Every case starts from a
// fresh copy of the dictionary; "ge" and "ke" have no entries until a case adds them.
class tst_PinyinBar : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase and cleanupTestCase once each, and init and cleanup around every
    // test function and every data row. Each row therefore starts with an unused dictionary.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void pickInsertsTheWordAtTheCursor_data();
    void pickInsertsTheWordAtTheCursor();
    void singlePicksComposeAPhraseThatIsLearned();
    void pagesOfTen();
    void pickTakesTheWordOfItsPage_data();
    void pickTakesTheWordOfItsPage();
    void editingKeysKeepOrDropThePinyin();
    void separatorKeySplitsTheSyllables_data();
    void separatorKeySplitsTheSyllables();
    void typeOrPageChangeEmptiesTheBar_data();
    void typeOrPageChangeEmptiesTheBar();
    void abandonedPickNeverReturns();
    void barSurvivesClosingAndRebinding();
    void promptInBetweenNeverPicksForTheSharedKeyboard_data();
    void promptInBetweenNeverPicksForTheSharedKeyboard();
    void withoutDictionaryKeysStillType();

private:
    static void type(frmInput *keyboard, const QString &letters);
    static void press(frmInput *keyboard, const QString &name);
    static QString labelText(frmInput *keyboard, int label);
    static QStringList labels(frmInput *keyboard);
    static QString pinyinLine(frmInput *keyboard);
    static QLineEdit *inputLine(frmInput *keyboard);
    // Adds `count` words "<prefix>00".. under the one-syllable pinyin `pinyin`, best first.
    static void addWords(const QString &pinyin, const QString &prefix, int count);
    // A new process-wide keyboard is not possible; the shared one is brought back to the pinyin page.
    static frmInput *sharedKeyboard();

    // Owns the folder with the dictionary files, so it has to outlive every case.
    std::unique_ptr<TestRoot> m_root;
    // The dictionary as built from the word list. Cases work on copies of it, so that learned
    // words do not reach the next case.
    QString m_master;
    // The language found at the start, put back at the end.
    int m_language = 0;
};

namespace {

QStringList learnedWords()
{
    // Rows come in the order in which they were learned. A fresh copy has none.
    return dictionaryRows(QStringLiteral("SELECT chinese FROM userPinyin ORDER BY id"));
}

QString word(const QString &prefix, int i)
{
    // Pads to two digits: word("g", 3) is "g03". The fixed width keeps the names alike up to 99.
    return prefix + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
}

} // namespace

void tst_PinyinBar::initTestCase()
{
    m_language = g_Language;
    // Set before the first keyboard is built, because the pinyin bar belongs to the Chinese
    // interface.
    g_Language = 0;
    m_root = std::make_unique<TestRoot>();
    m_master = m_root->file(QStringLiteral("fixture.db"));
    // If the dictionary cannot be built, Qt Test runs none of the cases.
    QCOMPARE(runPinyinDict(fixtureWordList(), m_master).exitCode, 0);
}

void tst_PinyinBar::init()
{
    // The engine outlives the cases, so a search left over from the last one is dropped before the
    // dictionary changes under it.
    XYInputSearchInterface::Instance()->resetSearch();
    QVERIFY(useDictionaryCopy(m_master, m_root->file(QStringLiteral("chinese.db"))));
}

void tst_PinyinBar::cleanup()
{
    // An application-modal keyboard left open would block the next case.
    frmInput::Instance()->hide();
}

void tst_PinyinBar::cleanupTestCase()
{
    XYInputSearchInterface::Instance()->resetSearch();
    // The connection is closed before m_root goes, because its database file lies in that folder.
    QSqlDatabase::removeDatabase(pinyindict::kConnectionName);
    m_root.reset();
    g_Language = m_language;
}

void tst_PinyinBar::type(frmInput *keyboard, const QString &letters)
{
    // Works for characters that have a key named after them. The syllable separator has none and
    // is pressed as btnSep.
    for (const QChar letter : letters)
        press(keyboard, QStringLiteral("btn") + letter);
}

void tst_PinyinBar::press(frmInput *keyboard, const QString &name)
{
    auto *key = keyboard->findChild<QAbstractButton *>(name);
    // On a missing key this returns from press only: the failure is recorded and the calling test
    // goes on.
    QVERIFY2(key, qPrintable(name));
    key->click();
}

QString tst_PinyinBar::labelText(frmInput *keyboard, int label)
{
    return keyboard->findChild<QLabel *>(QStringLiteral("labCh%1").arg(label))->text();
}

QStringList tst_PinyinBar::labels(frmInput *keyboard)
{
    QStringList texts;
    for (int i = 0; i < 10; ++i)
        texts << labelText(keyboard, i);
    // Cuts the empty labels at the end only, so a gap between candidates would still show up as an
    // empty entry. An empty list means an empty bar.
    while (!texts.isEmpty() && texts.last().isEmpty())
        texts.removeLast();
    return texts;
}

QString tst_PinyinBar::pinyinLine(frmInput *keyboard)
{
    // The pinyin as displayed, with separators and picked words, such as "ni'hao" or "尼hao". In
    // both cases keyboard->pinyin() holds the plain letters "nihao".
    return keyboard->findChild<QLabel *>(QStringLiteral("labPY"))->text();
}

QLineEdit *tst_PinyinBar::inputLine(frmInput *keyboard)
{
    return keyboard->findChild<QLineEdit *>(QStringLiteral("Input_lineEdit"));
}

void tst_PinyinBar::addWords(const QString &pinyin, const QString &prefix, int count)
{
    QStringList rows;
    // The counts fall from 1000 by one per word, which puts the words in the order of their
    // numbers. pickTakesTheWordOfItsPage relies on this formula to find changed rows. At least one
    // word is needed, as the INSERT is not valid without a row.
    for (int i = 0; i < count; ++i)
        rows << QStringLiteral("('%1', '%2', '1', %3)").arg(pinyin, word(prefix, i)).arg(1000 - i);
    execOnDictionary(QStringLiteral("INSERT INTO userPinyin (pinyin, chinese, extra, times) VALUES ") +
                     rows.join(QLatin1Char(',')));
}

frmInput *tst_PinyinBar::sharedKeyboard()
{
    frmInput *keyboard = frmInput::Instance();
    // The step through "min" makes the return to "ch" a real change of type, and such a change
    // drops the pinyin and picks that an earlier case left behind.
    keyboard->setCurrentType(QStringLiteral("min"));
    keyboard->setCurrentType(QStringLiteral("ch"));
    keyboard->setInputText(QString());
    return keyboard;
}

void tst_PinyinBar::pickInsertsTheWordAtTheCursor_data()
{
    QTest::addColumn<bool>("byDigitKey");
    QTest::newRow("press on the label") << false;
    QTest::newRow("digit key") << true;
}

void tst_PinyinBar::pickInsertsTheWordAtTheCursor()
{
    QFETCH(bool, byDigitKey);
    frmInput *keyboard = sharedKeyboard();
    QLineEdit field;
    field.setText(QStringLiteral("[]"));
    keyboard->bindTo(&field);
    // Has to follow bindTo, which loads the field's text into the line. Position 1 lies between
    // the brackets, so a word added at the end would give "[]你好".
    inputLine(keyboard)->setCursorPosition(1);

    type(keyboard, QStringLiteral("nihao"));
    QCOMPARE(pinyinLine(keyboard), QStringLiteral("ni'hao"));
    QCOMPARE(labels(keyboard), QStringList({"0.你好", "1.拟好", "2.你", "3.尼", "4.泥"}));
    QCOMPARE(inputLine(keyboard)->text(), QStringLiteral("[]"));

    if (byDigitKey)
        press(keyboard, QStringLiteral("btn0"));
    else
        QTest::mousePress(keyboard->findChild<QLabel *>(QStringLiteral("labCh0")), Qt::LeftButton);
    QCOMPARE(inputLine(keyboard)->text(), QStringLiteral("[你好]"));
    QVERIFY(pinyinLine(keyboard).isEmpty());
    QVERIFY(labels(keyboard).isEmpty());
    QVERIFY(keyboard->pinyin().isEmpty());

    // Until Enter the word stands only in the keyboard's own line; Enter writes it to the bound
    // field.
    press(keyboard, QStringLiteral("btnEnter"));
    QCOMPARE(field.text(), QStringLiteral("[你好]"));
}

void tst_PinyinBar::singlePicksComposeAPhraseThatIsLearned()
{
    frmInput *keyboard = sharedKeyboard();
    type(keyboard, QStringLiteral("nihao"));
    // 尼 covers only the first syllable, so nothing is inserted yet: the bar goes on with the
    // candidates for hao, and pinyin() keeps all five letters. The pick of the last syllable
    // inserts both characters together.
    press(keyboard, QStringLiteral("btn3")); // 尼
    QCOMPARE(pinyinLine(keyboard), QStringLiteral("尼hao"));
    QCOMPARE(labels(keyboard), QStringList({"0.好", "1.号"}));
    QVERIFY(inputLine(keyboard)->text().isEmpty());
    QCOMPARE(keyboard->pinyin(), QStringLiteral("nihao"));

    press(keyboard, QStringLiteral("btn1")); // 号
    QCOMPARE(inputLine(keyboard)->text(), QStringLiteral("尼号"));
    QVERIFY(pinyinLine(keyboard).isEmpty());
    QVERIFY(labels(keyboard).isEmpty());

    // The next run of the program opens the same file afresh: the phrase is offered first.
    QVERIFY(useDictionary(m_root->file(QStringLiteral("chinese.db"))));
    // A second keyboard that has made no picks of its own, so the phrase can only come from the
    // dictionary file.
    frmInput prompt;
    prompt.setCurrentType(QStringLiteral("ch"));
    type(&prompt, QStringLiteral("nihao"));
    QCOMPARE(labelText(&prompt, 0), QStringLiteral("0.尼号"));
}

void tst_PinyinBar::pagesOfTen()
{
    // 25 words fill two pages of ten and leave five for the last.
    addWords(QStringLiteral("ge"), QStringLiteral("g"), 25);
    frmInput keyboard;
    keyboard.setCurrentType(QStringLiteral("ch"));
    type(&keyboard, QStringLiteral("ge"));

    // The numbers on the labels start again on each page: page(20, 5) gives "0.g20" to "4.g24".
    auto page = [](int first, int count) {
        QStringList texts;
        for (int i = 0; i < count; ++i)
            texts << QStringLiteral("%1.%2").arg(i).arg(word(QStringLiteral("g"), first + i));
        return texts;
    };
    const QStringList first = page(0, 10);
    const QStringList second = page(10, 10);
    const QStringList last = page(20, 5);
    QCOMPARE(labels(&keyboard), first);
    press(&keyboard, QStringLiteral("btnNext"));
    QCOMPARE(labels(&keyboard), second);
    press(&keyboard, QStringLiteral("btnNext"));
    QCOMPARE(labels(&keyboard), last);
    // The second page filled this label, so the shorter last page has to clear it.
    QVERIFY(labelText(&keyboard, 5).isEmpty());
    // At either end the page key changes nothing: Next stays on the last page and, further down,
    // Pre stays on the first.
    press(&keyboard, QStringLiteral("btnNext"));
    QCOMPARE(labels(&keyboard), last);
    press(&keyboard, QStringLiteral("btnPre"));
    QCOMPARE(labels(&keyboard), second);
    press(&keyboard, QStringLiteral("btnPre"));
    QCOMPARE(labels(&keyboard), first);
    press(&keyboard, QStringLiteral("btnPre"));
    QCOMPARE(labels(&keyboard), first);
    QCOMPARE(pinyinLine(&keyboard), QStringLiteral("ge"));
}

void tst_PinyinBar::pickTakesTheWordOfItsPage_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<QStringList>("pages"); // page keys pressed before the pick
    QTest::addColumn<int>("label");
    QTest::addColumn<int>("picked");
    // The picked word is ten times the page plus the label, both counted from 0: page 1 and label
    // 3 give 13. The rows cover a page with a single word, a partly filled one, a full one at the
    // end, and a way back.
    QTest::newRow("eleventh alone") << 11 << QStringList{"btnNext"} << 0 << 10;
    QTest::newRow("second page of three") << 25 << QStringList{"btnNext"} << 3 << 13;
    QTest::newRow("last, partial page") << 25 << QStringList{"btnNext", "btnNext"} << 4 << 24;
    QTest::newRow("back from the last page") << 25 << QStringList{"btnNext", "btnNext", "btnPre"} << 3 << 13;
    QTest::newRow("whole second page") << 20 << QStringList{"btnNext"} << 9 << 19;
    QTest::newRow("first page") << 25 << QStringList{} << 7 << 7;
}

void tst_PinyinBar::pickTakesTheWordOfItsPage()
{
    QFETCH(int, words);
    QFETCH(QStringList, pages);
    QFETCH(int, label);
    QFETCH(int, picked);
    addWords(QStringLiteral("ke"), QStringLiteral("k"), words);
    frmInput keyboard;
    keyboard.setCurrentType(QStringLiteral("ch"));
    type(&keyboard, QStringLiteral("ke"));
    for (const QString &key : pages)
        press(&keyboard, key);

    QTest::mousePress(keyboard.findChild<QLabel *>(QStringLiteral("labCh%1").arg(label)), Qt::LeftButton);
    const QString expected = word(QStringLiteral("k"), picked);
    QCOMPARE(inputLine(&keyboard)->text(), expected);
    // The engine learned the same entry: its count rose, and no other word was touched.
    QCOMPARE(dictionaryRows(QStringLiteral("SELECT chinese, times FROM userPinyin WHERE times <> 1000 - "
                                           "CAST(substr(chinese, 2) AS INTEGER)")),
             QStringList{QStringLiteral("%1|%2").arg(expected).arg(1000 - picked + 1)});
}

void tst_PinyinBar::editingKeysKeepOrDropThePinyin()
{
    frmInput keyboard;
    keyboard.setCurrentType(QStringLiteral("ch"));
    type(&keyboard, QStringLiteral("nihao"));
    press(&keyboard, QStringLiteral("btn2")); // 你, hao still open
    QCOMPARE(pinyinLine(&keyboard), QStringLiteral("你hao"));

    // A symbol waits while a pinyin is shown; Space is typed and keeps it.
    press(&keyboard, QStringLiteral("btnOther1"));
    QVERIFY(inputLine(&keyboard)->text().isEmpty());
    press(&keyboard, QStringLiteral("btnSpace"));
    QCOMPARE(inputLine(&keyboard)->text(), QStringLiteral(" "));
    QCOMPARE(pinyinLine(&keyboard), QStringLiteral("你hao"));

    // Delete takes the pick back and keeps every letter.
    press(&keyboard, QStringLiteral("btnDelete"));
    QCOMPARE(keyboard.pinyin(), QStringLiteral("nihao"));
    QCOMPARE(pinyinLine(&keyboard), QStringLiteral("ni'hao"));
    QCOMPARE(labelText(&keyboard, 0), QStringLiteral("0.你好"));
    press(&keyboard, QStringLiteral("btn0"));
    QCOMPARE(inputLine(&keyboard)->text(), QStringLiteral(" 你好"));

    // One letter is enough for candidates, and deleting it closes the bar.
    type(&keyboard, QStringLiteral("n"));
    QCOMPARE(labelText(&keyboard, 0), QStringLiteral("0.你"));
    press(&keyboard, QStringLiteral("btnDelete"));
    QVERIFY(keyboard.pinyin().isEmpty());
    QVERIFY(pinyinLine(&keyboard).isEmpty());
    QVERIFY(labels(&keyboard).isEmpty());
    // With the pinyin gone, Delete and symbols edit the line again.
    press(&keyboard, QStringLiteral("btnDelete"));
    press(&keyboard, QStringLiteral("btnOther1"));
    QCOMPARE(inputLine(&keyboard)->text(),
             QStringLiteral(" 你") + keyboard.findChild<QAbstractButton *>(QStringLiteral("btnOther1"))->text());
}

void tst_PinyinBar::separatorKeySplitsTheSyllables_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("pinyin");
    QTest::addColumn<QString>("firstLabel");
    // xi'an has no word of its own in the fixture: the phrase 西安 is built from its two syllables.
    QTest::newRow("separated") << QStringList{"btnx", "btni", "btnSep", "btna", "btnn"} << "xi'an"
                               << "0.西安";
    QTest::newRow("joined") << QStringList{"btnx", "btni", "btna", "btnn"} << "xian"
                            << "0.先";
    QTest::newRow("before the first letter") << QStringList{"btnSep", "btnx", "btni"} << "xi"
                                             << "0.西";
    QTest::newRow("twice in a row") << QStringList{"btnx", "btni", "btnSep", "btnSep"} << "xi'"
                                    << "0.西";
    QTest::newRow("deleted again") << QStringList{"btnx", "btni", "btnSep", "btnDelete"} << "xi"
                                   << "0.西";
}

void tst_PinyinBar::separatorKeySplitsTheSyllables()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, pinyin);
    QFETCH(QString, firstLabel);
    frmInput keyboard;
    keyboard.setCurrentType(QStringLiteral("ch"));
    // isVisible() is true only once the window itself is shown.
    keyboard.show();
    auto *separator = keyboard.findChild<QAbstractButton *>(QStringLiteral("btnSep"));
    QVERIFY(separator->isVisible());
    QCOMPARE(separator->text(), QStringLiteral("分词"));
    // On the letter page, where the hidden Shift key stands.
    auto *shift = keyboard.findChild<QAbstractButton *>(QStringLiteral("btnCapsLock"));
    QVERIFY(!shift->isVisible());
    // A geometry is relative to the parent, so comparing the two is meaningful only when both keys
    // have the same one.
    QCOMPARE(separator->parentWidget(), shift->parentWidget());
    QCOMPARE(separator->geometry(), shift->geometry());

    for (const QString &key : keys)
        press(&keyboard, key);
    QCOMPARE(keyboard.pinyin(), pinyin);
    QCOMPARE(pinyinLine(&keyboard), pinyin);
    QCOMPARE(labelText(&keyboard, 0), firstLabel);
    // The key never types into the line.
    QVERIFY(inputLine(&keyboard)->text().isEmpty());
    // The row's name goes into the file name, which gives each row its own picture.
    saveScreenGrab(keyboard, QStringLiteral("pinyin-separator-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
    press(&keyboard, QStringLiteral("btn0"));
    // mid(2) cuts the "0." off the label and leaves the word.
    QCOMPARE(inputLine(&keyboard)->text(), firstLabel.mid(2));
}

void tst_PinyinBar::typeOrPageChangeEmptiesTheBar_data()
{
    QTest::addColumn<QStringList>("keys");
    // Both rows end where they began, in pinyin on the letter page, so an empty bar is due to the
    // change on the way and not to the final state.
    QTest::newRow("letters and back") << QStringList{"btnType", "btnType"};
    QTest::newRow("number page and back") << QStringList{"btnNumKey", "btnFullKey"};
}

void tst_PinyinBar::typeOrPageChangeEmptiesTheBar()
{
    QFETCH(QStringList, keys);
    frmInput keyboard;
    keyboard.setCurrentType(QStringLiteral("ch"));
    keyboard.show();
    type(&keyboard, QStringLiteral("nihao"));
    QVERIFY(!labels(&keyboard).isEmpty());
    for (const QString &key : keys)
        press(&keyboard, key);

    QCOMPARE(keyboard.currentType(), QStringLiteral("ch"));
    QVERIFY(keyboard.findChild<QWidget *>(QStringLiteral("widget_3"))->isVisible());
    QVERIFY(labels(&keyboard).isEmpty());
    QVERIFY(pinyinLine(&keyboard).isEmpty());
    QVERIFY(keyboard.pinyin().isEmpty());
    // The digit keys type again.
    press(&keyboard, QStringLiteral("btn0"));
    QCOMPARE(inputLine(&keyboard)->text(), QStringLiteral("0"));
}

void tst_PinyinBar::abandonedPickNeverReturns()
{
    frmInput keyboard;
    keyboard.setCurrentType(QStringLiteral("ch"));
    type(&keyboard, QStringLiteral("nihao"));
    press(&keyboard, QStringLiteral("btn2")); // 你, hao still open
    // Leaving the page drops the open hao together with the 你 already picked.
    press(&keyboard, QStringLiteral("btnNumKey"));
    press(&keyboard, QStringLiteral("btnFullKey"));

    type(&keyboard, QStringLiteral("hao"));
    QCOMPARE(pinyinLine(&keyboard), QStringLiteral("hao"));
    press(&keyboard, QStringLiteral("btn0"));
    // Had the old pick survived, the line would read 你好.
    QCOMPARE(inputLine(&keyboard)->text(), QStringLiteral("好"));
    // Each word was learned by its own pick. A phrase 你好 in the list would mean that the two had
    // been joined.
    QCOMPARE(learnedWords(), QStringList({"你", "好"}));
}

void tst_PinyinBar::barSurvivesClosingAndRebinding()
{
    frmInput *keyboard = sharedKeyboard();
    QLineEdit first;
    QLineEdit second;
    second.setText(QStringLiteral("x"));
    keyboard->bindTo(&first);
    type(keyboard, QStringLiteral("nihao"));
    press(keyboard, QStringLiteral("btn2")); // 你
    // Close hides the keyboard but keeps the pinyin and the pick, unlike a change of page or type.
    press(keyboard, QStringLiteral("btnClose"));
    QVERIFY(keyboard->isHidden());

    keyboard->bindTo(&second);
    QCOMPARE(pinyinLine(keyboard), QStringLiteral("你hao"));
    QCOMPARE(labels(keyboard), QStringList({"0.好", "1.号"}));
    press(keyboard, QStringLiteral("btn0"));
    press(keyboard, QStringLiteral("btnEnter"));
    // The finished phrase goes to the field bound at that moment. It replaces the "x" that stood
    // there, and the first field gets nothing because Enter was not pressed for it.
    QCOMPARE(second.text(), QStringLiteral("你好"));
    QVERIFY(first.text().isEmpty());
}

void tst_PinyinBar::promptInBetweenNeverPicksForTheSharedKeyboard_data()
{
    QTest::addColumn<QString>("promptLetters");
    QTest::addColumn<QString>("promptKey");
    QTest::addColumn<QString>("promptText");
    // The flag says at which point of the phrase the prompt comes in: with one syllable picked, or
    // before any pick.
    QTest::addColumn<bool>("pickFirst"); // 你 picked before the prompt, 好 after it; else 你 after it
    QTest::newRow("prompt picks a word") << "ma"
                                         << "btn0"
                                         << "吗" << true;
    // Same candidates in the same places, but not after this keyboard's pick.
    QTest::newRow("prompt searches the same syllable") << "hao"
                                                       << "btnClose"
                                                       << "" << true;
    // Same candidates in the same places for nih as for nihao, but the engine counts two other syllables.
    QTest::newRow("prompt searches a shorter pinyin") << "nih"
                                                      << "btnClose"
                                                      << "" << false;
}

void tst_PinyinBar::promptInBetweenNeverPicksForTheSharedKeyboard()
{
    QFETCH(QString, promptLetters);
    QFETCH(QString, promptKey);
    QFETCH(QString, promptText);
    QFETCH(bool, pickFirst);
    frmInput *keyboard = sharedKeyboard();
    QLineEdit field;
    keyboard->bindTo(&field);
    type(keyboard, QStringLiteral("nihao"));
    if (pickFirst)
        press(keyboard, QStringLiteral("btn2")); // 你
    press(keyboard, QStringLiteral("btnClose"));

    {
        frmInput prompt;
        prompt.setCurrentType(QStringLiteral("ch"));
        type(&prompt, promptLetters);
        press(&prompt, promptKey);
        QCOMPARE(inputLine(&prompt)->text(), promptText);
    }
    // Read after the prompt has gone, because its own pick may have been learned.
    const QStringList learnedBefore = learnedWords();

    keyboard->bindTo(&field);
    // The bar still shows the candidates from before the prompt, although the engine has moved on
    // to another search. The press below has to notice this rather than pick by position.
    QCOMPARE(labelText(keyboard, 0), pickFirst ? QStringLiteral("0.好") : QStringLiteral("0.你好"));
    press(keyboard, pickFirst ? QStringLiteral("btn0") : QStringLiteral("btn2"));
    // Nothing is typed or learned; the whole pinyin is offered again.
    QVERIFY(inputLine(keyboard)->text().isEmpty());
    QCOMPARE(learnedWords(), learnedBefore);
    // The 你 picked before the prompt is given up as well, so the choice starts again from both
    // syllables.
    QCOMPARE(pinyinLine(keyboard), QStringLiteral("ni'hao"));
    QCOMPARE(labelText(keyboard, 0), QStringLiteral("0.你好"));
    // After the new search the same key picks normally.
    press(keyboard, QStringLiteral("btn0"));
    QCOMPARE(inputLine(keyboard)->text(), QStringLiteral("你好"));
}

void tst_PinyinBar::withoutDictionaryKeysStillType()
{
    // Without the old connection the next keyboard has to open the dictionary again, this time
    // from the path set below.
    QSqlDatabase::removeDatabase(pinyindict::kConnectionName);
    const QString missing = m_root->file(QStringLiteral("missing/chinese.db"));
    // The folder exists and only the file is missing. SQLite would normally create such a file on
    // opening, hence the checks that it is still absent.
    QVERIFY(QDir().mkpath(QFileInfo(missing).path()));
    qputenv(pinyindict::kPathVariable, missing.toUtf8());

    // Has to be registered before the keyboard is built. The test also fails if the message does
    // not come.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("initPinyinDictionary.*Load lexicon failed!")));
    frmInput keyboard;
    QVERIFY(!QFileInfo::exists(missing));
    type(&keyboard, QStringLiteral("ni"));
    QCOMPARE(inputLine(&keyboard)->text(), QStringLiteral("ni"));

    keyboard.setCurrentType(QStringLiteral("ch"));
    type(&keyboard, QStringLiteral("nihao"));
    // Splitting into syllables works without a dictionary; only the candidates are missing.
    QCOMPARE(pinyinLine(&keyboard), QStringLiteral("ni'hao"));
    QVERIFY(labels(&keyboard).isEmpty());
    // With a pinyin open the digit still counts as a pick. There is no candidate to take, so
    // nothing happens and no 0 is typed: the line stays "ni".
    press(&keyboard, QStringLiteral("btn0"));
    press(&keyboard, QStringLiteral("btnDelete"));
    QCOMPARE(pinyinLine(&keyboard), QStringLiteral("ni'ha"));
    QCOMPARE(inputLine(&keyboard)->text(), QStringLiteral("ni"));
    QVERIFY(!QFileInfo::exists(missing));
}

// As the class is defined in this source, its moc output is included below it.
READER_TEST_MAIN(tst_PinyinBar)
#include "tst_pinyinbar.moc"
