/*
 * Calls prepareProcess() once, then lets runRestartLoop() go through three windows and records
 * from inside its callbacks which keyboards exist and which field each one is bound to. The lists
 * are compared after the loop, when the windows and their fields are gone.
 */
#include "app/startup.h"

#include "keyboards/frminput.h"
#include "keyboards/frmnum.h"
#include "widgets/ktlineedit.h"

#include "widgettest.h"

#include <QApplication>
#include <QTranslator>
#include <QtTest>

#include <memory>

// Process start-up builds the on-screen keyboards once, before any window, and binds them to text fields;
// a restart of the main window keeps them.
class StartupKeyboardsTest : public QObject
{
    Q_OBJECT

private slots:
    void keyboardsAreBuiltOnceAndOutliveRestarts();

private:
    // Finds keyboards among the top-level widgets by class, without calling Instance(), which
    // could create the very object being looked for. A keyboard with a parent widget would not be
    // found.
    template <typename Keyboard> static QList<Keyboard *> built()
    {
        QList<Keyboard *> found;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *keyboard = qobject_cast<Keyboard *>(widget))
                found << keyboard;
        }
        return found;
    }
};

void StartupKeyboardsTest::keyboardsAreBuiltOnceAndOutliveRestarts()
{
    // Nothing may have built a keyboard yet, or the checks after prepareProcess() would prove
    // nothing.
    QVERIFY(built<frmInput>().isEmpty());
    QVERIFY(built<frmNum>().isEmpty());
    QTranslator translator;
    prepareProcess(translator);
    QCOMPARE(built<frmInput>(), QList<frmInput *>{frmInput::Instance()});
    QCOMPARE(built<frmNum>(), QList<frmNum *>{frmNum::Instance()});
    QCOMPARE(frmInput::Instance()->geometry(), QRect(0, 120, 800, 480));
    QVERIFY(frmNum::Instance()->styleSheet().contains(QLatin1String("background-color: #464646")));

    QList<int> codes{777, 777, 0};
    QList<QObject *> seenByWindows;
    QList<QLineEdit *> boundFields;
    KtLineEdit *textField = nullptr;
    KtLineEdit *numberField = nullptr;
    const int code = runRestartLoop(
        [&] {
            for (frmInput *keyboard : built<frmInput>())
                seenByWindows << keyboard;
            for (frmNum *keypad : built<frmNum>())
                seenByWindows << keypad;
            auto window = std::make_unique<QWidget>();
            textField = new KtLineEdit(window.get());
            numberField = new KtLineEdit(window.get());
            // With 0 a click binds the number pad instead of the full keyboard.
            numberField->useFullKeyboard = 0;
            return window;
        },
        [&] {
            QTest::mouseClick(textField, Qt::LeftButton);
            boundFields << frmInput::Instance()->targetEdit();
            frmInput::Instance()->hide();
            QTest::mouseClick(numberField, Qt::LeftButton);
            boundFields << frmNum::Instance()->targetEdit();
            frmNum::Instance()->hide();
            return codes.takeFirst();
        });

    QCOMPARE(code, 0);
    const QList<QObject *> both{frmInput::Instance(), frmNum::Instance()};
    // Three windows each saw the same two objects, in the order the build callback appends them.
    QCOMPARE(seenByWindows, both + both + both);
    // Two clicks in each of three runs.
    QCOMPARE(boundFields.size(), 6);
    QVERIFY(!boundFields.contains(nullptr));
    // Each window's fields were destroyed with it; the keyboards let go of them.
    QCOMPARE(frmInput::Instance()->targetEdit(), nullptr);
    QCOMPARE(frmNum::Instance()->targetEdit(), nullptr);
    QCOMPARE(built<frmInput>().size(), 1);
    QCOMPARE(built<frmNum>().size(), 1);
}

READER_TEST_MAIN(StartupKeyboardsTest)
#include "tst_startupkeyboards.moc"
