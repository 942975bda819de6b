/*
 * Builds the full keyboard for one language after another, presses its keys by object name or
 * caption, and checks captions, input line, current type and stored result. The language comes
 * from g_Language, which has to be set before a keyboard is built; keyboardFor does both in that
 * order. The tests share m_keyboard: each test fills it for itself and cleanup empties it. Some
 * tests sweep languages 2 to 27 or pin single captions, the others follow a sequence of presses up
 * to the text in the line.
 */
#include "widgettest.h"

#include "core/globals.h"
#include "keyboards/deadkeys.h"
#include "keyboards/frminput.h"
#include "widgets/buzzerhook.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

// What the full keyboard's keys type and show: commands, letters in both cases, dead keys, pinyin letters,
// and the captions of every national layout.
class KeyHandlingTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and after every row of a data-driven one, so
    // neither keyboard nor language carries over.
    void cleanup();

    void everyLayoutCaptionsTheSameKeysInBothCases();
    void deadKeyCharactersStandOnKeys();
    void layoutSpotChecks();
    void customerLanguageIsGerman();
    void pinyinTypeChangesOnlyTheFunctionWords();
    void capsIconIsFilledExactlyInUpperCase_data();
    void capsIconIsFilledExactlyInUpperCase();
    void commandKeysAct();
    void typeKeyByLanguageGroup_data();
    void typeKeyByLanguageGroup();
    void deadKeysCompose_data();
    void deadKeysCompose();
    void deadKeyOnSelectedLineEmptiesIt();
    void pinyinLettersGoIntoTheBuffer();
    void germanWordsFromBothPages();

private:
    std::unique_ptr<frmInput> keyboardFor(int language);
    QAbstractButton *key(const char *name) const;
    QAbstractButton *keyShowing(const QString &caption) const;
    void press(const char *name) const;
    QString line() const;
    QString caption(const char *name) const { return key(name)->text(); }

    // The keyboard that key, keyShowing, press and line work on; a test must assign it before
    // calling any of them.
    std::unique_ptr<frmInput> m_keyboard;
};

namespace {

// The keys whose captions every national layout sets (btnOther22 only in some).
QStringList relabelledKeys()
{
    // 26 letters, 27 of the btnOther keys (1 to 28 without 22) and 10 named keys make the 63 that
    // everyLayoutCaptionsTheSameKeysInBothCases expects. A key added here changes that number too.
    QStringList names;
    for (char c = 'a'; c <= 'z'; ++c)
        names << QStringLiteral("btn") + QLatin1Char(c);
    for (int i = 1; i <= 28; ++i) {
        if (i != 22)
            names << QStringLiteral("btnOther%1").arg(i);
    }
    names << "btnDot"
          << "btnSep"
          << "btnClose"
          << "btnClose_2"
          << "btnSpace"
          << "btnSpace_2"
          << "btnEnter"
          << "btnEnter_2"
          << "btnCapsLock"
          << "btnType";
    return names;
}

// Written onto keys before a type change: a key that still shows it afterwards was not relabelled.
// It must differ from every real caption.
const QString kSentinel = QStringLiteral("#unset#");

} // namespace

void KeyHandlingTest::cleanup()
{
    // The keyboard is destroyed while g_Language still holds the language it was built for; only
    // then does the language go back to 0.
    m_keyboard.reset();
    g_Language = 0;
}

std::unique_ptr<frmInput> KeyHandlingTest::keyboardFor(int language)
{
    // The language stays set after the return, because later type changes and key presses belong
    // to the same language. In "m_keyboard = keyboardFor(x)" the new keyboard is complete before
    // the old one is destroyed, so two exist for a moment.
    g_Language = language;
    auto keyboard = std::make_unique<frmInput>();
    return keyboard;
}

QAbstractButton *KeyHandlingTest::key(const char *name) const
{
    auto *button = m_keyboard->findChild<QAbstractButton *>(QLatin1String(name));
    // Stops the whole test program, so callers can use the result without a null check. A renamed
    // key shows up here by its name.
    if (!button)
        qFatal("no key %s", name);
    return button;
}

QAbstractButton *KeyHandlingTest::keyShowing(const QString &caption) const
{
    // Searches both pages, hidden keys included, and returns the first exact match. The caption is
    // compared as stored, so the ampersand key is found as "&&", not "&". Captions follow the
    // current case: "U" is found only after Shift.
    for (QAbstractButton *button : m_keyboard->findChildren<QAbstractButton *>()) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

void KeyHandlingTest::press(const char *name) const
{
    // Keys of the other page are pressed too: the page does not change what a key does.
    key(name)->click();
}

QString KeyHandlingTest::line() const
{
    return m_keyboard->findChild<QLineEdit *>(QStringLiteral("Input_lineEdit"))->text();
}

void KeyHandlingTest::everyLayoutCaptionsTheSameKeysInBothCases()
{
    const QStringList names = relabelledKeys();
    QCOMPARE(names.size(), 63);
    // 26 languages, two layouts and two cases give 104 passes over the 63 keys.
    for (int language = 2; language <= 27; ++language) {
        m_keyboard = keyboardFor(language);
        for (bool english : {false, true}) {
            // A new keyboard starts in its national layout, so the first round needs no press; one
            // press then brings the English layout.
            if (english)
                press("btnType");
            QCOMPARE(m_keyboard->englishLayout(), english);
            for (const char *type : {"min", "max"}) {
                // The marks go on after the layout switch and again before each case, so captions
                // left by an earlier step cannot satisfy the check. This also requires
                // setCurrentType to write captions when the type stays the same: in Spanish the
                // type key already leaves "min", and "min" is set first here.
                for (const QString &name : names)
                    m_keyboard->findChild<QAbstractButton *>(name)->setText(kSentinel);
                m_keyboard->setCurrentType(QLatin1String(type));
                for (const QString &name : names) {
                    const QString shown = m_keyboard->findChild<QAbstractButton *>(name)->text();
                    // An empty caption counts as missing too. The message gives language, layout
                    // (0 national, 1 English), case and key.
                    QVERIFY2(shown != kSentinel && !shown.isEmpty(),
                             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(language).arg(english).arg(type, name)));
                }
            }
        }
    }
}

void KeyHandlingTest::deadKeyCharactersStandOnKeys()
{
    const QString bases = QStringLiteral("aeiouAEIOU");
    for (int language = 2; language <= 27; ++language) {
        if (!keyboards::hasDeadKeys(language))
            continue;
        m_keyboard = keyboardFor(language);
        // Collected over both cases, since an accent may stand on a key in only one of them.
        QSet<QString> shown;
        for (const char *type : {"min", "max"}) {
            m_keyboard->setCurrentType(QLatin1String(type));
            for (QAbstractButton *button : m_keyboard->findChildren<QAbstractButton *>())
                shown << button->text();
        }
        for (int accent = 0; accent < keyboards::kDeadKeys; ++accent) {
            bool composes = false;
            // One vowel that composes is enough. An accent that composes with none of the ten in
            // this language needs no key and is skipped below.
            for (const QChar base : bases)
                composes = composes || keyboards::composeDeadKey(language, accent, QString(base)).has_value();
            if (composes) {
                QVERIFY2(shown.contains(QString(keyboards::deadKeyCharacter(accent))),
                         qPrintable(QStringLiteral("%1: %2").arg(language).arg(keyboards::deadKeyCharacter(accent))));
            }
        }
    }
}

void KeyHandlingTest::layoutSpotChecks()
{
    // Turkish has two separate letters i: the dotless ı pairs with I, the dotted i with İ. An
    // ordinary case conversion would pair i with I, so all four captions are pinned.
    m_keyboard = keyboardFor(8);
    QCOMPARE(caption("btni"), QStringLiteral("ı"));
    QCOMPARE(caption("btnOther26"), QStringLiteral("i"));
    m_keyboard->setCurrentType("max");
    QCOMPARE(caption("btni"), QStringLiteral("I"));
    QCOMPARE(caption("btnOther26"), QStringLiteral("İ"));
    QCOMPARE(caption("btnType"), QStringLiteral("TR"));

    m_keyboard = keyboardFor(12);
    QCOMPARE(caption("btnq"), QStringLiteral("ض"));
    // One key that types two characters, lam and alef.
    QCOMPARE(caption("btnb"), QStringLiteral("لا"));
    m_keyboard->setCurrentType("max");
    // A combining vowel mark, given by its code point because it would attach itself to the quote
    // in a string literal.
    QCOMPARE(caption("btnq"), QString(QChar(0x064E)));

    // btnOther22 changes only in the national layouts of 15..23.
    for (int language = 2; language <= 27; ++language) {
        m_keyboard = keyboardFor(language);
        const bool own = language >= 15 && language <= 23;
        // Compares two booleans: for 15 to 23 the key must show something other than "_", for the
        // other languages exactly "_".
        QCOMPARE(caption("btnOther22") != QLatin1String("_"), own);
        press("btnType"); // English layout
        QCOMPARE(caption("btnq"), QStringLiteral("q"));
        QCOMPARE(caption("btnType"), QStringLiteral("en"));
        QCOMPARE(caption("btnClose"), QStringLiteral("Cancel"));
        QCOMPARE(caption("btnSep"), QStringLiteral("'"));
        // Its place on the letter page is Shift's, which these layouts show.
        QVERIFY(key("btnSep")->isHidden());
        QVERIFY(!key("btnCapsLock")->isHidden());
    }

    // Single captions from the national layouts, each on a fresh keyboard because the loop above
    // left the last one in the English layout.
    m_keyboard = keyboardFor(22);
    QCOMPARE(caption("btnSpace_2"), QStringLiteral("Интервал"));
    QCOMPARE(caption("btnSep"), QString(QChar(0x203A)));
    m_keyboard = keyboardFor(9);
    QCOMPARE(caption("btnOther23"), QStringLiteral("@"));
    QCOMPARE(caption("btnType"), QStringLiteral("pl"));
    QCOMPARE(caption("btnClose"), QStringLiteral("zamknięcie"));
    m_keyboard = keyboardFor(4);
    QCOMPARE(caption("btnDot"), QStringLiteral("ё"));
}

void KeyHandlingTest::customerLanguageIsGerman()
{
    // Lists "name=caption" for every button in four states: national and English layout, each in
    // lower and upper case. Both keyboards create their buttons in the same order, so the lists
    // can be compared as they are, and the name shows which key differs.
    auto captions = [this](int language) {
        m_keyboard = keyboardFor(language);
        QStringList all;
        for (bool english : {false, true}) {
            if (english)
                press("btnType");
            for (const char *type : {"min", "max"}) {
                m_keyboard->setCurrentType(QLatin1String(type));
                for (QAbstractButton *button : m_keyboard->findChildren<QAbstractButton *>())
                    all << button->objectName() + QLatin1Char('=') + button->text();
            }
        }
        return all;
    };
    const QStringList german = captions(7);
    // Makes sure that the list really holds the German captions in both cases before language 27
    // is measured against it.
    QVERIFY(german.contains(QStringLiteral("btnType=de")));
    QVERIFY(german.contains(QStringLiteral("btnType=DE")));
    QCOMPARE(captions(27), german);
}

void KeyHandlingTest::pinyinTypeChangesOnlyTheFunctionWords()
{
    m_keyboard = keyboardFor(7);
    // Three keys that the pinyin type must leave alone and two function words that it must write
    // again. Marking all five tells "left alone" from "written with the same text".
    for (const char *name : {"btnq", "btnType", "btnOther1", "btnClose", "btnSpace_2"})
        key(name)->setText(kSentinel);
    m_keyboard->setCurrentType("ch");
    QCOMPARE(caption("btnq"), kSentinel);
    QCOMPARE(caption("btnType"), kSentinel);
    QCOMPARE(caption("btnOther1"), kSentinel);
    QCOMPARE(caption("btnClose"), QStringLiteral("Schließung"));
    QCOMPARE(caption("btnSpace_2"), QStringLiteral("Leertaste"));
}

void KeyHandlingTest::capsIconIsFilledExactlyInUpperCase_data()
{
    QTest::addColumn<int>("language");
    // One row for each kind of language: Chinese, English, two national layouts and the customer's
    // language.
    for (int language : {0, 1, 3, 12, 27})
        QTest::newRow(QByteArray::number(language)) << language;
}

void KeyHandlingTest::capsIconIsFilledExactlyInUpperCase()
{
    QFETCH(int, language);
    m_keyboard = keyboardFor(language);
    // Both sides are brought to the same pixel format, because images of different formats do not
    // compare equal. The icon is asked for in the size of the file so that no scaling alters its
    // pixels.
    const QImage filled = QImage(":/res/CapsLockDn.png").convertToFormat(QImage::Format_ARGB32);
    auto iconIsFilled = [this, &filled] {
        return key("btnCapsLock")->icon().pixmap(filled.size()).toImage().convertToFormat(QImage::Format_ARGB32) ==
               filled;
    };
    QVERIFY(!iconIsFilled());
    press("btnCapsLock");
    QCOMPARE(m_keyboard->currentType(), QStringLiteral("max"));
    QVERIFY(iconIsFilled());
    press("btnCapsLock");
    QVERIFY(!iconIsFilled());
}

void KeyHandlingTest::commandKeysAct()
{
    m_keyboard = keyboardFor(1);
    m_keyboard->show();
    // The counter runs on through the whole program, so only the difference counts. The first key
    // gets a real mouse click, the later ones click().
    const int beeps = widgets::beepCount();
    QTest::mouseClick(key("btnq"), Qt::LeftButton);
    QCOMPARE(widgets::beepCount(), beeps + 1); // every key sounds
    press("btnCapsLock");
    press("btnq");
    press("btnCapsLock");
    press("btnw");
    // Shift stays on until pressed again, so the line is now "qQw" and the space makes it "qQw ".
    press("btnSpace");
    press("btnNumKey");
    QCOMPARE(m_keyboard->findChild<QStackedWidget *>()->currentIndex(), 1);
    press("btnOther1"); // !
    press("btnOther7"); // && types one ampersand
    press("btn4");
    press("btnDot");
    press("btnSpace_2");
    QCOMPARE(line(), QStringLiteral("qQw !&4. "));
    press("btnFullKey");
    QCOMPARE(m_keyboard->findChild<QStackedWidget *>()->currentIndex(), 0);

    // Delete on either page removes one character before the cursor: first the space, then the
    // dot.
    press("btnDelete");
    press("btnDelete_2");
    QCOMPARE(line(), QStringLiteral("qQw !&4"));
    auto *input = m_keyboard->findChild<QLineEdit *>(QStringLiteral("Input_lineEdit"));
    // Selects "Qw ", the three characters from index 1. Delete then removes the selection only,
    // leaving "q" and "!&4".
    input->setSelection(1, 3);
    press("btnDelete");
    QCOMPARE(line(), QStringLiteral("q!&4"));
    // Enter stores the line as the result and hides the keyboard.
    press("btnEnter");
    QCOMPARE(m_keyboard->resultText(), QStringLiteral("q!&4"));
    QVERIFY(!m_keyboard->isVisible());
}

void KeyHandlingTest::typeKeyByLanguageGroup_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("types"); // after each press of the type key
    QTest::addColumn<bool>("flipsLayout");
    // In Chinese the key goes to and fro between pinyin and lower case; from upper case it enters
    // pinyin and comes back to "min", not "max". In English it switches the case but does not
    // leave pinyin. In the other languages it changes the layout and ends in lower case, even from
    // "max".
    QTest::newRow("Chinese from min") << 0 << "min" << QStringList{"ch", "min", "ch"} << false;
    QTest::newRow("Chinese from max") << 0 << "max" << QStringList{"ch", "min"} << false;
    QTest::newRow("English") << 1 << "min" << QStringList{"max", "min"} << false;
    QTest::newRow("English in pinyin") << 1 << "ch" << QStringList{"ch"} << false;
    QTest::newRow("Spanish") << 3 << "max" << QStringList{"min", "min"} << true;
    QTest::newRow("customer") << 27 << "min" << QStringList{"min", "min"} << true;
}

void KeyHandlingTest::typeKeyByLanguageGroup()
{
    QFETCH(int, language);
    QFETCH(QString, start);
    QFETCH(QStringList, types);
    QFETCH(bool, flipsLayout);
    m_keyboard = keyboardFor(language);
    m_keyboard->setCurrentType(start);
    bool english = false;
    for (const QString &type : types) {
        press("btnType");
        // Flips the expected layout on each press when flipsLayout is set: false, true, false for
        // Spanish. Without it the value stays false.
        english = english != flipsLayout;
        QCOMPARE(m_keyboard->currentType(), type);
        QCOMPARE(m_keyboard->englishLayout(), english);
    }
    // Shift in pinyin changes nothing; elsewhere it switches the case.
    const QString before = m_keyboard->currentType();
    press("btnCapsLock");
    if (before == QLatin1String("ch"))
        QCOMPARE(m_keyboard->currentType(), before);
    else
        QVERIFY(m_keyboard->currentType() != before);
}

void KeyHandlingTest::deadKeysCompose_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("upper"); // Shift first
    QTest::addColumn<QString>("deadKey");
    QTest::addColumn<QString>("next"); // a caption, or a key name for the space key
    QTest::addColumn<QString>("typed");

    // A pair that composes gives one character, a pair that does not gives both, as in "~n". An
    // empty "next" means that the key types its character at once: "^" does so in Hungarian and
    // Italian, but waits in German.
    QTest::newRow("Spanish acute e") << 3 << false << QStringLiteral("´") << "e" << QStringLiteral("é");
    QTest::newRow("Spanish tilde n") << 3 << false << "~"
                                     << "n"
                                     << "~n";
    QTest::newRow("Spanish tilde a") << 3 << false << "~"
                                     << "a" << QStringLiteral("ã");
    QTest::newRow("Portuguese diaeresis U") << 6 << true << QStringLiteral("¨") << "U" << QStringLiteral("Ü");
    QTest::newRow("Portuguese grave e") << 6 << false << "`"
                                        << "e"
                                        << "`e";
    QTest::newRow("German circumflex u") << 7 << false << "^"
                                         << "u" << QStringLiteral("û");
    QTest::newRow("customer circumflex u") << 27 << false << "^"
                                           << "u" << QStringLiteral("û");
    QTest::newRow("Albanian ogonek e") << 13 << false << QStringLiteral("˛") << "e" << QStringLiteral("ę");
    QTest::newRow("Albanian breve A") << 13 << true << QStringLiteral("˘") << "A" << QStringLiteral("Ă");
    QTest::newRow("Hungarian double acute o") << 17 << false << QStringLiteral("”") << "o" << QStringLiteral("ő");
    QTest::newRow("Hungarian circumflex at once") << 17 << false << "^"
                                                  << ""
                                                  << "^";
    QTest::newRow("Hungarian acute twice")
        << 17 << false << QStringLiteral("´") << QStringLiteral("´") << QStringLiteral("´´");
    QTest::newRow("Italian circumflex at once") << 2 << false << "^"
                                                << ""
                                                << "^";
    // Space drops the waiting accent and types only itself, while the ampersand in the next row
    // keeps it: "^&".
    QTest::newRow("dead key then space") << 3 << false << QStringLiteral("´") << "btnSpace"
                                         << " ";
    QTest::newRow("dead key then ampersand") << 7 << false << "^"
                                             << "&&"
                                             << "^&";
}

void KeyHandlingTest::deadKeysCompose()
{
    QFETCH(int, language);
    QFETCH(bool, upper);
    QFETCH(QString, deadKey);
    QFETCH(QString, next);
    QFETCH(QString, typed);
    m_keyboard = keyboardFor(language);
    // Shift comes before both lookups, because keyShowing searches the captions of the current
    // case.
    if (upper)
        press("btnCapsLock");
    QAbstractButton *dead = keyShowing(deadKey);
    QVERIFY2(dead, qPrintable(deadKey));
    dead->click();
    // The prefix marks an object name: the space key's caption is a word that depends on the
    // language, so its row names the key instead.
    if (next.startsWith(QLatin1String("btn"))) {
        press(next.toLatin1().constData());
    } else if (!next.isEmpty()) {
        QAbstractButton *following = keyShowing(next);
        QVERIFY2(following, qPrintable(next));
        following->click();
    }
    QCOMPARE(line(), typed);
}

void KeyHandlingTest::deadKeyOnSelectedLineEmptiesIt()
{
    m_keyboard = keyboardFor(3);
    // The text set here is left selected, so the next key replaces it. A dead key empties the line
    // at once although its accent still waits; the "e" then makes it "é", without "old".
    m_keyboard->setInputText(QStringLiteral("old"));
    keyShowing(QStringLiteral("´"))->click();
    QCOMPARE(line(), QString());
    press("btne");
    QCOMPARE(line(), QStringLiteral("é"));
    // Enter drops a pending accent: the line is written as it was.
    keyShowing(QStringLiteral("´"))->click();
    press("btnEnter");
    QCOMPARE(m_keyboard->resultText(), QStringLiteral("é"));
}

void KeyHandlingTest::pinyinLettersGoIntoTheBuffer()
{
    m_keyboard = keyboardFor(0);
    press("btnNumKey");
    press("btn5"); // no pinyin yet: the digit is typed
    press("btnFullKey");
    m_keyboard->setCurrentType("ch");
    // One letter more than fits: the pinyin takes 27 and ignores the 28th. Even presses give i and
    // odd ones n, hence "inin".
    for (int i = 0; i < 28; ++i)
        press(i % 2 ? "btnn" : "btni");
    QCOMPARE(m_keyboard->pinyin().size(), 27);
    QVERIFY(m_keyboard->pinyin().startsWith(QLatin1String("inin")));
    press("btn3"); // picks a candidate instead of typing
    // Space goes into the line although a pinyin is open, and the pinyin keeps its 27 letters.
    press("btnSpace");
    QCOMPARE(line(), QStringLiteral("5 "));
    QCOMPARE(m_keyboard->pinyin().size(), 27);
    // While a pinyin is open, Delete takes its last letter and leaves the line alone.
    press("btnDelete");
    QCOMPARE(m_keyboard->pinyin().size(), 26);
    // Leaving the letter page drops the pinyin. The Delete below therefore edits the line again
    // and turns "5 " into "5".
    press("btnNumKey");
    QVERIFY(m_keyboard->pinyin().isEmpty());
    press("btnFullKey");
    QVERIFY(!m_keyboard->findChild<QWidget *>(QStringLiteral("widget_2"))->isHidden());
    press("btnDelete");
    QCOMPARE(line(), QStringLiteral("5"));
}

void KeyHandlingTest::germanWordsFromBothPages()
{
    // As a user types on the visible page, switching pages with the page keys.
    m_keyboard = keyboardFor(7);
    m_keyboard->show();
    // Sends mouse events as a user would, which only a visible, enabled key accepts; press() works
    // on hidden keys as well.
    auto tap = [this](const char *name) { QTest::mouseClick(key(name), Qt::LeftButton); };
    tap("btnCapsLock");
    tap("btng");
    tap("btnCapsLock");
    tap("btnr");
    tap("btnOther24"); // ö
    tap("btnNumKey");
    tap("btnOther11"); // ß
    tap("btnFullKey");
    tap("btne");
    tap("btnOther27"); // ^ waits
    // The waiting "^" joins this e, while the e before it stays plain: "Größe" and then "ê".
    tap("btne");
    QCOMPARE(line(), QStringLiteral("Größeê"));
    tap("btnClose_2");
}

// The moc output is included in this source because the class with Q_OBJECT is defined here and
// not in a header.
READER_TEST_MAIN(KeyHandlingTest)
#include "tst_keyhandling.moc"
