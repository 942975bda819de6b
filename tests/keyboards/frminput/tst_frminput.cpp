/*
 * Drives the full keyboard with mouse and key events and checks its widgets, captions, bound field
 * and results. Text is copied from a bound field into Input_lineEdit, edited there and written
 * back on an Enter key; exec() ends on the same keys with no field involved. Some cases build
 * their own frmInput, while others share frmInput::Instance(), whose state lasts from case to
 * case, so cleanup() has to reset what they touch. KtLineEdit reaches the keyboard through a
 * static opener that is set before a click and cleared after it.
 */
#include "pixmapcachecost.h"

#include "widgettest.h"

#include "core/globals.h"
#include "keyboards/frminput.h"
#include "keyboards/keyboardopener.h"
#include "widgets/bytelimit.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/kttoolbutton.h"

#include <QLabel>
#include <QLayout>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <optional>

// The full keyboard: its form, its captions by language and case, binding to a field, and prompts.
class FrmInputTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void formHoldsEveryKeyUnderItsName();
    void functionKeyCaptionsFollowLanguage_data();
    void functionKeyCaptionsFollowLanguage();
    void typeSwitchesCaseAndCandidateArea_data();
    void typeSwitchesCaseAndCandidateArea();
    void digitTypeShowsDigitPageAndKeepsType();
    void boundFieldIsEditedAndWrittenBackOnEnter();
    void closeLeavesBoundFieldAsItWas();
    void passwordFieldStartsEmptyAndStaysMasked();
    void limitedFieldStopsKeysAtItsBytes_data();
    void limitedFieldStopsKeysAtItsBytes();
    void enterAfterFieldWasDeletedWritesNowhere();
    void promptExecReturnsEnterOrClose_data();
    void promptExecReturnsEnterOrClose();
    void setInputTextUnbindsTheKeyboard();
    void answerHookStandsInForTheKeyboard();
    void answerHookSeesThePromptPolishedAsShown();
    void promptsShownAgainLeavePixmapCacheAsItWas();

private:
    static QWidget *key(QWidget *keyboard, const char *name);
    static QLineEdit *inputLine(QWidget *keyboard);
    static void clickWhenShown(frmInput *keyboard, const char *keyName);
    int m_language = 0;
};

void FrmInputTest::initTestCase()
{
    m_language = g_Language;
    // Language 1 is the English row of the caption table. Starting there gives the first case the
    // same language that cleanup() leaves for the later ones.
    g_Language = 1;
}

void FrmInputTest::cleanup()
{
    // Hooks below capture locals of their case by reference. Clearing the hook keeps a later
    // bindTo() or exec() from calling into a stack frame that is gone. Qt Test runs this after
    // each data row too, and also when a check has failed.
    frmInput::setAnswerHook(nullptr);
    g_Language = 1;
    // An application-modal keyboard left open would block the next case.
    frmInput::Instance()->hide();
}

// Finds a descendant by object name. A missing name ends the whole test program through qFatal, so
// callers use the result without a null check. Their static casts to QAbstractButton or
// QToolButton still rely on the name belonging to such a button.
QWidget *FrmInputTest::key(QWidget *keyboard, const char *name)
{
    auto *widget = keyboard->findChild<QWidget *>(QLatin1String(name));
    if (!widget)
        qFatal("no key %s", name);
    return widget;
}

// Gives the keyboard's own edit line, not the field it is bound to. The cases read this line for
// what has been typed and the field for what has been written back.
QLineEdit *FrmInputTest::inputLine(QWidget *keyboard)
{
    return keyboard->findChild<QLineEdit *>(QStringLiteral("Input_lineEdit"));
}

// Queues a click that ends a prompt from inside exec(). It has to be called before exec(), which
// blocks until such a key is clicked. Only the pointer keyName is captured, so the string must
// live until the timer fires; with the keyboard as context object, the call is dropped if the
// keyboard is destroyed first.
void FrmInputTest::clickWhenShown(frmInput *keyboard, const char *keyName)
{
    // Runs inside exec()'s own event loop, which shows the dialog before it takes events.
    QTimer::singleShot(0, keyboard, [keyboard, keyName] {
        QVERIFY(keyboard->isVisible());
        QTest::mouseClick(key(keyboard, keyName), Qt::LeftButton);
    });
}

// Object names act as an interface: key() looks widgets up by them and style sheets select by
// them, as in QWidget#frmInput. Renaming one in the form breaks such lookups at run time, with no
// error from the compiler.
void FrmInputTest::formHoldsEveryKeyUnderItsName()
{
    frmInput *keyboard = frmInput::Instance();
    QCOMPARE(frmInput::Instance(), keyboard);
    QCOMPARE(keyboard->objectName(), QStringLiteral("frmInput"));
    // Left 0, top 120, 800 wide and 480 high, so the keyboard covers y from 120 to 599.
    QCOMPARE(keyboard->geometry(), QRect(0, 120, 800, 480));
    QCOMPARE(keyboard->windowModality(), Qt::ApplicationModal);

    const QList<QPair<const char *, const char *>> containers = {{"widgetTop", "QWidget"},
                                                                 {"widget_2", "QWidget"},
                                                                 {"widget_3", "QWidget"},
                                                                 {"stackedWidget", "QStackedWidget"},
                                                                 {"page", "QWidget"},
                                                                 {"page_2", "QWidget"},
                                                                 {"widgetMain", "QWidget"},
                                                                 {"widget", "QWidget"},
                                                                 {"layoutWidget", "QWidget"},
                                                                 {"layoutWidget_2", "QWidget"},
                                                                 {"layoutWidget_3", "QWidget"},
                                                                 {"layoutWidget1", "QWidget"},
                                                                 {"layoutWidget2", "QWidget"},
                                                                 {"layoutWidget3", "QWidget"},
                                                                 {"layoutWidget4", "QWidget"},
                                                                 {"Input_lineEdit", "QLineEdit"},
                                                                 {"labPY", "QLabel"},
                                                                 {"btnPre", "KtPushButton"},
                                                                 {"btnNext", "KtPushButton"},
                                                                 {"btnSpace", "KtPushButton"},
                                                                 {"btnSpace_2", "KtPushButton"},
                                                                 {"btnEN", "KtPushButton"},
                                                                 {"btnSep", "KtPushButton"},
                                                                 {"btnDot", "KtPushButton"},
                                                                 {"btnClose", "KtToolButton"},
                                                                 {"btnClose_2", "KtToolButton"},
                                                                 {"btnDelete", "KtToolButton"},
                                                                 {"btnDelete_2", "KtToolButton"},
                                                                 {"btnEnter", "KtToolButton"},
                                                                 {"btnEnter_2", "KtToolButton"},
                                                                 {"btnCapsLock", "KtToolButton"},
                                                                 {"btnNumKey", "KtToolButton"},
                                                                 {"btnType", "KtToolButton"},
                                                                 {"btnFullKey", "KtToolButton"}};
    // Both sides are const char pointers, for which QCOMPARE compares the characters and not the
    // addresses. The class must match exactly: a KtPushButton in place of a KtToolButton fails
    // even though both are buttons.
    for (const auto &object : containers) {
        QWidget *widget = key(keyboard, object.first);
        QCOMPARE(widget->metaObject()->className(), object.second);
    }
    for (int i = 0; i < 10; ++i)
        QVERIFY(keyboard->findChild<QLabel *>(QStringLiteral("labCh%1").arg(i)));
    for (const char *layout :
         {"verticalLayout", "horizontalLayout_4", "lay1", "verticalLayout_6", "lay2", "verticalLayout_3",
          "verticalLayout_4", "horizontalLayout", "horizontalLayout_2", "horizontalLayout_3", "horizontalLayout_5",
          "horizontalLayout_6", "horizontalLayout_7", "horizontalLayout_8"})
        QVERIFY2(keyboard->findChild<QLayout *>(QLatin1String(layout)), layout);

    QCOMPARE(keyboard->findChildren<KtPushButton *>().size(), 71);
    // These ten are the ten KtToolButton names in the list above, so adding or removing such a key
    // means changing both places.
    QCOMPARE(keyboard->findChildren<KtToolButton *>().size(), 10);
    int letters = 0, digits = 0, others = 0;
    for (QAbstractButton *button : keyboard->findChildren<QAbstractButton *>()) {
        // A key that took the focus on a click would draw it away from the edit line.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        // A property that was never set reads as an invalid QVariant, whose toBool() is false, so
        // each sum counts the marked keys only. The marks expected below come to 26 + 10 + 33 = 69
        // over 81 buttons, so at least 12 keys carry none of the three.
        letters += button->property("btnLetter").toBool();
        digits += button->property("btnNum").toBool();
        others += button->property("btnOther").toBool();
    }
    QCOMPARE(letters, 26);
    QCOMPARE(digits, 10);
    QCOMPARE(others, 33);
    QCOMPARE(keyboard->findChild<QStackedWidget *>()->currentIndex(), 0);
    // An ampersand is held doubled, as the key shows one.
    QCOMPARE(static_cast<QAbstractButton *>(key(keyboard, "btnOther7"))->text(), QStringLiteral("&&"));
}

void FrmInputTest::functionKeyCaptionsFollowLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("space");
    QTest::addColumn<QString>("spaceDigits");
    QTest::addColumn<QString>("enter");
    QTest::addColumn<QString>("shift");
    QTest::addColumn<bool>("translated"); // icon-only delete keys, candidate area hidden

    const QString chineseClose = QStringLiteral("关闭"), chineseSpace = QStringLiteral("空格"),
                  chineseEnter = QStringLiteral("确认");
    QTest::newRow("Chinese") << 0 << chineseClose << chineseSpace << chineseSpace << chineseEnter << "Shift" << false;
    // 28 and -1 expect exactly what language 0 gives, down to the delete keys that show text, so
    // numbers off either end of the table get Chinese captions and not empty ones.
    QTest::newRow("28") << 28 << chineseClose << chineseSpace << chineseSpace << chineseEnter << "Shift" << false;
    QTest::newRow("-1") << -1 << chineseClose << chineseSpace << chineseSpace << chineseEnter << "Shift" << false;
    QTest::newRow("English") << 1 << "Cancel"
                             << "Space"
                             << "Space"
                             << "Enter"
                             << "Shift" << true;
    // German and the customer language are the rows where the two space keys differ, btnSpace
    // reading Leerzeichen and btnSpace_2 Leertaste. That is why the table has a separate
    // spaceDigits column.
    QTest::newRow("German") << 7 << QStringLiteral("Schließung") << "Leerzeichen"
                            << "Leertaste"
                            << "Eingabe"
                            << "Umsch" << true;
    QTest::newRow("customer") << 27 << QStringLiteral("Schließung") << "Leerzeichen"
                              << "Leertaste"
                              << "Eingabe"
                              << "Umsch" << true;
    // The Turkish Enter caption contains a space and a line break before its second word. The
    // comparison is exact, so both belong to the expected text.
    QTest::newRow("Turkish") << 8 << "Kapatma" << QStringLiteral("Boşluk") << QStringLiteral("Boşluk")
                             << QStringLiteral("Giriş \nTuşu") << QStringLiteral("Üst") << true;
    QTest::newRow("Swedish") << 26 << QStringLiteral("Stäng") << "Mellanslag"
                             << "Mellanslag"
                             << "Retur"
                             << "Skift" << true;
}

void FrmInputTest::functionKeyCaptionsFollowLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, close);
    QFETCH(QString, space);
    QFETCH(QString, spaceDigits);
    QFETCH(QString, enter);
    QFETCH(QString, shift);
    QFETCH(bool, translated);
    // The language has to be set before the keyboard is constructed, because the captions are
    // checked right afterwards with no call between that could refresh them. The shared instance
    // would not do here, as it may have been built under another language.
    g_Language = language;
    frmInput keyboard;
    auto caption = [&](const char *name) { return static_cast<QAbstractButton *>(key(&keyboard, name))->text(); };

    QCOMPARE(caption("btnClose"), close);
    QCOMPARE(caption("btnClose_2"), close);
    QCOMPARE(caption("btnSpace"), space);
    QCOMPARE(caption("btnSpace_2"), spaceDigits);
    QCOMPARE(caption("btnEnter"), enter);
    QCOMPARE(caption("btnEnter_2"), enter);
    QCOMPARE(caption("btnCapsLock"), shift);
    for (const char *name : {"btnDelete", "btnDelete_2"}) {
        auto *deleteKey = static_cast<QToolButton *>(key(&keyboard, name));
        // The style decides whether the delete key's text can be seen: the three Chinese rows show
        // text only, the translated rows the icon only. The icon has to be loaded in either style.
        QCOMPARE(deleteKey->toolButtonStyle(), translated ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
        QVERIFY(!deleteKey->icon().isNull());
    }
    // This caption is Chinese in every language. In the translated rows the icon-only style is
    // what keeps it off the screen, so the style must not be dropped without translating the text.
    QCOMPARE(caption("btnDelete"), QStringLiteral("后退"));
    // The keyboard is never shown in this case, so isVisible() would be false for every child.
    // isHidden() reads the widget's own hidden flag and therefore tells whether the candidate area
    // is really switched off.
    QCOMPARE(key(&keyboard, "widget_2")->isHidden(), true);
    QCOMPARE(key(&keyboard, "widget_3")->isHidden(), true);
}

void FrmInputTest::typeSwitchesCaseAndCandidateArea_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("typeKey");
    QTest::addColumn<QString>("enKey");
    QTest::addColumn<bool>("capsChecked");
    QTest::addColumn<bool>("capsShown");
    QTest::addColumn<bool>("candidatesShown");
    QTest::addColumn<QString>("capsIcon");

    // Both languages expect the same results, so the switching of case and candidates must not
    // hang on the caption language.
    for (int language : {0, 1}) {
        const QByteArray tag = QByteArray::number(language) + ' ';
        QTest::newRow(tag + "max") << language << "max"
                                   << "Q"
                                   << "EN"
                                   << "EN" << true << true << false << ":/res/CapsLockDn.png";
        QTest::newRow(tag + "min") << language << "min"
                                   << "q"
                                   << "en"
                                   << "en" << false << true << false << ":/res/CapsLock.png";
        // For "ch" the letters stay in lower case and the caps key is hidden, not merely
        // unchecked. It is the one type here that shows the candidate widgets and btnSep.
        QTest::newRow(tag + "ch") << language << "ch"
                                  << "q" << QStringLiteral("中") << "en" << false << false << true
                                  << ":/res/CapsLock.png";
    }
}

void FrmInputTest::typeSwitchesCaseAndCandidateArea()
{
    QFETCH(int, language);
    QFETCH(QString, type);
    QFETCH(QString, letter);
    QFETCH(QString, typeKey);
    QFETCH(QString, enKey);
    QFETCH(bool, capsChecked);
    QFETCH(bool, capsShown);
    QFETCH(bool, candidatesShown);
    QFETCH(QString, capsIcon);
    g_Language = language;
    frmInput keyboard;
    // Passing through "max" first shows that each type sets the case rather than toggling it.
    keyboard.setCurrentType(QStringLiteral("max"));
    keyboard.setCurrentType(type);
    keyboard.show();

    QCOMPARE(keyboard.currentType(), type);
    // Two letters are sampled, so a switch that reached btnq alone would fail. The full text of
    // btnq is compared after the loop.
    for (const char *name : {"btnq", "btnm"}) {
        const QString text = static_cast<QAbstractButton *>(key(&keyboard, name))->text();
        QCOMPARE(text.at(0).isUpper(), letter.at(0).isUpper());
    }
    QCOMPARE(static_cast<QAbstractButton *>(key(&keyboard, "btnq"))->text(), letter);
    QCOMPARE(static_cast<QAbstractButton *>(key(&keyboard, "btnType"))->text(), typeKey);
    QCOMPARE(static_cast<QAbstractButton *>(key(&keyboard, "btnEN"))->text(), enKey);
    auto *caps = static_cast<QToolButton *>(key(&keyboard, "btnCapsLock"));
    QCOMPARE(caps->isChecked(), capsChecked);
    QCOMPARE(!caps->isHidden(), capsShown);
    // The icon is compared with the resource file pixel by pixel. QImage equality also looks at
    // size and format, so both sides are converted to ARGB32 first, and the 20 by 20 request has
    // to yield an image of the file's own size.
    QCOMPARE(caps->icon().pixmap(20, 20).toImage().convertToFormat(QImage::Format_ARGB32),
             QImage(capsIcon).convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(!key(&keyboard, "widget_2")->isHidden(), candidatesShown);
    QCOMPARE(!key(&keyboard, "widget_3")->isHidden(), candidatesShown);
    QCOMPARE(!key(&keyboard, "btnSep")->isHidden(), candidatesShown);
    QCOMPARE(keyboard.findChild<QStackedWidget *>()->currentIndex(), 0);
    keyboard.hide();
}

// "num" only turns the stacked widget to index 1. currentType() goes on reporting the last letter
// type, here "max", and btnq keeps its capital Q. A caller therefore cannot tell from
// currentType() that the digit page is on show.
void FrmInputTest::digitTypeShowsDigitPageAndKeepsType()
{
    frmInput keyboard;
    keyboard.setCurrentType(QStringLiteral("max"));
    keyboard.setCurrentType(QStringLiteral("num"));
    QCOMPARE(keyboard.findChild<QStackedWidget *>()->currentIndex(), 1);
    QCOMPARE(keyboard.currentType(), QStringLiteral("max"));
    QCOMPARE(static_cast<QAbstractButton *>(key(&keyboard, "btnq"))->text(), QStringLiteral("Q"));
}

void FrmInputTest::boundFieldIsEditedAndWrittenBackOnEnter()
{
    // The opener is shared by every KtLineEdit. It is set for this one click and cleared right
    // after, so that it does not carry over to line edits of later cases.
    KtLineEdit::setKeyboardOpener(&keyboards::openKeyboard);
    KtLineEdit field;
    field.setText(QStringLiteral("25"));
    QTest::mouseClick(&field, Qt::LeftButton);
    KtLineEdit::setKeyboardOpener(nullptr);

    frmInput *keyboard = frmInput::Instance();
    QVERIFY(keyboard->isVisible());
    QCOMPARE(keyboard->targetEdit(), &field);
    QCOMPARE(inputLine(keyboard)->text(), QStringLiteral("25"));
    // The old text arrives selected, so the first character typed replaces it: 7 typed over 25
    // gives 7, not 257.
    QCOMPARE(inputLine(keyboard)->selectedText(), QStringLiteral("25"));

    // A connected keyboard types printable text only; Return and Escape neither end the dialog nor land in it.
    QTest::keyClick(keyboard, Qt::Key_7);
    QTest::keyClick(keyboard, Qt::Key_Return);
    QTest::keyClick(keyboard, Qt::Key_Escape);
    QTest::keyClick(keyboard, Qt::Key_Enter, Qt::NoModifier);
    // Backspace brings no printable text and is ignored like the keys before it. Had it been
    // passed on to the line, the 7 would be gone and the comparison below would see an empty text.
    QTest::keyClick(keyboard, Qt::Key_Backspace);
    QVERIFY(keyboard->isVisible());
    QCOMPARE(inputLine(keyboard)->text(), QStringLiteral("7"));
    // Typing changes the keyboard's line only; the field holds 25 until Enter.
    QCOMPARE(field.text(), QStringLiteral("25"));

    // Enter hides the keyboard, writes the line to the field, keeps the text for resultText() and
    // empties the line. The last step matters because this keyboard is shared: the next binding
    // must not find leftovers.
    QTest::mouseClick(key(keyboard, "btnEnter"), Qt::LeftButton);
    QVERIFY(!keyboard->isVisible());
    QCOMPARE(field.text(), QStringLiteral("7"));
    QCOMPARE(keyboard->resultText(), QStringLiteral("7"));
    QVERIFY(inputLine(keyboard)->text().isEmpty());
}

void FrmInputTest::limitedFieldStopsKeysAtItsBytes_data()
{
    // Carried as int so that the enum needs no metatype declaration; the test casts it back.
    QTest::addColumn<int>("encoding"); // widgets::StoredEncoding
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    const int gbk = int(widgets::StoredEncoding::Gbk);
    const int utf8 = int(widgets::StoredEncoding::Utf8);
    // Six bytes: a Chinese character takes two in GBK, three in UTF-8.
    QTest::newRow("GBK at the limit, whole") << gbk << "abcdef"
                                             << "abcdef";
    QTest::newRow("GBK one past: refused") << gbk << "abcdefg"
                                           << "abcdef";
    QTest::newRow("GBK double-byte at the limit") << gbk << QString::fromUtf8("abcd你") << QString::fromUtf8("abcd你");
    // Five letters and a two-byte character make 5 + 2 = 7 bytes, one over the limit. The
    // character is refused whole and the line stays at five bytes, with one unused.
    QTest::newRow("GBK double-byte not split") << gbk << QString::fromUtf8("abcde你") << "abcde";
    QTest::newRow("UTF-8 at the limit") << utf8 << QString::fromUtf8("abc你") << QString::fromUtf8("abc你");
    // Four letters and three bytes make 7, so the character is refused, while the row above
    // reaches exactly 3 + 3 = 6 and is kept.
    QTest::newRow("UTF-8 not split") << utf8 << QString::fromUtf8("abcd你") << "abcd";
}

// Sends the same text down two paths, key events and the answer hook, and expects both to stop at
// the same byte. A last field without a limit then shows that the limit goes with the field and
// does not stay in the shared keyboard.
void FrmInputTest::limitedFieldStopsKeysAtItsBytes()
{
    QFETCH(int, encoding);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    KtLineEdit field;
    // The limit is put on the field alone. That the keyboard's own line stops at it below shows
    // that binding carries it over.
    widgets::limitToBytes(field, widgets::StoredEncoding(encoding), 6);

    // Keys of a connected keyboard, one character each, on the shown keyboard.
    KtLineEdit::setKeyboardOpener(&keyboards::openKeyboard);
    QTest::mouseClick(&field, Qt::LeftButton);
    frmInput *keyboard = frmInput::Instance();
    QVERIFY(keyboard->isVisible());
    for (const QChar c : typed) {
        // Built by hand because a Chinese character has no key code to click: the text alone
        // identifies what was typed. One QChar per event is enough, as each character in the rows
        // is a single UTF-16 unit.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(keyboard, &press);
    }
    // Compared before Enter, to show that the surplus was refused while typing and not cut off
    // when the field was written.
    QCOMPARE(inputLine(keyboard)->text(), kept);
    QTest::mouseClick(key(keyboard, "btnEnter"), Qt::LeftButton);
    QCOMPARE(field.text(), kept);

    // The answer hook types its text key by key as well.
    field.clear();
    // With a hook set, the click itself writes the answer back, so no Enter key follows. The field
    // was cleared first, so what it holds afterwards can only come from the hook.
    frmInput::setAnswerHook([&](const keyboards::KeyboardRequest &) { return std::optional<QString>(typed); });
    QTest::mouseClick(&field, Qt::LeftButton);
    KtLineEdit::setKeyboardOpener(nullptr);
    QCOMPARE(field.text(), kept);

    // An unlimited field bound next takes the whole text.
    KtLineEdit open;
    KtLineEdit::setKeyboardOpener(&keyboards::openKeyboard);
    // The hook is still in place and gives the same answer. For "abcdefg" this field ends up with
    // all seven letters, where the limited one kept six.
    QTest::mouseClick(&open, Qt::LeftButton);
    KtLineEdit::setKeyboardOpener(nullptr);
    QCOMPARE(open.text(), typed);
}

void FrmInputTest::closeLeavesBoundFieldAsItWas()
{
    frmInput *keyboard = frmInput::Instance();
    for (const char *closeKey : {"btnClose", "btnClose_2"}) {
        // A new field for each close key, so the second round does not depend on what the first
        // one did to the field.
        QLineEdit field(QStringLiteral("kept"));
        keyboard->bindTo(&field);
        QVERIFY(keyboard->isVisible());
        // The typed letters land in the keyboard's line, over the selected "kept". Close has to
        // discard them there without passing them on.
        QTest::keyClicks(keyboard, QStringLiteral("xy"));
        QTest::mouseClick(key(keyboard, closeKey), Qt::LeftButton);
        QVERIFY(!keyboard->isVisible());
        QCOMPARE(field.text(), QStringLiteral("kept"));
        QVERIFY(inputLine(keyboard)->text().isEmpty());
    }
}

void FrmInputTest::passwordFieldStartsEmptyAndStaysMasked()
{
    frmInput *keyboard = frmInput::Instance();
    QLineEdit field(QStringLiteral("old secret"));
    field.setEchoMode(QLineEdit::PasswordEchoOnEdit);
    keyboard->bindTo(&field);
    // The text of a masked field is not copied into the keyboard. Typing starts from nothing, so
    // Enter replaces the old password as a whole and never extends it.
    QVERIFY(inputLine(keyboard)->text().isEmpty());
    QCOMPARE(inputLine(keyboard)->echoMode(), QLineEdit::PasswordEchoOnEdit);
    // The debug line of each key names the event only: neither the letter nor its key code is logged.
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtDebugMsg, "KeyPress");
    QTest::keyClicks(keyboard, QStringLiteral("new"));
    QTest::mouseClick(key(keyboard, "btnEnter_2"), Qt::LeftButton);
    QCOMPARE(field.text(), QStringLiteral("new"));

    // The next field is shown as it echoes.
    QLineEdit plain(QStringLiteral("plain"));
    keyboard->bindTo(&plain);
    // Binding has to set the echo mode every time, in both directions. Otherwise the masking left
    // by the password field would stay on the shared keyboard.
    QCOMPARE(inputLine(keyboard)->echoMode(), QLineEdit::Normal);
    QCOMPARE(inputLine(keyboard)->text(), QStringLiteral("plain"));
    QTest::mouseClick(key(keyboard, "btnClose"), Qt::LeftButton);
}

void FrmInputTest::enterAfterFieldWasDeletedWritesNowhere()
{
    frmInput *keyboard = frmInput::Instance();
    auto field = std::make_unique<QLineEdit>(QStringLiteral("old"));
    keyboard->bindTo(field.get());
    QTest::keyClicks(keyboard, QStringLiteral("new"));
    // The field dies while the keyboard is still open. The target has to turn null by itself at
    // that moment, or Enter would write through a dangling pointer.
    field.reset();
    QCOMPARE(keyboard->targetEdit(), nullptr);
    QTest::mouseClick(key(keyboard, "btnEnter"), Qt::LeftButton);
    QVERIFY(!keyboard->isVisible());
    // The text is still kept for resultText(), although no field received it.
    QCOMPARE(keyboard->resultText(), QStringLiteral("new"));
}

void FrmInputTest::promptExecReturnsEnterOrClose_data()
{
    QTest::addColumn<QByteArray>("keyName");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("resultText");
    // The results are those of QDialog, 1 for accepted and 0 for rejected. Close also leaves
    // resultText() empty, so the typed "abc" cannot be mistaken for an answer.
    QTest::newRow("Enter") << QByteArray("btnEnter") << 1 << "abc";
    QTest::newRow("Close") << QByteArray("btnClose_2") << 0 << "";
}

void FrmInputTest::promptExecReturnsEnterOrClose()
{
    QFETCH(QByteArray, keyName);
    QFETCH(int, result);
    QFETCH(QString, resultText);
    frmInput prompt(QStringLiteral("Input the name"));
    // The constructor's text is a hint in the empty line and not a preset; a prompt that should
    // start with text calls setInputText().
    QCOMPARE(inputLine(&prompt)->placeholderText(), QStringLiteral("Input the name"));
    QVERIFY(inputLine(&prompt)->text().isEmpty());
    // The typing is queued ahead of the click because the click ends the dialog. Swapping this
    // line with the next would close the prompt before "abc" was in it.
    QTimer::singleShot(0, &prompt, [&prompt] { QTest::keyClicks(&prompt, QStringLiteral("abc")); });
    // keyName is a local of this function and outlives exec(), so the pointer handed over is still
    // valid when the click runs.
    clickWhenShown(&prompt, keyName.constData());

    QCOMPARE(prompt.exec(), result);
    QCOMPARE(prompt.resultText(), resultText);
    QCOMPARE(prompt.targetEdit(), nullptr);
}

// setInputText() turns a bound keyboard into a free one. The preset replaces the field's text in
// the line and arrives selected, as a bound text does; Enter then delivers it through resultText()
// alone and the field keeps its own text.
void FrmInputTest::setInputTextUnbindsTheKeyboard()
{
    frmInput *keyboard = frmInput::Instance();
    QLineEdit field(QStringLiteral("field"));
    keyboard->bindTo(&field);
    keyboard->setInputText(QStringLiteral("preset"));
    QCOMPARE(keyboard->targetEdit(), nullptr);
    QCOMPARE(inputLine(keyboard)->selectedText(), QStringLiteral("preset"));
    QTest::mouseClick(key(keyboard, "btnEnter"), Qt::LeftButton);
    QCOMPARE(field.text(), QStringLiteral("field"));
    QCOMPARE(keyboard->resultText(), QStringLiteral("preset"));
}

void FrmInputTest::answerHookStandsInForTheKeyboard()
{
    // The hook returns this variable by reference to its current state, so resetting it further
    // down turns the same hook from one that types into one that closes.
    std::optional<QString> answer = QStringLiteral("typed");
    QList<keyboards::KeyboardRequest> seen;
    frmInput::setAnswerHook([&](const keyboards::KeyboardRequest &request) {
        seen << request;
        return answer;
    });

    QLineEdit field(QStringLiteral("25"));
    // With a hook the whole exchange happens inside bindTo(): when it returns, the field already
    // holds the answer and the keyboard was not left on show.
    frmInput::Instance()->bindTo(&field);
    QVERIFY(!frmInput::Instance()->isVisible());
    QCOMPARE(field.text(), QStringLiteral("typed"));

    frmInput prompt(QStringLiteral("Input the name"));
    prompt.setInputText(QStringLiteral("old"));
    prompt.setInputEchoMode(QLineEdit::PasswordEchoOnEdit);
    // An empty optional means that the keyboard was closed without an answer, so exec() returns 0.
    // The preset "old" must not come back as the result.
    answer.reset();
    QCOMPARE(prompt.exec(), 0);
    QVERIFY(prompt.resultText().isEmpty());

    // One request comes from bindTo() and one from exec(). Setting the text and the echo mode of
    // the prompt asks nothing by itself; both arrive together in the second request.
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[0].kind, keyboards::KeyboardRequest::Kind::Text);
    QCOMPARE(seen[0].text, QStringLiteral("25"));
    QCOMPARE(seen[0].selectedText, QStringLiteral("25"));
    QCOMPARE(seen[1].placeholder, QStringLiteral("Input the name"));
    QCOMPARE(seen[1].text, QStringLiteral("old"));
    QCOMPARE(seen[1].echoMode, QLineEdit::PasswordEchoOnEdit);
}

// Qt frees what its style-sheet style parsed for a widget only when a polished widget is destroyed: a prompt the
// hook answers must be polished as a shown one is, or every prompt of a soak leaves its parsed sheets behind.
void FrmInputTest::answerHookSeesThePromptPolishedAsShown()
{
    frmInput prompt(QStringLiteral("code"));
    QStringList unpolished;
    frmInput::setAnswerHook([&](const keyboards::KeyboardRequest &) -> std::optional<QString> {
        QList<QWidget *> widgets = prompt.findChildren<QWidget *>();
        // findChildren() returns descendants at every depth but not the object it is called on, so
        // the prompt is added by hand.
        widgets << &prompt;
        for (const QWidget *widget : qAsConst(widgets)) {
            // Qt keeps this flag for each widget separately, so a polished prompt says nothing
            // about its children. Names are only collected here: QVERIFY leaves with a plain
            // return, which a lambda that returns a value cannot contain.
            if (!widget->testAttribute(Qt::WA_WState_Polished))
                unpolished << widget->objectName();
        }
        return QStringLiteral("1234");
    });
    QCOMPARE(prompt.exec(), int(QDialog::Accepted));
    QVERIFY(!prompt.isVisible());
    QCOMPARE(unpolished, QStringList());
}

// Every access-code prompt is a keyboard of its own: one shown, its case toggled and closed must leave Qt's
// pixmap cache as the first one left it, or each prompt of a day adds to it.
void FrmInputTest::promptsShownAgainLeavePixmapCacheAsItWas()
{
    // One round draws the prompt in lower and in upper case. grab() renders the widgets, so the
    // pixmaps of both states are really made, and the prompt is destroyed when the lambda ends.
    const auto onePrompt = [] {
        frmInput prompt(QStringLiteral("code"));
        prompt.setCurrentType(QStringLiteral("min"));
        prompt.show();
        prompt.grab();
        prompt.setCurrentType(QStringLiteral("max"));
        prompt.grab();
    };
    onePrompt(); // the first one fills the cache
    const int usedKb = readertest::pixmapCacheCostKb();
    // Without this check the case would also pass if nothing were cached at all, as zero equals
    // zero.
    QVERIFY(usedKb > 0);
    // Ten more rounds let even a small growth per prompt add up before the exact comparison.
    for (int i = 0; i < 10; ++i)
        onePrompt();
    QCOMPARE(readertest::pixmapCacheCostKb(), usedKb);
}

READER_TEST_MAIN(FrmInputTest)
#include "tst_frminput.moc"
