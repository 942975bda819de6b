#include "app/startup.h"

#include "keyboards/frminput.h"
#include "widgets/ktlineedit.h"

#include "testroot.h"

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
    void keyboardIsBuiltOnceAndOutlivesRestarts();

private:
    static QList<frmInput *> keyboards();
};

QList<frmInput *> StartupKeyboardsTest::keyboards()
{
    QList<frmInput *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *keyboard = qobject_cast<frmInput *>(widget))
            found << keyboard;
    }
    return found;
}

void StartupKeyboardsTest::keyboardIsBuiltOnceAndOutlivesRestarts()
{
    QVERIFY(keyboards().isEmpty());
    QTranslator translator;
    prepareProcess(translator);
    const QList<frmInput *> built = keyboards();
    QCOMPARE(built.size(), 1);
    QCOMPARE(built.first(), frmInput::Instance());
    QCOMPARE(built.first()->geometry(), QRect(0, 120, 800, 480));

    QList<int> codes{777, 777, 0};
    QList<frmInput *> seenByWindows;
    QList<QLineEdit *> boundFields;
    KtLineEdit *field = nullptr;
    const int code = runRestartLoop(
        [&] {
            seenByWindows << keyboards();
            auto window = std::make_unique<QWidget>();
            field = new KtLineEdit(window.get());
            field->setText(QStringLiteral("25"));
            return window;
        },
        [&] {
            QTest::mouseClick(field, Qt::LeftButton);
            boundFields << frmInput::Instance()->targetEdit();
            frmInput::Instance()->hide();
            return codes.takeFirst();
        });

    QCOMPARE(code, 0);
    QCOMPARE(seenByWindows, (QList<frmInput *>{built.first(), built.first(), built.first()}));
    QCOMPARE(boundFields.size(), 3);
    QVERIFY(!boundFields.contains(nullptr));
    // Each window's field was destroyed with its window; the keyboard lets go of it.
    QCOMPARE(frmInput::Instance()->targetEdit(), nullptr);
    QCOMPARE(keyboards().size(), 1);
}

READER_TEST_MAIN(StartupKeyboardsTest)
#include "tst_startupkeyboards.moc"
