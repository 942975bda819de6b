#include "testroot.h"

#include "widgets/inputprompt.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"

#include <QtTest>

#include <optional>

// A released KtLineEdit opens the stand-in prompt; the prompt's answer hook plays the user.
class KtLineEditTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void releaseOpensPromptOfFieldKind_data();
    void releaseOpensPromptOfFieldKind();
    void passwordFieldStartsWithEmptyPrompt();
    void cancelledPromptLeavesText();
    void noKeyboardOpensNothing();
    void installedOpenerReplacesPrompt();
    void numberPromptTakesOnlyNumberKeys();

private:
    struct Seen
    {
        int prompts = 0;
        InputPrompt::Kind kind = InputPrompt::Kind::Text;
        QString input;
        QString selected;
    };
    static void answerWith(Seen *seen, std::optional<QString> answer);
};

void KtLineEditTest::cleanup()
{
    InputPrompt::setAnswerHook(nullptr);
    KtLineEdit::setKeyboardOpener(nullptr);
}

void KtLineEditTest::answerWith(Seen *seen, std::optional<QString> answer)
{
    InputPrompt::setAnswerHook([seen, answer](const InputPrompt &prompt) {
        ++seen->prompts;
        seen->kind = prompt.kind();
        seen->input = prompt.inputText();
        seen->selected = prompt.selectedInputText();
        return answer;
    });
}

void KtLineEditTest::releaseOpensPromptOfFieldKind_data()
{
    QTest::addColumn<int>("useFullKeyboard");
    QTest::addColumn<bool>("numberPrompt");
    QTest::newRow("full keyboard") << 1 << false;
    QTest::newRow("numeric keypad") << 0 << true;
}

void KtLineEditTest::releaseOpensPromptOfFieldKind()
{
    QFETCH(int, useFullKeyboard);
    QFETCH(bool, numberPrompt);
    KtLineEdit edit;
    edit.useFullKeyboard = useFullKeyboard;
    edit.setText("12.5");
    Seen seen;
    answerWith(&seen, QStringLiteral("-3"));

    QTest::mouseClick(&edit, Qt::LeftButton);

    QCOMPARE(seen.prompts, 1);
    QCOMPARE(seen.kind, numberPrompt ? InputPrompt::Kind::Number : InputPrompt::Kind::Text);
    QCOMPARE(seen.input, QStringLiteral("12.5"));
    QCOMPARE(seen.selected, QStringLiteral("12.5"));
    QCOMPARE(edit.text(), QStringLiteral("-3"));
}

void KtLineEditTest::passwordFieldStartsWithEmptyPrompt()
{
    KtLineEdit edit;
    edit.setEchoMode(QLineEdit::PasswordEchoOnEdit);
    edit.setText("old secret");
    Seen seen;
    answerWith(&seen, QStringLiteral("new secret"));

    QTest::mouseClick(&edit, Qt::LeftButton);

    QCOMPARE(seen.prompts, 1);
    QVERIFY(seen.input.isEmpty());
    QCOMPARE(edit.text(), QStringLiteral("new secret"));
}

void KtLineEditTest::cancelledPromptLeavesText()
{
    KtLineEdit edit;
    edit.setText("kept");
    Seen seen;
    answerWith(&seen, std::nullopt);
    QTest::mouseClick(&edit, Qt::LeftButton);
    QCOMPARE(seen.prompts, 1);
    QCOMPARE(edit.text(), QStringLiteral("kept"));
}

void KtLineEditTest::noKeyboardOpensNothing()
{
    KtLineEdit edit;
    edit.noKeyboard = true;
    edit.setText("kept");
    Seen seen;
    answerWith(&seen, QStringLiteral("changed"));
    QTest::mouseClick(&edit, Qt::LeftButton);
    QCOMPARE(seen.prompts, 0);
    QCOMPARE(edit.text(), QStringLiteral("kept"));
}

void KtLineEditTest::installedOpenerReplacesPrompt()
{
    Seen seen;
    answerWith(&seen, QStringLiteral("from prompt"));
    KtLineEdit *openedFor = nullptr;
    bool openedFull = true;
    KtLineEdit::setKeyboardOpener([&](KtLineEdit *edit, bool fullKeyboard) {
        openedFor = edit;
        openedFull = fullKeyboard;
    });
    KtLineEdit edit;
    edit.useFullKeyboard = 0;

    QTest::mouseClick(&edit, Qt::LeftButton);

    QCOMPARE(openedFor, &edit);
    QVERIFY(!openedFull);
    QCOMPARE(seen.prompts, 0);
}

void KtLineEditTest::numberPromptTakesOnlyNumberKeys()
{
    InputPrompt prompt(InputPrompt::Kind::Number);
    prompt.show();
    auto *input = prompt.findChild<QLineEdit *>("lineEdit_input");
    QVERIFY(input);
    QTest::keyClicks(input, "1a2.-b");
    QCOMPARE(prompt.inputText(), QStringLiteral("12.-"));

    auto *ok = prompt.findChild<KtPushButton *>("pushButton_ok");
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(prompt.result(), int(QDialog::Accepted));
    QCOMPARE(prompt.resultText(), QStringLiteral("12.-"));
}

READER_TEST_MAIN(KtLineEditTest)
#include "tst_ktlineedit.moc"
