/*
 * Presses the real buttons of the brightness dialog and compares the places where a level shows
 * up: the global g_brightnessLevel, the backlight file, the label and the stored setting. init()
 * provides an empty file, cleared settings and the highest level. A test that needs another start
 * sets the global before update() brings the label in line. One test reaches the dialog through
 * the system page, and the last one draws it in both languages and checks that its texts fit.
 */
#include "../formtexts.h"
#include "screengrab.h"
#include "widgettest.h"

#include "basesettings/systemsettings.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "engineering/backlight.h"
#include "peripherals/backlight.h"
#include "widgets/ktpushbutton.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

const QString kKey = QString::fromLatin1(settingskeys::kInitBrightness);

} // namespace

// The brightness dialog against a backlight file under the test root: each step lands in the file, the level
// is stored only on "返回", and a backlight that takes nothing changes nothing.
class BacklightTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stepsWriteEachLevelAndStopAtTheEnds_data();
    void stepsWriteEachLevelAndStopAtTheEnds();
    void levelIsStoredOnlyOnBack();
    void unwritableBacklightKeepsLevelAndLabel();
    void systemPageOpensTheDialog();
    void grabs_data();
    void grabs();

private:
    // name must be the object name of a KtPushButton inside the dialog, since the pointer from
    // findChild() is used directly.
    void press(backlight &dialog, const char *name) { dialog.findChild<KtPushButton *>(QLatin1String(name))->click(); }
    QString backlightFile() const { return m_root->file(QString::fromLatin1(kBacklightFile)); }
    // A missing file reads the same as an empty one, so the test without a file checks its
    // existence separately.
    QByteArray written() const
    {
        QFile file(backlightFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<readertest::TestRoot> m_root;
};

void BacklightTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    QSettings().clear();
    // Opening a QFile for writing creates the file but not its folder, so the path has to be made
    // first.
    QVERIFY(QDir().mkpath(QFileInfo(backlightFile()).path()));
    QFile file(backlightFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The global outlives each test, so a level left by the previous one must not carry over.
    g_DataEngine.g_brightnessLevel = kMaxBrightness;
}

void BacklightTest::cleanup()
{
    m_root.reset();
}

void BacklightTest::stepsWriteEachLevelAndStopAtTheEnds_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QList<int>>("levels");

    // Levels run from 1 to 7. Six presses lead from 7 down to 1 and the seventh stays there; from
    // 5 the third press stays at 7.
    QTest::newRow("seven darker from 7") << 7 << QByteArray("dark_pushButton") << QList<int>{6, 5, 4, 3, 2, 1, 1};
    QTest::newRow("brighter from 5") << 5 << QByteArray("light_pushButton") << QList<int>{6, 7, 7};
}

void BacklightTest::stepsWriteEachLevelAndStopAtTheEnds()
{
    QFETCH(int, start);
    QFETCH(QByteArray, button);
    QFETCH(QList<int>, levels);
    g_DataEngine.g_brightnessLevel = start;
    backlight dialog;
    dialog.update();
    QCOMPARE(dialog.label()->text(), QStringLiteral("亮度: level %1").arg(start));
    for (int level : levels) {
        press(dialog, button.constData());
        QCOMPARE(g_DataEngine.g_brightnessLevel, level);
        // The exact match also shows that each step replaces the file's content: after 6 and 5 it
        // holds "5\n", not both lines.
        QCOMPARE(written(), QByteArray::number(level) + '\n');
        QCOMPARE(dialog.label()->text(), QStringLiteral("亮度: level %1").arg(level));
    }
    QVERIFY(!QSettings().contains(kKey));
}

void BacklightTest::levelIsStoredOnlyOnBack()
{
    {
        backlight dialog;
        dialog.update();
        dialog.show();
        press(dialog, "dark_pushButton");
        dialog.reject();
    }
    // Leaving by reject() keeps the new level in use, but unsaved. The second dialog therefore
    // starts at 6, and one darker step makes 5 the stored value.
    QCOMPARE(g_DataEngine.g_brightnessLevel, 6);
    QVERIFY(!QSettings().contains(kKey));

    backlight dialog;
    dialog.update();
    dialog.show();
    press(dialog, "dark_pushButton");
    press(dialog, "back_pushButton");
    QVERIFY(!dialog.isVisible());
    // -1 is no valid level, so a missing key cannot pass for a stored one.
    QCOMPARE(readSettingInt(kKey, -1), 5);
}

void BacklightTest::unwritableBacklightKeepsLevelAndLabel()
{
    QVERIFY(QFile::remove(backlightFile()));
    // 4 has room on both sides, so neither press is held back by an end of the range.
    g_DataEngine.g_brightnessLevel = 4;
    backlight dialog;
    dialog.update();
    press(dialog, "dark_pushButton");
    press(dialog, "light_pushButton");
    QCOMPARE(g_DataEngine.g_brightnessLevel, 4);
    QCOMPARE(dialog.label()->text(), QStringLiteral("亮度: level 4"));
    QVERIFY(!QFile::exists(backlightFile()));
}

// The system page's brightness opener as the main window installs it.
void BacklightTest::systemPageOpensTheDialog()
{
    SystemSettings::Dialogs dialogs;
    dialogs.brightness = &backlight::runModal;
    SystemSettings::setDialogs(dialogs);
    QString shown;
    // runModal() blocks inside the click below, so the presses are queued beforehand and run in
    // the dialog's own event loop. Pressing back closes the dialog and lets the click return.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<backlight *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        shown = dialog->label()->text();
        press(*dialog, "light_pushButton");
        press(*dialog, "back_pushButton");
    });
    // Set before the dialog opens, so its label starts at 3; one brighter step makes 4, which is
    // both written and stored.
    g_DataEngine.g_brightnessLevel = 3;
    SystemSettings page;
    page.on_pushButton_backlight_clicked();
    // The openers are static and would otherwise stay installed for later tests.
    SystemSettings::setDialogs({});
    QCOMPARE(shown, QStringLiteral("亮度: level 3"));
    QCOMPARE(readSettingInt(kKey, -1), 4);
    QCOMPARE(written(), QByteArray("4\n"));
}

void BacklightTest::grabs_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

void BacklightTest::grabs()
{
    QFETCH(bool, english);
    readertest::EnglishTexts translator(
        {{"亮度: level %1", "Brightness: level %1"}, {"返回", "Back"}, {"亮", "Brighter"}, {"暗", "Darker"}});
    // Installed before the dialog is built, so its texts are created in the chosen language, and
    // kept until the checks are done.
    const readertest::ScopedTranslator scoped(translator, english);
    backlight dialog;
    dialog.update();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    saveScreenGrab(dialog, english ? QStringLiteral("backlight-en") : QStringLiteral("backlight-zh"));
    // The level is the maximum of 7 set by init(), filled into the translated pattern.
    QCOMPARE(dialog.label()->text(), english ? QStringLiteral("Brightness: level 7") : QStringLiteral("亮度: level 7"));
    QCOMPARE(readertest::textsThatDoNotFit(dialog), QStringList());
}

READER_TEST_MAIN(BacklightTest)
#include "tst_backlight.moc"
