/*
 * Checks that a click on a line edit opens the right keyboard and takes over its answer, and that
 * the width the field reports for a text is enough to show it. In the keyboard tests a click goes
 * through the installed opener to the answer hook, which records the request in m_seen and returns
 * what the user would have typed. init and cleanup set and remove these static hooks around each
 * test, so none carries over to the next. The width test compares pixels of the drawn field
 * instead.
 */
#include "widgettest.h"

#include "keyboards/frminput.h"
#include "keyboards/keyboardopener.h"
#include "widgets/ktlineedit.h"

#include <QImage>
#include <QtTest>

#include <optional>

namespace {

// The columns in which `field` draws ink for `text`, against itself drawn empty: how wide the text shows.
int shownInkWidth(QLineEdit &field, const QString &text)
{
    // The field is drawn twice at the same size, so its frame and background cancel out and only
    // the text's pixels differ. The text stays in the field afterwards.
    field.setText(QString());
    const QImage blank = field.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    field.setText(text);
    const QImage drawn = field.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int left = drawn.width();
    int right = -1;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) != blank.pixel(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // Both edge columns count: ink from column 5 to 44 is 40 wide. right is still -1 when no pixel
    // differs, which gives 0.
    return right < 0 ? 0 : right - left + 1;
}

} // namespace

// A released KtLineEdit binds the keyboard of its kind through the opener start-up installs; the keyboards'
// answer hook plays the user. A field as wide as widthShowing gives a text shows all of it.
class KtLineEditTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void releaseBindsKeyboardOfFieldKind_data();
    void releaseBindsKeyboardOfFieldKind();
    void passwordFieldStartsWithEmptyKeyboard();
    void closedKeyboardLeavesText();
    void noKeyboardOpensNothing();
    void withoutOpenerReleaseOpensNothing();
    void fieldAsWideAsItsTextShowsItWhole_data();
    void fieldAsWideAsItsTextShowsItWhole();

private:
    void answerWith(std::optional<QString> answer);

    QList<keyboards::KeyboardRequest> m_seen;
};

void KtLineEditTest::init()
{
    m_seen.clear();
    KtLineEdit::setKeyboardOpener(&keyboards::openKeyboard);
}

void KtLineEditTest::cleanup()
{
    // The hook from answerWith holds a pointer to this test object and would go on answering in
    // the next test if left set.
    frmInput::setAnswerHook(nullptr);
    KtLineEdit::setKeyboardOpener(nullptr);
}

void KtLineEditTest::answerWith(std::optional<QString> answer)
{
    // The answer is copied into the hook because the hook runs later, at the click, when
    // answerWith has returned.
    frmInput::setAnswerHook([this, answer](const keyboards::KeyboardRequest &request) {
        m_seen << request;
        return answer;
    });
}

void KtLineEditTest::releaseBindsKeyboardOfFieldKind_data()
{
    QTest::addColumn<int>("useFullKeyboard");
    QTest::addColumn<bool>("keypad");
    QTest::newRow("full keyboard") << 1 << false;
    QTest::newRow("numeric keypad") << 0 << true;
}

void KtLineEditTest::releaseBindsKeyboardOfFieldKind()
{
    QFETCH(int, useFullKeyboard);
    QFETCH(bool, keypad);
    KtLineEdit edit;
    edit.useFullKeyboard = useFullKeyboard;
    edit.setText("12.5");
    answerWith(QStringLiteral("-3"));

    QTest::mouseClick(&edit, Qt::LeftButton);

    // A failed QCOMPARE returns from the test, so the indexing below is not reached with an empty
    // list.
    QCOMPARE(m_seen.size(), 1);
    QCOMPARE(m_seen[0].kind,
             keypad ? keyboards::KeyboardRequest::Kind::Number : keyboards::KeyboardRequest::Kind::Text);
    QCOMPARE(m_seen[0].text, QStringLiteral("12.5"));
    // The request gives the whole old text as selected, and the answer -3 replaces 12.5 rather
    // than being added to it.
    QCOMPARE(m_seen[0].selectedText, QStringLiteral("12.5"));
    QCOMPARE(edit.text(), QStringLiteral("-3"));
}

void KtLineEditTest::passwordFieldStartsWithEmptyKeyboard()
{
    KtLineEdit edit;
    edit.setEchoMode(QLineEdit::PasswordEchoOnEdit);
    edit.setText("old secret");
    answerWith(QStringLiteral("new secret"));

    QTest::mouseClick(&edit, Qt::LeftButton);

    QCOMPARE(m_seen.size(), 1);
    // The old password must not reach the keyboard; the answer still replaces it.
    QVERIFY(m_seen[0].text.isEmpty());
    QCOMPARE(edit.text(), QStringLiteral("new secret"));
}

void KtLineEditTest::closedKeyboardLeavesText()
{
    KtLineEdit edit;
    edit.setText("kept");
    // nullopt stands for a keyboard closed without an answer, which the optional keeps apart from
    // an empty text.
    answerWith(std::nullopt);
    QTest::mouseClick(&edit, Qt::LeftButton);
    QCOMPARE(m_seen.size(), 1);
    QCOMPARE(edit.text(), QStringLiteral("kept"));
}

void KtLineEditTest::noKeyboardOpensNothing()
{
    KtLineEdit edit;
    edit.noKeyboard = true;
    edit.setText("kept");
    answerWith(QStringLiteral("changed"));
    QTest::mouseClick(&edit, Qt::LeftButton);
    QVERIFY(m_seen.isEmpty());
    QCOMPARE(edit.text(), QStringLiteral("kept"));
}

void KtLineEditTest::withoutOpenerReleaseOpensNothing()
{
    // Undoes what init has just installed. The answer hook is still set below, so an empty m_seen
    // shows that the click never got as far as a keyboard.
    KtLineEdit::setKeyboardOpener(nullptr);
    KtLineEdit edit;
    edit.setText("kept");
    answerWith(QStringLiteral("changed"));
    QTest::mouseClick(&edit, Qt::LeftButton);
    QVERIFY(m_seen.isEmpty());
    QCOMPARE(edit.text(), QStringLiteral("kept"));
}

READER_TEST_MAIN(KtLineEditTest)
void KtLineEditTest::fieldAsWideAsItsTextShowsItWhole_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("digits in the user-interface family")
        << QString::fromUtf8("文泉驿微米黑") << 10 << QStringLiteral("16777.215") << QString() << false;
    QTest::newRow("a wider family") << QStringLiteral("DejaVu Sans") << 10 << QStringLiteral("-8388.608") << QString()
                                    << false;
    // Border and padding take 2 x (3 + 6) = 18 pixels of the width, which widthShowing has to add
    // to the text's own.
    QTest::newRow("a style sheet's border and padding")
        << QStringLiteral("DejaVu Sans") << 12 << QStringLiteral("65535")
        << QStringLiteral("QLineEdit{border:3px solid #595959;padding:0px 6px;}") << false;
    QTest::newRow("right to left") << QStringLiteral("DejaVu Sans") << 10 << QStringLiteral("16777.215") << QString()
                                   << true;
}

void KtLineEditTest::fieldAsWideAsItsTextShowsItWhole()
{
    QFETCH(QString, family);
    QFETCH(int, points);
    QFETCH(QString, text);
    QFETCH(QString, sheet);
    QFETCH(bool, rightToLeft);
    QWidget window;
    window.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    window.resize(700, 100);
    auto *field = new KtLineEdit(&window);
    QFont font(family);
    font.setPointSize(points);
    field->setFont(font);
    field->setStyleSheet(sheet);
    // No cursor among the ink.
    field->setReadOnly(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // At 600 pixels the text has room to spare, so the ink measured here is the full width to
    // compare with.
    field->resize(600, 25);
    const int whole = shownInkWidth(*field, text);
    // Without any ink the comparison below would hold as 0 against 0.
    QVERIFY(whole > 0);

    field->resize(field->widthShowing(text), 25);
    QCOMPARE(shownInkWidth(*field, text), whole);
    // The field does cut a text it has no room for: a digit's width less shows less of it.
    field->resize(field->widthShowing(text) - field->fontMetrics().horizontalAdvance(QLatin1Char('0')), 25);
    QVERIFY(shownInkWidth(*field, text) < whole);
}

#include "tst_ktlineedit.moc"
