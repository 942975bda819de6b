#include "drawnfonts.h"
#include "realtexts.h"
#include "textsfit.h"

#include "customerscreens/exportselectdlg.h"
#include "customerscreens/historywgt.h"
#include "customerscreens/homepagewgt.h"
#include "customerscreens/markcheckdlg.h"
#include "customerscreens/pageinfodialog.h"
#include "customerscreens/qc_resultguidancedlg.h"
#include "customerscreens/searchconditiondlg.h"
#include "customerscreens/selectwifiwgt.h"
#include "customerscreens/skipnetconnectdlg.h"
#include "customerscreens/skipsigndlg.h"
#include "customerscreens/testresultwgt.h"
#include "customerscreens/verificationtestdlg.h"
#include "customerscreens/wifipwinputdlg.h"
#include "customerscreens/writecommentwgt.h"
#include "keyboards/frminput.h"
#include "keyboards/frmnum.h"
#include "widgets/messageboxdlg.h"
#include "widgets/screenfonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QSet>
#include <QStackedWidget>
#include <QXmlStreamReader>

using readertest::FlowFixture;
using readertest::LanguageUnderTest;

namespace {

// The finished translations of the language's source file, each with its context: any of them may be what a
// message box says.
QList<QPair<QString, QString>> translatedTexts(const QString &code)
{
    QList<QPair<QString, QString>> texts;
    QFile file(qEnvironmentVariable("READER_TEST_SOURCE_DIR") +
               QStringLiteral("/../translations/lumo_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString context;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!text.isEmpty())
                texts.append({context, text});
        } else if (xml.name() != QLatin1String("TS") && xml.name() != QLatin1String("context") &&
                   xml.name() != QLatin1String("message")) {
            xml.skipCurrentElement();
        }
    }
    return texts;
}

QAbstractButton *key(QWidget &keyboard, const char *name)
{
    return keyboard.findChild<QAbstractButton *>(QLatin1String(name));
}

} // namespace

// Every shipped language: the customer pages' family and the window's (the header's) draw every letter of the
// language's texts with glyphs of their own; a message box with each of the language's texts (and the captions its
// buttons take), the customer pages' dialogs with the texts their pages give them, the keypad, and the full keyboard's
// letter and symbol pages in both cases of the national and English layouts cut no label's or button's text, and the
// dialogs and keyboards lie on the screen, as the 800 x 480 screen and the instrument's 800 x 600 one show them. A
// message box lays itself out by its text alone, the same on both. With READER_GRAB_DIR set the dialogs, the keypad
// and the keyboard pages are saved.
class TextsFitDialogsTest : public QObject
{
    Q_OBJECT

    // CMakeLists.txt names each test function: CTest runs each one apart.
private slots:
    void initTestCase() { m_flow = std::make_unique<FlowFixture>(); }
    void cleanupTestCase() { m_flow.reset(); }

    void familiesHoldEveryLetter_data() { readertest::addLanguageRows(); }
    void familiesHoldEveryLetter();
    void messageBoxesFit_data() { readertest::addLanguageRows(); }
    void messageBoxesFit();
    void customerDialogsFit_data() { readertest::addLanguageAndScreenRows(); }
    void customerDialogsFit();
    void keyboardsFit_data() { readertest::addLanguageAndScreenRows(); }
    void keyboardsFit();
    void cleanup() { g_bLargeScreen = false; }

private:
    std::unique_ptr<FlowFixture> m_flow;
};

void TextsFitDialogsTest::familiesHoldEveryLetter()
{
    QFETCH(int, language);
    LanguageUnderTest under(*m_flow, language);
    QVERIFY(under.installed());
    QSet<QChar> letters;
    for (const auto &text : translatedTexts(under.code())) {
        for (const QChar c : text.second) {
            if (c.isLetter())
                letters.insert(c);
        }
    }
    QVERIFY(letters.size() > 40);

    QString sample;
    for (const QChar letter : qAsConst(letters))
        sample += letter;
    // The letters as a screen lays them out: every glyph run from the one family the screen asked for, a family
    // installed under that name (an alias such as "Sans Serif" is whatever the machine's fontconfig prefers).
    for (const QFont &font : {widgets::pageFont(12), widgets::uiFont(12)}) {
        const QString family = font.family();
        QVERIFY2(QFontDatabase().hasFamily(family), qPrintable(family));
        const QStringList drawn = readertest::drawnFamilies(sample, font);
        QVERIFY2(drawn.size() == 1 && drawn.first() == QRawFont::fromFont(font).familyName(),
                 qPrintable(QStringLiteral("%1 draws from %2").arg(family, drawn.join(QStringLiteral(", ")))));
    }
}

void TextsFitDialogsTest::messageBoxesFit()
{
    QFETCH(int, language);
    LanguageUnderTest under(*m_flow, language);
    QVERIFY(under.installed());
    const auto texts = translatedTexts(under.code());
    QVERIFY(texts.size() > 500);

    QStringList cut;
    for (const auto &[context, text] : texts) {
        MessageBoxDlg box(text, MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain);
        box.show();
        const QStringList overflowing = readertest::overflowingTexts(box);
        if (!overflowing.isEmpty())
            cut << context + QLatin1Char(' ') + overflowing.join(QLatin1String(" | "));
    }
    // The captions the boxes' buttons are given besides Ok and Cancel.
    MessageBoxDlg box(QStringLiteral("-"), MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain);
    box.show();
    const std::pair<const char *, const char *> captions[] = {
        {"MessageBoxDlg", "Yes"},        {"MessageBoxDlg", "Not for now"},        {"softwareUpdateWgt", "Continue"},
        {"softwareUpdateWgt", "Cancel"}, {"softwareUpdateWgt", "Update\nanyway"}, {"updateWgt", "Update\nanyway"}};
    for (const auto &[context, caption] : captions) {
        box.setOkText(QCoreApplication::translate(context, caption));
        box.setCancelText(QCoreApplication::translate(context, caption));
        // A box is given its captions before it is shown.
        box.hide();
        box.show();
        cut << readertest::overflowingTexts(box);
    }
    under.note(QStringLiteral("message box"), cut);

    const QString report = under.report();
    QVERIFY2(report.isEmpty(), qPrintable(report));
}

void TextsFitDialogsTest::customerDialogsFit()
{
    QFETCH(int, language);
    QFETCH(bool, largeScreen);
    LanguageUnderTest under(*m_flow, language);
    QVERIFY(under.installed());
    // No dialog lays itself out for the taller screen yet; its rows hold one that starts to.
    g_bLargeScreen = largeScreen;
    const QString size = readertest::screenSuffix();
    // Stored tests, whose card names the export filter lists.
    QVERIFY(realtexts::storeJudgedTest(kSummaryPositive) > 0 && realtexts::storeQuantitativeTest() > 0);

    auto mark = std::make_unique<markCheckDlg>();
    // The result page asks its own question.
    mark->setMsgText(testResultWgt::tr("Are you sure you want to mark test as one of the following?"));
    auto exportChoice = std::make_unique<exportSelectDlg>();
    exportChoice->setChoiceTexts(historyWgt::tr("Select export data"), historyWgt::tr("All data"),
                                 historyWgt::tr("Select data"));
    const std::pair<const char *, std::unique_ptr<QWidget>> dialogs[] = {
        {"exportchoice", std::move(exportChoice)},
        {"exportformat", std::make_unique<exportSelectDlg>()},
        {"markcheck", std::move(mark)},
        {"pageinfo", std::make_unique<pageInfoDialog>()},
        {"qcguidance", std::make_unique<qc_resultGuidanceDlg>()},
        {"searchcondition", std::make_unique<searchConditionDlg>()},
        {"skipnetconnect", std::make_unique<skipNetConnectDlg>()},
        {"skipsign", std::make_unique<skipSignDlg>()},
        {"verificationtest", std::make_unique<verificationTestDlg>()},
        {"wifipassword", std::make_unique<wifiPwInputDlg>(selectWifiWgt::tr("wi-fi password"))},
        {"writecomment", std::make_unique<writeCommentWgt>()},
    };
    for (const auto &[name, dialog] : dialogs) {
        dialog->show();
        under.look(*dialog, QLatin1String(name) + size);
        under.note(QLatin1String(name) + size, readertest::beyondScreen(*dialog) + readertest::cutWidgets(*dialog));
    }

    const QString report = under.report();
    QVERIFY2(report.isEmpty(), qPrintable(report));
}

void TextsFitDialogsTest::keyboardsFit()
{
    QFETCH(int, language);
    QFETCH(bool, largeScreen);
    LanguageUnderTest under(*m_flow, language);
    QVERIFY(under.installed());
    g_bLargeScreen = largeScreen;
    const QString size = readertest::screenSuffix();

    frmNum keypad;
    keypad.show();
    under.look(keypad, QStringLiteral("keypad") + size);
    under.note(QStringLiteral("keypad") + size, readertest::beyondScreen(keypad) + readertest::cutWidgets(keypad));

    // With the hint of the home page's code prompt, which a right-to-left language draws at the line's right end.
    frmInput keyboard(homePageWgt::tr("Input the password"));
    keyboard.show();
    under.note(QStringLiteral("keyboard") + size, readertest::beyondScreen(keyboard));
    auto *pages = keyboard.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QVERIFY(pages);
    for (const char *layout : {"national", "english"}) {
        for (const char *letterCase : {"lower", "upper"}) {
            pages->setCurrentIndex(0);
            under.look(keyboard,
                       QStringLiteral("keyboard-%1-%2").arg(QLatin1String(layout), QLatin1String(letterCase)) + size);
            under.note(QStringLiteral("keyboard") + size, readertest::cutWidgets(keyboard));
            FlowFixture::tap(key(keyboard, "btnNumKey"));
            QCOMPARE(pages->currentIndex(), 1);
            under.look(keyboard,
                       QStringLiteral("keyboard-%1-%2-symbols").arg(QLatin1String(layout), QLatin1String(letterCase)) +
                           size);
            FlowFixture::tap(key(keyboard, "btnFullKey"));
            FlowFixture::tap(key(keyboard, "btnCapsLock"));
        }
        FlowFixture::tap(key(keyboard, "btnType"));
    }

    const QString report = under.report();
    QVERIFY2(report.isEmpty(), qPrintable(report));
}

READER_TEST_MAIN(TextsFitDialogsTest)
#include "tst_textsfitdialogs.moc"
