#include "textsfit.h"

#include "customerscreens/pemzopageids.h"
#include "customerscreens/softwareupdatewgt.h"
#include "network/httpanswer.h"
#include "widgets/ktpushbutton.h"

#include <QStackedWidget>

using readertest::FlowFixture;
using readertest::LanguageUnderTest;

// Every shipped language in the running reader: its customer pages in every state their texts change with (both
// identifier steps, the result pages with their comment link, the version check's longest failure) and the
// window's header with the maker's level on,
// as the 800 x 480 screen shows them, cut no label's or button's text. Each text that does not fit is reported
// with its page; with READER_GRAB_DIR set each page is also saved for a person to look at.
class TextsFitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_flow = std::make_unique<FlowFixture>(); }
    void cleanupTestCase() { m_flow.reset(); }

    void customerPagesFit_data() { readertest::addLanguageRows(); }
    void customerPagesFit();

private:
    std::unique_ptr<FlowFixture> m_flow;
};

void TextsFitTest::customerPagesFit()
{
    QFETCH(int, language);
    LanguageUnderTest under(*m_flow, language);
    QVERIFY(under.installed());
    // The states that add texts: the comment link of both result pages, the header's temperature curve.
    g_DataEngine.data_commenting = 1;
    g_DataEngine.g_accessLevel = 2;
    LUMOReader &window = m_flow->buildWindow();
    QStackedWidget &pages = *window.form()->stackedWidget_2;

    for (int pageId = kPemzoFirstPage; pageId <= kPemzoLastPage; ++pageId) {
        if (window.pemzoPageIndex(pageId) < 0)
            continue;
        m_flow->showPage(pageId);
        under.look(*pages.currentWidget(), QStringLiteral("page%1").arg(pageId), &window, true);
    }
    // The sample-id step of the identifier page (the walk showed the operator's).
    m_flow->showPage(PEMZO_INTERFACE_SCAN_TEST_INFO, 1);
    under.look(*pages.currentWidget(), QStringLiteral("page%1-sample").arg(PEMZO_INTERFACE_SCAN_TEST_INFO), &window,
               true);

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
    under.look(update, failure, &window, true);
    // The same in the instrument's taller window.
    const QSize windowSize = window.size();
    window.resize(800, 600);
    under.look(update, failure + QStringLiteral("-600"), &window);
    window.resize(windowSize);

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
