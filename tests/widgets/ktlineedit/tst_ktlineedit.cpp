#include "widgettest.h"

#include "keyboards/frminput.h"
#include "keyboards/keyboardopener.h"
#include "widgets/ktlineedit.h"

#include <QtTest>

#include <optional>

// A released KtLineEdit binds the keyboard of its kind through the opener start-up installs; the keyboards'
// answer hook plays the user.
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
    frmInput::setAnswerHook(nullptr);
    KtLineEdit::setKeyboardOpener(nullptr);
}

void KtLineEditTest::answerWith(std::optional<QString> answer)
{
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

    QCOMPARE(m_seen.size(), 1);
    QCOMPARE(m_seen[0].kind,
             keypad ? keyboards::KeyboardRequest::Kind::Number : keyboards::KeyboardRequest::Kind::Text);
    QCOMPARE(m_seen[0].text, QStringLiteral("12.5"));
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
    QVERIFY(m_seen[0].text.isEmpty());
    QCOMPARE(edit.text(), QStringLiteral("new secret"));
}

void KtLineEditTest::closedKeyboardLeavesText()
{
    KtLineEdit edit;
    edit.setText("kept");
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
    KtLineEdit::setKeyboardOpener(nullptr);
    KtLineEdit edit;
    edit.setText("kept");
    answerWith(QStringLiteral("changed"));
    QTest::mouseClick(&edit, Qt::LeftButton);
    QVERIFY(m_seen.isEmpty());
    QCOMPARE(edit.text(), QStringLiteral("kept"));
}

READER_TEST_MAIN(KtLineEditTest)
#include "tst_ktlineedit.moc"
