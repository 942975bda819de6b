#include "../../exportimport/exportfixtures.h"
#include "drawnfonts.h"
#include "shownscreens.h"

#include "core/idfield.h"
#include "core/textcodec.h"
#include "customerscreens/homepagewgt.h"
#include "customerscreens/selectitem.h"
#include "customerscreens/writecommentwgt.h"
#include "exportimport/importthread.h"
#include "keyboards/frminput.h"
#include "keyboards/frmnum.h"
#include "peripherals/scangunthread.h"
#include "widgets/messageboxdlg.h"
#include "widgets/screenfonts.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QRawFont>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCodec>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>

using readertest::FlowFixture;
using readertest::LanguageUnderTest;

namespace {

QAbstractButton *key(QWidget &keyboard, const char *name)
{
    return keyboard.findChild<QAbstractButton *>(QLatin1String(name));
}

// The shown keys under `keyboard` whose caption ends a line where the line-breaking rules let no line end: inside a
// word ("Leerze" / "ichen"). Two words break after the space between them, which the first line keeps.
QStringList captionsBrokenInWords(const QWidget &keyboard)
{
    QStringList broken;
    for (const QAbstractButton *key : keyboard.findChildren<QAbstractButton *>()) {
        if (!key->isVisibleTo(&keyboard))
            continue;
        const QStringList lines = key->text().split(QRegularExpression(QStringLiteral("[\n\\x{2028}]")));
        const QString reading = lines.join(QString());
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, reading);
        int end = 0;
        for (int line = 0; line + 1 < lines.size(); ++line) {
            end += lines.at(line).size();
            breaks.setPosition(end);
            if (!breaks.isAtBoundary() || !breaks.boundaryReasons().testFlag(QTextBoundaryFinder::BreakOpportunity))
                broken << QStringLiteral("%1 \"%2\" (a word broken after \"%3\")")
                              .arg(key->objectName(), key->text(), lines.at(line));
        }
    }
    return broken;
}

} // namespace

// Every shipped language: the customer pages' family and the window's (the header's) draw every letter of the
// language's texts with glyphs of their own; a message box with each of the language's texts (and the captions its
// buttons take), the customer pages' dialogs with the texts their pages give them, the keypad, and the full keyboard's
// letter and symbol pages in both cases of the national and English layouts cut no label's or button's text, break
// no key's caption inside a word, and the dialogs and keyboards lie on the screen, as the 800 x 480 screen and the
// instrument's 800 x 600 one show them. A message box lays itself out by its text alone, the same on both. With
// READER_GRAB_DIR set the dialogs, the refusals' boxes, the keypad and the keyboard pages are saved.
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
    for (const auto &text : readertest::translatedTexts(under.code())) {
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
    // installed under that name (an alias such as "Sans Serif" is whatever the machine's fontconfig prefers); the
    // Chinese texts' characters from the one family their texts are drawn in.
    for (const QFont &asked : {widgets::pageFont(12), widgets::uiFont(12)}) {
        const QFont font = language == kLanguageChinese ? widgets::fontHolding(sample, asked) : asked;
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
    const auto texts = readertest::translatedTexts(under.code());
    QVERIFY(texts.size() > 500);

    QStringList cut;
    for (const auto &[context, text] : texts) {
        MessageBoxDlg box(text, MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain);
        box.show();
        const QStringList overflowing = readertest::overflowingTexts(box);
        if (!overflowing.isEmpty())
            cut << context + QLatin1Char(' ') + overflowing.join(QLatin1String(" | "));
    }
    // Refusals as they are told, their values filled in: an ID too long with letters the record lacks; scanned IDs as
    // long as one read of the port, of the widest letters, of Chinese characters, and of as many bytes that are no
    // character as it may hold, or as many of them and control characters, each told by its value; and the
    // sample-information import's reports: of a whole sheet of rows left out, each with the longest sample ID and a
    // name too long besides, the first with a sample ID wider than the box, which scrolls it, and rows past the last
    // one read; and of a few rows, where the reading stopped, which the screen holds.
    const QString refusal = idfield::refusal(QStringLiteral("NÄYTE-ÅÜÉÑÇ-ŞĞİ-Ø-00042"), {QStringLiteral("Jörg")});
    QByteArray scanned;
    for (int lead = 0x81; scanned.size() < kSerialReadMinBytes; ++lead)
        scanned.append(char(lead)).append('\xff');
    const QString scannedId = GBKToQString(scanned.constData(), scanned.size());
    QByteArray controls;
    for (int lead = 0x81, control = 1; controls.size() < kSerialReadMinBytes; ++lead, control = control % 0x1f + 1)
        controls.append(char(lead)).append(QChar(control).isSpace() ? '\x7f' : char(control));
    const QString controlsId = GBKToQString(controls.constData(), controls.size()).trimmed();
    const QByteArray latin(kSerialReadMinBytes, 'W');
    const QByteArray chinese =
        QTextCodec::codecForName("GBK")->fromUnicode(QString(kSerialReadMinBytes / 2, QChar(0x6837)));
    const QString rowWhy = idfield::refusal(QStringLiteral("NÄYTE-ÅÜÉÑÇ-ŞĞİ-Ø-00042"), {QStringLiteral("Jörg")},
                                            importThread::idNumberTooLongMessage()) +
                           QLatin1Char('\n') + importThread::nameTooLongMessage();
    QStringList rows{importThread::refusedRowLine(2, QString(200, QLatin1Char('W')), rowWhy)};
    for (int row = 3; row <= importThread::kLastSampleInfoRow; ++row)
        rows << importThread::refusedRowLine(row, QStringLiteral("S-2024-0317-A-00099"), rowWhy);
    rows << importThread::rowsPastLastLine();
    const QStringList fewRows{rows.at(rows.size() - 3), rows.at(rows.size() - 2), importThread::stoppedAtLine(1000, 2)};
    const struct
    {
        const char *name;
        QString text;
        int mode;
    } refusals[] = {
        {"id-refused", refusal, MessageBoxDlg::ModePlain},
        {"scan-refused", refusedIdMessage(scannedId, scanned), MessageBoxDlg::ModePlain},
        {"scan-refused-latin", refusedIdMessage(QString::fromLatin1(latin), latin), MessageBoxDlg::ModePlain},
        {"scan-refused-chinese", refusedIdMessage(GBKToQString(chinese.constData(), chinese.size()), chinese),
         MessageBoxDlg::ModePlain},
        {"scan-refused-controls", refusedIdMessage(controlsId, controls), MessageBoxDlg::ModePlain},
        {"rows-refused", rows.join(QLatin1Char('\n')), MessageBoxDlg::ModeReport},
        {"rows-refused-few", fewRows.join(QLatin1Char('\n')), MessageBoxDlg::ModeReport}};
    for (const auto &[name, text, mode] : refusals) {
        MessageBoxDlg box(text, MessageBoxDlg::Ok, mode);
        box.show();
        const QStringList overflowing = readertest::overflowingTexts(box);
        if (!overflowing.isEmpty())
            cut << QLatin1String(name) + QLatin1Char(' ') + overflowing.join(QLatin1String(" | "));
        saveScreenGrab(box, under.code() + QLatin1Char('-') + QLatin1String(name));
        // The end of a report, scrolled to once its layout, which runs while the box waits, has reached there.
        if (auto *report = box.findChild<QTextEdit *>()) {
            QScrollBar &scrollBar = *report->verticalScrollBar();
            const QTextBlock last = report->document()->lastBlock();
            const auto lastLineShown = [&] {
                scrollBar.setValue(scrollBar.maximum());
                const QRectF line =
                    report->document()->documentLayout()->blockBoundingRect(last).translated(0, -scrollBar.value());
                return line.top() >= 0 && line.bottom() <= report->viewport()->height();
            };
            QTRY_VERIFY_WITH_TIMEOUT(lastLineShown(), 30000);
            saveScreenGrab(box, under.code() + QLatin1Char('-') + QLatin1String(name) + QStringLiteral("-end"));
        }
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
    // The kit import's outcomes, which name the scanned kit whole.
    selectItem kits;
    QCOMPARE(kits.transQR(realtexts::scannedKitText()), int(selectItem::kImported));
    QCOMPARE(kits.importItemName(), realtexts::kScannedKitName);
    for (const int outcome : {selectItem::kImported, selectItem::kAlreadyStored, selectItem::kImportError}) {
        MessageBoxDlg kitBox(kits.transQRMessage(outcome), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        kitBox.show();
        under.look(kitBox, QStringLiteral("kit-import-%1").arg(outcome));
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

    // Stored tests, so the export filter lists their names; the longer fits its button, inside the padding its
    // style sheet gives the name, only at a smaller size.
    for (const char *name : {"Strep A", "Beta-lactams/Tetracycline"}) {
        exportfixtures::TestSpec spec;
        spec.sampleId = QStringLiteral("2025-1103-LAB-0042");
        spec.cardName = QString::fromLatin1(name);
        QVERIFY(exportfixtures::store(spec, 1) > 0);
    }
    const auto dialogs = readertest::customerDialogs();
    for (const auto &[name, dialog] : dialogs) {
        dialog->show();
        under.look(*dialog, QLatin1String(name) + size);
        under.note(QLatin1String(name) + size, readertest::beyondScreen(*dialog) + readertest::cutWidgets(*dialog));
        // A comment's box has no scroll bars: the whole comment lies inside it.
        if (const auto *comment = qobject_cast<const writeCommentWgt *>(dialog.get())) {
            const int needed = int(std::ceil(comment->textEdit->document()->size().height()));
            if (needed > comment->textEdit->viewport()->height())
                under.note(QLatin1String(name) + size,
                           {QStringLiteral("textEdit: the comment needs %1 px, the box shows %2")
                                .arg(needed)
                                .arg(comment->textEdit->viewport()->height())});
        }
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
    under.note(QStringLiteral("keypad") + size,
               readertest::beyondScreen(keypad) + readertest::cutWidgets(keypad) + captionsBrokenInWords(keypad));

    // With the hint of the home page's code prompt, which a right-to-left language draws at the line's right end.
    frmInput keyboard(homePageWgt::tr("Input the password"));
    keyboard.show();
    under.note(QStringLiteral("keyboard") + size, readertest::beyondScreen(keyboard));
    auto *pages = keyboard.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QVERIFY(pages);
    for (const char *layout : {"national", "english"}) {
        for (const char *letterCase : {"lower", "upper"}) {
            pages->setCurrentIndex(0);
            const QString letters =
                QStringLiteral("keyboard-%1-%2").arg(QLatin1String(layout), QLatin1String(letterCase)) + size;
            under.look(keyboard, letters);
            under.note(letters, readertest::cutWidgets(keyboard) + captionsBrokenInWords(keyboard));
            FlowFixture::tap(key(keyboard, "btnNumKey"));
            QCOMPARE(pages->currentIndex(), 1);
            const QString symbols =
                QStringLiteral("keyboard-%1-%2-symbols").arg(QLatin1String(layout), QLatin1String(letterCase)) + size;
            under.look(keyboard, symbols);
            under.note(symbols, readertest::cutWidgets(keyboard) + captionsBrokenInWords(keyboard));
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
