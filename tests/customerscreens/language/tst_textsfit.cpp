#include "flowfixture.h"
#include "screengrab.h"
#include "shippedtranslations.h"

#include "app/startup.h"
#include "basesettings/settings.h"
#include "core/globals.h"
#include "core/languagepacks.h"
#include "customerscreens/pemzopageids.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTranslator>

#include <QtTest>

#include <algorithm>
#include <memory>

using readertest::FlowFixture;

namespace {

// A push or tool button keeps this much room on each side of its text; a text that comes closer touches the
// button's edges.
constexpr int kButtonPadding = 4;
// The check-box style's indicator is a 44-pixel touch target.
constexpr int kCheckIndicator = 44;

// How much of `widget`'s width its parents let show up to `root`. A scroll area's viewport does not count:
// what it hides is a scroll away.
int shownWidth(const QWidget &widget, const QWidget &root)
{
    const QRect place(widget.mapTo(&root, QPoint(0, 0)), widget.size());
    QRect shown = place;
    for (const QWidget *parent = widget.parentWidget(); parent && parent != &root; parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(parent->parentWidget()) &&
            parent->objectName() == QLatin1String("qt_scrollarea_viewport"))
            return widget.width();
        shown &= QRect(parent->mapTo(&root, QPoint(0, 0)), parent->size());
    }
    shown &= root.rect();
    return shown.isEmpty() ? widget.width() : shown.width();
}

// The widest line of `text` drawn with `metrics`, a rich text as laid out without wrapping.
int textWidth(const QString &text, const QFont &font)
{
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(font);
        document.setHtml(text);
        return int(document.idealWidth());
    }
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The visible labels and buttons under `root` whose text needs more room than their contents rect gives, or
// than their parents let show (a word-wrapped label: a word wider than its width, or more lines than its height
// holds); each with what it needs and has.
QStringList overflowingTexts(const QWidget &root)
{
    QStringList cut;
    auto check = [&](const QWidget &widget, const QString &text, int needs, int room) {
        // A widget its parents cut has only the part they show.
        room -= widget.width() - shownWidth(widget, root);
        if (needs > room)
            cut << QStringLiteral("%1 (%2 > %3)").arg(text).arg(needs).arg(room);
    };
    for (const QLabel *label : root.findChildren<QLabel *>()) {
        const QString text = label->text();
        if (text.trimmed().isEmpty() || !label->isVisibleTo(&root))
            continue;
        const int room = label->contentsRect().width() - 2 * label->margin();
        if (!label->wordWrap()) {
            check(*label, text, textWidth(text, label->font()), room);
            continue;
        }
        // A rich text's paragraph spacing makes its height no measure of what shows; its lines are short.
        if (Qt::mightBeRichText(text))
            continue;
        int widestWord = 0;
        for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            widestWord = std::max(widestWord, label->fontMetrics().horizontalAdvance(word));
        check(*label, text, widestWord, room);
        // Wrapped, its lines need the label's height, half a line of slack.
        const int lines = label->heightForWidth(label->width());
        if (lines > label->height() + label->fontMetrics().height() / 2)
            cut << QStringLiteral("%1 (%2 high > %3)").arg(text).arg(lines).arg(label->height());
    }
    for (const QAbstractButton *button : root.findChildren<QAbstractButton *>()) {
        if (button->text().trimmed().isEmpty() || !button->isVisibleTo(&root))
            continue;
        const int room = button->contentsRect().width() -
                         (qobject_cast<const QCheckBox *>(button) ? kCheckIndicator : 2 * kButtonPadding);
        check(*button, button->text(), textWidth(button->text(), button->font()), room);
    }
    return cut;
}

} // namespace

// Every shipped language in the running reader: its customer pages and base-settings pages, as the
// 800 x 480 screen shows them, cut no label's or button's text. Each text that does not fit is reported
// with its page; with READER_GRAB_DIR set each page is also saved for a person to look at.
class TextsFitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void textsFitTheirPlace_data();
    void textsFitTheirPlace();

private:
    std::unique_ptr<FlowFixture> m_flow;
    std::unique_ptr<QTranslator> m_translator;
};

void TextsFitTest::initTestCase()
{
    m_flow = std::make_unique<FlowFixture>();
}

void TextsFitTest::init()
{
    m_flow->begin();
    QVERIFY(readertest::installShippedTranslations());
}

void TextsFitTest::cleanup()
{
    m_flow->end();
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    g_Language = 1;
}

void TextsFitTest::cleanupTestCase()
{
    m_flow.reset();
}

void TextsFitTest::textsFitTheirPlace_data()
{
    QTest::addColumn<int>("language");
    for (int language = kFirstTranslatedLanguage; language <= kLastTranslatedLanguage; ++language)
        QTest::newRow(qPrintable(translationFileName(language))) << language;
}

void TextsFitTest::textsFitTheirPlace()
{
    QFETCH(int, language);
    g_Language = language;
    m_translator = std::make_unique<QTranslator>();
    QTemporaryDir applicationDir;
    installLanguage(*m_translator, language, applicationDir.path());
    m_flow->buildWindow();
    const QString code = translationFileName(language).mid(5).chopped(3);

    QStringList cut;
    auto look = [&](QWidget &page, const QString &name) {
        const QSize shown = page.size();
        page.resize(800, 480);
        const QString texts = overflowingTexts(page).join(QLatin1String(" | "));
        page.resize(shown);
        if (!texts.isEmpty())
            cut << name + QStringLiteral(": ") + texts;
        saveScreenGrab(*m_flow->window(), code + QLatin1Char('-') + name);
    };
    for (int pageId = kPemzoFirstPage; pageId <= kPemzoLastPage; ++pageId) {
        if (m_flow->window()->pemzoPageIndex(pageId) < 0)
            continue;
        m_flow->showPage(pageId);
        look(*m_flow->window()->form()->stackedWidget_2->currentWidget(), QStringLiteral("page%1").arg(pageId));
    }

    // The base settings as the window's base stack holds them.
    Settings settings;
    settings.resize(m_flow->window()->form()->stackedWidget->size());
    settings.show();
    for (const int pageId : {Settings::kPageSystem, Settings::kPageFunctions, Settings::kPageTime, Settings::kPageTools,
                             Settings::kPageAbout}) {
        QVERIFY(QMetaObject::invokeMethod(&settings, "onChangeWidgetIndex", Q_ARG(int, pageId)));
        QCOMPARE(settings.curPage(), pageId);
        const QStringList texts = overflowingTexts(settings);
        if (!texts.isEmpty())
            cut << QStringLiteral("settings%1: ").arg(pageId) + texts.join(QLatin1String(" | "));
        saveScreenGrab(settings, code + QStringLiteral("-settings%1").arg(pageId));
    }
    for (const QString &line : cut)
        qInfo().noquote() << code << line;
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

READER_TEST_MAIN(TextsFitTest)
#include "tst_textsfit.moc"
