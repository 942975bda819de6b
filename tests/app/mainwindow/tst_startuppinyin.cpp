#include "app/startup.h"

#include "core/settingskeys.h"
#include "keyboards/frminput.h"
#include "widgets/ktlineedit.h"

#include "pinyinfixture.h"
#include "widgettest.h"

#include <QAbstractButton>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QTranslator>
#include <QtTest>

using namespace readertest;

// Chinese input through the program's own start-up: the interface language from the settings, the
// dictionary file the program is pointed at, the process-wide keyboard bound by a released text field.
// A second process over the same dictionary stands for the next run of the program.
class StartupPinyinTest : public QObject
{
    Q_OBJECT

private slots:
    void textFieldTakesPickedWordsAndTheNextRunOffersThem();
    void nextRun();

private:
    // Starts the program's process set-up in the Chinese interface and binds the keyboard to `field`.
    static frmInput *startAndBind(KtLineEdit &field);
    static void press(const QString &name);
    static QString firstLabel();
};

namespace {

const char kNextRunVariable[] = "STARTUP_PINYIN_NEXT_RUN";

} // namespace

frmInput *StartupPinyinTest::startAndBind(KtLineEdit &field)
{
    QSettings().setValue(QLatin1String(settingskeys::kInitLanguage), 0);
    QTranslator translator;
    prepareProcess(translator);
    QTest::mouseClick(&field, Qt::LeftButton);
    frmInput *keyboard = frmInput::Instance();
    if (keyboard->targetEdit() != &field)
        return nullptr;
    press(QStringLiteral("btnType")); // the Chinese interface's type key: letters to pinyin
    return keyboard;
}

void StartupPinyinTest::press(const QString &name)
{
    auto *key = frmInput::Instance()->findChild<QAbstractButton *>(name);
    QVERIFY2(key, qPrintable(name));
    QTest::mouseClick(key, Qt::LeftButton);
}

QString StartupPinyinTest::firstLabel()
{
    return frmInput::Instance()->findChild<QLabel *>(QStringLiteral("labCh0"))->text();
}

void StartupPinyinTest::textFieldTakesPickedWordsAndTheNextRunOffersThem()
{
    if (qEnvironmentVariableIsSet(kNextRunVariable))
        QSKIP("this process is the next run");
    TestRoot root;
    const QString dictionary = root.file(QStringLiteral("chinese.db"));
    QCOMPARE(runPinyinDict(fixtureWordList(), dictionary).exitCode, 0);
    qputenv(pinyindict::kPathVariable, dictionary.toUtf8());

    QWidget window;
    auto *field = new KtLineEdit(&window);
    window.show();
    frmInput *keyboard = startAndBind(*field);
    QVERIFY(keyboard);
    QCOMPARE(keyboard->currentType(), QStringLiteral("ch"));

    for (const char *letter : {"btnn", "btni", "btnh", "btna", "btno"})
        press(QLatin1String(letter));
    QCOMPARE(firstLabel(), QStringLiteral("0.你好"));
    QTest::mousePress(keyboard->findChild<QLabel *>(QStringLiteral("labCh0")), Qt::LeftButton);
    press(QStringLiteral("btnEnter"));
    QCOMPARE(field->text(), QStringLiteral("你好"));

    // A phrase of single picks (尼, then 门) is learned into the dictionary file; ni'men offered 你们 first.
    QTest::mouseClick(field, Qt::LeftButton);
    for (const char *name : {"btnn", "btni", "btnm", "btne", "btnn"})
        press(QLatin1String(name));
    QCOMPARE(firstLabel(), QStringLiteral("0.你们"));
    for (const char *name : {"btn2", "btn0", "btnEnter"})
        press(QLatin1String(name));
    QCOMPARE(field->text(), QStringLiteral("尼门"));

    QProcess nextRun;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kNextRunVariable), QStringLiteral("1"));
    nextRun.setProcessEnvironment(environment);
    nextRun.setProcessChannelMode(QProcess::MergedChannels);
    nextRun.start(QCoreApplication::applicationFilePath(), {QStringLiteral("nextRun")});
    QVERIFY(nextRun.waitForFinished(120000));
    const QByteArray output = nextRun.readAll();
    QVERIFY2(nextRun.exitStatus() == QProcess::NormalExit && nextRun.exitCode() == 0, output.constData());
    QVERIFY2(output.contains("PASS   : StartupPinyinTest::nextRun()"), output.constData());
}

void StartupPinyinTest::nextRun()
{
    if (!qEnvironmentVariableIsSet(kNextRunVariable))
        QSKIP("runs as the next run of textFieldTakesPickedWordsAndTheNextRunOffersThem");
    QWidget window;
    auto *field = new KtLineEdit(&window);
    window.show();
    QVERIFY(startAndBind(*field));
    for (const char *letter : {"btnn", "btni", "btnm", "btne", "btnn"})
        press(QLatin1String(letter));
    QCOMPARE(firstLabel(), QStringLiteral("0.尼门"));
}

READER_TEST_MAIN(StartupPinyinTest)
#include "tst_startuppinyin.moc"
