/*
 * Clicks the numeric keypad's keys by object name and compares its own line with the bound field,
 * then checks the style sheets that Init() gives both keyboards. A field's text is copied into
 * lineEdit selected, edited there and written back by btnEnter; btnClose drops it. Both keys hide
 * the keypad and empty the line. Cases that use frmNum::Instance() share one keypad and bind it
 * anew, while the style cases build their own.
 */
#include "widgettest.h"

#include "keyboards/frminput.h"
#include "keyboards/frmnum.h"
#include "keyboards/keyboardopener.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"

#include <QtTest>

#include <memory>

// The numeric keypad bound to number fields, and the colour schemes of both keyboards.
class FrmNumTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void keypadHoldsItsKeys();
    void releasedNumberFieldBindsKeypad();
    void keysEditTheLine_data();
    void keysEditTheLine();
    void enterWritesBackAndCloseLeavesField();
    void enterWithoutLiveFieldWritesNowhere();
    void scannedTextOnlyReplacesTheLine();
    void schemeSheetsHoldTheirRulesInOrder();
    void unknownSchemeNamesChangeNothing_data();
    void unknownSchemeNamesChangeNothing();
    void keypadFrameStaysBlackInEveryScheme();

private:
    static void click(QWidget *keypad, const char *name);
    static QLineEdit *inputLine(QWidget *keypad);
};

void FrmNumTest::cleanup()
{
    // An application-modal keypad left open would block the next case.
    frmNum::Instance()->hide();
}

// Looks for a KtPushButton only, so a name that belongs to another class ends the test program
// just as a missing one does.
void FrmNumTest::click(QWidget *keypad, const char *name)
{
    auto *key = keypad->findChild<KtPushButton *>(QLatin1String(name));
    if (!key)
        qFatal("no key %s", name);
    QTest::mouseClick(key, Qt::LeftButton);
}

QLineEdit *FrmNumTest::inputLine(QWidget *keypad)
{
    return keypad->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
}

void FrmNumTest::keypadHoldsItsKeys()
{
    frmNum *keypad = frmNum::Instance();
    QCOMPARE(frmNum::Instance(), keypad);
    QCOMPARE(keypad->objectName(), QStringLiteral("frmNum"));
    QCOMPARE(keypad->windowModality(), Qt::ApplicationModal);
    const QList<KtPushButton *> keys = keypad->findChildren<KtPushButton *>();
    QCOMPARE(keys.size(), 15);
    int digits = 0, others = 0;
    for (KtPushButton *key : keys) {
        QCOMPARE(key->focusPolicy(), Qt::NoFocus);
        digits += key->property("btnNum").toBool();
        others += key->property("btnOther").toBool();
    }
    // The btnNum count is one more than the ten digits. With the two others that makes 13 marks on
    // 15 keys, so at least two keys carry neither.
    QCOMPARE(digits, 11);
    QCOMPARE(others, 2);
    // A plain line edit: touching it opens no keyboard of its own.
    QCOMPARE(inputLine(keypad)->metaObject()->className(), "QLineEdit");
}

void FrmNumTest::releasedNumberFieldBindsKeypad()
{
    KtLineEdit::setKeyboardOpener(&keyboards::openKeyboard);
    KtLineEdit field;
    // This has to be set before the click, which is when a keyboard is chosen. The opener is the
    // same function for both, and the value 0 leads it to the keypad.
    field.useFullKeyboard = 0;
    field.setText(QStringLiteral("25"));
    QTest::mouseClick(&field, Qt::LeftButton);
    KtLineEdit::setKeyboardOpener(nullptr);

    frmNum *keypad = frmNum::Instance();
    QVERIFY(keypad->isVisible());
    QVERIFY(!frmInput::Instance()->isVisible());
    // 210 + 380 + 210 = 800, the width of the full keyboard, so the keypad is centred across it.
    QCOMPARE(keypad->pos(), QPoint(210, 125));
    QCOMPARE(keypad->size(), QSize(380, 350));
    QCOMPARE(keypad->targetEdit(), &field);
    QCOMPARE(inputLine(keypad)->selectedText(), QStringLiteral("25"));
}

void FrmNumTest::keysEditTheLine_data()
{
    QTest::addColumn<QString>("bound");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("line");

    QTest::newRow("digit replaces selection") << "25" << QStringList{"btn7"} << "7";
    QTest::newRow("backspace removes selection") << "25" << QStringList{"btnDelete"} << "";
    // The second point is accepted: the keypad does not check for a valid number while keys are
    // pressed.
    QTest::newRow("digits and points as typed")
        << "" << QStringList{"btn1", "btnDot", "btn2", "btnDot", "btn3"} << "1.2.3";
    // btn00 switches a leading minus on and off and types no zeros. The bound text is selected,
    // yet 12 becomes -12, whereas a digit would have replaced it.
    QTest::newRow("sign in front") << "12" << QStringList{"btn00"} << "-12";
    QTest::newRow("sign removed") << "-12" << QStringList{"btn00"} << "12";
    // Only the first character counts as the sign, so a minus further in is left alone and a new
    // one goes in front.
    QTest::newRow("inner minus is no sign") << "12-3" << QStringList{"btn00"} << "-12-3";
    QTest::newRow("lone sign") << "" << QStringList{"btn00"} << "-";
    QTest::newRow("lone sign twice") << "" << QStringList{"btn00", "btn00"} << "";
    // The sign key also drops the selection: 4 becomes -4 and the 9 is appended. Had the text
    // stayed selected, the 9 would have replaced it.
    QTest::newRow("sign then digit appends") << "4" << QStringList{"btn00", "btn9"} << "-49";
}

void FrmNumTest::keysEditTheLine()
{
    QFETCH(QString, bound);
    QFETCH(QStringList, keys);
    QFETCH(QString, line);
    QLineEdit field(bound);
    frmNum *keypad = frmNum::Instance();
    keypad->bindTo(&field);
    for (const QString &key : keys)
        click(keypad, key.toLatin1().constData());
    QCOMPARE(inputLine(keypad)->text(), line);
    QVERIFY(keypad->isVisible());
    // However the line changes, the field keeps its text until btnEnter.
    QCOMPARE(field.text(), bound);
}

void FrmNumTest::enterWritesBackAndCloseLeavesField()
{
    frmNum *keypad = frmNum::Instance();
    QLineEdit field(QStringLiteral("25"));
    keypad->bindTo(&field);
    // The 0 replaces the selected 25, the point and the 5 make it 0.5, and btn00 pressed last
    // still puts the minus in front: -0.5.
    for (const char *key : {"btn0", "btnDot", "btn5", "btn00"})
        click(keypad, key);
    click(keypad, "btnEnter");
    QCOMPARE(field.text(), QStringLiteral("-0.5"));
    QVERIFY(inputLine(keypad)->text().isEmpty());
    QVERIFY(!keypad->isVisible());

    keypad->bindTo(&field);
    click(keypad, "btn7");
    click(keypad, "btnClose");
    QCOMPARE(field.text(), QStringLiteral("-0.5"));
    QVERIFY(inputLine(keypad)->text().isEmpty());
    QVERIFY(!keypad->isVisible());
}

void FrmNumTest::enterWithoutLiveFieldWritesNowhere()
{
    // A keypad that was never bound still ends as accepted; the typed 3 simply has nowhere to go.
    // show() is enough here, since the result is read without waiting in exec().
    frmNum unbound;
    unbound.show();
    click(&unbound, "btn3");
    click(&unbound, "btnEnter");
    QVERIFY(!unbound.isVisible());
    QCOMPARE(unbound.result(), int(QDialog::Accepted));

    frmNum *keypad = frmNum::Instance();
    auto field = std::make_unique<QLineEdit>(QStringLiteral("1"));
    keypad->bindTo(field.get());
    click(keypad, "btn8");
    // The field is deleted between typing and Enter. The target must be null by then, so that
    // Enter closes and empties the keypad without touching freed memory.
    field.reset();
    QCOMPARE(keypad->targetEdit(), nullptr);
    click(keypad, "btnEnter");
    QVERIFY(!keypad->isVisible());
    QVERIFY(inputLine(keypad)->text().isEmpty());
}

void FrmNumTest::scannedTextOnlyReplacesTheLine()
{
    frmNum *keypad = frmNum::Instance();
    QLineEdit field(QStringLiteral("25"));
    keypad->bindTo(&field);
    // Hiding alone does not end the binding, as targetEdit() confirms below. The scanned text,
    // letters included, goes into the hidden line without opening the keypad or writing to the
    // field.
    keypad->hide();
    keypad->onScangunInput(QStringLiteral("ABC123"));
    QCOMPARE(inputLine(keypad)->text(), QStringLiteral("ABC123"));
    QVERIFY(!inputLine(keypad)->hasSelectedText());
    QVERIFY(!keypad->isVisible());
    QCOMPARE(keypad->targetEdit(), &field);
    QCOMPARE(field.text(), QStringLiteral("25"));
}

void FrmNumTest::schemeSheetsHoldTheirRulesInOrder()
{
    frmInput keyboard; // "black" from its construction
    // The sheet is compared as one string because order has meaning in it: between rules of equal
    // weight Qt lets the later one win, so moving a rule can change the look.
    QCOMPARE(keyboard.styleSheet(),
             QStringLiteral("QWidget#frmInput{background:qlineargradient(spread:pad,x1:0,y1:0,x2:0,y2:1,stop:0 "
                            "#4D4D4D,stop:1 #292929);}"
                            "QPushButton{padding:5px;border-radius:3px;}"
                            "QPushButton:hover{background:qlineargradient(spread:pad,x1:0,y1:0,x2:0,y2:1,stop:0 "
                            "#4D4D4D,stop:1 #292929);}"
                            "QLabel,QPushButton{color:#CACAD0;}"
                            "QPushButton#btnPre,QPushButton#btnNext,QPushButton#btnClose{padding:5px;}"
                            "QPushButton{border:1px solid #D9D9D9;}"
                            "QLineEdit{border:1px solid #D9D9D9;border-radius:5px;background:none;"
                            "selection-background-color:#1E90FF;selection-color:#FFFFFF;}"));
    frmNum keypad;
    QVERIFY(keypad.styleSheet().isEmpty()); // no scheme until Init
    keypad.Init(QStringLiteral("darkgray"));
    QCOMPARE(keypad.styleSheet(),
             QStringLiteral("#frmNum{border: 1px solid rgb(0,0,0)}"
                            "QPushButton{padding:5px;border-radius:3px;}"
                            "QPushButton{background-color: #464646}"
                            "QLabel,QPushButton{color:#FFFFFF;}"
                            "QPushButton#btnPre,QPushButton#btnNext,QPushButton#btnClose{padding:5px;}"
                            "QPushButton{border:1px solid #A9ACB5;}"
                            "QLineEdit{border:1px solid #A9ACB5;border-radius:5px;background:none;"
                            "selection-background-color:#1E90FF;selection-color:#FFFFFF;}"));

    // The same name gives the two keyboards their own colours.
    keyboard.Init(QStringLiteral("bottom"), QStringLiteral("darkgray"));
    // For "darkgray" the full keyboard gets a light gradient with #5D5C6C text, while the keypad
    // above has #464646 keys with white text. A colour changed for one must not be expected in the
    // other.
    QVERIFY(keyboard.styleSheet().contains(QLatin1String("stop:0 #D8D9DE,stop:1 #C8C8D0")));
    QVERIFY(keyboard.styleSheet().contains(QLatin1String("color:#5D5C6C;")));
}

void FrmNumTest::unknownSchemeNamesChangeNothing_data()
{
    QTest::addColumn<QString>("name");
    // Scheme names are case-sensitive: "black" is a scheme and "Black" is not.
    QTest::newRow("capital") << "Black";
    QTest::newRow("grey") << "grey";
    QTest::newRow("empty") << "";
}

void FrmNumTest::unknownSchemeNamesChangeNothing()
{
    QFETCH(QString, name);
    frmInput keyboard;
    // Both keyboards first get a known scheme, so that an unknown name has something to overwrite.
    keyboard.Init(QStringLiteral("bottom"), QStringLiteral("gray"));
    const QString keyboardSheet = keyboard.styleSheet();
    frmNum keypad;
    keypad.Init(QStringLiteral("brown"));
    const QString keypadSheet = keypad.styleSheet();

    keyboard.Init(QStringLiteral("bottom"), name);
    keypad.Init(name);
    QCOMPARE(keyboard.styleSheet(), keyboardSheet);
    QCOMPARE(keypad.styleSheet(), keypadSheet);
    // Confirms that "brown" took effect. Without it, two empty keypad sheets would also compare as
    // equal.
    QVERIFY(keypadSheet.contains(QLatin1String("#667481")));
}

void FrmNumTest::keypadFrameStaysBlackInEveryScheme()
{
    frmNum keypad;
    for (const char *name : {"blue", "dev", "gray", "lightgray", "darkgray", "black", "brown", "silvery"}) {
        keypad.Init(QLatin1String(name));
        // The frame rule has to come first and keep its black whatever the scheme. The name is
        // passed along so that a failure says which scheme broke it.
        QVERIFY2(keypad.styleSheet().startsWith(QLatin1String("#frmNum{border: 1px solid rgb(0,0,0)}")), name);
        QVERIFY2(keypad.styleSheet().contains(QLatin1String("selection-background-color:#1E90FF;")), name);
    }
}

READER_TEST_MAIN(FrmNumTest)
#include "tst_frmnum.moc"
