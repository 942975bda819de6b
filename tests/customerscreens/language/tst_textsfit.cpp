#include "realtexts.h"
#include "textsfit.h"

#include "customerscreens/pemzopageids.h"
#include "customerscreens/selectdatetimedialog.h"
#include "customerscreens/setupprintwgt.h"
#include "customerscreens/signincloudwgt.h"
#include "customerscreens/softwareupdatewgt.h"
#include "network/httpanswer.h"
#include "network/modulecloud.h"
#include "network/netupdate.h"
#include "network/servercommunication.h"
#include "widgets/ktpushbutton.h"

#include <QMap>
#include <QStackedWidget>
#include <QTableWidget>

using readertest::FlowFixture;
using readertest::LanguageUnderTest;

namespace {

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

// The columns of the lists' tables whose texts are drawn at more than one size: a verdict shrunk beside a value of its
// column.
QStringList columnsAtTwoSizes(const QWidget &page)
{
    QStringList uneven;
    for (const QTableWidget *table : page.findChildren<QTableWidget *>()) {
        if (!table->isVisibleTo(&page))
            continue;
        for (int column = 0; column < table->columnCount(); ++column) {
            QMap<int, QString> sizes;
            for (int row = 0; row < table->rowCount(); ++row) {
                const QTableWidgetItem *item = table->item(row, column);
                if (!item || item->text().trimmed().isEmpty() || table->isRowHidden(row))
                    continue;
                const QVariant font = item->data(Qt::FontRole);
                sizes.insert((font.isValid() ? font.value<QFont>() : table->font()).pointSize(), item->text());
            }
            if (sizes.size() > 1) {
                QStringList seen;
                for (auto it = sizes.cbegin(); it != sizes.cend(); ++it)
                    seen << QStringLiteral("\"%1\" %2 pt").arg(it.value()).arg(it.key());
                uneven << QStringLiteral("%1 column %2: %3")
                              .arg(table->objectName())
                              .arg(column)
                              .arg(seen.join(QLatin1String(" beside ")));
            }
        }
    }
    return uneven;
}

// The header as crowded as a running reader shows it: the clock, the block's temperature (shown although the
// pages' entry hides it on a reader without temperature control) and a stick put in beside the network icon.
void crowdHeader(LUMOReader &window)
{
    LUMOReaderForm &form = *window.form();
    window.showTemperature(true);
    window.on_hasUDisk(true);
    form.TopDateTime_Label->setText(QTime(23, 58).toString(QStringLiteral("hh:mm")));
    // The wider of what the tick writes: no reading yet, or a reading.
    const QString noReading = QStringLiteral("- -°C");
    const QString reading = QStringLiteral("%1°C").arg(37.5, 0, 'f', 1);
    const QFontMetrics metrics(form.label_tem1->font());
    form.label_tem1->setText(metrics.horizontalAdvance(reading) > metrics.horizontalAdvance(noReading) ? reading
                                                                                                       : noReading);
}

// The window's pieces over `page` as the window places them (the curve button, and each place of the status
// group's row: the clock, the temperature, the stick, the network icon with the mark set on it by hand), each
// with what a person sees of it (a label's text, a picture, a button's face) in the window's coordinates.
QList<QPair<const QWidget *, QRect>> placedPieces(const QWidget &page, const QWidget &window)
{
    QList<QPair<const QWidget *, QRect>> seen = readertest::piecesOver(page, window);
    const QRect shown(page.mapTo(&window, QPoint(0, 0)), page.size());
    for (const auto &[widget, place] : readertest::shownPictures(window)) {
        if (widget != &page && !page.isAncestorOf(widget) && !widget->isAncestorOf(&page) &&
            readertest::liesOver(*widget, page) && place.intersects(shown))
            seen.append({widget, place});
    }
    QList<QPair<const QWidget *, QRect>> pieces;
    for (const auto &[widget, place] : seen) {
        const QWidget *placed = widget;
        while (placed->parentWidget() != &window && !placed->parentWidget()->layout())
            placed = placed->parentWidget();
        const auto same = std::find_if(pieces.begin(), pieces.end(), [&](const auto &p) { return p.first == placed; });
        if (same == pieces.end())
            pieces.append({placed, place});
        else
            same->second |= place;
    }
    return pieces;
}

// The window's pieces over `page` that come nearer one another, or a picture of the page (its back arrow, a
// header button's icon), than a text may come to a picture; the page's texts are the fit check's own.
QStringList crowdedPieces(const QWidget &page, const QWidget &window)
{
    const QList<QPair<const QWidget *, QRect>> pieces = placedPieces(page, window);
    QList<QPair<const QWidget *, QRect>> pagePictures;
    for (const auto &picture : readertest::shownPictures(window)) {
        if (page.isAncestorOf(picture.first))
            pagePictures << picture;
    }
    const auto near = [](const QRect &a, const QRect &b) {
        const int gap = readertest::kPictureGap;
        return a.adjusted(-gap, -gap, gap, gap).intersects(b);
    };
    QStringList crowded;
    for (int i = 0; i < pieces.size(); ++i) {
        const auto &[piece, place] = pieces.at(i);
        for (int j = i + 1; j < pieces.size(); ++j) {
            if (near(place, pieces.at(j).second))
                crowded << QStringLiteral("%1 touches %2").arg(piece->objectName(), pieces.at(j).first->objectName());
        }
        for (const auto &[picture, at] : pagePictures) {
            if (near(place, at))
                crowded << QStringLiteral("%1 touches the page's %2").arg(piece->objectName(), picture->objectName());
        }
    }
    return crowded;
}

QString cloudText(const char *text)
{
    return QCoreApplication::translate("http_pemzo", text);
}

// The widest of `texts` in `font`.
QString widest(const QStringList &texts, const QFont &font)
{
    const QFontMetrics metrics(font);
    return *std::max_element(texts.cbegin(), texts.cend(), [&](const QString &a, const QString &b) {
        return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
    });
}

// What the cloud client says of a failed request, after its lead-in: each transport cause, a server's reason phrase
// as long as the client shows one (64 characters).
QStringList requestFailures()
{
    const QString reason = QStringLiteral("Service Unavailable: sign-in is paused for scheduled maintenance");
    QStringList failures;
    for (const QString &cause :
         {cloudText("the server answered %1 %2").arg(503).arg(reason),
          cloudText("the answer's head is longer than %1 bytes").arg(HttpAnswer::kMaxHeadBytes),
          cloudText("the answer is larger than %1 bytes").arg(16 << 20), cloudText("the answer is not valid HTTP"),
          cloudText("the address is not an http or https address")})
        failures << cloudText("The request has an error, the error message:") + cause;
    return failures;
}

// What a failed sign-in can bring back from either cloud road at the current level (the causes only above the
// customer's).
QStringList signInFailures()
{
    // The module road's texts are the data engine's (ModuleCloud declares its tr functions under that name).
    const auto module = [](const char *text) { return QCoreApplication::translate("CDataEngine", text); };
    QStringList failures{modulecloud::timeoutText(), modulecloud::credentialsTooLongText()};
    if (g_DataEngine.g_accessLevel == 0)
        return failures << cloudText("Login error") << cloudText("Failed to obtain user information")
                        << module("Login error");
    failures << requestFailures();
    for (const char *parse : {"返回json数据格式错误 currentUser", "返回json数据格式错误 firstName",
                              "返回json数据格式错误 lastName", "Return json data format error siteId"})
        failures << cloudText("Error in obtaining user information,error message:") + cloudText(parse);
    failures << cloudText("Login error, error message:") + cloudText("返回json数据格式错误")
             << module("Login error, error message:") + module("user name, password or client id too long")
             << module("Login error, error message:") + module("A sign-in value holds a line break");
    return failures;
}

// A text a page shows only on an event (a failure's pill, a message in place of an offer): the page and its entry
// type, the state's name, and the page's own code path that shows it with its longest text.
struct EventState
{
    int page;
    int type;
    const char *name;
    std::function<void(QWidget &page)> show;
};

QList<EventState> eventStates()
{
    const auto signIn = [](QWidget &page) -> signInCloudWgt & { return *qobject_cast<signInCloudWgt *>(&page); };
    return {
        {PEMZO_INTERFACE_SIGN_IN, 2, "refused",
         [](QWidget &) { emit ServerCommunication::instance()->signinMsg(false, QString()); }},
        {PEMZO_INTERFACE_SIGN_IN, 2, "nonetwork",
         [=](QWidget &page) {
             g_netOK.store(0);
             g_DataEngine.data_bWifiConnected = 0;
             FlowFixture::tap(signIn(page).pushButton_continue);
         }},
        // The cloud's answer to a request the page waits for, as the continue button leaves it waiting, under a long
        // account typed as it stands.
        {PEMZO_INTERFACE_SIGN_IN, 2, "cloudfailure",
         [=](QWidget &page) {
             for (QLineEdit *field : {signIn(page).lineEdit_user, signIn(page).lineEdit_pw})
                 field->setProperty(readertest::kTypedFreely, true);
             signIn(page).lineEdit_user->setText(realtexts::kCloudUser);
             signIn(page).lineEdit_pw->setText(realtexts::kCloudPassword);
             signIn(page).label_5->show();
             emit ServerCommunication::instance()->signinMsg(
                 false, widest(signInFailures(), signIn(page).label_error->font()));
         }},
        // The version check's longest failure, and the network's failures that add the banner.
        {PEMZO_INTERFACE_SOFTWARE_UPDATE, 0, "versionfailure",
         [](QWidget &page) {
             auto &update = *qobject_cast<softwareUpdateWgt *>(&page);
             const QString lead = cloudText("Failed to get the version update information, error message:");
             QStringList texts;
             for (const QString &failure : requestFailures())
                 texts << lead + failure;
             update.onNetUpdateMsg(false, widest(texts, update.label_3->font()));
         }},
        {PEMZO_INTERFACE_SOFTWARE_UPDATE, 0, "nonetwork",
         [](QWidget &page) {
             auto &update = *qobject_cast<softwareUpdateWgt *>(&page);
             update.onNetUpdateMsg(
                 false, widest({netupdate::noNetworkText(), modulecloud::timeoutText()}, update.label_3->font()));
         }},
    };
}

} // namespace

// Every shipped language in the running reader at each access level: its customer pages in every state their
// texts change with (both identifier steps, the result pages with their comment link, a stored test's result
// with every judgement, a quantitative one, and their rows in the history, each question of the options page, and
// each text a page shows only on an event with its longest text, eventStates: the sign-in's failures, the version
// check's), the history's date picker and the window's header, as the 800 x 480 screen and the
// instrument's 800 x 600 one show them, cut or crowd no text nor draw one below a readable size (textsfit.h says
// what counts); what the window lays over a page (its clock, temperature, status icons and, above the customer's
// level, its temperature-curve button) as crowded as a running reader shows it comes near neither a text of the
// page nor another of its pieces; a stored result's verdicts, values and item names keep the size of the page's
// other rows, and the words of one column of the history's rows share one size. The stored tests and kits carry the
// longest realistic texts their fields hold (realtexts.h). Each text that does not fit is reported with its page; with
// READER_GRAB_DIR set each page is also saved for a person to look at. One function per level, so each can run on its
// own (CTest runs them side by side).
class TextsFitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_flow = std::make_unique<FlowFixture>(); }
    void cleanupTestCase() { m_flow.reset(); }

    void customerPagesFitAsCustomer_data() { readertest::addLanguageAndScreenRows(); }
    void customerPagesFitAsCustomer() { walkCustomerPages(0); }
    void customerPagesFitAsAdministrator_data() { readertest::addLanguageAndScreenRows(); }
    void customerPagesFitAsAdministrator() { walkCustomerPages(1); }
    void customerPagesFitAsMaker_data() { readertest::addLanguageAndScreenRows(); }
    void customerPagesFitAsMaker() { walkCustomerPages(2); }
    void cleanup()
    {
        g_bLargeScreen = false;
        g_DataEngine.g_accessLevel = 0;
    }

private:
    void walkCustomerPages(int level);

    std::unique_ptr<FlowFixture> m_flow;
};

void TextsFitTest::walkCustomerPages(int level)
{
    QFETCH(int, language);
    QFETCH(bool, largeScreen);
    LanguageUnderTest under(*m_flow, language);
    QVERIFY(under.installed());
    // The instrument's taller screen: the window and its pages are built for it.
    g_bLargeScreen = largeScreen;
    const QString suffix = QStringLiteral("-level%1").arg(level) + (largeScreen ? QStringLiteral("-600") : QString());
    // The states that add texts: the comment link of both result pages; the level shows or hides the header's
    // temperature curve and chooses what the pages tell.
    g_DataEngine.data_commenting = 1;
    g_DataEngine.g_accessLevel = level;
    const int64_t positive = realtexts::storeJudgedTest(kSummaryPositive);
    const int64_t invalid = realtexts::storeJudgedTest(kSummaryInvalid);
    QVERIFY(positive > 0 && invalid > 0 && realtexts::storeJudgedTest(kSummaryWeakPositive) > 0);
    const int64_t quantitative = realtexts::storeQuantitativeTest();
    QVERIFY(quantitative > 0);
    QVERIFY(realtexts::storeKits());
    LUMOReader &window = m_flow->buildWindow();
    QStackedWidget &pages = *window.form()->stackedWidget_2;
    // The page shown under the crowded header, against the window's pieces.
    const auto look = [&](const QString &name) {
        crowdHeader(window);
        QWidget &page = *pages.currentWidget();
        under.look(page, name + suffix, &window);
        under.note(name + suffix, crowdedPieces(page, window));
    };

    for (int pageId = kPemzoFirstPage; pageId <= kPemzoLastPage; ++pageId) {
        if (window.pemzoPageIndex(pageId) < 0)
            continue;
        m_flow->showPage(pageId);
        look(QStringLiteral("page%1").arg(pageId));
    }
    // The sample-id step of the identifier page (the walk showed the operator's).
    m_flow->showPage(PEMZO_INTERFACE_SCAN_TEST_INFO, 1);
    look(QStringLiteral("page%1-sample").arg(PEMZO_INTERFACE_SCAN_TEST_INFO));

    // The stored tests as the history opens them, and their rows in the list.
    for (const int64_t test : {positive, invalid, quantitative}) {
        m_flow->showPage(PEMZO_INTERFACE_TEST_RECORDS, 1);
        g_DataEngine.g_nHistoryRecordID = int(test);
        m_flow->showPage(PEMZO_INTERFACE_TEST_RESULT, 1);
        const QString name = QStringLiteral("page%1-stored%2").arg(PEMZO_INTERFACE_TEST_RESULT).arg(test);
        look(name);
        under.note(name + suffix, shrunkResultWords(*pages.currentWidget()));
    }
    // Without the comment link the result pages leave the status group at its home place, and the curve button,
    // which the window shows above the customer's level, has to find room beside the pages' own header pictures.
    if (level != 0) {
        g_DataEngine.data_commenting = 0;
        m_flow->showPage(PEMZO_INTERFACE_TEST_RECORDS, 1);
        g_DataEngine.g_nHistoryRecordID = int(positive);
        m_flow->showPage(PEMZO_INTERFACE_TEST_RESULT, 1);
        look(QStringLiteral("page%1-stored%2-nocomment").arg(PEMZO_INTERFACE_TEST_RESULT).arg(positive));
        m_flow->showPage(PEMZO_QC_INTERFACE_TEST_RESULT);
        look(QStringLiteral("page%1-nocomment").arg(PEMZO_QC_INTERFACE_TEST_RESULT));
        g_DataEngine.data_commenting = 1;
    }
    m_flow->showPage(PEMZO_INTERFACE_TEST_RECORDS, 1);
    look(QStringLiteral("page%1-rows").arg(PEMZO_INTERFACE_TEST_RECORDS));
    under.note(QStringLiteral("page%1-rows").arg(PEMZO_INTERFACE_TEST_RECORDS) + suffix,
               columnsAtTwoSizes(*pages.currentWidget()));
    // Each question of the options page is its title, asked from the settings menu.
    for (const int option : {setupPrintWgt::kCommenting, setupPrintWgt::kQrScanning, setupPrintWgt::kLisExport, 5, 6,
                             setupPrintWgt::kIncubator, setupPrintWgt::kMicroSwitch}) {
        m_flow->showPage(PEMZO_INTERFACE_SETTINGS);
        m_flow->showPage(PEMZO_INTERFACE_SETUP_OPTIONS, option);
        look(QStringLiteral("page%1-%2").arg(PEMZO_INTERFACE_SETUP_OPTIONS).arg(option));
    }

    // The history's date picker with its caption beside the date, then with its date drums open.
    selectDateTimeDialog picker;
    picker.setDateTime(QString());
    picker.show();
    under.look(picker, QStringLiteral("datepicker-date") + suffix);
    picker.widget_date->show();
    under.look(picker, QStringLiteral("datepicker") + suffix);

    // The texts pages show only on an event, each reached through the page's own code path.
    for (const EventState &state : eventStates()) {
        m_flow->showPage(state.page, state.type);
        state.show(*pages.currentWidget());
        look(QStringLiteral("page%1-%2").arg(state.page).arg(QLatin1String(state.name)));
    }

    // The status group's own texts, and the temperature-curve button above the customer's level.
    m_flow->showPage(PEMZO_INTERFACE_HOME);
    crowdHeader(window);
    KtPushButton &curve = *window.form()->pushButton_temp;
    QCOMPARE(curve.isVisibleTo(&window), level != 0);
    QStringList header = readertest::overflowingTexts(*window.form()->widget);
    const QString curveMissing = level != 0 ? readertest::captionInkMissing(curve) : QString();
    if (!curveMissing.isEmpty())
        header << QStringLiteral("%1 \"%2\" (%3)").arg(curve.objectName(), curve.text(), curveMissing);
    under.note(QStringLiteral("header") + suffix, header);

    const QString cut = under.report();
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
}

READER_TEST_MAIN(TextsFitTest)
#include "tst_textsfit.moc"
