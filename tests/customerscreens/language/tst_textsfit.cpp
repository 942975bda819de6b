#include "textsfit.h"

#include "customerscreens/pemzopageids.h"
#include "widgets/ktpushbutton.h"

#include <QStackedWidget>

using readertest::FlowFixture;
using readertest::LanguageUnderTest;

// Every shipped language in the running reader: its customer pages in every state their texts change with (both
// identifier steps, the result pages with their comment link) and the window's header with the maker's level on,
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
