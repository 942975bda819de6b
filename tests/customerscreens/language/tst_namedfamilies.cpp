#include "drawnfonts.h"
#include "shownscreens.h"

#include "app/lumoreaderform.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "customerscreens/pemzopageids.h"
#include "keyboards/frminput.h"
#include "keyboards/frmnum.h"
#include "printing/reportbitimage.h"
#include "printing/testreport.h"
#include "widgets/messageboxdlg.h"
#include "widgets/screenfonts.h"

#include <QAbstractItemView>
#include <QByteArray>
#include <QLineEdit>
#include <QMultiHash>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <functional>

using readertest::FlowFixture;
using readertest::LanguageUnderTest;

namespace {

// German, a Latin language whose page family is not the customer pages' own, and Greek (g_Language's numbering).
constexpr int kLanguageGerman = 7;
constexpr int kLanguageGreek = 10;

// The family tests/support/serif-preferred.conf puts first for every alias and fallback.
const QString kPreferredFamily = QStringLiteral("DejaVu Serif");

// A raw font's family name as Qt gives it: the family a request for it may cache it under, repeated with commas
// ("文泉驿微米黑,文泉驿微米黑") when several requests share the font.
QString familyName(const QString &raw)
{
    return raw.section(QLatin1Char(','), 0, 0);
}

QString familyOf(const QFont &font)
{
    return familyName(QRawFont::fromFont(font).familyName());
}

// A text a person sees, with the widget that shows it and the font it is drawn in.
struct ShownText
{
    QString widget;
    QString text;
    QFont font;
};

// Each shown text of `root` (labels, buttons, line edits or their placeholders, combo boxes' items, item views'
// cells, headers' titles, group boxes' titles, tabs' captions, text boxes' contents) with the font it is drawn in.
QList<ShownText> shownTexts(const QWidget &root)
{
    QList<ShownText> texts;
    for (const QWidget *widget : root.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&root))
            continue;
        const auto add = [&texts, widget](const QString &text, const QFont &font) {
            if (!text.trimmed().isEmpty())
                texts.append({widget->objectName(), text, font});
        };
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            if (Qt::mightBeRichText(label->text())) {
                QTextDocument document;
                document.setHtml(label->text());
                add(document.toPlainText(), label->font());
            } else {
                add(label->text(), label->font());
            }
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            add(QString(button->text()).remove(QRegularExpression(QStringLiteral("&(?=.)"))), button->font());
        } else if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
            // What it shows: its text, masked where it is a password's, or while it is empty its placeholder.
            add(edit->text().isEmpty() ? edit->placeholderText() : edit->displayText(), edit->font());
        } else if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                add(combo->itemText(i), combo->font());
        } else if (const auto *box = qobject_cast<const QGroupBox *>(widget)) {
            add(QString(box->title()).remove(QRegularExpression(QStringLiteral("&(?=.)"))), box->font());
        } else if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i), tabs->font());
        } else if (const auto *textBox = qobject_cast<const QTextEdit *>(widget)) {
            add(textBox->toPlainText(), textBox->font());
        } else if (const auto *header = qobject_cast<const QHeaderView *>(widget)) {
            const QAbstractItemModel *model = header->model();
            const int sections = !model                                    ? 0
                                 : header->orientation() == Qt::Horizontal ? model->columnCount()
                                                                           : model->rowCount();
            for (int section = 0; section < sections; ++section)
                add(model->headerData(section, header->orientation()).toString(), header->font());
        } else if (const auto *view = qobject_cast<const QAbstractItemView *>(widget)) {
            const QAbstractItemModel *model = view->model();
            for (int row = 0; model && row < model->rowCount(); ++row) {
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QModelIndex index = model->index(row, column);
                    const QVariant font = index.data(Qt::FontRole);
                    add(index.data().toString(), font.isValid() ? font.value<QFont>() : view->font());
                }
            }
        }
    }
    return texts;
}

// A face whatever name a request gave it ("WenQuanYi Micro Hei" and "文泉驿微米黑" are one face): its name table.
QByteArray faceOf(const QRawFont &raw)
{
    return raw.fontTable("name");
}

QByteArray faceOf(const QString &family)
{
    return faceOf(QRawFont::fromFont(QFont(family)));
}

// The faces a screen may draw from: a language's letters from its page and user-interface families; a text of
// symbols alone (the record lists' "〉", the lira key) from any family the screen fonts name; Chinese from the
// Chinese family in every language.
struct NamedFaces
{
    QSet<QByteArray> letters;
    QSet<QByteArray> symbols;
};

// The characters of `text` written in `script`, in order.
QString writtenIn(const QString &text, QChar::Script script)
{
    QString letters;
    for (const uint character : text.toUcs4()) {
        if (QChar::script(character) == script)
            letters += QString::fromUcs4(&character, 1);
    }
    return letters;
}

// The Han characters of `text`, in order.
QString hanOf(const QString &text)
{
    return writtenIn(text, QChar::Script_Han);
}

// The face Chinese is drawn from: the user-interface family, and WenQuanYi Zen Hei for a text with a character that
// family lacks (the pinyin dictionary types a few).
QByteArray chineseFace(const QString &han)
{
    const QRawFont ui = QRawFont::fromFont(QFont(QString::fromUtf8(widgets::kUiFontFamily)));
    const QVector<uint> characters = han.toUcs4();
    const bool holds = std::all_of(characters.cbegin(), characters.cend(),
                                   [&](uint character) { return ui.supportsCharacter(character); });
    return holds ? faceOf(ui) : faceOf(QStringLiteral("WenQuanYi Zen Hei"));
}

// The texts of `root` that draw a glyph from a face outside `named`, or their Chinese from more than one face or
// another than the Chinese family's, each with the families it draws from.
QStringList strayTexts(const QWidget &root, const NamedFaces &named)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    QStringList stray;
    for (const auto &[widget, text, font] : shownTexts(root)) {
        const QString han = hanOf(text);
        QSet<QByteArray> allowed = text.contains(letter) ? named.letters : named.symbols;
        if (!han.isEmpty())
            allowed << chineseFace(han);
        const QList<QRawFont> drawn = readertest::drawnFonts(text, font);
        if (std::all_of(drawn.cbegin(), drawn.cend(),
                        [&](const QRawFont &raw) { return allowed.contains(faceOf(raw)); })) {
            // Its Chinese characters laid out alone in its font are drawn from the faces they take in the text.
            const QList<QRawFont> hanDrawn = readertest::drawnFonts(han, font);
            if (std::all_of(hanDrawn.cbegin(), hanDrawn.cend(),
                            [&](const QRawFont &raw) { return faceOf(raw) == chineseFace(han); }))
                continue;
            stray << QStringLiteral("%1 \"%2\" (Chinese from %3)")
                         .arg(widget, text.left(40), readertest::drawnFamilies(han, font).join(QStringLiteral(", ")));
            continue;
        }
        stray << QStringLiteral("%1 \"%2\" (%3)")
                     .arg(widget, text.left(40), readertest::drawnFamilies(text, font).join(QStringLiteral(", ")));
    }
    return stray;
}

// The texts of `root` with a format character (Unicode's category Cf: a direction mark, an embedding, an isolate, a
// joiner) that the font the text is drawn in lacks, each with the characters it lacks. Such a character draws
// nothing, yet Qt takes it from a face that has one, which the machine's fontconfig finds among whatever fonts are
// installed: that face's ascent and descent then set the line's height.
QStringList formatCharactersOutsideTheirFont(const QWidget &root)
{
    QStringList outside;
    for (const auto &[widget, text, font] : shownTexts(root)) {
        const QRawFont raw = QRawFont::fromFont(font);
        QStringList lacked;
        for (const uint character : text.toUcs4()) {
            const QString code = QStringLiteral("U+%1").arg(character, 4, 16, QLatin1Char('0')).toUpper();
            if (QChar::category(character) == QChar::Other_Format && !raw.supportsCharacter(character) &&
                !lacked.contains(code))
                lacked << code;
        }
        if (!lacked.isEmpty())
            outside << QStringLiteral("%1 \"%2\" (%3 lacks %4)")
                           .arg(widget, text.left(40), familyName(raw.familyName()), lacked.join(QLatin1Char(' ')));
    }
    return outside;
}

// The texts of `root` with a character that its face maps to a glyph drawing nothing, each with those characters
// and the face: the character's place stays blank. A font may list a character it has no outline for
// (文泉驿微米黑's "℃"), so a check of the font's character map alone passes it.
QStringList blankCharacters(const QWidget &root)
{
    static QHash<QPair<QString, uint>, QString> blankIn;
    QStringList blank;
    for (const auto &[widget, text, font] : shownTexts(root)) {
        QStringList lacked;
        for (const uint character : text.toUcs4()) {
            if (widgets::drawsNoGlyph(character))
                continue;
            const QString alone = QString::fromUcs4(&character, 1);
            const auto key = qMakePair(font.key(), character);
            auto known = blankIn.constFind(key);
            if (known == blankIn.constEnd()) {
                QString face;
                for (const QRawFont &raw : readertest::drawnFonts(alone, font)) {
                    for (const quint32 glyph : raw.glyphIndexesForString(alone)) {
                        if (raw.boundingRect(glyph).isEmpty())
                            face = familyName(raw.familyName());
                    }
                }
                known = blankIn.insert(key, face);
            }
            if (!known->isEmpty() && !lacked.contains(alone))
                lacked << QStringLiteral("%1 in %2").arg(alone, *known);
        }
        if (!lacked.isEmpty())
            blank
                << QStringLiteral("%1 \"%2\" (blank %3)").arg(widget, text.left(40), lacked.join(QLatin1String(", ")));
    }
    return blank;
}

// Greek and Cyrillic capitals with the Latin capital each looks like. A face that draws them as letters of a word
// draws each as wide as its Latin twin and as upright; one that draws them full-width or slanted does not.
const QList<QPair<QChar, QChar>> kLatinTwins = {{QChar(0x0391), QLatin1Char('A')}, {QChar(0x0395), QLatin1Char('E')},
                                                {QChar(0x0399), QLatin1Char('I')}, {QChar(0x039C), QLatin1Char('M')},
                                                {QChar(0x039F), QLatin1Char('O')}, {QChar(0x0410), QLatin1Char('A')},
                                                {QChar(0x0412), QLatin1Char('B')}, {QChar(0x041E), QLatin1Char('O')},
                                                {QChar(0x0420), QLatin1Char('P')}, {QChar(0x0422), QLatin1Char('T')}};

// The twins of `script` that `raw` draws apart from their Latin twins, their advances or the widths of their ink more
// than a tenth (at 48 pixels) from the Latin letter's: "Ι 42.8/11.8 px, ink 14/5 px". A face lacking one of a pair is
// not judged by it.
QStringList twinsDrawnApart(QRawFont raw, QChar::Script script)
{
    raw.setPixelSize(48);
    QStringList apart;
    for (const auto &[twin, latin] : kLatinTwins) {
        if (twin.script() != script || !raw.supportsCharacter(twin) || !raw.supportsCharacter(latin))
            continue;
        const quint32 twinGlyph = raw.glyphIndexesForString(QString(twin)).value(0);
        const quint32 latinGlyph = raw.glyphIndexesForString(QString(latin)).value(0);
        const qreal twinAdvance = raw.advancesForGlyphIndexes({twinGlyph}).value(0).x();
        const qreal latinAdvance = raw.advancesForGlyphIndexes({latinGlyph}).value(0).x();
        const qreal twinInk = raw.boundingRect(twinGlyph).width();
        const qreal latinInk = raw.boundingRect(latinGlyph).width();
        const auto near = [](qreal a, qreal b) { return std::abs(a - b) <= 0.1 * std::max(a, b); };
        if (!near(twinAdvance, latinAdvance) || !near(twinInk, latinInk))
            apart << QStringLiteral("%1 %2/%3 px, ink %4/%5 px")
                         .arg(twin)
                         .arg(twinAdvance, 0, 'f', 1)
                         .arg(latinAdvance, 0, 'f', 1)
                         .arg(twinInk, 0, 'f', 0)
                         .arg(latinInk, 0, 'f', 0);
    }
    return apart;
}

// The texts of `root` whose letters of `script` are drawn from a face that draws them apart from the Latin letters
// they look like, each with the face and those letters. `shown` counts the texts with a letter of `script`.
QStringList lettersDrawnApart(const QWidget &root, QChar::Script script, int &shown)
{
    QStringList apart;
    for (const auto &[widget, text, font] : shownTexts(root)) {
        const QString letters = writtenIn(text, script);
        if (letters.isEmpty())
            continue;
        ++shown;
        for (const QRawFont &raw : readertest::drawnFonts(letters, font)) {
            const QStringList twins = twinsDrawnApart(raw, script);
            if (!twins.isEmpty())
                apart << QStringLiteral("%1 \"%2\" (%3: %4)")
                             .arg(widget, text.left(40), familyName(raw.familyName()),
                                  twins.join(QStringLiteral(", ")));
        }
    }
    return apart;
}

// A capital of each script drawn flat at the top and the bottom, as high as the script's capitals stand.
QChar flatCapital(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Greek:
        return QChar(0x0397);
    case QChar::Script_Cyrillic:
        return QChar(0x041D);
    default:
        return QLatin1Char('H');
    }
}

// How tall `screen` draws the capitals of its texts that hold `id`, by widget and text (the ID put back to `shownAs`,
// so the texts of two IDs in one place share a key): the ink of a flat capital of `script` in the face that draws the
// text's letters of `script`.
QMultiHash<QString, qreal> capitalsOf(const QString &screenName, const QWidget &screen, const QString &id,
                                      QChar::Script script, const QString &shownAs)
{
    QMultiHash<QString, qreal> heights;
    for (const auto &[widget, text, font] : shownTexts(screen)) {
        if (!text.contains(id))
            continue;
        const QString key = QStringLiteral("%1 %2 \"%3\"").arg(screenName, widget, QString(text).replace(id, shownAs));
        for (const QRawFont &raw : readertest::drawnFonts(writtenIn(text, script), font)) {
            const quint32 glyph = raw.glyphIndexesForString(QString(flatCapital(script))).value(0);
            heights.insert(key, raw.boundingRect(glyph).height());
        }
    }
    return heights;
}

// The faces the screens of the language under test may draw from, as the screen fonts name them now.
NamedFaces namedFaces()
{
    NamedFaces named;
    named.letters = {faceOf(QRawFont::fromFont(widgets::pageFont(12))),
                     faceOf(QRawFont::fromFont(widgets::uiFont(12)))};
    named.symbols = named.letters;
    for (const char *family : {widgets::kUiFontFamily, widgets::kLastFallbackFamily, widgets::kPageFontFamily})
        named.symbols << faceOf(QString::fromUtf8(family));
    return named;
}

// Notes under `name` the texts of `screen` drawn from a face the screen fonts do not name, those whose format
// characters their font lacks and those with a character drawn blank.
void lookAt(readertest::LanguageUnderTest &under, const QString &name, const QWidget &screen, const NamedFaces &named)
{
    under.note(name, strayTexts(screen, named));
    under.note(name, formatCharactersOutsideTheirFont(screen));
    under.note(name, blankCharacters(screen));
}

// `text` with each placeholder filled as the program fills it: a value set apart from the sentence.
QString filled(QString text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    return text.replace(placeholder, embeddedBetweenMarks(QStringLiteral("2025-1103-LAB-0042")));
}

} // namespace

// A machine whose fontconfig prefers another family (FONTCONFIG_FILE, set for this test, puts DejaVu Serif first for
// "Sans Serif" and "sans-serif" and first among the fallbacks of a family that lacks a letter): every text of the
// customer pages and the window's header, the keyboards, the customer pages' dialogs, a message box with each of the
// language's texts, the base settings' pages, the sign-in and the maker's screens, in every shipped language, is still
// drawn from the families the screen fonts name for the language (a text of symbols that those lack, from another
// family they name), and the receipt picture's texts from the picture's own family alone. None takes a glyph from a
// family fontconfig picks, so the screens and the receipt look as they do on any machine. Nor does any of those texts
// hold a format character (a direction mark, a joiner) that its own font lacks, which Qt would take from whatever
// face holds it on the machine, letting that face set the line's height: a check that needs no other fonts installed.
// Chinese, in the source texts (language 0) and typed by a person into any field in a Latin and an Arabic language,
// is drawn whole from the Chinese family that holds it: never partly from the customer pages' family (which holds the
// Han characters Korean writes) and partly from a face fontconfig picks among a desktop's CJK fonts.
class NamedFamiliesTest : public QObject
{
    Q_OBJECT

    // CMakeLists.txt names each test function: CTest runs each one apart.
private slots:
    void initTestCase();
    void cleanupTestCase() { m_flow.reset(); }
    void cleanup() { g_bLargeScreen = false; }

    void screensDrawNamedFamilies_data() { readertest::addLanguageRows(); }
    void screensDrawNamedFamilies();
    void dialogsDrawNamedFamilies_data() { readertest::addLanguageRows(); }
    void dialogsDrawNamedFamilies();
    void makerScreensDrawNamedFamilies_data() { readertest::addLanguageRows(); }
    void makerScreensDrawNamedFamilies();
    void typedChineseDrawsChineseFamily_data();
    void typedChineseDrawsChineseFamily();
    void typedGreekAndCyrillicReadAsWords_data();
    void typedGreekAndCyrillicReadAsWords();
    void receiptPictureDrawsItsFamily_data();
    void receiptPictureDrawsItsFamily();

private:
    // Types `typed` into every field of every customer page and of the keyboard, as a person types, and opens the
    // stored test from the history on the result page: hands each screen to `look` under its name, and looks at how
    // its texts fit. The window shows the stored tests and kits.
    void lookAtTyped(LanguageUnderTest &under, const QString &typed,
                     const std::function<void(const QString &, const QWidget &)> &look);

    std::unique_ptr<FlowFixture> m_flow;
};

void NamedFamiliesTest::initTestCase()
{
    // Without the preference in effect this test would prove nothing.
    QCOMPARE(familyOf(QFont(QStringLiteral("Sans Serif"))), kPreferredFamily);
    QCOMPARE(familyOf(QFont(QStringLiteral("sans-serif"))), kPreferredFamily);
    // A letter the family lacks comes from the preferred family (glyph runs come in no set order).
    const QStringList merged =
        readertest::drawnFamilies(QStringLiteral("Pavyzdžio"), QFont(QString::fromLatin1(widgets::kPageFontFamily)));
    QVERIFY2(merged.size() == 2 && merged.contains(kPreferredFamily), qPrintable(merged.join(QStringLiteral(", "))));
    m_flow = std::make_unique<FlowFixture>();
}

void NamedFamiliesTest::screensDrawNamedFamilies()
{
    QFETCH(int, language);
    LanguageUnderTest under(*m_flow, language);
    QVERIFY(under.installed());
    const NamedFaces named = namedFaces();
    QVERIFY(!named.symbols.contains(faceOf(kPreferredFamily)));
    // Stored tests and kits with the longest realistic texts, which the lists and the result pages show.
    QVERIFY(realtexts::storeJudgedTest(kSummaryWeakPositive) > 0 && realtexts::storeQuantitativeTest() > 0);
    QVERIFY(realtexts::storeKits());

    LUMOReader &window = m_flow->buildWindow();
    QStackedWidget &pages = *window.form()->stackedWidget_2;
    for (int pageId = kPemzoFirstPage; pageId <= kPemzoLastPage; ++pageId) {
        if (window.pemzoPageIndex(pageId) < 0)
            continue;
        m_flow->showPage(pageId);
        lookAt(under, QStringLiteral("page%1").arg(pageId), *pages.currentWidget(), named);
    }
    // The header's clock and temperature.
    window.showTemperature(true);
    window.form()->TopDateTime_Label->setText(QStringLiteral("23:58"));
    window.form()->label_tem1->setText(QStringLiteral("37.5°C"));
    lookAt(under, QStringLiteral("window"), window, named);

    frmNum keypad;
    keypad.show();
    lookAt(under, QStringLiteral("keypad"), keypad, named);
    frmInput keyboard;
    keyboard.show();
    auto *keys = keyboard.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QVERIFY(keys);
    const auto tap = [&keyboard](const char *name) {
        FlowFixture::tap(keyboard.findChild<QAbstractButton *>(QLatin1String(name)));
    };
    for (const char *layout : {"national", "english"}) {
        for (const char *letterCase : {"lower", "upper"}) {
            keys->setCurrentIndex(0);
            const QString name = QStringLiteral("keyboard-%1-%2").arg(QLatin1String(layout), QLatin1String(letterCase));
            lookAt(under, name, keyboard, named);
            tap("btnNumKey");
            QCOMPARE(keys->currentIndex(), 1);
            lookAt(under, name + QStringLiteral("-symbols"), keyboard, named);
            tap("btnFullKey");
            tap("btnCapsLock");
        }
        tap("btnType");
    }

    const QString report = under.report();
    QVERIFY2(report.isEmpty(), qPrintable(report));
}

void NamedFamiliesTest::dialogsDrawNamedFamilies()
{
    QFETCH(int, language);
    LanguageUnderTest under(*m_flow, language);
    QVERIFY(under.installed());
    const NamedFaces named = namedFaces();
    // Stored tests, whose card names the export filter lists.
    QVERIFY(realtexts::storeJudgedTest(kSummaryPositive) > 0 && realtexts::storeQuantitativeTest() > 0);
    m_flow->buildWindow();

    for (const auto &[name, dialog] : readertest::customerDialogs()) {
        dialog->show();
        lookAt(under, QLatin1String(name), *dialog, named);
    }
    const auto texts = readertest::translatedTexts(under.code());
    QVERIFY(texts.size() > 500);
    for (const auto &[context, text] : texts) {
        MessageBoxDlg box(filled(text), MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain);
        box.show();
        lookAt(under, QStringLiteral("message box of %1").arg(context), box, named);
    }

    const QString report = under.report();
    QVERIFY2(report.isEmpty(), qPrintable(report));
}

void NamedFamiliesTest::makerScreensDrawNamedFamilies()
{
    QFETCH(int, language);
    LanguageUnderTest under(*m_flow, language);
    QVERIFY(under.installed());
    const NamedFaces named = namedFaces();
    LUMOReader &window = m_flow->buildWindow();

    // The base settings as the customer's settings open them, over the whole screen.
    Settings settings;
    settings.resize(window.size());
    readertest::walkSettingsPages(settings, [&](const QString &name) { lookAt(under, name, settings, named); });
    if (QTest::currentTestFailed())
        return;
    settings.hide();

    readertest::MakerScreens maker;
    QVERIFY(maker.prepare());
    for (const auto &[name, make] : maker.screens()) {
        std::unique_ptr<QWidget> screen(make());
        screen->show();
        lookAt(under, QLatin1String(name), *screen, named);
    }

    const QString report = under.report();
    QVERIFY2(report.isEmpty(), qPrintable(report));
}

void NamedFamiliesTest::typedChineseDrawsChineseFamily_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("largeScreen");
    // A name typed with the pinyin keyboard; and one with a character of the dictionary's that the user-interface
    // family lacks.
    const QString name = QStringLiteral("你好");
    const QString rare = QStringLiteral("湖㳇");
    QTest::newRow("en") << int(kLanguageEnglish) << name << false;
    QTest::newRow("en-600") << int(kLanguageEnglish) << name << true;
    QTest::newRow("en-rare") << int(kLanguageEnglish) << rare << false;
    QTest::newRow("de") << int(kLanguageGerman) << name << false;
    QTest::newRow("ar") << int(kLanguageArabic) << name << false;
    QTest::newRow("ar-600") << int(kLanguageArabic) << name << true;
    QTest::newRow("ar-rare") << int(kLanguageArabic) << rare << false;
    QTest::newRow("zh") << int(kLanguageChinese) << rare << false;
    QTest::newRow("zh-600") << int(kLanguageChinese) << name << true;
}

// Every field of every customer page and of the keyboards holding a typed Chinese name, and the lists and result
// pages showing a stored test whose sample ID and user names are Chinese; each screen also fits as it then shows.
void NamedFamiliesTest::typedChineseDrawsChineseFamily()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(bool, largeScreen);
    LanguageUnderTest under(*m_flow, language);
    QVERIFY(under.installed());
    g_bLargeScreen = largeScreen;
    const NamedFaces named = namedFaces();
    realtexts::Identifiers ids;
    ids.sampleId = QStringLiteral("样本-%1-0042").arg(typed);
    ids.operatorId = typed;
    ids.user = QStringLiteral("王小明");
    QVERIFY(realtexts::storeJudgedTest(kSummaryPositive, ids) > 0);
    lookAtTyped(under, typed, [&](const QString &name, const QWidget &screen) { lookAt(under, name, screen, named); });
    if (QTest::currentTestFailed())
        return;

    const QString report = under.report();
    QVERIFY2(report.isEmpty(), qPrintable(report));
}

void NamedFamiliesTest::typedGreekAndCyrillicReadAsWords_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("latin");
    QTest::addColumn<bool>("largeScreen");
    // IDs typed or scanned in Greek and Cyrillic capitals, with the same IDs in Latin letters: in English and the
    // Chinese sources, whose pages keep the customer pages' family; in a Latin, an Arabic, a Cyrillic and the Greek
    // language, whose pages take another.
    const QString greek = QStringLiteral("ΔΕΙΓΜΑ-7");
    const QString cyrillic = QStringLiteral("ПРОБА-12");
    const QString greekLatin = QStringLiteral("DEIGMA-7");
    const QString cyrillicLatin = QStringLiteral("PROBA-12");
    QTest::newRow("en-greek") << int(kLanguageEnglish) << greek << greekLatin << false;
    QTest::newRow("en-greek-600") << int(kLanguageEnglish) << greek << greekLatin << true;
    QTest::newRow("en-cyrillic") << int(kLanguageEnglish) << cyrillic << cyrillicLatin << false;
    QTest::newRow("en-cyrillic-600") << int(kLanguageEnglish) << cyrillic << cyrillicLatin << true;
    QTest::newRow("zh-greek") << int(kLanguageChinese) << greek << greekLatin << false;
    QTest::newRow("de-cyrillic") << int(kLanguageGerman) << cyrillic << cyrillicLatin << false;
    QTest::newRow("ar-greek") << int(kLanguageArabic) << greek << greekLatin << false;
    QTest::newRow("ru-greek") << int(kLanguageRussian) << greek << greekLatin << false;
    QTest::newRow("el-cyrillic") << int(kLanguageGreek) << cyrillic << cyrillicLatin << true;
}

// An ID in Greek or Cyrillic capitals typed into every field of every customer page and of the keyboards, taken by the
// ready page, and the lists and result pages showing a stored test whose sample ID, operator and user are that ID: each
// letter is drawn from a face that draws it as wide and as upright as the Latin letter it looks like ("Α" as "A"),
// never spaced full-width or slanted as the customer pages' family draws them; each from a family the screens name;
// its capitals as tall as those of the same ID in Latin letters in the same place, whatever face draws them.
void NamedFamiliesTest::typedGreekAndCyrillicReadAsWords()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, latin);
    QFETCH(bool, largeScreen);
    const QChar::Script script = typed.at(0).script();
    // The customer pages' family as English shows it draws them apart: a text kept in it would be reported.
    {
        LanguageUnderTest english(*m_flow, kLanguageEnglish);
        QVERIFY(english.installed());
        QVERIFY(!twinsDrawnApart(QRawFont::fromFont(widgets::pageFont(12)), script).isEmpty());
    }
    LanguageUnderTest under(*m_flow, language);
    QVERIFY(under.installed());
    g_bLargeScreen = largeScreen;
    const NamedFaces named = namedFaces();
    const auto storeTestOf = [](const QString &id) {
        realtexts::Identifiers ids;
        ids.sampleId = id;
        ids.operatorId = id;
        ids.user = id;
        return realtexts::storeJudgedTest(kSummaryPositive, ids) > 0;
    };
    // The ID in Latin letters first, where the ID in `script` is shown next, its test the older of the two.
    QVERIFY(storeTestOf(latin));
    QMultiHash<QString, qreal> latinCapitals;
    lookAtTyped(under, latin, [&](const QString &name, const QWidget &screen) {
        latinCapitals.unite(capitalsOf(name, screen, latin, QChar::Script_Latin, latin));
    });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(storeTestOf(typed));
    QStringList shownOn;
    QMultiHash<QString, qreal> capitals;
    lookAtTyped(under, typed, [&](const QString &name, const QWidget &screen) {
        lookAt(under, name, screen, named);
        int shown = 0;
        under.note(name, lettersDrawnApart(screen, script, shown));
        if (shown > 0)
            shownOn << name;
        capitals.unite(capitalsOf(name, screen, typed, script, latin));
    });
    if (QTest::currentTestFailed())
        return;
    // The ID pages' fields, the ready page, the history's list and the result page it opens all showed the letters.
    for (const QString &screen : {QStringLiteral("page%1").arg(int(PEMZO_INTERFACE_SCAN_TEST_INFO)),
                                  QStringLiteral("page%1").arg(int(PEMZO_INTERFACE_READY_TEST)),
                                  QStringLiteral("history"), QStringLiteral("result-from-history")})
        QVERIFY2(shownOn.contains(screen), qPrintable(shownOn.join(QStringLiteral(", "))));
    QVERIFY(!capitals.isEmpty());
    // Half a pixel apart at most: hinting puts both on whole pixels where the faces are hinted.
    const auto numbers = [](const QList<qreal> &values) {
        QStringList texts;
        for (const qreal value : values)
            texts << QString::number(value);
        return texts.join(QLatin1Char('/'));
    };
    QStringList heightsApart;
    for (const QString &key : capitals.uniqueKeys()) {
        QList<qreal> own = capitals.values(key);
        QList<qreal> latinOnes = latinCapitals.values(key);
        std::sort(own.begin(), own.end());
        std::sort(latinOnes.begin(), latinOnes.end());
        bool alike = own.size() == latinOnes.size();
        for (int i = 0; alike && i < own.size(); ++i)
            alike = std::abs(own.at(i) - latinOnes.at(i)) <= 0.5;
        if (!alike)
            heightsApart << QStringLiteral("%1: capitals of %2 px, in Latin letters %3 px")
                                .arg(key, numbers(own), numbers(latinOnes));
    }
    under.note(QStringLiteral("capitals"), heightsApart);

    const QString report = under.report();
    QVERIFY2(report.isEmpty(), qPrintable(report));
}

void NamedFamiliesTest::lookAtTyped(LanguageUnderTest &under, const QString &typed,
                                    const std::function<void(const QString &, const QWidget &)> &look)
{
    // The row's tag tells apart the grabs of the texts typed in one language.
    const QString suffix = QStringLiteral("-typed-") + QLatin1String(QTest::currentDataTag());
    QVERIFY(realtexts::storeKits());
    // The IDs as the ID pages took them, which the ready page shows.
    g_DataEngine.g_strOperatorID = typed;
    g_DataEngine.g_strSampleID = typed;
    const auto lookAtScreen = [&](const QString &name, QWidget &screen) {
        look(name, screen);
        under.look(screen, name + suffix);
    };

    // As a person types: into the field, replacing what it held.
    const auto typeInto = [&typed](const QWidget &screen) {
        for (QLineEdit *edit : screen.findChildren<QLineEdit *>()) {
            if (edit->isVisibleTo(&screen) && !edit->isReadOnly()) {
                edit->selectAll();
                edit->insert(typed);
            }
        }
        for (QTextEdit *box : screen.findChildren<QTextEdit *>()) {
            if (box->isVisibleTo(&screen) && !box->isReadOnly()) {
                box->selectAll();
                box->insertPlainText(typed);
            }
        }
    };
    LUMOReader &window = m_flow->buildWindow();
    QStackedWidget &pages = *window.form()->stackedWidget_2;
    int fields = 0;
    for (int pageId = kPemzoFirstPage; pageId <= kPemzoLastPage; ++pageId) {
        if (window.pemzoPageIndex(pageId) < 0)
            continue;
        m_flow->showPage(pageId);
        QWidget &page = *pages.currentWidget();
        typeInto(page);
        fields += int(page.findChildren<QLineEdit *>().size());
        lookAtScreen(QStringLiteral("page%1").arg(pageId), page);
    }
    QVERIFY(fields > 0);

    // The stored test in the history, and opened from it on the result page.
    m_flow->showPage(PEMZO_INTERFACE_TEST_RECORDS, 1);
    QTableWidget &table = *m_flow->screen<historyWgt>(PEMZO_INTERFACE_TEST_RECORDS)->tableWidget;
    lookAtScreen(QStringLiteral("history"), *pages.currentWidget());
    QVERIFY(table.item(0, 0));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualItemRect(table.item(0, 0)).center());
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_TEST_RESULT));
    lookAtScreen(QStringLiteral("result-from-history"), *pages.currentWidget());

    frmInput keyboard;
    keyboard.show();
    auto *line = keyboard.findChild<QLineEdit *>(QStringLiteral("Input_lineEdit"));
    QVERIFY(line);
    line->insert(typed);
    QCOMPARE(line->text(), typed);
    lookAtScreen(QStringLiteral("keyboard"), keyboard);
}

void NamedFamiliesTest::receiptPictureDrawsItsFamily_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("ar") << int(kLanguageArabic);
    QTest::newRow("lt") << int(kLanguageLithuanian);
    QTest::newRow("et") << int(kLanguageEstonian);
}

void NamedFamiliesTest::receiptPictureDrawsItsFamily()
{
    QFETCH(int, language);
    QVERIFY(usesReportImageForm(language));
    const TestReportTexts &texts = testReportTexts(language);
    const QString sample = QStringList{texts.title,
                                       texts.dateTimeLabel,
                                       texts.resultLabel,
                                       texts.sampleIdLabel,
                                       texts.operatorIdLabel,
                                       texts.testTypeLabel,
                                       texts.negative,
                                       texts.positive,
                                       texts.weakPositive,
                                       texts.invalid,
                                       QString::fromLatin1(kReportSeparator),
                                       QStringLiteral("0123456789 T1+/- 0.45 31-10-2025 08:25:06")}
                               .join(QLatin1Char(' '));
    const QFont font = reportPictureFont(language, 12);
    const QString family = familyOf(font);
    QCOMPARE(font.family(), family);
    QVERIFY(family != kPreferredFamily);
    const QStringList drawn = readertest::drawnFamilies(sample, font);
    QVERIFY2(drawn.size() == 1 && familyName(drawn.first()) == family, qPrintable(drawn.join(QStringLiteral(", "))));
}

READER_TEST_MAIN(NamedFamiliesTest)
#include "tst_namedfamilies.moc"
