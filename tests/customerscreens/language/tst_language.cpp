/*
 * Drives the language screen through the main window that one shared FlowFixture builds, and
 * checks what the user would see and what is left behind. A test first sets the globals and files
 * the screen depends on, then builds the window, opens the page, taps buttons and compares the
 * results. Those results are the page reached, the message boxes shown, g_Language, the stored
 * setting, the translation folder and the recorded reboot command. init() and cleanup() bracket a
 * test with the fixture's begin() and end() and put g_Language back to 1, because the globals
 * outlive the window.
 */
#include "flowfixture.h"

#include "../pagechecks.h"
#include "app/startup.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/languagepacks.h"
#include "core/settingskeys.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/selectlanguagewgt.h"
#include "logcapture.h"
#include "platform/commandrunner.h"
#include "platform/rootpath.h"
#include "screengrab.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>

#include <QtTest>

#include <memory>

using readertest::FlowFixture;

namespace {

// The box texts are compared whole with what the fixture collected in boxes, so their wording has
// to match the screen's source strings to the letter.
const QString kRebootQuestion = QStringLiteral("It need reboot to change language, continue?");
const QString kImported = QStringLiteral("Language successfully imported, please reboot to complete the update!");
const QString kNotFound = QStringLiteral("Language pack file not found!");
const QString kImportError = QStringLiteral("Language pack import error!");
const QString kNoStick = QStringLiteral("U disk not found!");
const QString kReboot = QStringLiteral("reboot");
// Taken off both sides of a button's width when the room for its text is worked out.
constexpr int kButtonPadding = 10;

QString stickLangDir()
{
    return platform::resolvePath(QStringLiteral("/run/media/sda1/Update/lang"));
}

// Creates the folder first, since QFile does not. The result of mkpath is not looked at: if the
// folder is missing, the open fails and the function returns false.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty, so a comparison with expected content fails instead
// of needing its own check.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A translation of `size` bytes: the customer pack, then zero bytes, which end its reading.
QByteArray packOfSize(int size)
{
    // Padding stops at zero, so a size below that of the customer pack gives the whole pack, not a
    // cut one. The rows that ask for 10 bytes still work, because the expected content is made by
    // the same call.
    QByteArray bytes = readFile(QStringLiteral(LANGUAGE_PACK_QM));
    return bytes + QByteArray(qMax(0, size - bytes.size()), '\0');
}

} // namespace

// The language screen in the main window: the choice stored with a reboot (or not), the set-up path's
// buttons, the language-pack import from a stick folder under the root, and an imported pack loaded by the
// next start.
class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_flow = std::make_unique<FlowFixture>();
        setShowMessageBoxFunction(&showMessageBox); // as start-up does: the stick search tells the user
    }
    void init();
    void cleanup();
    void cleanupTestCase()
    {
        setShowMessageBoxFunction(nullptr);
        m_flow.reset();
    }

    void continueStoresLanguage_data();
    void continueStoresLanguage();
    void backAndImportOnlyOutsideWizard();
    void importCopiesSmallPacks_data();
    void importCopiesSmallPacks();
    void importedPackLoadsAtNextStart();
    void screensAsTheUserSeesThem();
    void desktopRunEndsForTheReboot();

private:
    // Looked up anew at every call, so the tests that destroy and rebuild the window do not hold a
    // pointer into the old one.
    selectLanguageWgt *language() { return m_flow->screen<selectLanguageWgt>(PEMZO_INTERFACE_SELECT_LANGUAGE); }
    // Covers the calls recorded since init() cleared them, so a reboot from an earlier test or row
    // does not count.
    bool rebooted() const { return platform::CommandRunner::recordedCalls().contains(kReboot); }

    std::unique_ptr<FlowFixture> m_flow;
};

void LanguageTest::init()
{
    m_flow->begin();
    g_Language = 1;
    platform::CommandRunner::clearRecordedCalls();
}

void LanguageTest::cleanup()
{
    m_flow->end();
    g_Language = 1;
}

// Buttons are counted from 0 and their index is not the language number: button 1 is language 7,
// button 26 is language 27, and "button 12" in the Italian row is index 11.
void LanguageTest::continueStoresLanguage_data()
{
    QTest::addColumn<bool>("wizard");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("stored"); // -1: nothing stored
    QTest::addColumn<int>("next");

    // The column holds int and QTest checks the type of what is streamed in, so the page ids are
    // turned into int first.
    const int settings = PEMZO_INTERFACE_SETTINGS;
    QTest::newRow("German, from settings") << false << 1 << 1 << 1 << 7 << settings;
    QTest::newRow("Swiss-German, set-up path") << true << 1 << 26 << 1 << 27 << int(PEMZO_INTERFACE_CONNECT_INTERNET);
    QTest::newRow("English from Chinese") << false << 0 << 0 << 1 << 1 << settings;
    QTest::newRow("Italian is button 12") << false << 1 << 11 << 1 << 2 << settings;
    QTest::newRow("cancelled") << false << 1 << 1 << 0 << -1 << int(PEMZO_INTERFACE_SELECT_LANGUAGE);
    // Button 1 stands for language 7, which is already current: no question comes up, the answer
    // goes unused, and the page still moves on to the settings.
    QTest::newRow("same language") << false << 7 << 1 << 1 << -1 << settings;
}

void LanguageTest::continueStoresLanguage()
{
    QFETCH(bool, wizard);
    QFETCH(int, current);
    QFETCH(int, button);
    QFETCH(int, answer);
    QFETCH(int, stored);
    QFETCH(int, next);
    // Set before the window is built and the page shown, because the flag decides which page
    // follows and which buttons are there.
    g_DataEngine.data_setupWizard = wizard ? 1 : 0;
    g_Language = current;
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_SELECT_LANGUAGE);
    // Chinese has no button: nothing checked and no way on until a language is tapped.
    QCOMPARE(language()->pushButton_continue->isEnabled(), current != 0);

    m_flow->boxAnswer = answer;
    FlowFixture::tap(language()->languageButton(button));
    QVERIFY(language()->pushButton_continue->isEnabled());
    QCOMPARE(language()->rememberedButton(), button);
    FlowFixture::tap(language()->pushButton_continue);

    QCOMPARE(m_flow->currentPage(), next);
    // A question is expected when the tapped button's language differs from the current one. With
    // current 1 and button 1 that is 7 against 1, so one box; with current 7 there is none.
    const bool asked = selectLanguageWgt::languageOfButton(button) != current;
    QCOMPARE(m_flow->boxes, asked ? QStringList{kRebootQuestion} : QStringList());
    QCOMPARE(g_Language.load(), stored < 0 ? current : stored);
    // A missing key reads as 0, which is why the rows that store nothing expect 0 here while
    // g_Language keeps its old value.
    QCOMPARE(QSettings().value(QLatin1String(settingskeys::kInitLanguage)).toInt(), stored < 0 ? 0 : stored);
    QCOMPARE(rebooted(), stored >= 0);
    // The tapped button stays checked in the cancelled row too, although the language did not
    // change.
    QVERIFY(language()->languageButton(button)->isChecked());
    g_DataEngine.data_setupWizard = 0;
}

void LanguageTest::backAndImportOnlyOutsideWizard()
{
    g_DataEngine.data_setupWizard = 1;
    m_flow->buildWindow();
    // No showPage() came before this: with the set-up flag on, the window opens on the language
    // page by itself.
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SELECT_LANGUAGE));
    QVERIFY(!language()->pushButton_back->isVisible());
    QVERIFY(!language()->pushButton_import->isVisible());

    g_DataEngine.data_setupWizard = 0;
    // The same window is used again, so showing the page has to bring the two buttons back after
    // the flag changes.
    m_flow->showPage(PEMZO_INTERFACE_SELECT_LANGUAGE);
    QVERIFY(language()->pushButton_back->isVisible());
    QVERIFY(language()->pushButton_import->isVisible());
    FlowFixture::tap(language()->languageButton(3));
    // Going back drops the tapped choice: the language stays 1, no key is written and no question
    // is asked.
    FlowFixture::tap(language()->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SETTINGS));
    QCOMPARE(g_Language.load(), 1);
    QVERIFY(!QSettings().contains(QLatin1String(settingskeys::kInitLanguage)));
    QVERIFY(m_flow->boxes.isEmpty());
}

void LanguageTest::importCopiesSmallPacks_data()
{
    QTest::addColumn<QStringList>("packs");  // name=size on the stick ("" no stick)
    QTest::addColumn<QStringList>("copied"); // names that reach the translation folder
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("reboot");

    QTest::newRow("one small, one of 600 KB")
        << QStringList{QStringLiteral("lumo_de.qm=2000"), QStringLiteral("lumo_fr.qm=614400")}
        << QStringList{QStringLiteral("lumo_de.qm")} << kImported << 1 << true;
    // The limit is exclusive and lies at 512 * 1024 = 524288 bytes: a pack of 524287 is copied,
    // one of 524288 is left on the stick.
    QTest::newRow("at the limit") << QStringList{QStringLiteral("lumo_it.qm=524287"),
                                                 QStringLiteral("lumo_es.qm=524288")}
                                  << QStringList{QStringLiteral("lumo_it.qm")} << kImported << 1 << true;
    // Declining holds back the reboot but not the copy, which is done by the time the question
    // appears.
    QTest::newRow("reboot declined") << QStringList{QStringLiteral("lumo_de.qm=10")}
                                     << QStringList{QStringLiteral("lumo_de.qm")} << kImported << 0 << false;
    // Files without the .qm ending do not count as packs, so this is "not found". The next row has
    // a pack that is too large, which gives the import error instead.
    QTest::newRow("no pack") << QStringList{QStringLiteral("readme.txt=10"), QStringLiteral("lumo_de.ts=10")}
                             << QStringList() << kNotFound << 1 << false;
    QTest::newRow("none small enough") << QStringList{QStringLiteral("lumo_fr.qm=614400")} << QStringList()
                                       << kImportError << 1 << false;
    // With an empty list the loop in the test writes nothing, so the stick folder is not even
    // created.
    QTest::newRow("no stick") << QStringList() << QStringList() << kNoStick << 1 << false;
}

void LanguageTest::importCopiesSmallPacks()
{
    QFETCH(QStringList, packs);
    QFETCH(QStringList, copied);
    QFETCH(QString, message);
    QFETCH(int, answer);
    QFETCH(bool, reboot);
    for (const QString &pack : packs) {
        const QStringList parts = pack.split(QLatin1Char('='));
        QVERIFY(writeFile(QDir(stickLangDir()).filePath(parts.at(0)), packOfSize(parts.at(1).toInt())));
    }
    // An older translation of the same name is replaced.
    const QString older = QDir(translationDirectory()).filePath(QStringLiteral("lumo_de.qm"));
    QVERIFY(writeFile(older, QByteArray("older")));
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_SELECT_LANGUAGE);
    m_flow->boxAnswer = answer;

    FlowFixture::tap(language()->pushButton_import);

    QCOMPARE(m_flow->boxes, QStringList{message});
    QCOMPARE(rebooted(), reboot);
    QStringList inFolder = QDir(translationDirectory()).entryList(QDir::Files, QDir::Name);
    // The older lumo_de.qm is in the folder in every row, copied or not, so the name is taken out
    // of both lists and its content is compared below.
    inFolder.removeOne(QStringLiteral("lumo_de.qm"));
    QStringList expected = copied;
    expected.removeOne(QStringLiteral("lumo_de.qm"));
    QCOMPARE(inFolder, expected); // no temporary file left behind either
    const bool deCopied = copied.contains(QStringLiteral("lumo_de.qm"));
    // The size comes from the first entry, so a row that copies lumo_de.qm has to list it first.
    // "lumo_de.qm=2000" gives 2000. In the other rows packs.first() is not evaluated, which
    // matters for the empty list.
    QCOMPARE(readFile(older),
             deCopied ? packOfSize(packs.first().section(QLatin1Char('='), 1).toInt()) : QByteArray("older"));
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SELECT_LANGUAGE));
}

// Imported into this root, the customer's pack is what the next start loads.
void LanguageTest::importedPackLoadsAtNextStart()
{
    // QFile::copy does not create folders, so the stick folder has to exist beforehand.
    QVERIFY(QDir().mkpath(stickLangDir()));
    QVERIFY(
        QFile::copy(QStringLiteral(LANGUAGE_PACK_QM), QDir(stickLangDir()).filePath(QStringLiteral("lumo_Ivro.qm"))));
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_SELECT_LANGUAGE);
    FlowFixture::tap(language()->pushButton_import);
    QCOMPARE(m_flow->boxes, QStringList{kImported});
    QVERIFY(rebooted());
    // The window goes before the pack is installed, so the texts checked below come from one built
    // with the translator in place.
    m_flow->destroyWindow();

    QTranslator translator;
    // A fresh, empty folder is passed as the application's, so the pack cannot have been found
    // there.
    QTemporaryDir applicationDir;
    {
        readertest::LogCapture log;
        // 27 is the number the Swiss-German button stores. The block ends the log capture right
        // after the loading it is meant to watch.
        installLanguage(translator, 27, applicationDir.path());
        QVERIFY2(log.text().contains(QStringLiteral("lumo_Ivro.qm QTranslator load success!")), qPrintable(log.text()));
    }
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_SELECT_LANGUAGE);
    QCOMPARE(language()->pushButton_continue->text(), QString::fromUtf8("Wiiter"));
    QCOMPARE(language()->label->text(), QString::fromUtf8("Wähl dini Sprach"));
    // Destroyed before the translator is removed, so the window does not have to deal with the
    // language change that follows.
    m_flow->destroyWindow();
    QCoreApplication::removeTranslator(&translator);
}

void LanguageTest::screensAsTheUserSeesThem()
{
    readertest::EnglishTexts chinese({
        {QStringLiteral("Select the perferred language"), QString::fromUtf8("请选择语言")},
        {QStringLiteral("Update new language by USB"), QString::fromUtf8("通过U盘更新语言包")},
        {QStringLiteral("Continue"), QString::fromUtf8("继续")},
        {QStringLiteral("English"), QString::fromUtf8("英语")},
        {QStringLiteral("German"), QString::fromUtf8("德语")},
        {QStringLiteral("French"), QString::fromUtf8("法语")},
        {QStringLiteral("Portuguese"), QString::fromUtf8("葡萄牙语")},
    });
    for (const bool inChinese : {true, false}) {
        readertest::ScopedTranslator translator(chinese, inChinese);
        const QString suffix = inChinese ? QStringLiteral("zh") : QStringLiteral("en");
        for (const bool wizard : {true, false}) {
            g_DataEngine.data_setupWizard = wizard ? 1 : 0;
            g_Language = 7;
            m_flow->buildWindow();
            m_flow->showPage(PEMZO_INTERFACE_SELECT_LANGUAGE);
            QWidget *page = m_flow->window()->form()->stackedWidget_2->currentWidget();
            // The list is looked at button by button: the area shows only part of it at a time.
            language()->scrollArea->hide();
            QCOMPARE(readertest::cutTexts(*page), QString());
            language()->scrollArea->show();
            for (KtPushButton *button : language()->buttons()) {
                // A button 200 wide leaves 200 - 2 * 10 = 180 for its text. The buttons are
                // measured here because the cut-text check ran with their area hidden.
                const int room = button->width() - 2 * kButtonPadding;
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= room, qPrintable(button->text()));
            }
            // Four pictures result, from 58-language-wizard-zh to 58-language-settings-en.
            saveScreenGrab(*m_flow->window(),
                           QStringLiteral("58-language-%1-%2")
                               .arg(wizard ? QStringLiteral("wizard") : QStringLiteral("settings"), suffix));
        }
    }
    g_DataEngine.data_setupWizard = 0;
}

// On a desktop run (scripts/start sets the variable) the reboot the language change asks for ends the event
// loop, after the page has gone on as on the instrument, so that the run starts the reader again; the
// choice is in the settings the next start reads. Last here: the process is then marked as leaving.
void LanguageTest::desktopRunEndsForTheReboot()
{
    qputenv(kRestartOnRebootVariable, "1");
    leaveOnRecordedReboot();
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_SELECT_LANGUAGE);
    m_flow->boxAnswer = 1;
    FlowFixture::tap(language()->languageButton(1));
    // Choosing a language asks for no reboot yet; that takes the Continue button.
    QVERIFY(!rebootRequested());

    // The tap is queued so that it runs inside exec(): a request to quit made before the loop
    // starts would have no effect.
    QTimer::singleShot(0, this, [this] { FlowFixture::tap(language()->pushButton_continue); });
    // Left running, the loop would end with 5: the reboot must end it first, with 0.
    QTimer fallback;
    fallback.setSingleShot(true);
    connect(&fallback, &QTimer::timeout, this, [] { QCoreApplication::exit(5); });
    fallback.start(60000);
    const int code = QCoreApplication::exec();
    fallback.stop();
    // The handler and the variable are cleared before the comparisons, because a failing QCOMPARE
    // returns from the function at once.
    platform::CommandRunner::setRecordedRebootHandler({});
    qunsetenv(kRestartOnRebootVariable);

    QCOMPARE(code, 0);
    QVERIFY(rebootRequested());
    QCOMPARE(m_flow->boxes, QStringList{kRebootQuestion});
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SETTINGS));
    // Button 1 is language 7, so that is the number the next start finds.
    QCOMPARE(QSettings().value(QLatin1String(settingskeys::kInitLanguage)).toInt(), 7);
    QVERIFY(rebooted());
}

READER_TEST_MAIN(LanguageTest)
#include "tst_language.moc"
