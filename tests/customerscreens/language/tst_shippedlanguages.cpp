#include "flowfixture.h"
#include "shippedtranslations.h"

#include "app/startup.h"
#include "app/sysinit.h"
#include "core/globals.h"
#include "core/languagepacks.h"
#include "core/settingskeys.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/qc_resultguidancedlg.h"
#include "customerscreens/selectlanguagewgt.h"
#include "keyboards/frmnum.h"
#include "logcapture.h"
#include "platform/commandrunner.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QStackedWidget>
#include <QTextBoundaryFinder>
#include <QTranslator>

#include <QtTest>

#include <memory>

using readertest::FlowFixture;

namespace {

constexpr int kEnglish = 1;

// The texts a person reads on `root`: those of its visible labels, buttons and group boxes and the
// placeholders of its empty fields that hold a letter.
QStringList shownTexts(const QWidget &root)
{
    QStringList texts;
    auto take = [&](const QWidget *widget, const QString &text) {
        if (widget->isVisibleTo(&root) && text.contains(QRegularExpression(QStringLiteral("\\p{L}"))))
            texts << text;
    };
    for (const QLabel *label : root.findChildren<QLabel *>())
        take(label, label->text());
    for (const QAbstractButton *button : root.findChildren<QAbstractButton *>())
        take(button, button->text());
    for (const QGroupBox *group : root.findChildren<QGroupBox *>())
        take(group, group->title());
    for (const QLineEdit *edit : root.findChildren<QLineEdit *>()) {
        if (edit->text().isEmpty())
            take(edit, edit->placeholderText());
    }
    return texts;
}

// The share of the letters of `texts` written in `script`.
double shareInScript(const QStringList &texts, QChar::Script script)
{
    int letters = 0;
    int inScript = 0;
    for (const QString &text : texts) {
        for (const QChar c : text) {
            if (!c.isLetter())
                continue;
            ++letters;
            if (c.script() == script)
                ++inScript;
        }
    }
    return letters == 0 ? 0.0 : double(inScript) / letters;
}

// Why `texts` (what one screen shows) are not in the language written in `script`, measured against what
// the same screen shows in English; empty when they are. Brand and unit names stay as they are, so a few texts
// may read as in English, never most of them; no text is Chinese.
QString notInLanguage(const QStringList &texts, const QStringList &english, QChar::Script script, bool isEnglish)
{
    if (texts.isEmpty())
        return QStringLiteral("no text shown");
    const QRegularExpression chinese(QStringLiteral("[\\x{3000}-\\x{303F}\\x{3400}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    const QStringList inChinese = texts.filter(chinese);
    if (!inChinese.isEmpty())
        return QStringLiteral("Chinese: ") + inChinese.join(QLatin1String(" | "));
    if (shareInScript(texts, script) < 2.0 / 3)
        return QStringLiteral("not in its script: ") + texts.join(QLatin1String(" | "));
    if (!isEnglish) {
        QStringList same;
        for (const QString &text : texts) {
            if (english.contains(text))
                same << text;
        }
        if (2 * same.size() > texts.size())
            return QStringLiteral("as in English: ") + same.join(QLatin1String(" | "));
    }
    return QString();
}

} // namespace

// The shipped translations in the running reader: a language chosen on the language screen is what the reader
// shows after its restart (home page, settings menu, message box, keypad), Arabic right to left.
class ShippedLanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void chosenLanguageShowsAfterRestart_data();
    void chosenLanguageShowsAfterRestart();
    void tolerancesStayOnOneLine();

private:
    // What the language screen's reboot leads to: a new start that reads the settings, installs the chosen
    // language's translation from the translation folder and builds the window.
    void restart();
    void dropTranslation();
    selectLanguageWgt *languagePage() { return m_flow->screen<selectLanguageWgt>(PEMZO_INTERFACE_SELECT_LANGUAGE); }
    QWidget *currentPage() { return m_flow->window()->form()->stackedWidget_2->currentWidget(); }
    // Chooses `language` on the language screen and answers its reboot question with `answer`; the question's
    // texts as shown.
    QStringList chooseLanguage(int language, int answer);

    std::unique_ptr<FlowFixture> m_flow;
    std::unique_ptr<QTranslator> m_translator;
};

void ShippedLanguagesTest::initTestCase()
{
    m_flow = std::make_unique<FlowFixture>();
}

void ShippedLanguagesTest::init()
{
    m_flow->begin();
    platform::CommandRunner::clearRecordedCalls();
    // As the program package and the desktop run put them.
    QVERIFY(readertest::installShippedTranslations());
}

void ShippedLanguagesTest::cleanup()
{
    m_flow->end();
    dropTranslation();
    g_Language = kEnglish;
}

void ShippedLanguagesTest::cleanupTestCase()
{
    m_flow.reset();
}

void ShippedLanguagesTest::dropTranslation()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

void ShippedLanguagesTest::restart()
{
    m_flow->destroyWindow();
    dropTranslation();
    SysInit();
    FlowFixture::resetWorkflowState();
    m_translator = std::make_unique<QTranslator>();
    readertest::LogCapture log;
    installLanguage(*m_translator, g_Language, QCoreApplication::applicationDirPath());
    QVERIFY2(log.text().contains(translationFileName(g_Language) + QStringLiteral(" QTranslator load success!")),
             qPrintable(log.text()));
    m_flow->buildWindow();
}

QStringList ShippedLanguagesTest::chooseLanguage(int language, int answer)
{
    QStringList question;
    m_flow->boxes.clear();
    m_flow->boxAnswer = answer;
    m_flow->boxSeen = [&](const MessageBoxDlg &box) {
        auto &shown = const_cast<MessageBoxDlg &>(box);
        question = shownTexts(shown);
    };
    m_flow->showPage(PEMZO_INTERFACE_SELECT_LANGUAGE);
    FlowFixture::tap(languagePage()->languageButton(selectLanguageWgt::buttonOfLanguage(language)));
    FlowFixture::tap(languagePage()->pushButton_continue);
    m_flow->boxSeen = nullptr;
    return question;
}

void ShippedLanguagesTest::chosenLanguageShowsAfterRestart_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("script");
    QTest::addColumn<bool>("rightToLeft");

    QTest::newRow("German") << 7 << int(QChar::Script_Latin) << false;
    QTest::newRow("French") << 5 << int(QChar::Script_Latin) << false;
    QTest::newRow("Russian") << 4 << int(QChar::Script_Cyrillic) << false;
    QTest::newRow("Arabic") << 12 << int(QChar::Script_Arabic) << true;
}

void ShippedLanguagesTest::chosenLanguageShowsAfterRestart()
{
    QFETCH(int, language);
    QFETCH(int, script);
    QFETCH(bool, rightToLeft);

    // A first start: English, the settings' default.
    restart();
    QCOMPARE(g_Language.load(), kEnglish);
    const QStringList englishHome = shownTexts(*currentPage());
    m_flow->showPage(PEMZO_INTERFACE_SETTINGS);
    const QStringList englishMenu = shownTexts(*currentPage());
    const QStringList englishKeypad = shownTexts(frmNum());
    const QStringList englishQuestion = chooseLanguage(language, 1);
    QCOMPARE(notInLanguage(englishHome, {}, QChar::Script_Latin, true), QString());
    QCOMPARE(notInLanguage(englishQuestion, {}, QChar::Script_Latin, true), QString());
    QCOMPARE(QSettings().value(QLatin1String(settingskeys::kInitLanguage)).toInt(), language);
    QVERIFY(platform::CommandRunner::recordedCalls().contains(QStringLiteral("reboot")));

    restart();
    QCOMPARE(g_Language.load(), language);
    const auto inScript = QChar::Script(script);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_HOME));
    QCOMPARE(notInLanguage(shownTexts(*currentPage()), englishHome, inScript, false), QString());
    m_flow->showPage(PEMZO_INTERFACE_SETTINGS);
    QCOMPARE(notInLanguage(shownTexts(*currentPage()), englishMenu, inScript, false), QString());
    // The keypad start-up builds after the language.
    frmNum keypad;
    QCOMPARE(notInLanguage(shownTexts(keypad), englishKeypad, inScript, false), QString());
    // The language screen's question, now in this language; declined, nothing changes.
    const QStringList question = chooseLanguage(kEnglish, 0);
    QCOMPARE(notInLanguage(question, englishQuestion, inScript, false), QString());
    QCOMPARE(QSettings().value(QLatin1String(settingskeys::kInitLanguage)).toInt(), language);

    const Qt::LayoutDirection direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
    QCOMPARE(m_flow->window()->layoutDirection(), direction);
    QCOMPARE(keypad.layoutDirection(), direction);
}

// The verification guidance in every shipped language: a value with its tolerance ("1,0 +/- 0,1", "+/- 2,0")
// offers a line no place to break, so the word-wrapped text never splits it over two lines.
void ShippedLanguagesTest::tolerancesStayOnOneLine()
{
    const QDir built(QStringLiteral(TRANSLATION_DIRECTORY));
    const QStringList files = built.entryList({QStringLiteral("lumo_*.qm")}, QDir::Files);
    constexpr int kShippedLanguages = 27;
    QCOMPARE(files.size(), kShippedLanguages);
    // Numbers, the tolerance sign and what may join them: spaces of any kind and the word joiner.
    const QString number = QStringLiteral("\\d+(?:[.,]\\d+)?");
    const QString tolerance = QStringLiteral("(?:\\+/-|\\x{00B1})");
    const QString joint = QStringLiteral("[\\s\\x{2060}]+");
    const QRegularExpression expression(QStringLiteral("(?:%1%3)?%2%3%1").arg(number, tolerance, joint),
                                        QRegularExpression::UseUnicodePropertiesOption);
    QStringList split;
    for (const QString &file : files) {
        QTranslator translator;
        QVERIFY2(translator.load(built.filePath(file)), qPrintable(file));
        QCoreApplication::installTranslator(&translator);
        QStringList texts;
        {
            qc_resultGuidanceDlg dialog;
            for (const QLabel *label : dialog.findChildren<QLabel *>())
                texts << label->text();
        }
        QCoreApplication::removeTranslator(&translator);
        int found = 0;
        for (const QString &text : qAsConst(texts)) {
            // The breaks a label's line layout may take, by the Unicode line-breaking rules.
            QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
            for (auto it = expression.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                ++found;
                for (int at = match.capturedStart() + 1; at < match.capturedEnd(); ++at) {
                    lines.setPosition(at);
                    if (lines.isAtBoundary() &&
                        lines.boundaryReasons().testFlag(QTextBoundaryFinder::BreakOpportunity)) {
                        split << QStringLiteral("%1: \"%2\" breaks before \"%3\"")
                                     .arg(file, match.captured(), text.mid(at, match.capturedEnd() - at));
                        break;
                    }
                }
            }
        }
        // The ratio with its tolerance and the temperature's tolerance.
        QVERIFY2(found >= 2, qPrintable(file + QLatin1String(": ") + texts.join(QLatin1String(" | "))));
    }
    QVERIFY2(split.isEmpty(), qPrintable(split.join(QLatin1Char('\n'))));
}

READER_TEST_MAIN(ShippedLanguagesTest)
#include "tst_shippedlanguages.moc"
