#include "flowfixture.h"
#include "realtexts.h"
#include "screengrab.h"
#include "shippedtranslations.h"
#include "shownscreens.h"
#include "textsfit.h"

#include "app/lumoreader.h"
#include "app/lumoreaderform.h"
#include "app/startup.h"
#include "basesettings/about.h"
#include "basesettings/aboutdialog.h"
#include "basesettings/settings.h"
#include "core/calibrationrecord.h"
#include "core/calibrationstructhelper.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/qcrecord.h"
#include "core/testrecord.h"
#include "core/textcodec.h"
#include "curvescreens/curvedlg.h"
#include "curvescreens/itemmanagerdialog.h"
#include "curvescreens/refrangeexedit.h"
#include "customerscreens/homepagewgt.h"
#include "customerscreens/itemlistpage.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/qc_testresultwgt.h"
#include "customerscreens/readytestwgt.h"
#include "customerscreens/searchconditiondlg.h"
#include "customerscreens/selectdatetimedialog.h"
#include "customerscreens/soundwgt.h"
#include "customerscreens/testresultwgt.h"
#include "customerscreens/timesetwgt.h"
#include "database/sqloperation.h"
#include "engineering/temperaturectrl.h"
#include "engineering/temperaturewatch.h"
#include "keyboards/frminput.h"
#include "keyboards/frmnum.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/screenfonts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGlyphRun>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QRawFont>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTextLayout>

#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <tuple>

using readertest::FlowFixture;

namespace {

constexpr int kEnglish = 1;
constexpr int kGerman = 7;
constexpr int kArabic = 12;
// Texts closer than this read as one.
constexpr int kTextGap = 6;
// Captions of one column whose reading ends lie this close line up: their letters' side bearings differ.
constexpr int kLinedUp = 3;

// The object names of `keys` in the order their places run from left to right on `root`.
QStringList namesLeftToRight(QList<QWidget *> keys, const QWidget &root)
{
    std::sort(keys.begin(), keys.end(), [&](const QWidget *a, const QWidget *b) {
        return a->mapTo(&root, QPoint(0, 0)).x() < b->mapTo(&root, QPoint(0, 0)).x();
    });
    QStringList names;
    for (const QWidget *key : keys)
        names << key->objectName();
    return names;
}

// How far from the side a language reads from `part`'s place on `root` begins: lower comes first.
int readingStart(const QWidget &part, const QWidget &root, bool rightToLeft)
{
    const QRect place(part.mapTo(&root, QPoint(0, 0)), part.size());
    return rightToLeft ? -place.right() : place.left();
}

QList<QWidget *> widgetsNamed(const QWidget &root, const QStringList &names)
{
    QList<QWidget *> widgets;
    for (const QString &name : names) {
        if (auto *widget = root.findChild<QWidget *>(name))
            widgets << widget;
    }
    return widgets;
}

// Where `label`'s text is drawn on `root`: its width and one line's height, aligned in the label's contents as
// the label's direction turns its alignment, and cut by the label's edges.
QRect textPlace(const QLabel &label, const QWidget &root)
{
    const QSize text(label.fontMetrics().horizontalAdvance(label.text()), label.fontMetrics().height());
    const QRect contents = label.contentsRect();
    const QRect drawn = QStyle::alignedRect(label.layoutDirection(), label.alignment(), text, contents) & contents;
    return drawn.translated(label.mapTo(&root, QPoint(0, 0)));
}

// The pairs of visible label texts on `root` that lie side by side in one row and come closer than kTextGap.
QStringList textsRunningTogether(const QWidget &root)
{
    QList<const QLabel *> labels;
    for (const QLabel *label : root.findChildren<QLabel *>()) {
        if (label->isVisibleTo(&root) && !label->text().trimmed().isEmpty())
            labels << label;
    }
    QStringList touching;
    for (int i = 0; i < labels.size(); ++i) {
        for (int j = i + 1; j < labels.size(); ++j) {
            const QRect a = textPlace(*labels[i], root);
            const QRect b = textPlace(*labels[j], root);
            if (a.bottom() < b.top() || b.bottom() < a.top())
                continue;
            if (a.adjusted(-kTextGap, 0, kTextGap, 0).intersects(b))
                touching << QStringLiteral("%1 \"%2\" %3 / %4 \"%5\" %6")
                                .arg(labels[i]->objectName(), labels[i]->text())
                                .arg(a.left())
                                .arg(labels[j]->objectName(), labels[j]->text())
                                .arg(b.left());
        }
    }
    return touching;
}

// How far the middle of the caption drawn on `key` lies right of its ends, in pixels, by the darkness of its
// pixels. An opening bracket drawn as typed, "(", bulges to the left (below zero); a mirrored one, ")", to the
// right.
double bulge(QWidget &key)
{
    const QImage image = key.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The key's rounded corners show the keyboard's dark ground: only its inner part counts.
    constexpr int kCorner = 8;
    QVector<QPair<int, double>> rows; // row, centre of ink
    for (int y = kCorner; y < image.height() - kCorner; ++y) {
        double weight = 0;
        double moment = 0;
        for (int x = kCorner; x < image.width() - kCorner; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int ink = std::max(0, 600 - (qRed(pixel) + qGreen(pixel) + qBlue(pixel)));
            weight += ink;
            moment += double(ink) * x;
        }
        if (weight > 0)
            rows.append({y, moment / weight});
    }
    if (rows.size() < 6)
        return 0;
    const int third = rows.size() / 3;
    double ends = 0;
    double middle = 0;
    for (int i = 0; i < rows.size(); ++i) {
        if (i < third || i >= rows.size() - third)
            ends += rows[i].second / (2 * third);
        else
            middle += rows[i].second / (rows.size() - 2 * third);
    }
    return middle - ends;
}

// Whether `value`, where `text` holds it, is drawn reading left to right, its first character left of its last, in a
// line laid out in the direction a plain label gives `text` (that of its first letter).
bool drawnLeftToRight(const QString &text, const QString &value, const QFont &font)
{
    const int at = text.indexOf(value);
    if (at < 0 || value.size() < 2)
        return false;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(10000);
    layout.endLayout();
    return line.cursorToX(at) < line.cursorToX(at + value.size() - 1);
}

// The characters of `text` other than its format characters (its direction marks) in the order a right-to-left line
// shows them, from left to right, in `font`.
QString visualOrder(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(10000);
    layout.endLayout();
    QVector<QPair<qreal, QChar>> placed;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).category() == QChar::Other_Format)
            continue;
        const QList<QGlyphRun> runs = line.glyphRuns(i, 1);
        if (runs.isEmpty() || runs.first().positions().isEmpty())
            return QString();
        placed.append({runs.first().positions().first().x(), text.at(i)});
    }
    // A ligature's letters share their glyph's place; they keep their order.
    std::stable_sort(placed.begin(), placed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QString order;
    for (const auto &character : qAsConst(placed))
        order += character.second;
    return order;
}

// A run of glyphs as a painter draws it: where it starts, its characters in the order they were written and
// whether it runs right to left.
struct DrawnRun
{
    QPointF at;
    QString text;
    bool rightToLeft = false;
};

// A paint device that keeps the runs of glyphs painted on it (with the transform they were painted under) and
// draws nothing else: what a widget's painting lays out, not what its code meant to.
class RunRecorder : public QPaintDevice
{
public:
    explicit RunRecorder(const QSize &size) : m_size(size), m_engine(*this) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QList<DrawnRun> runs;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        const QScreen &screen = *QGuiApplication::primaryScreen();
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return qRound(screen.logicalDotsPerInchX());
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return qRound(screen.logicalDotsPerInchY());
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(RunRecorder &recorder) : QPaintEngine(AllFeatures), m_recorder(recorder) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & DirtyTransform)
                m_transform = state.transform();
        }
        void drawTextItem(const QPointF &at, const QTextItem &item) override
        {
            m_recorder.runs.append(
                {m_transform.map(at), item.text(), bool(item.renderFlags() & QTextItem::RightToLeft)});
        }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
        void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawRects(const QRectF *, int) override {}
        void drawLines(const QLineF *, int) override {}
        void drawEllipse(const QRectF &) override {}
        Type type() const override { return User; }

    private:
        RunRecorder &m_recorder;
        QTransform m_transform;
    };

    QSize m_size;
    mutable Engine m_engine;
};

// The runs of glyphs `widget` and its children draw, in `widget`'s coordinates.
QList<DrawnRun> drawnRuns(QWidget &widget)
{
    RunRecorder recorder(widget.size());
    widget.render(&recorder);
    return recorder.runs;
}

// How the runs drawn inside `place` read from left to right, line under line: each line's runs in the order they
// lie, a right-to-left run's characters from its last to its first; without the marks that steer direction.
QString readingOf(const QList<DrawnRun> &runs, const QRect &place, int *lineCount = nullptr)
{
    QMap<int, QMap<qreal, QString>> lines; // baseline, left end, characters as they lie
    for (const DrawnRun &run : runs) {
        if (!place.contains(run.at.toPoint()))
            continue;
        QString shown = run.text;
        if (run.rightToLeft)
            std::reverse(shown.begin(), shown.end());
        lines[qRound(run.at.y())][run.at.x()] += shown;
    }
    if (lineCount)
        *lineCount = int(lines.size());
    QString reading;
    for (const QMap<qreal, QString> &line : qAsConst(lines)) {
        for (const QString &part : line)
            reading += part;
    }
    return withoutDirectionMarks(reading);
}

// The ink of each line of text in `image` against `blank` (the same picture without the text), top to bottom, for
// lines `lineSpacing` apart: of each line only the rows of its letters' bodies, above its descenders and below its
// capitals and marks, so a line's start is its first letter's, never a mark's or its neighbour's descender.
QList<QRect> lineInks(const QImage &image, const QImage &blank, int lineSpacing)
{
    const QImage a = image.convertToFormat(QImage::Format_ARGB32);
    const QImage b = blank.convertToFormat(QImage::Format_ARGB32);
    const QRect bounds = readertest::addedInk(a, b).bounds;
    QList<QRect> lines;
    if (bounds.isEmpty() || lineSpacing <= 0)
        return lines;
    // A line's ink reaches from its capitals' tops to its descenders: less than a line's spacing, more than two
    // thirds of it.
    const int count = 1 + std::max(0, (bounds.height() - 2 * lineSpacing / 3) / lineSpacing);
    for (int line = 0; line < count; ++line) {
        const int top = bounds.top() + line * lineSpacing;
        QRect body;
        for (int y = top + lineSpacing * 3 / 10; y <= top + lineSpacing * 7 / 10 && y < a.height(); ++y) {
            for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
                if (a.pixel(x, y) != b.pixel(x, y))
                    body |= QRect(x, y, 1, 1);
            }
        }
        if (!body.isEmpty())
            lines << body;
    }
    return lines;
}

// A stored verification of a three-line card that passed, as the verification run leaves it; its id.
int storeVerification()
{
    _QC_pemzo_Result record;
    record.QCType = 1;
    record.TargetTemp = 40.0f;
    record.MeasureTemp = 40.1f;
    record.TCValue1 = 1.0f;
    record.TCValue2 = 0.97f;
    record.TestTime = QStringLiteral("2024-03-15 12:30:45");
    QVector<int32_t> curve(kCurvePoints, 1000);
    return SqlOperation::addQCRecord_pemzo(record, curve.constData(), curve.size()) ? record.id : 0;
}

// A stored two-line qualitative test, as the test engine leaves it in card 0's records; its id.
int64_t storeTest()
{
    TestRecordStruct(&results)[kResultsPerCard] = g_CurRecordInfo[0];
    for (TestRecordStruct &result : results)
        result = TestRecordStruct();
    const char *const judgements[] = {"Positive", "Negative"};
    for (int line = 0; line < 2; ++line) {
        ::TestResult &r = results[line].TestResult;
        r.RetValid = 1;
        QStringToUtf8(QStringLiteral("T%1").arg(line + 1), r.ItemName);
        QStringToUtf8(QString::fromLatin1(judgements[line]), r.JudgeResult);
        r.NeedCaliValue = line == 0 ? 1.5f : 0.2f;
        r.Radix = 2;
        r.bJudgeResult = line == 0 ? 1 : 0;
    }
    for (TestRecordStruct &slot : results) {
        QStringToUtf8(QStringLiteral("Strep A"), slot.CardName);
        QStringToGBK(QStringLiteral("B-240301"), slot.BatchStr);
        slot.TestTime = QStringLiteral("2024-03-15 12:30:45");
        slot.RetNum = 2;
        slot.CardType = kQrCard;
        slot.CusInfo.PetName = QStringLiteral("Strep A");
        slot.CusInfo.OwnerName = QStringLiteral("admin");
        slot.CusInfo.Tester = QStringLiteral("S-0017");
        slot.CusInfo.IDNumber = QStringLiteral("OP-3");
        slot.CusInfo.Birth = QStringLiteral("AB0123456789012345");
        slot.CusInfo.PetType = kSummaryPositive;
    }
    int32_t curve[kCurvePoints];
    for (int i = 0; i < kCurvePoints; ++i)
        curve[i] = 1000 + i;
    int64_t id = 0;
    if (!SqlOperation::addTestRecord(results, kResultsPerCard, 0, curve, id))
        return 0;
    return id;
}

} // namespace

// A right-to-left language in the running reader: keyboards keep their keys' physical order while their
// input lines follow the language, no caption on the result page runs into its value, the status group is not
// mirrored on pages that are not, every page that pairs captions and values reads each caption before its value,
// and a value with its unit keeps its order inside a translated sentence. English is the reference. With
// READER_GRAB_DIR set the screens are also saved as 800 x 480 and 800 x 600 screens show them.
class RightToLeftTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_flow = std::make_unique<FlowFixture>(); }
    void cleanup()
    {
        m_shownDialog.reset();
        m_language.reset();
        g_bLargeScreen = false;
        g_DataEngine.data_microSwitch2 = 0;
    }
    void cleanupTestCase() { m_flow.reset(); }

    void keyboardsKeepTheirKeyOrder_data() { languages(); }
    void keyboardsKeepTheirKeyOrder();
    void resultPageKeepsValuesOffTheirCaptions_data() { languages(); }
    void resultPageKeepsValuesOffTheirCaptions();
    void statusGroupAndAboutPage_data() { languages(); }
    void statusGroupAndAboutPage();
    void captionsComeBeforeTheirValues_data();
    void captionsComeBeforeTheirValues();
    void dialogCaptionsStandBeforeTheirFields_data();
    void dialogCaptionsStandBeforeTheirFields();
    void valuesKeepTheirOrderInSentences_data() { languages(); }
    void valuesKeepTheirOrderInSentences();
    void valuesReadAsIsolatesSetThem_data();
    void valuesReadAsIsolatesSetThem();
    void windowPiecesKeepOffTheListCaptions_data();
    void pagesKeepToTheReadingSide_data();
    void pagesKeepToTheReadingSide();
    void windowPiecesKeepOffTheListCaptions();
    void listsReadValuesAsWritten_data();
    void listsReadValuesAsWritten();
    void levelCaptionsStandOverTheirEnds_data();
    void levelCaptionsStandOverTheirEnds();
    void paragraphLinesUpWithItsTitle_data();
    void paragraphLinesUpWithItsTitle();

private:
    static void languages();
    // Installs `language` as start-up does; the language's file code ("ar", "en").
    // The flow begun in `language`, installed as start-up installs it, until the test's cleanup.
    bool useLanguage(int language);
    // `dialog` over the window as the screen of each height shows them, as <code>-<name>-<height>.png.
    void grabOverWindow(QWidget &dialog, const QString &name);
    void grabWindow(const QString &name);

    std::unique_ptr<FlowFixture> m_flow;
    std::unique_ptr<readertest::LanguageUnderTest> m_language;
    // A dialog a test shows on its own, closed in its cleanup.
    std::unique_ptr<QWidget> m_shownDialog;
};

void RightToLeftTest::languages()
{
    QTest::addColumn<int>("language");
    QTest::newRow("ar") << kArabic;
    QTest::newRow("en") << kEnglish;
}

bool RightToLeftTest::useLanguage(int language)
{
    m_language = std::make_unique<readertest::LanguageUnderTest>(*m_flow, language);
    return m_language->installed();
}

void RightToLeftTest::grabOverWindow(QWidget &dialog, const QString &name)
{
    for (const int height : {480, 600})
        saveDialogOverWindowGrab(*m_flow->window(), dialog, height,
                                 QStringLiteral("%1-%2-%3").arg(m_language->code(), name).arg(height));
}

void RightToLeftTest::grabWindow(const QString &name)
{
    // The window keeps its 800 x 480 form; an 800 x 600 screen shows white below it.
    saveScreenGrab(*m_flow->window(), QStringLiteral("%1-%2").arg(m_language->code(), name));
}

void RightToLeftTest::keyboardsKeepTheirKeyOrder()
{
    QFETCH(int, language);
    QVERIFY(useLanguage(language));
    const Qt::LayoutDirection direction = language == kArabic ? Qt::RightToLeft : Qt::LeftToRight;
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
    m_flow->buildWindow();

    frmInput keyboard;
    keyboard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keyboard));
    const QStringList firstRow{QStringLiteral("btnq"), QStringLiteral("btnw"),      QStringLiteral("btne"),
                               QStringLiteral("btnr"), QStringLiteral("btnt"),      QStringLiteral("btny"),
                               QStringLiteral("btnu"), QStringLiteral("btni"),      QStringLiteral("btno"),
                               QStringLiteral("btnp"), QStringLiteral("btnClose_2")};
    QCOMPARE(namesLeftToRight(widgetsNamed(keyboard, firstRow), keyboard), firstRow);
    QCOMPARE(keyboard.findChild<QAbstractButton *>(QStringLiteral("btnq"))->text(),
             language == kArabic ? QStringLiteral("ض") : QStringLiteral("q"));
    // The bottom row and the symbol page's digit rows keep their order too.
    const QStringList bottomRow{QStringLiteral("btnNumKey"),  QStringLiteral("btnType"),
                                QStringLiteral("btnSpace"),   QStringLiteral("btnOther26"),
                                QStringLiteral("btnOther27"), QStringLiteral("btnOther28")};
    QCOMPARE(namesLeftToRight(widgetsNamed(keyboard, bottomRow), keyboard), bottomRow);
    auto *numberKey = keyboard.findChild<QAbstractButton *>(QStringLiteral("btnNumKey"));
    QCOMPARE(keyboard.findChild<QLineEdit *>(QStringLiteral("Input_lineEdit"))->layoutDirection(), direction);
    grabOverWindow(keyboard, QStringLiteral("keyboard"));

    numberKey->click();
    auto *pages = keyboard.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QTRY_COMPARE_WITH_TIMEOUT(pages->currentIndex(), 1, 10000);
    const QStringList symbolRow{QStringLiteral("btnOther21"), QStringLiteral("btnOther3"),
                                QStringLiteral("btnOther19"), QStringLiteral("btnOther20"),
                                QStringLiteral("btnOther11"), QStringLiteral("btnOther9"),
                                QStringLiteral("btn7"),       QStringLiteral("btn8"),
                                QStringLiteral("btn9"),       QStringLiteral("btnClose")};
    QCOMPARE(namesLeftToRight(widgetsNamed(keyboard, symbolRow), keyboard), symbolRow);
    // Every language's symbol page has "(": its key shows it as it types it.
    QAbstractButton *bracket = nullptr;
    for (QAbstractButton *key : keyboard.findChildren<QAbstractButton *>()) {
        if (key->text() == QLatin1String("(") && key->isVisibleTo(&keyboard))
            bracket = key;
    }
    QVERIFY(bracket);
    const double bracketBulge = bulge(*bracket);
    QVERIFY2(bracketBulge < -0.5, qPrintable(QString::number(bracketBulge)));
    grabOverWindow(keyboard, QStringLiteral("symbols"));
    keyboard.hide();

    frmNum keypad;
    keypad.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keypad));
    for (const QStringList &row : {QStringList{QStringLiteral("btn7"), QStringLiteral("btn8"), QStringLiteral("btn9"),
                                               QStringLiteral("btnClose")},
                                   QStringList{QStringLiteral("btn0"), QStringLiteral("btn00"),
                                               QStringLiteral("btnDot"), QStringLiteral("btnEnter")}})
        QCOMPARE(namesLeftToRight(widgetsNamed(keypad, row), keypad), row);
    QCOMPARE(keypad.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->layoutDirection(), direction);
    grabOverWindow(keypad, QStringLiteral("keypad"));
    keypad.hide();
}

void RightToLeftTest::resultPageKeepsValuesOffTheirCaptions()
{
    QFETCH(int, language);
    QVERIFY(useLanguage(language));
    const int64_t id = storeTest();
    QVERIFY(id > 0);
    // A signal on the lines, so the page shows them.
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("update TestRecord set CTValue1 = 5000 where id = %1").arg(id)));
    m_flow->buildWindow();
    g_DataEngine.g_nHistoryRecordID = int(id);
    m_flow->showPage(PEMZO_INTERFACE_TEST_RESULT, 1);
    auto *page = m_flow->screen<testResultWgt>(PEMZO_INTERFACE_TEST_RESULT);
    QVERIFY(page->label_uploadState->isVisibleTo(page));
    QCOMPARE(page->label_uploadState->text(), testResultWgt::tr("Out of sync"));
    QVERIFY(page->label_qr->isVisibleTo(page));
    QVERIFY(page->m_resultLabels[1]->isVisibleTo(page));

    const QStringList touching = textsRunningTogether(*page);
    QVERIFY2(touching.isEmpty(), qPrintable(touching.join(QLatin1Char('\n'))));
    // A caption comes first in the reading direction, its value after it.
    const int caption = textPlace(*page->label_8, *page).center().x();
    const int value = textPlace(*page->label_uploadState, *page).center().x();
    QVERIFY2(language == kArabic ? caption > value : caption < value,
             qPrintable(QStringLiteral("%1 %2").arg(caption).arg(value)));
    grabWindow(QStringLiteral("result"));
}

void RightToLeftTest::statusGroupAndAboutPage()
{
    QFETCH(int, language);
    QVERIFY(useLanguage(language));
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_HOME);

    // The status group's parts keep the order of its layout, as the pages under it keep theirs.
    const QWidget *group = m_flow->window()->form()->layoutWidget;
    QList<QWidget *> shown;
    const QLayout *row = group->layout();
    for (int i = 0; i < row->count(); ++i) {
        if (QWidget *part = row->itemAt(i)->widget(); part && part->isVisibleTo(group))
            shown << part;
    }
    QVERIFY(shown.size() >= 2);
    QStringList inLayoutOrder;
    for (const QWidget *part : qAsConst(shown))
        inLayoutOrder << part->objectName();
    QCOMPARE(namesLeftToRight(shown, *group), inLayoutOrder);
    grabWindow(QStringLiteral("home"));

    Settings settings;
    settings.resize(m_flow->window()->form()->stackedWidget->size());
    settings.show();
    QVERIFY(QMetaObject::invokeMethod(&settings, "onChangeWidgetIndex", Q_ARG(int, Settings::kPageAbout)));
    auto *about = settings.findChild<About *>();
    QVERIFY(about);
    g_DataEngine.data_macAddress = QStringLiteral("00:1A:2B:3C:4D:5E");
    g_DataEngine.data_macAddress2 = QStringLiteral("00:1A:2B:3C:4D:5F");
    about->onShowWidget();
    // A caption that begins with a Latin word ("MAC ...") still reads in the page's direction.
    for (const char *caption : {"label_titleModel", "label_titleSIM"})
        QCOMPARE(about->label(caption)->text().isRightToLeft(), language == kArabic);
    const QStringList touching = textsRunningTogether(*about);
    QVERIFY2(touching.isEmpty(), qPrintable(touching.join(QLatin1Char('\n'))));
    saveScreenGrab(settings, QStringLiteral("%1-about").arg(m_language->code()));
}

void RightToLeftTest::captionsComeBeforeTheirValues_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("screen");
    for (const char *screen : {"ready", "history", "about", "about-dialog", "verification", "export-filter"}) {
        QTest::addRow("ar %s", screen) << kArabic << QString::fromLatin1(screen);
        QTest::addRow("en %s", screen) << kEnglish << QString::fromLatin1(screen);
    }
}

void RightToLeftTest::captionsComeBeforeTheirValues()
{
    QFETCH(int, language);
    QFETCH(QString, screen);
    QVERIFY(useLanguage(language));
    CDataEngine &engine = g_DataEngine;
    engine.g_strOperatorID = QStringLiteral("OP-3");
    engine.g_strSampleID = QStringLiteral("S-0017");
    engine.data_snCode = QStringLiteral("LR-240042");
    engine.data_macAddress = QStringLiteral("00:1A:2B:3C:4D:5E");
    engine.data_macAddress2 = QStringLiteral("00:1A:2B:3C:4D:5F");
    std::memcpy(engine.data_deviceIdText, "0123456789ABCDEF", 16);
    std::unique_ptr<QWidget> own;
    QWidget *root = nullptr;
    QStringList pairs; // caption, value, caption, value ...
    if (screen == QLatin1String("ready")) {
        const auto record = FlowFixture::item(7, false, QStringLiteral("Strep A"));
        QVERIFY(FlowFixture::storeCalibration(record));
        m_flow->buildWindow();
        QVERIFY(g_EntireParams.setCalibrationStruct(record.bytes(), false));
        m_flow->showPage(PEMZO_INTERFACE_READY_TEST);
        root = m_flow->screen<readyTestWgt>(PEMZO_INTERFACE_READY_TEST);
        pairs = QStringList{"label_4", "label_itemName", "label_5", "label_operatorID", "label_6", "label_testRelated"};
    } else if (screen == QLatin1String("history")) {
        QVERIFY(storeTest() > 0);
        m_flow->buildWindow();
        FlowFixture::tap(m_flow->screen<homePageWgt>(PEMZO_INTERFACE_HOME)->pushButton_testRecord);
        QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_TEST_RECORDS));
        root = m_flow->screen<QWidget>(PEMZO_INTERFACE_TEST_RECORDS);
        pairs = QStringList{"label_2", "label_synced"};
    } else if (screen == QLatin1String("about")) {
        m_flow->buildWindow();
        auto *settings = new Settings;
        own.reset(settings);
        settings->resize(m_flow->window()->form()->stackedWidget->size());
        settings->show();
        QVERIFY(QMetaObject::invokeMethod(settings, "onChangeWidgetIndex", Q_ARG(int, Settings::kPageAbout)));
        root = settings->findChild<About *>();
        QVERIFY(root);
        static_cast<About *>(root)->onShowWidget();
        pairs = QStringList{"label_titleSoftwareVersion", "label_softwareVersion", "label_titleSNCode", "label_SNCode",
                            "label_titleModel",           "label_model",           "label_titleSIM",    "label_SIM"};
    } else if (screen == QLatin1String("about-dialog")) {
        m_flow->buildWindow();
        auto *dialog = new AboutDialog;
        own.reset(dialog);
        dialog->initWidget();
        dialog->show();
        root = dialog;
        pairs = QStringList{"label", "label_version", "label_3", "label_sncode"};
    } else if (screen == QLatin1String("export-filter")) {
        // A stored test, so the name list shows.
        QVERIFY(storeTest() > 0);
        m_flow->buildWindow();
        auto *dialog = new searchConditionDlg;
        own.reset(dialog);
        dialog->show();
        root = dialog;
        pairs = QStringList{"label_2", "label_time1", "label_4", "label_time2"};
        // A chosen name, so the grab shows its mark.
        QVERIFY(!dialog->buttons().isEmpty());
        dialog->buttons().first()->setChecked(true);
        // Each check box starts its row at the reading side, "from" and its date before "to" and its date, and
        // the name list lies under its check box.
        for (const QStringList &row : {QStringList{"checkBox_time", "label_2", "label_time1", "label_4", "label_time2"},
                                       QStringList{"checkBox_itemName", "scrollArea"}}) {
            QList<QWidget *> parts = widgetsNamed(*dialog, row);
            QCOMPARE(parts.size(), row.size());
            QStringList inReadingOrder;
            // Places on the dialog: the dates lie in a row of their own.
            std::stable_sort(parts.begin(), parts.end(), [&](const QWidget *a, const QWidget *b) {
                return readingStart(*a, *dialog, language == kArabic) < readingStart(*b, *dialog, language == kArabic);
            });
            for (const QWidget *part : qAsConst(parts))
                inReadingOrder << part->objectName();
            QCOMPARE(inReadingOrder, row);
        }
    } else {
        const int id = storeVerification();
        QVERIFY(id > 0);
        m_flow->buildWindow();
        engine.g_nCurQCRecordID = id;
        m_flow->showPage(PEMZO_QC_INTERFACE_TEST_RESULT, 1);
        root = m_flow->screen<qc_testResultWgt>(PEMZO_QC_INTERFACE_TEST_RESULT);
        pairs = QStringList{"label_6",    "label_testTime", "label_8",    "label_uploadState", "label_item1",
                            "label_rst1", "label_item2",    "label_rst2", "label_T1",          "label_T1Ratio"};
    }
    QVERIFY(root);
    for (int i = 0; i < pairs.size(); i += 2) {
        const auto *caption = root->findChild<QLabel *>(pairs[i]);
        const auto *value = root->findChild<QLabel *>(pairs[i + 1]);
        QVERIFY2(caption && value, qPrintable(pairs[i]));
        QVERIFY2(caption->isVisibleTo(root) && !value->text().trimmed().isEmpty(), qPrintable(pairs[i + 1]));
        // A caption comes first in the reading direction, its value after it.
        const int captionAt = textPlace(*caption, *root).center().x();
        const int valueAt = textPlace(*value, *root).center().x();
        QVERIFY2(
            language == kArabic ? captionAt > valueAt : captionAt < valueAt,
            qPrintable(QStringLiteral("%1 %2 / %3 %4").arg(pairs[i]).arg(captionAt).arg(pairs[i + 1]).arg(valueAt)));
    }
    const QStringList touching = textsRunningTogether(*root);
    QVERIFY2(touching.isEmpty(), qPrintable(touching.join(QLatin1Char('\n'))));
    const QStringList cut = readertest::overflowingTexts(*root);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    if (own && own->isWindow() && screen != QLatin1String("about"))
        grabOverWindow(*own, screen);
    else if (own)
        saveScreenGrab(*own, QStringLiteral("%1-%2").arg(m_language->code(), screen));
    else
        grabWindow(screen);
}

void RightToLeftTest::dialogCaptionsStandBeforeTheirFields_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("dialog");
    for (const char *dialog : {"temperature", "date", "constants"}) {
        QTest::addRow("ar %s", dialog) << kArabic << QString::fromLatin1(dialog);
        QTest::addRow("en %s", dialog) << kEnglish << QString::fromLatin1(dialog);
    }
}

// The maker's temperature dialog and constants form and the export filter's date picker, whose places are fixed: each
// caption's text is read before its value or field, clear of it, and the captions of a column line up at the end they
// are read from, whatever their script ("Compens_2" or "DA0", shown in Latin letters, among Arabic captions). The
// constants form is filled with a board's widest values, and its columns are looked at: the colloidal gold box's DA0
// and divisor beside its gains and the lower half's values; in the motor and scan column at the right edge each caption
// stands over its value and starts at the end its value is read from.
void RightToLeftTest::dialogCaptionsStandBeforeTheirFields()
{
    QFETCH(int, language);
    QFETCH(QString, dialog);
    QVERIFY(useLanguage(language));
    m_flow->buildWindow();
    const bool arabic = language == kArabic;
    std::unique_ptr<QWidget> shown;
    QList<QStringList> columns; // each column's caption, value or field, caption, value or field ...
    QStringList stacked;        // caption, the field under it, caption ...
    if (dialog == QLatin1String("temperature")) {
        // The factory level shows the second compensation.
        g_DataEngine.g_accessLevel = 2;
        g_DataEngine.data_targetTemp = 37.5f;
        g_DataEngine.data_tempCompensation = -3.5f;
        shown = std::make_unique<TemperatureCtrl>();
        columns << QStringList{"label_2", "label_tem",     "label",   "lineEdit_tem",
                               "label_3", "lineEdit_tem2", "label_5", "lineEdit_tem2_2"};
        QCOMPARE(shown->findChild<QLabel *>(QStringLiteral("label_5"))->text(), QStringLiteral("Compens_2"));
    } else if (dialog == QLatin1String("date")) {
        auto picker = std::make_unique<selectDateTimeDialog>();
        picker->setDateTime(QStringLiteral("2028-12-28 23:59:59"));
        shown = std::move(picker);
        columns << QStringList{"label", "label_date"};
    } else {
        shown.reset(readertest::MakerScreens::constentFormWithWidestValues());
        stacked << QStringList{"label_15",   "lineEdit_motorStep", "label_16", "lineEdit_predelay1",
                               "label_17",   "lineEdit_predelay2", "label_18", "lineEdit_predelay3",
                               "label_step", "lineEdit_scanstep"};
        columns << QStringList{"label_9", "lineEdit_goldDA0", "label_19", "lineEdit_fristCTDivisor"}
                << QStringList{"label_12", "lineEdit_codeFrequency", "label_13", "lineEdit_DA1",
                               "label_23", "lineEdit_codedelay_2led"};
    }
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    // Where a label draws its text on the dialog; a field is its box.
    const auto place = [&](const QWidget &widget) {
        const QPoint origin = widget.mapTo(shown.get(), QPoint(0, 0));
        if (const auto *label = qobject_cast<const QLabel *>(&widget))
            return readertest::drawnInk(label->text(), label->font(), labelContents(*label),
                                        int(labelAlignment(*label)) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                                        label->layoutDirection())
                .translated(origin);
        return QRectF(QRect(origin, widget.size()));
    };
    QStringList wrong;
    for (const QStringList &pairs : qAsConst(columns)) {
        QMap<int, QString> readingEnds; // where each caption's reading starts, and the caption
        for (int i = 0; i < pairs.size(); i += 2) {
            const auto *caption = shown->findChild<QLabel *>(pairs[i]);
            const auto *field = shown->findChild<QWidget *>(pairs[i + 1]);
            QVERIFY2(caption && field, qPrintable(pairs[i]));
            QVERIFY2(caption->isVisibleTo(shown.get()) && field->isVisibleTo(shown.get()), qPrintable(pairs[i]));
            const QRectF text = place(*caption);
            const QRectF value = place(*field);
            QVERIFY2(!text.isEmpty() && !value.isEmpty(), qPrintable(pairs[i]));
            const qreal gap = arabic ? text.left() - value.right() : value.left() - text.right();
            if (gap < kTextGap)
                wrong << QStringLiteral("%1 \"%2\" %3 px before %4")
                             .arg(pairs[i], caption->text())
                             .arg(gap)
                             .arg(pairs[i + 1]);
            readingEnds.insert(qRound(arabic ? text.right() : text.left()), pairs[i]);
        }
        if (readingEnds.lastKey() - readingEnds.firstKey() > kLinedUp)
            wrong << QStringLiteral("captions start from %1 (%2) to %3 (%4)")
                         .arg(readingEnds.firstKey())
                         .arg(readingEnds.first())
                         .arg(readingEnds.lastKey())
                         .arg(readingEnds.last());
    }
    // A caption over its field: above it, starting where the field's value starts (within its margin), not past it.
    constexpr qreal kFieldMargin = 12;
    for (int i = 0; i < stacked.size(); i += 2) {
        const auto *caption = shown->findChild<QLabel *>(stacked[i]);
        const auto *field = shown->findChild<QWidget *>(stacked[i + 1]);
        QVERIFY2(caption && field && caption->isVisibleTo(shown.get()), qPrintable(stacked[i]));
        const QRectF text = place(*caption);
        const QRectF value = place(*field);
        const qreal offset = arabic ? value.right() - text.right() : text.left() - value.left();
        if (text.bottom() > value.top() || offset < 0 || offset > kFieldMargin)
            wrong << QStringLiteral("%1 \"%2\" at %3 over %4 at %5")
                         .arg(stacked[i], caption->text())
                         .arg(QStringLiteral("%1,%2 %3x%4")
                                  .arg(text.left())
                                  .arg(text.top())
                                  .arg(text.width())
                                  .arg(text.height()))
                         .arg(stacked[i + 1])
                         .arg(QStringLiteral("%1,%2").arg(value.left()).arg(value.top()));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(" | "))));
    // The constants form is the maker's alone, whose texts may shrink further. Its fields are measured as the fit walks
    // see them, none focused: the first field takes the focus as the form opens, and its focus ring is a pixel inside
    // its border.
    if (QWidget *focused = shown->focusWidget())
        focused->clearFocus();
    const QStringList cut = readertest::overflowingTexts(
        *shown, nullptr, dialog == QLatin1String("constants") ? readertest::kMakerReadablePt : readertest::kReadablePt);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    grabOverWindow(*shown, dialog + QStringLiteral("-dialog"));
}

void RightToLeftTest::valuesKeepTheirOrderInSentences()
{
    QFETCH(int, language);
    QVERIFY(useLanguage(language));
    CDataEngine &engine = g_DataEngine;
    // The temperature box of a ready page whose item heats to 40.0 degrees while the block is cold.
    auto record = FlowFixture::item(7, false, QStringLiteral("Strep A"));
    record.setF32(calrecord::v85::kIncubationTemperature, 40.0f);
    QVERIFY(FlowFixture::storeCalibration(record));
    m_flow->buildWindow();
    QVERIFY(m_flow->completeHandshake());
    QVERIFY(g_EntireParams.setCalibrationStruct(record.bytes(), false));
    m_flow->showPage(PEMZO_INTERFACE_READY_TEST);
    auto *ready = m_flow->screen<readyTestWgt>(PEMZO_INTERFACE_READY_TEST);
    engine.data_tempCtrl = 1;
    ready->onNeedCheckTemp();
    ready->updateWgt();
    engine.data_curTemperature = 30.0f;
    ready->onTimer();
    QFont boxFont;
    m_flow->boxSeen = [&](const MessageBoxDlg &box) {
        boxFont = box.font();
        // Grabbing draws the box, it does not change it.
        grabOverWindow(const_cast<MessageBoxDlg &>(box), QStringLiteral("temperature"));
    };
    FlowFixture::tap(ready->pushButton_continue_2);
    m_flow->boxSeen = nullptr;
    const QStringList boxes = m_flow->boxes.filter(QStringLiteral("40.0°C"));
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(drawnLeftToRight(boxes[0], QStringLiteral("40.0°C"), boxFont), qPrintable(boxes[0]));
}

void RightToLeftTest::valuesReadAsIsolatesSetThem_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QStringList>("values");
    // Whether the first value reads as it is typed, left to right.
    QTest::addColumn<bool>("asTyped");
    QTest::newRow("temperature") << QString("درجة الحرارة المستهدفة: %1، يرجى الانتظار...")
                                 << QStringList{QString("40.0°C")} << true;
    QTest::newRow("quantity") << QString("النتيجة %1 في العينة") << QStringList{QString(">100.00ng/mL")} << true;
    QTest::newRow("sample id") << QString("رقم العينة: %1") << QStringList{QString("2025-1103-LAB-0042")} << true;
    QTest::newRow("brand at the end") << QString("تسجيل الدخول إلى سحابة %1") << QStringList{QString("Vellumix™")}
                                      << true;
    QTest::newRow("value first") << QString("%1  متصل") << QStringList{QString("Lab WiFi-5G")} << true;
    QTest::newRow("number after the value") << QString("الصنف %1 12 دقيقة") << QStringList{QString("CRP")} << true;
    QTest::newRow("Arabic value") << QString("تم استيراد %1 بنجاح") << QStringList{QString("شبكة-2")} << false;
    QTest::newRow("value of both directions, Latin first")
        << QString("الصنف: %1") << QStringList{QString("CRP شبكة 2.0 mg")} << false;
    QTest::newRow("value of both directions, Arabic first")
        << QString("تم الاتصال بـ %1") << QStringList{QString("شبكة 2 Lab")} << false;
    QTest::newRow("two values") << QString("الصنف: %1  الدفعة: %2")
                                << QStringList{QString("Strep A"), QString("B-240301")} << true;
    QTest::newRow("two values apart by a space")
        << QString("%1 %2") << QStringList{QString("B-2403"), QString("CRP")} << true;
}

// A value that embeddedBetweenMarks() sets apart in an Arabic sentence is drawn where a first-strong isolate would draw
// it, in the order an isolate gives its characters, and the sentence around it as around an isolate; and every mark
// that sets it apart is a character of the sentence's own family. The isolates (U+2066..U+2069) are not: fontconfig
// would draw them from whatever face the machine prefers, whose ascent and descent set the line's height.
void RightToLeftTest::valuesReadAsIsolatesSetThem()
{
    QFETCH(QString, sentence);
    QFETCH(QStringList, values);
    QFETCH(bool, asTyped);
    QVERIFY(useLanguage(kArabic));
    QString marked = sentence;
    QString isolates = sentence;
    for (const QString &value : qAsConst(values)) {
        QVERIFY(embeddedBetweenMarks(value) != value);
        marked = marked.arg(embeddedBetweenMarks(value));
        isolates = isolates.arg(QChar(0x2068) + value + QChar(0x2069));
    }
    const QFont font = widgets::pageFont(16);
    const QString seen = visualOrder(marked, font);
    QVERIFY(!seen.isEmpty());
    QCOMPARE(seen, visualOrder(isolates, font));
    if (asTyped)
        QVERIFY2(seen.contains(values.first()), qPrintable(seen));
    const QRawFont own = QRawFont::fromFont(font);
    QVERIFY(own.isValid());
    QStringList lacked;
    for (const uint c : marked.toUcs4()) {
        if (QChar::category(c) == QChar::Other_Format && !own.supportsCharacter(c))
            lacked << QStringLiteral("U+%1").arg(c, 4, 16, QLatin1Char('0')).toUpper();
    }
    QVERIFY2(lacked.isEmpty(),
             qPrintable(own.familyName() + QStringLiteral(" lacks ") + lacked.join(QLatin1Char(' '))));
}

void RightToLeftTest::windowPiecesKeepOffTheListCaptions_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("page");
    for (const auto &[name, language] : {std::pair{"ar", kArabic}, std::pair{"en", kEnglish}}) {
        QTest::addRow("%s tests", name) << language << int(PEMZO_INTERFACE_TEST_RECORDS);
        QTest::addRow("%s verifications", name) << language << int(PEMZO_QC_INTERFACE_HISTORY);
    }
}

// The main window's pieces over a list page's header, every one shown as the factory level with a stick in and
// the temperature on shows them: none lies over the synced caption or its count.
void RightToLeftTest::windowPiecesKeepOffTheListCaptions()
{
    QFETCH(int, language);
    QFETCH(int, page);
    QVERIFY(useLanguage(language));
    QVERIFY(storeTest() > 0);
    m_flow->buildWindow();
    m_flow->showPage(page, 1);
    QWidget *list = m_flow->screen<QWidget>(page);
    QCOMPARE(m_flow->currentPage(), page);
    g_DataEngine.g_accessLevel = 2;
    LUMOReader &window = *m_flow->window();
    LUMOReaderForm &form = *window.form();
    window.showTemperature(true);
    form.label_tem1->setText(QStringLiteral("37.0°C"));
    form.label_usb->show();
    form.TopDateTime_Label->setText(QStringLiteral("15:44"));
    QVERIFY(form.pushButton_temp->isVisibleTo(&window));

    QList<QPair<QString, QRect>> pieces;
    for (QWidget *piece : {static_cast<QWidget *>(form.TopDateTime_Label), static_cast<QWidget *>(form.label_tem1),
                           static_cast<QWidget *>(form.label_usb), static_cast<QWidget *>(form.widget_2),
                           static_cast<QWidget *>(form.pushButton_temp)}) {
        if (piece->isVisibleTo(&window))
            pieces.append({piece->objectName(), QRect(piece->mapTo(&window, QPoint(0, 0)), piece->size())});
    }
    QCOMPARE(pieces.size(), 5);
    QStringList covered;
    for (const char *name : {"label_2", "label_synced"}) {
        const auto *caption = list->findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(caption && caption->isVisibleTo(list) && !caption->text().isEmpty(), name);
        const QRect text = textPlace(*caption, window);
        for (const auto &piece : qAsConst(pieces)) {
            if (piece.second.adjusted(-kTextGap, 0, kTextGap, 0).intersects(text))
                covered << QStringLiteral("%1 \"%2\" %3..%4 under %5 %6..%7")
                               .arg(QLatin1String(name), caption->text())
                               .arg(text.left())
                               .arg(text.right())
                               .arg(piece.first)
                               .arg(piece.second.left())
                               .arg(piece.second.right());
        }
    }
    grabWindow(page == PEMZO_INTERFACE_TEST_RECORDS ? QStringLiteral("history-factory")
                                                    : QStringLiteral("verifications-factory"));
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QLatin1Char('\n'))));
}

void RightToLeftTest::pagesKeepToTheReadingSide_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("screen");
    for (const char *screen : {"about", "about-full-screen", "history", "date", "operator", "sample", "sign-in",
                               "settings", "refrange", "settings-bar", "settings-bar-600", "history-pager",
                               "verifications-pager", "schedule-save", "temperature-watch"}) {
        QTest::addRow("ar %s", screen) << kArabic << QString::fromLatin1(screen);
        QTest::addRow("en %s", screen) << kEnglish << QString::fromLatin1(screen);
    }
}

// Titles, captions and rows of buttons start at the side the language reads from: a title within a margin of the
// page's right edge in Arabic (of its left one in English), a caption over its field where the field's text starts, a
// row's first button at that side. The ID pages' line edit covers the list's own field and leaves its drop-down button
// free, and the brand keeps its trademark sign after it inside a translated sentence.
void RightToLeftTest::pagesKeepToTheReadingSide()
{
    QFETCH(int, language);
    QFETCH(QString, screen);
    QVERIFY(useLanguage(language));
    const bool arabic = language == kArabic;
    // How far the page's titles keep from the edge they start at (48 pixels on every page).
    constexpr int kTitleMargin = 50;
    constexpr int kCaptionIndent = 12;
    m_flow->buildWindow();
    std::unique_ptr<QWidget> own;
    QWidget *grabbed = m_flow->window();

    // How far the text of `label` starts from the edge of `page` that its language reads from, as `page` shows
    // it on `root`.
    auto fromReadingEdge = [&](const QLabel &label, const QWidget &page, const QWidget &root) {
        const QRect text = textPlace(label, root);
        const QRect shown = readertest::shownRect(page, root).translated(page.mapTo(&root, QPoint(0, 0)));
        return arabic ? shown.right() - text.right() : text.left() - shown.left();
    };
    if (screen == QLatin1String("about") || screen == QLatin1String("history")) {
        QWidget *page = nullptr;
        if (screen == QLatin1String("about")) {
            auto *settings = new Settings;
            own.reset(settings);
            settings->resize(m_flow->window()->form()->stackedWidget->size());
            settings->show();
            QVERIFY(QMetaObject::invokeMethod(settings, "onChangeWidgetIndex", Q_ARG(int, Settings::kPageAbout)));
            page = settings->findChild<About *>();
            grabbed = settings;
        } else {
            QVERIFY(storeTest() > 0);
            m_flow->showPage(PEMZO_INTERFACE_TEST_RECORDS, 1);
            page = m_flow->screen<QWidget>(PEMZO_INTERFACE_TEST_RECORDS);
        }
        QVERIFY(page);
        const auto *title = page->findChild<QLabel *>(QStringLiteral("label"));
        QVERIFY(title && title->isVisibleTo(page));
        const int gap = fromReadingEdge(*title, *page, *grabbed);
        QVERIFY2(gap >= 0 && gap <= kTitleMargin, qPrintable(QStringLiteral("\"%1\" %2").arg(title->text()).arg(gap)));
    } else if (screen == QLatin1String("about-full-screen")) {
        // The customer's settings open the maker's settings over the whole screen, their pages in an area narrower
        // than the screen: About's title ends (starts, in English) where the settings page's own title does.
        m_flow->showPage(PEMZO_INTERFACE_SETTINGS);
        QWidget *menu = m_flow->screen<QWidget>(PEMZO_INTERFACE_SETTINGS);
        const auto *menuTitle = menu->findChild<QLabel *>(QStringLiteral("label"));
        QVERIFY(menuTitle && menuTitle->isVisibleTo(menu) && !menuTitle->text().isEmpty());
        auto *settings = new Settings;
        own.reset(settings);
        settings->resize(800, 480);
        settings->show();
        QVERIFY(QMetaObject::invokeMethod(settings, "onChangeWidgetIndex", Q_ARG(int, Settings::kPageAbout)));
        grabbed = settings;
        const auto *title = settings->findChild<About *>()->findChild<QLabel *>(QStringLiteral("label"));
        QVERIFY(title && title->isVisibleTo(settings));
        // What shows of each title on the screen: the window and the settings both cover it from its top left.
        const QRect shown = readertest::shownRect(*title, *settings).translated(title->mapTo(settings, QPoint(0, 0)));
        const QRect about = textPlace(*title, *settings) & shown;
        const QRect customer = textPlace(*menuTitle, *m_flow->window());
        constexpr int kSameEdge = 4;
        const int apart = arabic ? customer.right() - about.right() : about.left() - customer.left();
        QVERIFY2(!about.isEmpty() && std::abs(apart) <= kSameEdge,
                 qPrintable(QStringLiteral("\"%1\" %2..%3, \"%4\" %5..%6")
                                .arg(title->text())
                                .arg(about.left())
                                .arg(about.right())
                                .arg(menuTitle->text())
                                .arg(customer.left())
                                .arg(customer.right())));
    } else if (screen == QLatin1String("date")) {
        auto *page = new timeSetWgt;
        own.reset(page);
        page->resize(800, 480);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        grabbed = page;
        for (const auto &[caption, field] : {std::pair{"label_5", "label_date"}, std::pair{"label_6", "label_time"}}) {
            const auto *label = page->findChild<QLabel *>(QLatin1String(caption));
            const auto *box = page->findChild<QWidget *>(QLatin1String(field));
            QVERIFY2(label && box, caption);
            const QRect text = textPlace(*label, *page);
            const QRect place = box->geometry();
            const int indent = arabic ? place.right() - text.right() : text.left() - place.left();
            QVERIFY2(indent >= 0 && indent <= kCaptionIndent,
                     qPrintable(QStringLiteral("%1 \"%2\" %3").arg(QLatin1String(caption), label->text()).arg(indent)));
        }
    } else if (screen == QLatin1String("operator") || screen == QLatin1String("sample")) {
        m_flow->showPage(PEMZO_INTERFACE_SCAN_TEST_INFO, screen == QLatin1String("operator") ? 0 : 1);
        auto *page = m_flow->screen<QWidget>(PEMZO_INTERFACE_SCAN_TEST_INFO);
        auto *list = page->findChild<QComboBox *>(QStringLiteral("comboBox"));
        auto *field = page->findChild<QLineEdit *>(QStringLiteral("lineEdit_user"));
        QVERIFY(list && field && list->isVisibleTo(page));
        list->addItems({QStringLiteral("AR-S-0001"), QStringLiteral("AR-S-0002")});
        field->setText(QStringLiteral("AR-S-0002"));
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.currentText = list->currentText();
        option.subControls = QStyle::SC_All;
        const QRect arrow = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
        const QRect listField =
            list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        const QRect covered = field->geometry().translated(-list->pos());
        QVERIFY2(!arrow.isEmpty() && !covered.intersects(arrow),
                 qPrintable(QStringLiteral("arrow %1..%2, line edit %3..%4")
                                .arg(arrow.left())
                                .arg(arrow.right())
                                .arg(covered.left())
                                .arg(covered.right())));
        QVERIFY2(covered.contains(listField), qPrintable(QStringLiteral("list's field %1..%2, line edit %3..%4")
                                                             .arg(listField.left())
                                                             .arg(listField.right())
                                                             .arg(covered.left())
                                                             .arg(covered.right())));
    } else if (screen == QLatin1String("refrange")) {
        auto *dialog = new RefRangeExEdit;
        own.reset(dialog);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        grabbed = dialog;
        for (const auto &[caption, field] :
             {std::pair{"label", "lineEdit_itemID"}, std::pair{"label_8", "comboBox_card"},
              std::pair{"label_3", "comboBox_sampletype"}}) {
            const auto *label = dialog->findChild<QLabel *>(QLatin1String(caption));
            const auto *box = dialog->findChild<QWidget *>(QLatin1String(field));
            QVERIFY2(label && box && label->isVisibleTo(dialog), caption);
            const QRect text = textPlace(*label, *dialog);
            const QRect place = box->geometry();
            const int gap = arabic ? text.left() - place.right() : place.left() - text.right();
            QVERIFY2(gap >= kTextGap,
                     qPrintable(QStringLiteral("%1 \"%2\" %3").arg(QLatin1String(caption), label->text()).arg(gap)));
        }
        // The ID's digits keep off the field's borders.
        auto *id = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_itemID"));
        QVERIFY(id && !id->text().isEmpty());
        const QImage image = id->grab().toImage().convertToFormat(QImage::Format_RGB32);
        constexpr int kFrame = 2;
        int first = image.width();
        int last = -1;
        for (int y = kFrame + 1; y < image.height() - kFrame - 1; ++y) {
            for (int x = kFrame; x < image.width() - kFrame; ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 384) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        constexpr int kIdClearance = 6;
        QVERIFY2(last >= 0 && first >= kIdClearance && last < image.width() - kIdClearance,
                 qPrintable(QStringLiteral("ink %1..%2 of %3").arg(first).arg(last).arg(image.width())));
    } else if (screen.startsWith(QLatin1String("settings-bar")) || screen.endsWith(QLatin1String("-pager")) ||
               screen == QLatin1String("schedule-save") || screen == QLatin1String("temperature-watch")) {
        // Rows of buttons read from the language's side: the settings' page buttons (System first, on the top bar of
        // the small screen and the bottom bar of the large one), a record list's pager (the previous page first), the
        // verification schedule's field before its Save, and the temperature watch's buttons (Receive first).
        QWidget *root = nullptr;
        QStringList row;
        if (screen.startsWith(QLatin1String("settings-bar"))) {
            const bool large = screen.endsWith(QLatin1String("-600"));
            g_bLargeScreen = large;
            auto *settings = new Settings;
            own.reset(settings);
            settings->resize(800, large ? 600 : 480);
            settings->show();
            grabbed = settings;
            root = settings;
            row = QStringList{"pushButton_SystemSettings", "pushButton_functions", "pushButton_tools",
                              "pushButton_debugMode"};
        } else if (screen.endsWith(QLatin1String("-pager"))) {
            QVERIFY(storeTest() > 0);
            const int pageId =
                screen.startsWith(QLatin1String("history")) ? PEMZO_INTERFACE_TEST_RECORDS : PEMZO_QC_INTERFACE_HISTORY;
            m_flow->showPage(pageId, 1);
            root = m_flow->screen<QWidget>(pageId);
            row = QStringList{"pushButton_pageUp", "label_pageNum", "pushButton_pageDown"};
        } else if (screen == QLatin1String("schedule-save")) {
            m_flow->showPage(PEMZO_QC_INTERFACE_SCHEDULE);
            root = m_flow->screen<QWidget>(PEMZO_QC_INTERFACE_SCHEDULE);
            row = QStringList{"lineEdit_number", "pushButton_save"};
        } else {
            auto *watch = new temperatureWatch;
            own.reset(watch);
            watch->show();
            QVERIFY(QTest::qWaitForWindowExposed(watch));
            grabbed = watch;
            root = watch;
            row = QStringList{"pushButton_PID_recv", "pushButton_PID_send", "pushButton_PID_back",
                              "pushButton_PID_Clear", "pushButton_PID_export"};
        }
        QVERIFY(root);
        QList<int> starts;
        QStringList shown;
        for (const QString &name : qAsConst(row)) {
            const auto *part = root->findChild<QWidget *>(name);
            QVERIFY2(part, qPrintable(name));
            const QRect place(part->mapTo(root, QPoint(0, 0)), part->size());
            QVERIFY2(root->rect().contains(place), qPrintable(name));
            starts << readingStart(*part, *root, arabic);
            shown << QStringLiteral("%1 at %2..%3").arg(name).arg(place.left()).arg(place.right());
        }
        QVERIFY2(std::is_sorted(starts.cbegin(), starts.cend()) &&
                     std::adjacent_find(starts.cbegin(), starts.cend()) == starts.cend(),
                 qPrintable(shown.join(QLatin1String(", "))));
    } else {
        const bool signIn = screen == QLatin1String("sign-in");
        m_flow->showPage(signIn ? PEMZO_INTERFACE_SIGN_IN : PEMZO_INTERFACE_SETTINGS);
        QWidget *page = m_flow->screen<QWidget>(signIn ? PEMZO_INTERFACE_SIGN_IN : PEMZO_INTERFACE_SETTINGS);
        QString text;
        QFont font;
        if (signIn) {
            const auto *title = page->findChild<QLabel *>(QStringLiteral("label_2"));
            QVERIFY(title);
            text = title->text();
            font = title->font();
        } else {
            const auto *entry = page->findChild<QAbstractButton *>(QStringLiteral("pushButton_cloud"));
            QVERIFY(entry);
            text = entry->text();
            font = entry->font();
        }
        const QString brand = QStringLiteral("Vellumix\u2122");
        QVERIFY2(drawnLeftToRight(text, brand, font), qPrintable(text));
    }
    if (screen == QLatin1String("history") || screen == QLatin1String("operator") ||
        screen == QLatin1String("sign-in") || screen == QLatin1String("settings") ||
        screen.endsWith(QLatin1String("-pager")) || screen == QLatin1String("schedule-save"))
        grabWindow(screen);
    else
        saveScreenGrab(*grabbed, QStringLiteral("%1-%2").arg(m_language->code(), screen));
}

void RightToLeftTest::listsReadValuesAsWritten_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("list");
    for (const char *list : {"history", "verifications", "items", "curve", "maker items"}) {
        QTest::addRow("ar %s", list) << kArabic << QString::fromLatin1(list);
        QTest::addRow("en %s", list) << kEnglish << QString::fromLatin1(list);
    }
}

// A list's values, IDs, dates and names written left to right read as written on a right-to-left screen too, wrapped
// or not, as the result page's labels show them (">100.00ng/mL", not "100.00ng/mL<"; "2025-1103-LAB-0042" over two
// lines, not "-2025-1103" over "LAB-0042"): the history's and the verifications' cells, the item list's buttons, the
// curve dialog's result table and the maker's item table, each read back from the runs of glyphs it draws.
void RightToLeftTest::listsReadValuesAsWritten()
{
    QFETCH(int, language);
    QFETCH(QString, list);
    QVERIFY(useLanguage(language));
    // The drawn widget, the place of one text in it, and the text.
    struct Shown
    {
        QWidget *widget;
        QRect place;
        QString text;
    };
    QList<Shown> shown;
    // A table's cells are read, and among them the values it must show.
    QTableWidget *table = nullptr;
    QStringList values;
    const auto writtenLeftToRight = [](const QString &text) {
        return !text.isRightToLeft() && text.contains(QRegularExpression(QStringLiteral("[A-Za-z0-9]")));
    };
    if (list == QLatin1String("items")) {
        // A name that begins with a number and ends with a bracket, and one at the length a kit's name holds.
        const QString vitamin = QStringLiteral("25-OH Vitamin D (25-OHD)");
        QVERIFY(FlowFixture::storeCalibration(FlowFixture::item(21, true, QString()).utf8CardName(vitamin)));
        QVERIFY(
            FlowFixture::storeCalibration(FlowFixture::item(22, false, QString()).utf8CardName(realtexts::kCardName)));
        QVERIFY(FlowFixture::selectItemForSite(21) && FlowFixture::selectItemForSite(22));
        m_flow->buildWindow();
        m_flow->showPage(PEMZO_INTERFACE_CHOOSE_ITEM);
        auto *page = m_flow->screen<ItemListPage>(PEMZO_INTERFACE_CHOOSE_ITEM);
        QVERIFY(page);
        for (KtPushButton *button : page->buttons())
            shown.append({button, button->rect(), button->text()});
        QCOMPARE(shown.size(), 2);
    } else if (list == QLatin1String("curve") || list == QLatin1String("maker items")) {
        const bool curve = list == QLatin1String("curve");
        // A name that begins with a number and ends with a bracket, short enough for the maker's name column.
        const QString vitamin = QStringLiteral("25-OHD (CLIA)");
        if (curve) {
            // The result page's long press opens the stored test's curve and its table of lines and values.
            const int64_t id = realtexts::storeQuantitativeTest();
            QVERIFY(id > 0);
            m_flow->buildWindow();
            g_DataEngine.g_nHistoryRecordID = int(id);
            m_flow->showPage(PEMZO_INTERFACE_TEST_RESULT, 1);
            auto *page = m_flow->screen<testResultWgt>(PEMZO_INTERFACE_TEST_RESULT);
            page->onLongPress();
            CurveDlg &dialog = page->curveDlg();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            table = dialog.tableWidget_result;
        } else {
            QVERIFY(FlowFixture::storeCalibration(
                FlowFixture::item(21, true, QString(), 1, QStringLiteral("2403-01")).utf8CardName(vitamin)));
            m_flow->buildWindow();
            auto dialog = std::make_unique<ItemManagerDialog>();
            dialog->selectCaliData();
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            table = dialog->table();
            m_shownDialog = std::move(dialog);
        }
        QCOMPARE(table->layoutDirection(), language == kArabic ? Qt::RightToLeft : Qt::LeftToRight);
        values = curve ? QStringList{realtexts::kQuantitativeLineName,
                                     realtexts::kConcentration + QLatin1Char(' ') + realtexts::kUnit}
                       : QStringList{vitamin, QStringLiteral("2403-01")};
    } else {
        const bool history = list == QLatin1String("history");
        if (history) {
            QVERIFY(realtexts::storeQuantitativeTest() > 0);
            QVERIFY(realtexts::storeJudgedTest(kSummaryWeakPositive) > 0);
        } else {
            QVERIFY(storeVerification() > 0);
        }
        m_flow->buildWindow();
        const int pageId = history ? PEMZO_INTERFACE_TEST_RECORDS : PEMZO_QC_INTERFACE_HISTORY;
        m_flow->showPage(pageId, 1);
        table = m_flow->screen<QWidget>(pageId)->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        QVERIFY(table);
        // The values the result page shows left to right are among them.
        values = history ? QStringList{realtexts::kConcentration + realtexts::kUnit, realtexts::kSampleId,
                                       realtexts::kCardName}
                         : QStringList{QStringLiteral("15.03.2024 12:30")};
    }
    if (table) {
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem *item = table->item(row, column);
                if (item && writtenLeftToRight(item->text()) && !table->isColumnHidden(column))
                    shown.append({table->viewport(), table->visualItemRect(item), item->text()});
            }
        }
        QStringList texts;
        for (const Shown &text : qAsConst(shown))
            texts << text.text;
        for (const QString &value : qAsConst(values))
            QVERIFY2(texts.contains(value), qPrintable(texts.join(QLatin1String(" | "))));
    }

    QStringList misread;
    bool wrapped = false;
    QHash<QWidget *, QList<DrawnRun>> drawn;
    for (const Shown &text : qAsConst(shown)) {
        if (!drawn.contains(text.widget))
            drawn.insert(text.widget, drawnRuns(*text.widget));
        int lines = 0;
        const QString reading = readingOf(drawn.value(text.widget), text.place, &lines);
        wrapped = wrapped || lines > 1;
        // A line ends at a space it does not draw.
        const QRegularExpression spaces(QStringLiteral("\\s"));
        if (QString(reading).remove(spaces) != QString(text.text).remove(spaces))
            misread << QStringLiteral("\"%1\" reads \"%2\" over %3 lines").arg(text.text, reading).arg(lines);
    }
    const QString grab = QString(list).replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral("-values");
    QWidget *drawnOn = shown.isEmpty() ? nullptr : shown.first().widget->window();
    if (drawnOn && drawnOn != m_flow->window())
        saveScreenGrab(*drawnOn, QStringLiteral("%1-%2").arg(m_language->code(), grab));
    else
        grabWindow(grab);
    QVERIFY2(misread.isEmpty(), qPrintable(misread.join(QLatin1Char('\n'))));
    // The history's sample IDs take two lines of their column: the wrapped case is read too.
    if (list == QLatin1String("history"))
        QVERIFY(wrapped);
}

void RightToLeftTest::levelCaptionsStandOverTheirEnds_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("screen");
    for (const char *screen : {"brightness", "volume"}) {
        QTest::addRow("ar %s", screen) << kArabic << QString::fromLatin1(screen);
        QTest::addRow("en %s", screen) << kEnglish << QString::fromLatin1(screen);
    }
}

// The captions at the ends of a row of levels (the brightness page's "Less bright" and "More bright", the volume
// window's "off" and "on") each stand over the level they name: their text nearer that end's button than the other
// end's, also in a right-to-left language, whose row starts at the right.
void RightToLeftTest::levelCaptionsStandOverTheirEnds()
{
    QFETCH(int, language);
    QFETCH(QString, screen);
    QVERIFY(useLanguage(language));
    m_flow->buildWindow();
    std::unique_ptr<QWidget> own;
    QWidget *root = nullptr;
    if (screen == QLatin1String("brightness")) {
        m_flow->showPage(PEMZO_INTERFACE_SCREEN_LIGHT);
        root = m_flow->screen<QWidget>(PEMZO_INTERFACE_SCREEN_LIGHT);
    } else {
        own = std::make_unique<soundWgt>();
        own->show();
        root = own.get();
    }
    QVERIFY(QTest::qWaitForWindowExposed(root->window()));
    // The shown level buttons in level order: the first and the last are the row's ends.
    QList<const QWidget *> levels;
    for (int level = 1;; ++level) {
        const auto *button = root->findChild<QAbstractButton *>(QStringLiteral("pushButton%1").arg(level));
        if (!button)
            break;
        if (button->isVisibleTo(root))
            levels << button;
    }
    QVERIFY(levels.size() >= 2);
    const auto middle = [&](const QWidget &widget) { return widget.mapTo(root, widget.rect().center()).x(); };
    for (const auto &[name, end, other] : {std::tuple{"label_cardName", levels.first(), levels.last()},
                                           std::tuple{"label_cardName_2", levels.last(), levels.first()}}) {
        const auto *caption = root->findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(caption && caption->isVisibleTo(root) && !caption->text().isEmpty(), name);
        const int text = textPlace(*caption, *root).center().x();
        QVERIFY2(std::abs(text - middle(*end)) < std::abs(text - middle(*other)),
                 qPrintable(QStringLiteral("\"%1\" at %2, its level %3 at %4, the other end %5 at %6")
                                .arg(caption->text())
                                .arg(text)
                                .arg(end->objectName())
                                .arg(middle(*end))
                                .arg(other->objectName())
                                .arg(middle(*other))));
    }
    if (own)
        grabOverWindow(*own, screen);
    else
        grabWindow(screen);
}

void RightToLeftTest::paragraphLinesUpWithItsTitle_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("label");
    for (const auto &[name, language] :
         {std::pair{"ar", kArabic}, std::pair{"en", kEnglish}, std::pair{"de", kGerman}}) {
        QTest::addRow("%s schedule", name) << language << int(PEMZO_QC_INTERFACE_SCHEDULE) << QString("label_3");
        QTest::addRow("%s schedule's field caption", name)
            << language << int(PEMZO_QC_INTERFACE_SCHEDULE) << QString("label_4");
        QTest::addRow("%s temperature check", name)
            << language << int(PEMZO_QC_INTERFACE_TEMP_CHECK) << QString("label_3");
        QTest::addRow("%s temperature check's field caption", name)
            << language << int(PEMZO_QC_INTERFACE_TEMP_CHECK) << QString("label_4");
        QTest::addRow("%s ready page's cassette prompt", name)
            << language << int(PEMZO_INTERFACE_READY_TEST) << QString("label");
        QTest::addRow("%s verification strip page's title", name)
            << language << int(PEMZO_QC_INTERFACE_INSERT_STRIP) << QString("label");
    }
    // German holds the thermometer page's title on one line.
    for (const auto &[name, language] : {std::pair{"ar", kArabic}, std::pair{"en", kEnglish}})
        QTest::addRow("%s thermometer page's title", name)
            << language << int(PEMZO_QC_INTERFACE_INSERT_THERMOMETER) << QString("label_2");
}

// A paragraph under a page's title, a field's caption of two lines (the verification schedule's, the temperature
// check's) and titles of two lines (the ready page's while it asks for the cassette, the verification's thermometer and
// strip pages') show whole, as their labels draw them (no glyph cut at the label's edges), and each of their lines
// starts at the label's reading edge: its right edge in Arabic, its left one otherwise, where the schedule's title
// starts too. A plain label would draw each wrapped line of an Arabic paragraph but the last a space's width short of
// that edge.
void RightToLeftTest::paragraphLinesUpWithItsTitle()
{
    QFETCH(int, language);
    QFETCH(int, page);
    QFETCH(QString, label);
    QVERIFY(useLanguage(language));
    const bool arabic = language == kArabic;
    if (page == PEMZO_INTERFACE_READY_TEST)
        QVERIFY(FlowFixture::storeCalibration(FlowFixture::item(7, false, QStringLiteral("Strep A"))));
    m_flow->buildWindow();
    // On the ready page the cassette switch is on and no cassette is in: the title asks for one.
    g_DataEngine.data_microSwitch2 = page == PEMZO_INTERFACE_READY_TEST;
    m_flow->showPage(page);
    QCOMPARE(m_flow->currentPage(), page);
    QWidget *shown = m_flow->screen<QWidget>(page);
    auto *title = shown->findChild<QLabel *>(QStringLiteral("label"));
    auto *paragraph = shown->findChild<QLabel *>(label);
    QVERIFY(title && paragraph && paragraph->isVisibleTo(shown) && !paragraph->text().isEmpty());
    // A label drawn with and without its text, in its own coordinates.
    const auto drawnAndBlank = [](QLabel &label) {
        const QString text = label.text();
        const QImage drawn = label.grab().toImage();
        label.setText(QString());
        const QImage blank = label.grab().toImage();
        label.setText(text);
        return std::pair{drawn, blank};
    };
    const auto [drawn, blank] = drawnAndBlank(*paragraph);
    const QList<QRect> lines = lineInks(drawn, blank, paragraph->fontMetrics().lineSpacing());
    // Wrapped: each line but the last is one a plain label would shift.
    QVERIFY2(lines.size() >= 2, qPrintable(QString::number(lines.size())));
    // The same lines drawn with room beside them (the label wider by as much as its contents' margins grow, so its
    // lines are laid out in the same width): ink out of the label's own place is what the label cuts.
    constexpr int kRoom = 40;
    const QRect place = paragraph->geometry();
    const QMargins margins = paragraph->contentsMargins();
    paragraph->setContentsMargins(margins + QMargins(kRoom, 0, kRoom, 0));
    paragraph->setGeometry(place.adjusted(-kRoom, 0, kRoom, 0));
    const auto [roomy, roomyBlank] = drawnAndBlank(*paragraph);
    const QRect whole = readertest::addedInk(roomy, roomyBlank).bounds.translated(-kRoom, 0);
    paragraph->setGeometry(place);
    paragraph->setContentsMargins(margins);
    QVERIFY2(QRect(QPoint(0, 0), place.size()).contains(whole),
             qPrintable(QStringLiteral("ink %1..%2 of %3").arg(whole.left()).arg(whole.right()).arg(place.width())));

    // Where the lines start on the page: the schedule's title starts there; the temperature check's paragraph,
    // beside a warning sign, and a field's caption start at their labels' own edges.
    const QPoint at = paragraph->mapTo(shown, QPoint(0, 0));
    int edge = 0;
    if (page == PEMZO_QC_INTERFACE_SCHEDULE && label == QLatin1String("label_3")) {
        const auto [titleDrawn, titleBlank] = drawnAndBlank(*title);
        const QRect titleInk =
            readertest::addedInk(titleDrawn, titleBlank).bounds.translated(title->mapTo(shown, QPoint(0, 0)));
        edge = arabic ? titleInk.right() : titleInk.left();
    } else {
        const QRect contents = paragraph->contentsRect().translated(at);
        edge = arabic ? contents.right() : contents.left();
    }
    // Ink starts within a glyph's side bearing of its place (a pixel or two); a space at these sizes is 5 or 6.
    constexpr int kSameEdge = 3;
    QStringList starts;
    bool apart = false;
    for (const QRect &line : lines) {
        const QRect ink = line.translated(at);
        const int start = arabic ? ink.right() : ink.left();
        starts << QString::number(start);
        apart = apart || std::abs(start - edge) > kSameEdge;
    }
    QVERIFY2(!apart,
             qPrintable(
                 QStringLiteral("lines start at %1, the edge is %2").arg(starts.join(QLatin1String(", "))).arg(edge)));
    if (page == PEMZO_INTERFACE_READY_TEST)
        grabWindow(QStringLiteral("ready-prompt"));
    else if (label == QLatin1String("label_3"))
        grabWindow(page == PEMZO_QC_INTERFACE_SCHEDULE ? QStringLiteral("schedule")
                                                       : QStringLiteral("temperature-check"));
}

READER_TEST_MAIN(RightToLeftTest)
#include "tst_righttoleft.moc"
