#include "drawnfonts.h"
#include "textsfit.h"

#include "customerscreens/pemzopageids.h"
#include "keyboards/frminput.h"
#include "keyboards/frmnum.h"
#include "printing/reportbitimage.h"
#include "printing/testreport.h"
#include "widgets/screenfonts.h"

#include <QAbstractItemView>
#include <QByteArray>
#include <QLineEdit>
#include <QSet>
#include <QStackedWidget>

#include <algorithm>

using readertest::FlowFixture;
using readertest::LanguageUnderTest;

namespace {

// The family tests/customerscreens/language/serif-preferred.conf puts first for every alias and fallback.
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

// Each shown text of `root` (labels, buttons, line edits with their placeholders, combo boxes' items, item views'
// cells, headers' titles) with the font it is drawn in.
QList<QPair<QString, QFont>> shownTexts(const QWidget &root)
{
    QList<QPair<QString, QFont>> texts;
    const auto add = [&texts](const QString &text, const QFont &font) {
        if (!text.trimmed().isEmpty())
            texts.append({text, font});
    };
    for (const QWidget *widget : root.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&root))
            continue;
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
            add(edit->text(), edit->font());
            add(edit->placeholderText(), edit->font());
        } else if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                add(combo->itemText(i), combo->font());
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
// symbols alone (the record lists' "〉", the lira key) from any family the screen fonts name.
struct NamedFaces
{
    QSet<QByteArray> letters;
    QSet<QByteArray> symbols;
};

// The texts of `root` that draw a glyph from a face outside `named`, each with the families it draws from.
QStringList strayTexts(const QWidget &root, const NamedFaces &named)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    QStringList stray;
    for (const auto &[text, font] : shownTexts(root)) {
        const QSet<QByteArray> &allowed = text.contains(letter) ? named.letters : named.symbols;
        const QList<QRawFont> drawn = readertest::drawnFonts(text, font);
        if (std::all_of(drawn.cbegin(), drawn.cend(),
                        [&](const QRawFont &raw) { return allowed.contains(faceOf(raw)); }))
            continue;
        stray << QStringLiteral("%1 \"%2\" (%3)")
                     .arg(root.objectName(), text.left(40),
                          readertest::drawnFamilies(text, font).join(QStringLiteral(", ")));
    }
    return stray;
}

} // namespace

// A machine whose fontconfig prefers another family (FONTCONFIG_FILE, set for this test, puts DejaVu Serif first for
// "Sans Serif" and "sans-serif" and first among the fallbacks of a family that lacks a letter): every text of the
// customer pages and the keyboards, in every shipped language, is still drawn from the families the screen fonts name
// for the language (a text of symbols that those lack, from another family they name), and the receipt picture's texts
// from the picture's own family alone. None takes a glyph from a family fontconfig picks, so the screens and the
// receipt look as they do on any machine.
class NamedFamiliesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_flow.reset(); }

    void screensDrawNamedFamilies_data() { readertest::addLanguageRows(); }
    void screensDrawNamedFamilies();
    void receiptPictureDrawsItsFamily_data();
    void receiptPictureDrawsItsFamily();

private:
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
    NamedFaces named;
    named.letters = {faceOf(QRawFont::fromFont(widgets::pageFont(12))),
                     faceOf(QRawFont::fromFont(widgets::uiFont(12)))};
    named.symbols = named.letters;
    for (const char *family : {widgets::kUiFontFamily, widgets::kLastFallbackFamily, widgets::kPageFontFamily})
        named.symbols << faceOf(QString::fromUtf8(family));
    QVERIFY(!named.symbols.contains(faceOf(kPreferredFamily)));

    LUMOReader &window = m_flow->buildWindow();
    QStackedWidget &pages = *window.form()->stackedWidget_2;
    for (int pageId = kPemzoFirstPage; pageId <= kPemzoLastPage; ++pageId) {
        if (window.pemzoPageIndex(pageId) < 0)
            continue;
        m_flow->showPage(pageId);
        under.note(QStringLiteral("page%1").arg(pageId), strayTexts(*pages.currentWidget(), named));
    }

    frmNum keypad;
    keypad.show();
    under.note(QStringLiteral("keypad"), strayTexts(keypad, named));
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
            under.note(name, strayTexts(keyboard, named));
            tap("btnNumKey");
            QCOMPARE(keys->currentIndex(), 1);
            under.note(name + QStringLiteral("-symbols"), strayTexts(keyboard, named));
            tap("btnFullKey");
            tap("btnCapsLock");
        }
        tap("btnType");
    }

    QVERIFY2(under.report().isEmpty(), qPrintable(under.report()));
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
