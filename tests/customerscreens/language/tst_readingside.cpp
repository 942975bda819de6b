#include "flowfixture.h"
#include "realtexts.h"
#include "screengrab.h"
#include "shippedtranslations.h"
#include "textsfit.h"

#include "app/lumoreader.h"
#include "app/lumoreaderform.h"
#include "core/globals.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/scantestinfowgt.h"
#include "customerscreens/settingswgt.h"
#include "customerscreens/testresultwgt.h"
#include "database/sqloperation.h"
#include "widgets/ktpushbutton.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

#include <QtTest>

#include <algorithm>
#include <memory>

using readertest::FlowFixture;
using readertest::LanguageUnderTest;

namespace {

constexpr int kChinese = 0;
constexpr int kEnglish = 1;
constexpr int kTurkish = 8;
constexpr int kGreek = 10;
constexpr int kArabic = 12;
constexpr int kFinnish = 24;

// A text that ends this close to a button or a picture beside it reads as running into it.
constexpr int kClearance = readertest::kPictureGap;

// The image of `widget` as it draws itself.
QImage drawn(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The languages the screens are looked at in: Arabic, which reads from the right, and left-to-right languages of
// other scripts, each at 800 x 480 and at the instrument's 800 x 600 ("<code>-600"); `add` makes the rows of each,
// given the tag they begin with.
template <typename AddRows> void forEachLanguageAndSize(AddRows add)
{
    for (const int language : {kArabic, kEnglish, kChinese, kFinnish, kTurkish, kGreek}) {
        const QString code = readertest::languageCode(language);
        add(code, language, false);
        add(code + QStringLiteral("-600"), language, true);
    }
}

void languageRows()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("largeScreen");
    forEachLanguageAndSize(
        [](const QString &tag, int language, bool large) { QTest::newRow(qPrintable(tag)) << language << large; });
}

// A picture's ink (pixels unlike its commonest colour, in rows that are not a rule across it): where it lies, and how
// far its middle rows lie right of its top and bottom rows; a chevron pointing right (">") bulges to the right, above
// zero.
struct Arrow
{
    QRect ink;
    double bulge = 0;
};
Arrow arrowIn(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    const auto differs = [ground](QRgb pixel) {
        return std::max({std::abs(qRed(pixel) - qRed(ground)), std::abs(qGreen(pixel) - qGreen(ground)),
                         std::abs(qBlue(pixel) - qBlue(ground))}) > 48;
    };
    Arrow arrow;
    QVector<double> centres;
    for (int y = 0; y < image.height(); ++y) {
        int inked = 0;
        double sum = 0;
        QRect row;
        for (int x = 0; x < image.width(); ++x) {
            if (differs(image.pixel(x, y))) {
                ++inked;
                sum += x;
                row |= QRect(x, y, 1, 1);
            }
        }
        if (inked > 0 && inked < image.width() / 2) {
            centres << sum / inked;
            arrow.ink |= row;
        }
    }
    if (centres.size() < 6)
        return arrow;
    const int third = int(centres.size()) / 3;
    double ends = 0;
    double middle = 0;
    for (int i = 0; i < centres.size(); ++i) {
        if (i < third || i >= centres.size() - third)
            ends += centres[i] / (2 * third);
        else
            middle += centres[i] / (centres.size() - 2 * third);
    }
    arrow.bulge = middle - ends;
    return arrow;
}

} // namespace

// Where a right-to-left language puts what a left-to-right one puts at the left: a field's text and the button in it,
// the name and the value of a result line, the text of an opened list against its field, and the arrows that point
// along a line. Arabic and left-to-right languages of other scripts at both screen sizes; with READER_GRAB_DIR set
// the screens are saved as <code>[-600]-<name>.png.
class ReadingSideTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_flow = std::make_unique<FlowFixture>(); }
    void cleanup()
    {
        m_language.reset();
        g_bLargeScreen = false;
    }
    void cleanupTestCase() { m_flow.reset(); }

    void fieldTextKeepsOffItsButton_data();
    void fieldTextKeepsOffItsButton();
    void lineRowsPutNameAndValueAtOppositeEnds_data();
    void lineRowsPutNameAndValueAtOppositeEnds();
    void openIdListKeepsTheFieldsPlace_data();
    void openIdListKeepsTheFieldsPlace();
    void arrowsPointTheReadingWay_data() { languageRows(); }
    void arrowsPointTheReadingWay();

private:
    // The flow begun in `language` at the screen size `largeScreen` gives, the window built.
    void open(int language, bool largeScreen);
    // With `over`, a window of its own (an opened list), drawn where it lies over the main window.
    void grab(const QString &name, QWidget *over = nullptr);

    std::unique_ptr<FlowFixture> m_flow;
    std::unique_ptr<LanguageUnderTest> m_language;
};

void ReadingSideTest::open(int language, bool largeScreen)
{
    m_language = std::make_unique<LanguageUnderTest>(*m_flow, language);
    QVERIFY(m_language->installed());
    g_bLargeScreen = largeScreen;
    m_flow->buildWindow();
}

void ReadingSideTest::grab(const QString &name, QWidget *over)
{
    const QString dir = qEnvironmentVariable("READER_GRAB_DIR");
    if (dir.isEmpty())
        return;
    QWidget &window = *m_flow->window();
    QPixmap screen(800, g_bLargeScreen ? 600 : 480);
    screen.fill(Qt::white);
    QPainter painter(&screen);
    painter.drawPixmap(0, 0, window.grab());
    if (over)
        painter.drawPixmap(over->mapToGlobal(QPoint(0, 0)) - window.mapToGlobal(QPoint(0, 0)), over->grab());
    painter.end();
    screen.save(
        QDir(dir).filePath(QStringLiteral("%1%2-%3.png").arg(m_language->code(), readertest::screenSuffix(), name)));
}

void ReadingSideTest::fieldTextKeepsOffItsButton_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    // Longer than the field: a password scrolls beside the button, never under it.
    const QString latin = QStringLiteral("LumoDemo-2026-correct-horse-battery-staple-42!");
    const QString arabic = QString(QStringLiteral("كلمةالمرور")).repeated(3).left(24);
    // A short text of a right-to-left script lies at the field's right end.
    const QString shortArabic = QStringLiteral("سري٢٠٢٦");
    QTest::newRow("ar, Latin text") << kArabic << latin;
    QTest::newRow("ar, Arabic text") << kArabic << arabic;
    QTest::newRow("ar, short Arabic text") << kArabic << shortArabic;
    QTest::newRow("en, Latin text") << kEnglish << latin;
    QTest::newRow("en, Arabic text") << kEnglish << arabic;
    QTest::newRow("en, short Arabic text") << kEnglish << shortArabic;
}

// Every field on the customer pages that a button lies in (the sign-in's clear button over its password): a text as
// long as the field takes, in either direction, is drawn clear of the button.
void ReadingSideTest::fieldTextKeepsOffItsButton()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    open(language, false);
    LUMOReader &window = *m_flow->window();
    QStringList fields;
    QStringList crowded;
    for (int pageId = kPemzoFirstPage; pageId <= kPemzoLastPage; ++pageId) {
        if (window.pemzoPageIndex(pageId) < 0)
            continue;
        m_flow->showPage(pageId);
        QWidget &page = *window.form()->stackedWidget_2->currentWidget();
        for (QLineEdit *field : page.findChildren<QLineEdit *>()) {
            if (!field->isVisibleTo(&page) || field->isReadOnly() || !field->parentWidget())
                continue;
            const QString before = field->text();
            const QString hint = field->placeholderText();
            field->clear();
            field->setPlaceholderText(QString());
            const QImage blank = drawn(*field);
            field->setText(text);
            QCoreApplication::processEvents();
            const QRect place = field->geometry();
            for (const QAbstractButton *button :
                 field->parentWidget()->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (!button->isVisibleTo(&page) || !button->geometry().intersects(place))
                    continue;
                const QString name = QStringLiteral("page %1 %2").arg(pageId).arg(field->objectName());
                fields << name;
                const QRect ink = readertest::addedInk(drawn(*field), blank).bounds;
                const QRect over = button->geometry().translated(-place.topLeft());
                const int clear = std::max(over.left() - ink.right(), ink.left() - over.right()) - 1;
                if (ink.isEmpty() || clear < kClearance)
                    crowded << QStringLiteral("%1: ink %2..%3, %4 at %5..%6")
                                   .arg(name)
                                   .arg(ink.left())
                                   .arg(ink.right())
                                   .arg(button->objectName())
                                   .arg(over.left())
                                   .arg(over.right());
                grab(QStringLiteral("page%1-%2-%3")
                         .arg(pageId)
                         .arg(field->objectName())
                         .arg(text.isRightToLeft() ? "ar" : "latin"));
            }
            field->setText(before);
            field->setPlaceholderText(hint);
        }
    }
    QVERIFY2(fields.contains(QStringLiteral("page %1 lineEdit_pw").arg(PEMZO_INTERFACE_SIGN_IN)),
             qPrintable(fields.join(QLatin1String(", "))));
    QVERIFY2(crowded.isEmpty(), qPrintable(crowded.join(QLatin1Char('\n'))));
}

// The result page's lines: a qualitative line's name and verdict, and a quantitative line's name and concentration,
// at the two ends of the row, the name where the language starts a line; a verdict's mark after its text, at the end
// of the row.
void ReadingSideTest::lineRowsPutNameAndValueAtOppositeEnds_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("largeScreen");
    QTest::addColumn<bool>("quantitative");
    forEachLanguageAndSize([](const QString &tag, int language, bool large) {
        QTest::addRow("%s, qualitative", qPrintable(tag)) << language << large << false;
        QTest::addRow("%s, quantitative", qPrintable(tag)) << language << large << true;
    });
}

void ReadingSideTest::lineRowsPutNameAndValueAtOppositeEnds()
{
    QFETCH(int, language);
    QFETCH(bool, largeScreen);
    QFETCH(bool, quantitative);
    const bool rightToLeft = language == kArabic;
    open(language, largeScreen);
    const int64_t id = quantitative ? realtexts::storeQuantitativeTest() : realtexts::storeJudgedTest(kSummaryPositive);
    QVERIFY(id > 0);
    g_DataEngine.g_nHistoryRecordID = int(id);
    m_flow->showPage(PEMZO_INTERFACE_TEST_RESULT, 1);
    auto *page = m_flow->screen<testResultWgt>(PEMZO_INTERFACE_TEST_RESULT);
    QVERIFY(page);
    grab(quantitative ? QStringLiteral("result-quantitative") : QStringLiteral("result"));
    int rows = 0;
    for (int line = 1; line <= 5; ++line) {
        auto *name = page->findChild<QLabel *>(QStringLiteral("label_item%1").arg(line));
        auto *value = page->findChild<QLabel *>(QStringLiteral("label_rst%1").arg(line));
        QVERIFY(name && value);
        if (!name->isVisibleTo(page) || !value->isVisibleTo(page))
            continue;
        ++rows;
        // Each text's ink against its label drawn without it, in the row's coordinates; and the ink of what the
        // label draws without its text (a verdict's mark) against its ground, the colour at its corner.
        const auto inkOf = [](QLabel &label, QRect *mark = nullptr) {
            const QImage shown = drawn(label);
            const QString text = label.text();
            label.setText(QString());
            const QImage blank = drawn(label);
            label.setText(text);
            if (mark) {
                QImage ground(blank.size(), blank.format());
                ground.fill(blank.pixel(0, 0));
                *mark = readertest::addedInk(blank, ground).bounds.translated(label.pos());
            }
            return readertest::addedInk(shown, blank).bounds.translated(label.pos());
        };
        const QRect nameInk = inkOf(*name);
        QRect markInk;
        const QRect valueInk = inkOf(*value, &markInk);
        const QRect row = name->geometry() | value->geometry();
        QVERIFY(!nameInk.isEmpty() && !valueInk.isEmpty());
        // The name starts within its padding and a letter's bearing; the value ends within its own padding, or the
        // room of a verdict's mark.
        constexpr int kNameReach = 16;
        constexpr int kValueReach = 40;
        const int nameFromStart = rightToLeft ? row.right() - nameInk.right() : nameInk.left() - row.left();
        const int valueFromEnd = rightToLeft ? valueInk.left() - row.left() : row.right() - valueInk.right();
        QVERIFY2(nameFromStart <= kNameReach && valueFromEnd <= kValueReach,
                 qPrintable(QStringLiteral("line %1 \"%2\" %3..%4, \"%5\" %6..%7 in %8..%9")
                                .arg(line)
                                .arg(name->text())
                                .arg(nameInk.left())
                                .arg(nameInk.right())
                                .arg(value->text())
                                .arg(valueInk.left())
                                .arg(valueInk.right())
                                .arg(row.left())
                                .arg(row.right())));
        // A verdict has its mark; a concentration none.
        QCOMPARE(markInk.isEmpty(), quantitative);
        if (quantitative)
            continue;
        const int markFromEnd = rightToLeft ? markInk.left() - row.left() : row.right() - markInk.right();
        const bool markAfterText = rightToLeft ? markInk.right() < valueInk.left() : markInk.left() > valueInk.right();
        QVERIFY2(markAfterText && markFromEnd <= kValueReach,
                 qPrintable(QStringLiteral("line %1 \"%2\" %3..%4, its mark %5..%6 in %7..%8")
                                .arg(line)
                                .arg(value->text())
                                .arg(valueInk.left())
                                .arg(valueInk.right())
                                .arg(markInk.left())
                                .arg(markInk.right())
                                .arg(row.left())
                                .arg(row.right())));
    }
    QVERIFY(rows > 0);
}

void ReadingSideTest::openIdListKeepsTheFieldsPlace_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("largeScreen");
    QTest::addColumn<QString>("id");
    forEachLanguageAndSize([](const QString &tag, int language, bool large) {
        QTest::addRow("%s, Latin id", qPrintable(tag)) << language << large << realtexts::kOperatorId;
        QTest::addRow("%s, Arabic id", qPrintable(tag)) << language << large << QStringLiteral("أحمد المصري");
    });
}

// The operator ID page's pick list, opened: each ID drawn at the place and on the side the field shows it, so the
// value stays where it was as the list opens.
void ReadingSideTest::openIdListKeepsTheFieldsPlace()
{
    QFETCH(int, language);
    QFETCH(bool, largeScreen);
    QFETCH(QString, id);
    open(language, largeScreen);
    QVERIFY(SqlOperation::addOperatorID(QStringLiteral("OP-3")));
    QVERIFY(SqlOperation::addOperatorID(id));
    m_flow->showPage(PEMZO_INTERFACE_SCAN_TEST_INFO, 0);
    auto *page = m_flow->screen<scanTestInfoWgt>(PEMZO_INTERFACE_SCAN_TEST_INFO);
    QVERIFY(page);
    QLineEdit &field = *page->lineEdit_user;
    QComboBox &list = *page->comboBox;
    const int row = list.findText(id);
    QVERIFY(row >= 0);

    field.clear();
    field.setPlaceholderText(QString());
    const QImage blankField = drawn(field);
    field.setText(id);
    const QRect fieldInk =
        readertest::addedInk(drawn(field), blankField).bounds.translated(field.mapToGlobal(QPoint(0, 0)));
    QVERIFY(!fieldInk.isEmpty());

    list.showPopup();
    QAbstractItemView &view = *list.view();
    QTRY_VERIFY_WITH_TIMEOUT(view.isVisible(), 10000);
    grab(QStringLiteral("id-list-%1").arg(id.isRightToLeft() ? "ar" : "latin"), view.window());
    QWidget &viewport = *view.viewport();
    const QRect cell = view.visualRect(list.model()->index(row, 0));
    const QImage shown = drawn(viewport).copy(cell);
    list.setItemText(row, QString());
    const QImage blank = drawn(viewport).copy(cell);
    list.setItemText(row, id);
    list.hidePopup();
    const QRect listInk = readertest::addedInk(shown, blank).bounds.translated(viewport.mapToGlobal(cell.topLeft()));
    QVERIFY(!listInk.isEmpty());

    // The same font and text: the same ink, at most a pixel apart where the two land between pixels differently.
    constexpr int kSamePlace = 1;
    const bool fromRight = id.isRightToLeft();
    const int apart = fromRight ? listInk.right() - fieldInk.right() : listInk.left() - fieldInk.left();
    QVERIFY2(std::abs(apart) <= kSamePlace, qPrintable(QStringLiteral("field %1..%2, list %3..%4")
                                                           .arg(fieldInk.left())
                                                           .arg(fieldInk.right())
                                                           .arg(listInk.left())
                                                           .arg(listInk.right())));
}

// The back button's chevron points back the way a line is read, and the arrows that lead on (a settings row's, the
// result page's comment link's) the way it goes on, after their caption: in Arabic, from right to left.
void ReadingSideTest::arrowsPointTheReadingWay()
{
    QFETCH(int, language);
    QFETCH(bool, largeScreen);
    const bool rightToLeft = language == kArabic;
    open(language, largeScreen);
    g_DataEngine.data_commenting = 1;
    const int64_t id = realtexts::storeJudgedTest(kSummaryPositive);
    QVERIFY(id > 0);

    // Each arrow drawn without its button's caption, and the caption's ink against it.
    QStringList wrong;
    const auto check = [&](QAbstractButton &button, bool onward) {
        const QString text = button.text();
        const QImage captioned = drawn(button);
        button.setText(QString());
        const QImage bare = drawn(button);
        button.setText(text);
        const Arrow arrow = arrowIn(bare);
        const QRect caption = readertest::addedInk(captioned, bare).bounds;
        const bool pointsRight = onward != rightToLeft;
        const bool pointing = pointsRight ? arrow.bulge >= 0.5 : arrow.bulge <= -0.5;
        const bool afterCaption = caption.isEmpty() || (rightToLeft ? arrow.ink.right() < caption.left()
                                                                    : arrow.ink.left() > caption.right());
        if (!pointing || !afterCaption)
            wrong << QStringLiteral("%1: bulge %2, arrow %3..%4, caption %5..%6")
                         .arg(button.objectName())
                         .arg(arrow.bulge)
                         .arg(arrow.ink.left())
                         .arg(arrow.ink.right())
                         .arg(caption.left())
                         .arg(caption.right());
    };
    m_flow->showPage(PEMZO_INTERFACE_SETTINGS);
    auto *settings = m_flow->screen<settingsWgt>(PEMZO_INTERFACE_SETTINGS);
    QVERIFY(settings && !settings->entries().isEmpty());
    check(*settings->pushButton_back, false);
    check(*settings->entries().first(), true);
    grab(QStringLiteral("settings"));

    g_DataEngine.g_nHistoryRecordID = int(id);
    m_flow->showPage(PEMZO_INTERFACE_TEST_RESULT, 1);
    auto *result = m_flow->screen<testResultWgt>(PEMZO_INTERFACE_TEST_RESULT);
    check(*result->pushButton_back, false);
    QVERIFY(result->pushButton_addComment->isVisibleTo(result));
    check(*result->pushButton_addComment, true);
    grab(QStringLiteral("result-comment"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
}

READER_TEST_MAIN(ReadingSideTest)
#include "tst_readingside.moc"
