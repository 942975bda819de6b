#include "../../exportimport/exportfixtures.h"
#include "textsfit.h"

#include "customerscreens/pemzopageids.h"
#include "customerscreens/selectdatetimedialog.h"
#include "customerscreens/setupprintwgt.h"
#include "customerscreens/softwareupdatewgt.h"
#include "network/httpanswer.h"
#include "widgets/ktpushbutton.h"

#include <QStackedWidget>

using readertest::FlowFixture;
using readertest::LanguageUnderTest;

namespace {

// A stored qualitative test of verdict `summary` whose lines carry every judgement the result page and the
// history show; its id.
int64_t storeJudgedTest(uint8_t summary)
{
    exportfixtures::TestSpec spec;
    spec.sampleId = QStringLiteral("S-0017");
    spec.cardName = QStringLiteral("Strep A");
    spec.lines = 4;
    spec.summary = summary;
    exportfixtures::Card card = exportfixtures::card(spec);
    const char *const judgements[] = {"Positive", "WeakPositive", "Negative", "Invalid"};
    for (int line = 0; line < spec.lines; ++line)
        QStringToGBK(QString::fromLatin1(judgements[line]), card[std::size_t(line)].TestResult.JudgeResult);
    int32_t curve[kCurvePoints];
    exportfixtures::fillCurve(curve, 1);
    int64_t id = -1;
    if (!SqlOperation::addTestRecord(card.data(), kResultsPerCard, 1, curve, id))
        return -1;
    // A signal on the lines, so the result page shows them.
    if (!SqlOperation::sqlQueryExec(QStringLiteral("update TestRecord set CTValue1 = 5000 where id = ?"),
                                    {qlonglong(id)}))
        return -1;
    return id;
}

// The result words of a result page (its lines' names, values and verdicts, the concentration) drawn smaller than
// the largest text of the page's rows: a verdict shrunk beside its neighbours.
QStringList shrunkResultWords(const QWidget &page)
{
    static const QRegularExpression rows(
        QStringLiteral("^label_(\\d+|testTime|user|operatorID|batchID|item\\d|con\\d?|rst\\d)$"));
    static const QRegularExpression words(QStringLiteral("^label_(item\\d|con\\d?|rst\\d)$"));
    const QList<QLabel *> labels = page.findChildren<QLabel *>(rows);
    int pageSize = 0;
    for (const QLabel *label : labels) {
        if (label->isVisibleTo(&page) && !label->text().isEmpty())
            pageSize = std::max(pageSize, label->font().pointSize());
    }
    QStringList shrunk;
    for (const QLabel *label : labels) {
        if (label->isVisibleTo(&page) && !label->text().isEmpty() && words.match(label->objectName()).hasMatch() &&
            label->font().pointSize() < pageSize)
            shrunk << QStringLiteral("%1 \"%2\" (%3 pt beside %4 pt)")
                          .arg(label->objectName(), label->text())
                          .arg(label->font().pointSize())
                          .arg(pageSize);
    }
    return shrunk;
}

} // namespace

// Every shipped language in the running reader: its customer pages in every state their texts change with (both
// identifier steps, the result pages with their comment link, a stored test's result with every judgement and
// its row in the history, each question of the options page, the version check's longest failure), the
// history's date picker and the window's header with the maker's level on, as the 800 x 480 screen and the
// instrument's 800 x 600 one show them, cut or crowd no text nor draw one below a readable size (textsfit.h says
// what counts), and nothing the window lays over a page (its clock, status icons, temperature-curve button) comes
// near a text of the page; a stored result's verdicts, values and item names keep the size of the page's other
// rows. The maker's level shows every piece of the window that a customer's level shows, and more. Each text that does
// not fit is reported with its page; with READER_GRAB_DIR set each page is also saved for a person to look at.
class TextsFitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_flow = std::make_unique<FlowFixture>(); }
    void cleanupTestCase() { m_flow.reset(); }

    void customerPagesFit_data();
    void customerPagesFit();
    void cleanup() { g_bLargeScreen = false; }

private:
    std::unique_ptr<FlowFixture> m_flow;
};

void TextsFitTest::customerPagesFit_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("largeScreen");
    for (int language = kFirstTranslatedLanguage; language <= kLastTranslatedLanguage; ++language) {
        const QString code = readertest::languageCode(language);
        QTest::newRow(qPrintable(code)) << language << false;
        QTest::newRow(qPrintable(code + QStringLiteral("-600"))) << language << true;
    }
}

void TextsFitTest::customerPagesFit()
{
    QFETCH(int, language);
    QFETCH(bool, largeScreen);
    LanguageUnderTest under(*m_flow, language);
    QVERIFY(under.installed());
    // The instrument's taller screen: the window and its pages are built for it.
    g_bLargeScreen = largeScreen;
    const QString size = largeScreen ? QStringLiteral("-600") : QString();
    // The states that add texts: the comment link of both result pages, the header's temperature curve.
    g_DataEngine.data_commenting = 1;
    g_DataEngine.g_accessLevel = 2;
    const int64_t positive = storeJudgedTest(kSummaryPositive);
    const int64_t invalid = storeJudgedTest(kSummaryInvalid);
    QVERIFY(positive > 0 && invalid > 0 && storeJudgedTest(kSummaryWeakPositive) > 0);
    LUMOReader &window = m_flow->buildWindow();
    QStackedWidget &pages = *window.form()->stackedWidget_2;

    for (int pageId = kPemzoFirstPage; pageId <= kPemzoLastPage; ++pageId) {
        if (window.pemzoPageIndex(pageId) < 0)
            continue;
        m_flow->showPage(pageId);
        under.look(*pages.currentWidget(), QStringLiteral("page%1").arg(pageId) + size, &window);
    }
    // The sample-id step of the identifier page (the walk showed the operator's).
    m_flow->showPage(PEMZO_INTERFACE_SCAN_TEST_INFO, 1);
    under.look(*pages.currentWidget(), QStringLiteral("page%1-sample").arg(PEMZO_INTERFACE_SCAN_TEST_INFO) + size,
               &window);

    // The stored tests as the history opens them, and their rows in the list.
    for (const int64_t test : {positive, invalid}) {
        m_flow->showPage(PEMZO_INTERFACE_TEST_RECORDS, 1);
        g_DataEngine.g_nHistoryRecordID = int(test);
        m_flow->showPage(PEMZO_INTERFACE_TEST_RESULT, 1);
        const QString name = QStringLiteral("page%1-stored%2").arg(PEMZO_INTERFACE_TEST_RESULT).arg(test) + size;
        under.look(*pages.currentWidget(), name, &window);
        under.note(name, shrunkResultWords(*pages.currentWidget()));
    }
    m_flow->showPage(PEMZO_INTERFACE_TEST_RECORDS, 1);
    under.look(*pages.currentWidget(), QStringLiteral("page%1-rows").arg(PEMZO_INTERFACE_TEST_RECORDS) + size, &window);
    // Each question of the options page is its title, asked from the settings menu.
    for (const int option : {setupPrintWgt::kCommenting, setupPrintWgt::kQrScanning, setupPrintWgt::kLisExport, 5, 6,
                             setupPrintWgt::kIncubator, setupPrintWgt::kMicroSwitch}) {
        m_flow->showPage(PEMZO_INTERFACE_SETTINGS);
        m_flow->showPage(PEMZO_INTERFACE_SETUP_OPTIONS, option);
        under.look(*pages.currentWidget(),
                   QStringLiteral("page%1-%2").arg(PEMZO_INTERFACE_SETUP_OPTIONS).arg(option) + size, &window);
    }

    // The history's date picker with its date drums open.
    selectDateTimeDialog picker;
    picker.setDateTime(QString());
    picker.show();
    picker.widget_date->show();
    under.look(picker, QStringLiteral("datepicker") + size);

    // The version check's longest failure at this level: a transport cause of the framework road.
    m_flow->showPage(PEMZO_INTERFACE_SOFTWARE_UPDATE);
    auto &update = *qobject_cast<softwareUpdateWgt *>(pages.currentWidget());
    const auto cloud = [](const char *text) { return QCoreApplication::translate("http_pemzo", text); };
    QString longest;
    for (const QString &cause :
         {cloud("the server answered %1 %2").arg(500).arg(QStringLiteral("Internal Server Error")),
          cloud("the answer's head is longer than %1 bytes").arg(HttpAnswer::kMaxHeadBytes),
          cloud("the answer is larger than %1 bytes").arg(16 << 20), cloud("the answer is not valid HTTP"),
          cloud("the address is not an http or https address")}) {
        const QString text = cloud("Failed to get the version update information, error message:") +
                             cloud("The request has an error, the error message:") + cause;
        if (update.label_3->fontMetrics().horizontalAdvance(text) >
            update.label_3->fontMetrics().horizontalAdvance(longest))
            longest = text;
    }
    update.onNetUpdateMsg(false, longest);
    const QString failure = QStringLiteral("page%1-versionfailure").arg(PEMZO_INTERFACE_SOFTWARE_UPDATE);
    under.look(update, failure + size, &window);

    // What the window lays over every page: the temperature-curve button and the status group.
    m_flow->showPage(PEMZO_INTERFACE_HOME);
    window.showTemperature(true);
    KtPushButton &curve = *window.form()->pushButton_temp;
    QVERIFY(curve.isVisibleTo(&window));
    QStringList header = readertest::overflowingTexts(*window.form()->widget);
    if (readertest::textWidth(curve.text(), curve.font(), true) > captionRoom(curve))
        header << curve.text();
    under.note(QStringLiteral("header"), header);

    const QString cut = under.report();
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
}

READER_TEST_MAIN(TextsFitTest)
#include "tst_textsfit.moc"
