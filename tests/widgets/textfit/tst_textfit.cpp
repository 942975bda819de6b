#include "drawnfonts.h"
#include "widgettest.h"

#include "widgets/ktlineedit.h"
#include "widgets/screenfonts.h"
#include "widgets/textfit.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QTableWidget>
#include <QtTest>

namespace {

// Whether `raw` maps the one character of `symbol` to a glyph with an outline.
bool drawsInk(const QRawFont &raw, const QString &symbol)
{
    const QVector<quint32> glyphs = raw.glyphIndexesForString(symbol);
    return raw.supportsCharacter(symbol.toUcs4().first()) && !glyphs.isEmpty() &&
           !raw.boundingRect(glyphs.first()).isEmpty();
}

// The rows' texts are measured in a family the install script installs (fonts-dejavu-core), never in an alias such
// as "Sans Serif", which each machine's fontconfig resolves to a family of its own: a row's premise (this caption
// fits, that one does not) holds only in the family it was written for.
const char *const kMeasuredFamily = widgets::kLastFallbackFamily;

QFont fontOf(const char *family, int points)
{
    QFont font(QString::fromUtf8(family));
    font.setPointSize(points);
    return font;
}

// The height of `capital` as `font` draws it, hinted as it is drawn.
qreal capitalHeight(const QFont &font, QChar capital)
{
    const QRawFont raw = QRawFont::fromFont(font);
    return raw.boundingRect(raw.glyphIndexesForString(QString(capital)).value(0)).height();
}

} // namespace

// The fitting of texts as start-up installs it (READER_TEST_MAIN): each label, button, combo box and table is
// fitted to its place when it is shown, and only then; a text that fits gets back the size it was built with.
class TextFitTest : public QObject
{
    Q_OBJECT

private slots:
    void textsAreFittedWhenShown_data();
    void textsAreFittedWhenShown();
    void textThatFitsAgainGetsItsBuiltSize();
    void sizeSetAfterAFittingCountsAsBuilt_data();
    void sizeSetAfterAFittingCountsAsBuilt();
    void letterLeaningOutGetsIndent();
    void widthHoldingATextKeepsItsSize_data();
    void widthHoldingATextKeepsItsSize();
    void heightHoldingATextKeepsItsSize_data();
    void heightHoldingATextKeepsItsSize();
    void tableTitlesAndCellsFitTheirColumns();
    void smallestSizeIsTheScreens();
    void symbolTakesANamedFamilyHoldingIt_data();
    void symbolTakesANamedFamilyHoldingIt();
    void textInAnotherFamilyStandsAsTallAsItsOwn_data();
    void textInAnotherFamilyStandsAsTallAsItsOwn();
};

void TextFitTest::textsAreFittedWhenShown_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<bool>("shrinks");
    const QFont page = fontOf(kMeasuredFamily, 14);
    QTest::newRow("label that fits") << "label"
                                     << "Settings" << QRect(0, 0, 200, 40) << page << false;
    QTest::newRow("label wider than its place") << "label"
                                                << "Verbindungseinstellungen" << QRect(0, 0, 190, 40) << page << true;
    QTest::newRow("label lower than its line") << "label"
                                               << "Settings" << QRect(0, 0, 200, 20) << page << true;
    // A mark under a letter (kasratan) reaches far below the font's descent.
    QTest::newRow("mark under the line") << "label" << QString::fromUtf8("جارٍ التحقق") << QRect(0, 0, 400, 42)
                                         << fontOf(kMeasuredFamily, 24) << true;
    QTest::newRow("button that fits") << "button"
                                      << "Cancel" << QRect(0, 0, 120, 40) << page << false;
    QTest::newRow("button wider than its place") << "button"
                                                 << "Abbrechen" << QRect(0, 0, 100, 30) << page << true;
    QTest::newRow("combo item wider than its field") << "combo"
                                                     << "Resolución temporal" << QRect(0, 0, 120, 30) << page << true;
}

void TextFitTest::textsAreFittedWhenShown()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QRect, place);
    QFETCH(QFont, font);
    QFETCH(bool, shrinks);
    QWidget window;
    window.resize(500, 100);
    QWidget *widget = nullptr;
    if (kind == QLatin1String("label")) {
        widget = new QLabel(text, &window);
    } else if (kind == QLatin1String("button")) {
        widget = new QPushButton(text, &window);
    } else {
        auto *combo = new QComboBox(&window);
        combo->addItems({QStringLiteral("Oro"), text});
        widget = combo;
    }
    widget->setGeometry(place);
    widget->setFont(font);
    QCOMPARE(widget->font().pointSize(), font.pointSize());

    window.show();
    QCOMPARE(widget->font().pointSize() < font.pointSize(), shrinks);
    if (!shrinks)
        return;
    QVERIFY(widget->font().pointSize() >= kCustomerSmallestPt);
    // What shrank now fits where it failed before.
    const QFontMetrics metrics(widget->font());
    if (kind == QLatin1String("label"))
        QVERIFY2(metrics.horizontalAdvance(text) <= place.width() && metrics.height() <= place.height(),
                 qPrintable(QString::number(widget->font().pointSize())));
    else if (kind == QLatin1String("button"))
        QVERIFY(metrics.horizontalAdvance(text) <= captionRoom(*static_cast<QPushButton *>(widget)));
}

void TextFitTest::textThatFitsAgainGetsItsBuiltSize()
{
    QLabel label(QStringLiteral("Verbindungseinstellungen"));
    label.setFont(fontOf(kMeasuredFamily, 14));
    label.resize(150, 40);
    label.show();
    QVERIFY(label.font().pointSize() < 14);

    label.hide();
    label.setText(QStringLiteral("Ok"));
    label.show();
    QCOMPARE(label.font().pointSize(), 14);
}

// A screen that gives a fitted caption another size (a message box's caption of two lines) keeps that size where
// it fits; the size the button was first built with does not come back.
void TextFitTest::sizeSetAfterAFittingCountsAsBuilt_data()
{
    QTest::addColumn<int>("builtPt");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<int>("setPt");
    QTest::addColumn<QString>("secondText");
    // Each caption fits its button at the size the screen set, and at the size the button was built with too: only a
    // fitting that counts the set size as built keeps it.
    QTest::newRow("smaller size set over a caption that fits")
        << 16 << QStringLiteral("Ok") << 12 << QStringLiteral("Ok");
    QTest::newRow("larger size set after a shrink")
        << 12 << QStringLiteral("Verbindungseinstellungen") << 16 << QStringLiteral("Ok");
    QTest::newRow("smaller size set with a caption of two lines")
        << 14 << QStringLiteral("Ok") << 10 << QStringLiteral("Update\nanyway");
}

void TextFitTest::sizeSetAfterAFittingCountsAsBuilt()
{
    QFETCH(int, builtPt);
    QFETCH(QString, firstText);
    QFETCH(int, setPt);
    QFETCH(QString, secondText);
    QPushButton button(firstText);
    button.setFont(fontOf(kMeasuredFamily, builtPt));
    button.resize(160, 70);
    button.show();
    QVERIFY(button.font().pointSize() <= builtPt);

    button.hide();
    button.setFont(fontOf(kMeasuredFamily, setPt));
    button.setText(secondText);
    // The second caption fits at both sizes: a fitting from the built size would give that one back.
    for (const int size : {setPt, builtPt}) {
        const QFont font = fontOf(kMeasuredFamily, size);
        const QFontMetrics metrics(font);
        QVERIFY2(
            metrics.boundingRect(QRect(0, 0, captionRoom(button), 1 << 20), 0, secondText).width() <=
                    captionRoom(button) &&
                metrics.lineSpacing() * (secondText.count(QLatin1Char('\n')) + 1) <= button.contentsRect().height(),
            qPrintable(QStringLiteral("\"%1\" does not fit at %2 pt: pick another caption").arg(secondText).arg(size)));
    }
    button.show();
    QCOMPARE(button.font().pointSize(), setPt);
}

void TextFitTest::letterLeaningOutGetsIndent()
{
    QWidget window;
    auto *label = new QLabel(QString::fromUtf8("Jasność ekranu"), &window);
    label->setFont(fontOf("文泉驿微米黑", 24));
    label->setGeometry(0, 0, 400, 42);
    QCOMPARE(label->indent(), -1);
    const QRectF ink = QFontMetricsF(label->font()).boundingRect(QStringLiteral("J"));
    QVERIFY2(ink.left() < 0, "the family's J no longer leans left: pick another letter");

    window.show();
    QVERIFY(label->indent() >= int(-ink.left()));
}

void TextFitTest::widthHoldingATextKeepsItsSize_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    // Above the smallest size a customer's text takes, so a text that lacks room is shrunk.
    const QFont ui = fontOf("文泉驿微米黑", 14);
    QTest::newRow("caption") << "label" << QStringLiteral("Integral limit") << ui;
    QTest::newRow("caption whose first letter leans out")
        << "label" << QString::fromUtf8("Jasność ekranu") << fontOf("文泉驿微米黑", 24);
    QTest::newRow("caption of two lines") << "label" << QStringLiteral("Integral-\ngrenze") << ui;
    QTest::newRow("right-to-left caption")
        << "label" << QString::fromUtf8("كفاءة التسخين") << fontOf("DejaVu Sans", 14);
    QTest::newRow("box of frequencies") << "combo" << QStringLiteral("500Hz") << ui;
    QTest::newRow("box with a padding") << "padded combo" << QStringLiteral("1KHz") << fontOf("DejaVu Sans", 12);
}

// A label or combo box as wide as widthHoldingText or widthHoldingItems gives it keeps the size it was built with
// when it is fitted; a pixel narrower, it is shrunk.
void TextFitTest::widthHoldingATextKeepsItsSize()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QFont, font);
    for (const int less : {0, 1}) {
        QWidget window;
        window.resize(700, 100);
        QWidget *widget = nullptr;
        int width = 0;
        if (kind == QLatin1String("label")) {
            auto *label = new QLabel(text, &window);
            label->setFont(font);
            width = widthHoldingText(*label);
            widget = label;
        } else {
            auto *combo = new QComboBox(&window);
            combo->addItems({QStringLiteral("100Hz"), text, QStringLiteral("2KHz")});
            combo->setFont(font);
            if (kind == QLatin1String("padded combo"))
                KtLineEdit::keepTextOffBorder(*combo);
            width = widthHoldingItems(*combo);
            widget = combo;
        }
        widget->setGeometry(0, 0, width - less, 2 * widget->sizeHint().height());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2((widget->font().pointSize() == font.pointSize()) == (less == 0),
                 qPrintable(QStringLiteral("%1 px: %2 pt").arg(width - less).arg(widget->font().pointSize())));
    }
}

void TextFitTest::heightHoldingATextKeepsItsSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<bool>("reachesPast");
    QTest::newRow("caption") << QStringLiteral("Integral limit") << fontOf("文泉驿微米黑", 14) << false;
    QTest::newRow("caption of two lines") << QStringLiteral("Integral-\ngrenze") << fontOf("文泉驿微米黑", 14) << false;
    // At 15 px DejaVu Sans draws the descenders of this caption a pixel below its line.
    QTest::newRow("Arabic caption whose letters reach past its line")
        << QString::fromUtf8("أدخل يدويًا درجة الحرارة المعروضة على مقياس الحرارة الخارجي") << fontOf("DejaVu Sans", 11)
        << true;
}

// A label centring its text from top to bottom, as tall as heightHoldingText gives it, keeps the size it was built
// with when it is fitted, the letters that reach past its lines included; a pixel shorter, it is shrunk.
void TextFitTest::heightHoldingATextKeepsItsSize()
{
    QFETCH(QString, text);
    QFETCH(QFont, font);
    QFETCH(bool, reachesPast);
    for (const int less : {0, 1}) {
        QWidget window;
        window.resize(700, 200);
        auto *label = new QLabel(text, &window);
        label->setFont(font);
        label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        label->resize(700, 10);
        const QFontMetrics metrics(label->font());
        const QRect ink = metrics.boundingRect(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        QVERIFY2((-ink.top() > metrics.ascent() || ink.bottom() + 1 > metrics.descent()) == reachesPast,
                 qPrintable(QStringLiteral("ink from %1 to %2 px, line from %3 to %4 px: pick another caption")
                                .arg(ink.top())
                                .arg(ink.bottom() + 1)
                                .arg(-metrics.ascent())
                                .arg(metrics.descent())));
        const int height = heightHoldingText(*label);
        label->setGeometry(0, 0, 700, height - less);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2((label->font().pointSize() == font.pointSize()) == (less == 0),
                 qPrintable(QStringLiteral("%1 px: %2 pt").arg(height - less).arg(label->font().pointSize())));
    }
}

// A column's words are drawn at one size, the largest at which its widest fits, never a shrunk verdict beside a value
// at the table's size; another column keeps its own.
void TextFitTest::tableTitlesAndCellsFitTheirColumns()
{
    const QString verdict = QString::fromUtf8("Слабоположительный");
    const QString value = QStringLiteral(">100.00ng/mL");
    QTableWidget table(2, 2);
    table.setFont(fontOf(kMeasuredFamily, 12));
    table.horizontalHeader()->setFont(fontOf(kMeasuredFamily, 16));
    table.setHorizontalHeaderLabels({QStringLiteral("Eredmények listája"), QStringLiteral("ID")});
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Wide enough for the long cell at a readable size, not at the table's.
    table.setColumnWidth(0, 190);
    table.setColumnWidth(1, 90);
    table.setItem(0, 0, new QTableWidgetItem(verdict));
    table.setItem(1, 0, new QTableWidgetItem(value));
    table.setItem(0, 1, new QTableWidgetItem(QStringLiteral("S-17")));
    table.resize(320, 200);
    // The value alone fits at the table's size.
    QVERIFY(QFontMetrics(table.font()).horizontalAdvance(value) < table.columnWidth(0) - 20);

    table.show();
    QHeaderView &header = *table.horizontalHeader();
    QVERIFY(header.font().pointSize() < 16);
    QVERIFY(header.sectionSizeHint(0) <= header.sectionSize(0));
    const auto sizeOf = [&](int row, int column) {
        const QVariant font = table.item(row, column)->data(Qt::FontRole);
        return (font.isValid() ? font.value<QFont>() : table.font()).pointSize();
    };
    const QFont cell = table.item(0, 0)->font();
    QVERIFY(cell.pointSize() < 12);
    QVERIFY(QFontMetrics(cell).horizontalAdvance(verdict) < table.columnWidth(0));
    QCOMPARE(sizeOf(1, 0), cell.pointSize());
    // The size the verdict takes in a column of its own.
    QTableWidget alone(1, 1);
    alone.setFont(table.font());
    alone.setColumnWidth(0, table.columnWidth(0));
    alone.setItem(0, 0, new QTableWidgetItem(verdict));
    fitTable(alone);
    QCOMPARE(alone.item(0, 0)->font().pointSize(), cell.pointSize());
    QVERIFY(!table.item(0, 1)->data(Qt::FontRole).isValid());

    // A cell changed on a shown table is fitted where it changes, and its column with it: both ways.
    table.item(0, 0)->setText(QStringLiteral("Ok"));
    fitCell(*table.item(0, 0));
    QVERIFY(!table.item(0, 0)->data(Qt::FontRole).isValid());
    QVERIFY(!table.item(1, 0)->data(Qt::FontRole).isValid());
    table.item(1, 0)->setText(verdict);
    fitCell(*table.item(1, 0));
    QCOMPARE(sizeOf(1, 0), cell.pointSize());
    QCOMPARE(sizeOf(0, 0), cell.pointSize());
    QVERIFY(!table.item(0, 1)->data(Qt::FontRole).isValid());
}

// A text too wide even at the smallest size stops there: a customer's screen at kCustomerSmallestPt, a maker's
// screen, which says so, at kMakerSmallestPt.
void TextFitTest::smallestSizeIsTheScreens()
{
    for (const bool maker : {false, true}) {
        QWidget window;
        window.resize(300, 60);
        if (maker)
            setSmallestTextSize(window, kMakerSmallestPt);
        auto *label = new QLabel(QStringLiteral("Verbindungseinstellungen"), &window);
        label->setGeometry(0, 0, 40, 40);
        label->setFont(fontOf(kMeasuredFamily, 14));
        window.show();
        QCOMPARE(label->font().pointSize(), maker ? kMakerSmallestPt : kCustomerSmallestPt);
    }
}

void TextFitTest::symbolTakesANamedFamilyHoldingIt_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("holding");
    const QString ui = QString::fromUtf8(widgets::kUiFontFamily);
    const QString dejaVu = QString::fromUtf8(widgets::kLastFallbackFamily);
    // The user-interface family lacks the lira sign and lists "℃" with a glyph that draws nothing, DejaVu Sans
    // lacks the CJK angle bracket.
    QTest::newRow("key") << "button" << ui << QStringLiteral("₺") << dejaVu;
    QTest::newRow("blank glyph") << "label" << ui << QStringLiteral("℃") << dejaVu;
    QTest::newRow("label") << "label" << dejaVu << QStringLiteral("〉") << ui;
    QTest::newRow("cell") << "cell" << dejaVu << QStringLiteral("〉") << ui;
}

// A symbol its widget's family lacks is drawn in the first family the screens name that holds it, at the widget's
// size, never in one fontconfig merges in; a text the widget's family holds again takes that family back.
void TextFitTest::symbolTakesANamedFamilyHoldingIt()
{
    QFETCH(QString, kind);
    QFETCH(QString, family);
    QFETCH(QString, symbol);
    QFETCH(QString, holding);
    QVERIFY(!drawsInk(QRawFont::fromFont(QFont(family)), symbol));

    QWidget window;
    window.resize(200, 100);
    auto *button = new QPushButton(&window);
    auto *label = new QLabel(&window);
    auto *table = new QTableWidget(1, 1, &window);
    table->setGeometry(0, 40, 200, 60);
    table->setItem(0, 0, new QTableWidgetItem);
    button->setFont(fontOf(family.toUtf8(), 14));
    label->setFont(fontOf(family.toUtf8(), 14));
    table->setFont(fontOf(family.toUtf8(), 14));
    const auto setText = [&](const QString &text) {
        if (kind == QLatin1String("button")) {
            button->setText(text);
            fitCaption(*button);
        } else if (kind == QLatin1String("label")) {
            label->setText(text);
            fitLabel(*label);
        } else {
            table->item(0, 0)->setText(text);
            fitCell(*table->item(0, 0));
        }
    };
    const auto drawnFont = [&] {
        return kind == QLatin1String("button")  ? button->font()
               : kind == QLatin1String("label") ? label->font()
                                                : table->item(0, 0)->font();
    };
    setText(symbol);
    window.show();

    QFont drawn = drawnFont();
    QCOMPARE(drawn.family(), holding);
    QCOMPARE(drawn.pointSize(), 14);
    QCOMPARE(readertest::drawnFonts(symbol, drawn).size(), 1);
    QVERIFY(drawsInk(readertest::drawnFonts(symbol, drawn).first(), symbol));

    setText(QStringLiteral("$"));
    if (kind == QLatin1String("cell")) {
        // The cell is drawn in the table's font again.
        QVERIFY(!table->item(0, 0)->data(Qt::FontRole).isValid());
        return;
    }
    drawn = drawnFont();
    QCOMPARE(drawn.family(), family);
    QCOMPARE(drawn.pointSize(), 14);
}

void TextFitTest::textInAnotherFamilyStandsAsTallAsItsOwn_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("points");
    // The customer pages' family at the sizes of the result page's values and of the lists, where the user-interface
    // family's capitals are drawn lower by two pixels and by one.
    for (const char *kind : {"label", "button", "cell", "field"}) {
        for (const int points : {11, 12})
            QTest::addRow("%s-%d", kind, points) << QString::fromLatin1(kind) << points;
    }
}

// A text its widget's family does not draw as words (an ID in Greek capitals in the customer pages' family) is drawn
// in another family at the size at which its capitals stand as tall as its widget's family's would; a text the
// widget's family draws again gets back that family and the size the widget had.
void TextFitTest::textInAnotherFamilyStandsAsTallAsItsOwn()
{
    QFETCH(QString, kind);
    QFETCH(int, points);
    const QFont own = fontOf(widgets::kPageFontFamily, points);
    const QString greek = QStringLiteral("ΔΕΙΓΜΑ-7");
    const QString latin = QStringLiteral("DEIGMA-7");
    const QChar eta(0x0397);
    const qreal ownCapitals = capitalHeight(own, QLatin1Char('H'));

    QWidget window;
    window.resize(400, 200);
    auto *label = new QLabel(&window);
    auto *button = new QPushButton(&window);
    auto *table = new QTableWidget(1, 1, &window);
    auto *field = new QLineEdit(&window);
    label->setGeometry(0, 0, 200, 40);
    button->setGeometry(200, 0, 200, 40);
    table->setGeometry(0, 40, 300, 80);
    table->setColumnWidth(0, 250);
    table->setItem(0, 0, new QTableWidgetItem);
    field->setGeometry(0, 140, 300, 40);
    for (QWidget *widget : {static_cast<QWidget *>(label), static_cast<QWidget *>(button),
                            static_cast<QWidget *>(table), static_cast<QWidget *>(field)})
        widget->setFont(own);
    const auto setText = [&](const QString &text) {
        if (kind == QLatin1String("label")) {
            label->setText(text);
            fitLabel(*label);
        } else if (kind == QLatin1String("button")) {
            button->setText(text);
            fitCaption(*button);
        } else if (kind == QLatin1String("cell")) {
            table->item(0, 0)->setText(text);
            fitCell(*table->item(0, 0));
        } else {
            field->setText(text);
        }
    };
    const auto drawnFont = [&] {
        if (kind == QLatin1String("label"))
            return label->font();
        if (kind == QLatin1String("button"))
            return button->font();
        if (kind == QLatin1String("field"))
            return field->font();
        const QVariant font = table->item(0, 0)->data(Qt::FontRole);
        return font.isValid() ? font.value<QFont>() : table->font();
    };
    setText(greek);
    window.show();

    const QFont drawn = drawnFont();
    QVERIFY2(drawn.family() != own.family(), qPrintable(drawn.family()));
    QFont sameSize = drawn;
    sameSize.setPointSize(points);
    QVERIFY2(capitalHeight(sameSize, eta) != ownCapitals,
             "the other family's capitals stand as tall at the same size: pick another size");
    QCOMPARE(capitalHeight(drawn, eta), ownCapitals);

    setText(latin);
    QCOMPARE(drawnFont().family(), own.family());
    QCOMPARE(drawnFont().pointSizeF(), qreal(points));
}

READER_TEST_MAIN(TextFitTest)
#include "tst_textfit.moc"
