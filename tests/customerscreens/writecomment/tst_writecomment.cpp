/*
 * Drives the comment dialog the way a user would and checks its state after each step. A
 * table-driven test compares the built form with expected rectangles and texts. Another sets a
 * stored comment, taps the text, lets a hook on frmInput answer in place of the on-screen
 * keyboard, and then leaves through Save or Back. The hook is static state of frmInput, so it
 * outlives a test unless it is cleared. The last test grabs the dialog in Chinese and English,
 * empty and filled.
 */
#include "widgettest.h"

#include "../pagechecks.h"
#include "customerscreens/writecommentwgt.h"
#include "keyboards/frminput.h"
#include "screengrab.h"
#include "widgets/ktpushbutton.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

#include <QtTest>

#include <optional>

// addColumn and QFETCH look up a column's type in Qt's meta type system, and this declaration
// makes the optional known there. It must stay at global scope and ahead of the first use as a
// column.
Q_DECLARE_METATYPE(std::optional<QString>)

// The comment dialog: its form and place, the keyboard that replaces the whole comment, and what Save and
// Back hand back to the caller.
class WriteCommentTest : public QObject
{
    Q_OBJECT

private slots:
    // The hook holds references to locals of the test that set it. A failed QCOMPARE returns from
    // that test at once, so the hook is dropped here, where it happens on failure too.
    void cleanup() { frmInput::setAnswerHook(nullptr); }

    void formAndPlace_data();
    void formAndPlace();
    void keyboardReplacesCommentAndSaveHandsItBack_data();
    void keyboardReplacesCommentAndSaveHandsItBack();
    void screensAsTheUserSeesThem();

private:
    // Runs the dialog and presses `button` once its own event loop runs.
    static int execAndPress(writeCommentWgt &dialog, QAbstractButton *button);
};

int WriteCommentTest::execAndPress(writeCommentWgt &dialog, QAbstractButton *button)
{
    // exec() blocks until the dialog closes, so the click has to be queued before it. The zero
    // timer fires once the dialog's loop runs, and having the button as context cancels the click
    // if the button is destroyed first.
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    return dialog.exec();
}

void WriteCommentTest::formAndPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text"); // a text edit's placeholder
    QTest::newRow("title") << "label" << QRect(48, 69, 711, 42) << "Write a comment on your result";
    QTest::newRow("bottom band") << "label_2" << QRect(0, 400, 800, 80) << QString();
    QTest::newRow("back") << "pushButton_back" << QRect(0, 0, 56, 56) << QString();
    // Save sits inside the bottom band: 412 - 400 leaves 12 pixels above it, 480 - (412 + 56)
    // leaves 12 below, and 800 - (408 + 368) leaves 24 to its right.
    QTest::newRow("save") << "pushButton_continue" << QRect(408, 412, 368, 56) << "Save";
    QTest::newRow("text") << "textEdit" << QRect(232, 140, 336, 224) << "Test Related info";
    QTest::newRow("tap over the text") << "pushButton" << QRect(232, 140, 336, 224) << QString();
}

void WriteCommentTest::formAndPlace()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    writeCommentWgt dialog;
    QCOMPARE(dialog.size(), QSize(800, 480));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    const QSize desktop = QGuiApplication::primaryScreen()->size();
    QCOMPARE(dialog.pos(), QPoint((desktop.width() - 800) / 2, (desktop.height() - 480) / 2));
    QVERIFY(dialog.comment().isEmpty());

    QCOMPARE(readertest::formWidgetMismatch(dialog, name, geometry, text), QString());

    // The text is never edited in place: every tap on it lands on the invisible button.
    QCOMPARE(dialog.childAt(dialog.textEdit->geometry().center()), dialog.pushButton);
    // The button has the same rectangle as the text edit and takes its mouse input, so a scroll
    // bar there could not be dragged.
    QCOMPARE(dialog.textEdit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(dialog.textEdit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void WriteCommentTest::keyboardReplacesCommentAndSaveHandsItBack_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<std::optional<QString>>("typed"); // nullopt: the keyboard was closed
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("saveEnabled");
    QTest::addColumn<bool>("pressSave"); // else Back

    const std::optional<QString> closed;
    const QString stored = QStringLiteral("Sample was cloudy");
    const QString quoted = QStringLiteral("it's \"fine\"; DROP TABLE TestRecordAttach;--");
    QTest::newRow("empty, typed") << QString() << std::optional<QString>(stored) << stored << true << true;
    QTest::newRow("empty, closed") << QString() << closed << QString() << false << false;
    QTest::newRow("stored, replaced") << stored << std::optional<QString>(QStringLiteral("Retested")) << "Retested"
                                      << true << true;
    QTest::newRow("stored, closed, saved again") << stored << closed << stored << true << true;
    QTest::newRow("stored, emptied") << stored << std::optional<QString>(QString()) << QString() << false << false;
    QTest::newRow("stored, replaced, back")
        << stored << std::optional<QString>(QStringLiteral("Retested")) << "Retested" << true << false;
    QTest::newRow("quotes and semicolons") << QString() << std::optional<QString>(quoted) << quoted << true << true;
    QTest::newRow("chinese") << QString() << std::optional<QString>(QString::fromUtf8("样本浑浊")) << "样本浑浊" << true
                             << true;
}

void WriteCommentTest::keyboardReplacesCommentAndSaveHandsItBack()
{
    QFETCH(QString, stored);
    QFETCH(std::optional<QString>, typed);
    QFETCH(QString, shown);
    QFETCH(bool, saveEnabled);
    QFETCH(bool, pressSave);

    QList<keyboards::KeyboardRequest> requests;
    // Records each request and answers with the row's value: a string stands for confirmed text,
    // even an empty one, and nullopt for a keyboard closed without an answer, which leaves the
    // shown comment as it was.
    frmInput::setAnswerHook([&](const keyboards::KeyboardRequest &request) {
        requests << request;
        return typed;
    });
    writeCommentWgt dialog;
    dialog.setComment(stored);
    QCOMPARE(dialog.textEdit->toPlainText(), stored);
    // Opened empty, nothing can be saved yet.
    QCOMPARE(dialog.pushButton_continue->isEnabled(), !stored.isEmpty());

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.pushButton, Qt::LeftButton);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().kind, keyboards::KeyboardRequest::Kind::Text);
    QCOMPARE(requests.first().placeholder, QString());
    QCOMPARE(requests.first().text, stored);
    QCOMPARE(requests.first().selectedText, stored); // the first key replaces the whole comment
    QCOMPARE(dialog.textEdit->toPlainText(), shown);
    QCOMPARE(dialog.pushButton_continue->isEnabled(), saveEnabled);
    // The new text is so far only shown. comment() stays empty until Save is pressed, so a caller
    // can't pick up an unconfirmed text.
    QVERIFY(dialog.comment().isEmpty());

    if (pressSave) {
        QCOMPARE(execAndPress(dialog, dialog.pushButton_continue), int(QDialog::Accepted));
        QCOMPARE(dialog.comment(), shown);
    } else {
        QCOMPARE(execAndPress(dialog, dialog.pushButton_back), int(QDialog::Rejected));
        QVERIFY(dialog.comment().isEmpty());
    }
}

void WriteCommentTest::screensAsTheUserSeesThem()
{
    readertest::EnglishTexts chinese({
        {QStringLiteral("Write a comment on your result"), QString::fromUtf8("为结果写备注")},
        {QStringLiteral("Save"), QString::fromUtf8("保存")},
        {QStringLiteral("Test Related info"), QString::fromUtf8("测试相关信息")},
    });
    for (const bool inChinese : {true, false}) {
        readertest::ScopedTranslator translator(chinese, inChinese);
        const QString suffix = inChinese ? QStringLiteral("zh") : QStringLiteral("en");
        // Each pass builds its own dialog after the translator is in place, so no text set in the
        // previous language carries over.
        writeCommentWgt dialog;
        dialog.setComment(QString());
        QCOMPARE(readertest::cutTexts(dialog), QString());
        saveScreenGrab(dialog, QStringLiteral("54-comment-empty-%1").arg(suffix));
        dialog.setComment(inChinese ? QString::fromUtf8("样本浑浊，十分钟后重新读取。")
                                    : QStringLiteral("Sample was cloudy; read again after ten minutes."));
        saveScreenGrab(dialog, QStringLiteral("54-comment-%1").arg(suffix));
    }
}

READER_TEST_MAIN(WriteCommentTest)
#include "tst_writecomment.moc"
