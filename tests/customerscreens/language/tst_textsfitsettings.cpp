#include "shownscreens.h"

#include "widgets/messageboxdlg.h"

#include <QTabBar>
#include <QTextEdit>

#include <functional>

using readertest::CalibrationBuilder;
using readertest::FlowFixture;
using readertest::LanguageUnderTest;

namespace {

// The labels' and buttons' texts a person sees under `root` that are still in the Chinese sources: a widget kept
// for its name below what a page shows comes into sight on a taller screen, untranslated.
QStringList sourceTexts(const QWidget &root)
{
    QStringList shown;
    const auto add = [&](const QWidget &widget, const QString &text) {
        if (widget.isVisibleTo(&root) && !readertest::shownRect(widget, root).isEmpty() &&
            std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.script() == QChar::Script_Han; }))
            shown << QStringLiteral("%1 \"%2\" (not translated)").arg(widget.objectName(), text);
    };
    for (const QLabel *label : root.findChildren<QLabel *>())
        add(*label, label->text());
    for (const QAbstractButton *button : root.findChildren<QAbstractButton *>())
        add(*button, button->text());
    return shown;
}

// The sign-in's captions on the side of their fields a reader starts from: the left in a left-to-right language,
// the right in a right-to-left one.
QStringList captionsBesideFields(const QWidget &login)
{
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    QStringList wrong;
    for (const auto &[caption, field] : {std::pair<const char *, const char *>{"UserName_label", "UserName_comboBox"},
                                         {"Password_label", "Password_lineEdit"}}) {
        const auto *label = login.findChild<QWidget *>(QLatin1String(caption));
        const auto *edit = login.findChild<QWidget *>(QLatin1String(field));
        if (!label || !edit) {
            wrong << QStringLiteral("%1 or %2 missing").arg(QLatin1String(caption), QLatin1String(field));
            continue;
        }
        const QRect place(label->mapTo(&login, QPoint(0, 0)), label->size());
        const QRect fieldPlace(edit->mapTo(&login, QPoint(0, 0)), edit->size());
        if (rightToLeft ? place.left() <= fieldPlace.right() : place.right() >= fieldPlace.left())
            wrong << QStringLiteral("%1 on the %2 of its field")
                         .arg(QLatin1String(caption), rightToLeft ? QStringLiteral("left") : QStringLiteral("right"));
    }
    return wrong;
}

} // namespace

// Every shipped language: the base-settings pages and the maker's translated screens (engineering dialogs,
// curve, gain and position screens, QC screens) as they first show, as the 800 x 480 screen and the instrument's
// 800 x 600 one lay them out, cut no label's or button's text and lie on the screen; a customer's settings pages
// show no text still in the Chinese sources; the constants form and the temperature watch draw each row's texts at
// one size. Each text that does not fit is reported with its screen; with READER_GRAB_DIR set each screen is saved.
class TextsFitSettingsTest : public QObject
{
    Q_OBJECT

    // CMakeLists.txt names each test function: CTest runs each one apart.
private slots:
    void initTestCase() { m_flow = std::make_unique<FlowFixture>(); }
    void cleanupTestCase() { m_flow.reset(); }

    void settingsPagesFit_data() { readertest::addLanguageAndScreenRows(); }
    void settingsPagesFit();
    void makerScreensFit_data() { readertest::addLanguageAndScreenRows(); }
    void makerScreensFit();
    void firmwareFailureShowsWhole_data() { readertest::addLanguageRows(); }
    void firmwareFailureShowsWhole();
    void cleanup() { g_bLargeScreen = false; }

private:
    std::unique_ptr<FlowFixture> m_flow;
};

void TextsFitSettingsTest::settingsPagesFit()
{
    QFETCH(int, language);
    QFETCH(bool, largeScreen);
    LanguageUnderTest under(*m_flow, language);
    QVERIFY(under.installed());
    g_bLargeScreen = largeScreen;
    const QString size = readertest::screenSuffix();
    LUMOReader &window = m_flow->buildWindow();

    // The base settings as the window's base stack holds them, on the taller screen over the whole screen as the
    // customer settings open them.
    Settings settings;
    settings.resize(largeScreen ? QSize(800, 600) : window.form()->stackedWidget->size());
    readertest::walkSettingsPages(settings, [&](const QString &name) {
        under.look(settings, name + size);
        // The maker's (factory) level is looked at for its texts alone.
        if (g_DataEngine.g_accessLevel == 2)
            return;
        if (language != kLanguageChinese)
            under.note(name + size, sourceTexts(settings));
        under.note(name + size, readertest::cutWidgets(settings));
    });
    if (QTest::currentTestFailed())
        return;

    const QString cut = under.report();
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
}

void TextsFitSettingsTest::makerScreensFit()
{
    QFETCH(int, language);
    QFETCH(bool, largeScreen);
    LanguageUnderTest under(*m_flow, language);
    QVERIFY(under.installed());
    // The screens that have a taller layout take it when they are built.
    g_bLargeScreen = largeScreen;
    readertest::MakerScreens maker;
    QVERIFY(maker.prepare());
    for (const auto &[name, make] : maker.screens()) {
        std::unique_ptr<QWidget> screen(make());
        screen->show();
        // Each page of a screen's tabs in turn: what a tab hides is seen once it is chosen.
        QList<QTabBar *> tabBars;
        for (QTabBar *bar : screen->findChildren<QTabBar *>()) {
            if (bar->isVisibleTo(screen.get()))
                tabBars << bar;
        }
        QList<std::pair<QTabBar *, int>> tabs{{nullptr, 0}};
        for (QTabBar *bar : qAsConst(tabBars)) {
            for (int tab = 1; tab < bar->count(); ++tab)
                tabs.append({bar, tab});
        }
        for (const auto &[bar, tab] : tabs) {
            QString shown = QLatin1String(name);
            if (bar) {
                bar->setCurrentIndex(tab);
                shown += QStringLiteral("-%1%2").arg(bar->objectName()).arg(tab);
            }
            shown += readertest::screenSuffix();
            under.look(*screen, shown, nullptr,
                       readertest::MakerScreens::isCustomerScreen(name) ? readertest::kReadablePt
                                                                        : readertest::kMakerReadablePt);
            under.note(shown, readertest::beyondScreen(*screen));
            under.note(shown, readertest::cutWidgets(*screen));
            if (QLatin1String(name) == QLatin1String("login"))
                under.note(shown, captionsBesideFields(*screen));
            // The rows of captions, values, boxes and choices of the constants form and the temperature watch read at
            // one size each.
            if (QLatin1String(name) == QLatin1String("constentcali") ||
                QLatin1String(name) == QLatin1String("temperaturewatch"))
                under.note(shown, readertest::rowsOfMixedSizes(*screen));
        }
    }

    const QString cut = under.report();
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
}

// Start-up's firmware dialog has no button and ends by itself: each reason a board update can end with shows
// whole in its log, with nothing to scroll, and the notice of an image set aside fits its box. With
// READER_GRAB_DIR set the failure screen of a board that kept asking for one page and the notice are saved
// over the window as 800 x 480 and 800 x 600 show them.
void TextsFitSettingsTest::firmwareFailureShowsWhole()
{
    QFETCH(int, language);
    LanguageUnderTest under(*m_flow, language);
    QVERIFY(under.installed());
    LUMOReader &window = m_flow->buildWindow();
    g_DataEngine.g_accessLevel = 0;

    const std::pair<const char *, const char *> texts[] = {
        {"CanObject", "The board kept asking for page %1 of the image."},
        {"CanObject", "The board did not finish the update within %1 seconds."},
        {"CanObject", "The board asked for page %1 of an image of %2 pages."},
        {"CanObject", "The board could not erase its flash memory."},
        {"CanObject", "The board stopped answering during the update."},
        {"CanObject", "The board sent an unknown request (%1)."},
        {"CanObject", "Page %1 of the firmware image cannot be read."},
        {"CanObject", "The firmware image is larger than %1 bytes."},
        {"CanObject", "No firmware image to send to the board."},
        {"updateProgram", "The board did not answer the firmware update."},
        {"LUMOReader", "Its install failed at %1 starts in a row."},
    };
    // These texts' sources are English: the Chinese source texts show them as they stand.
    const bool english =
        under.code() == QLatin1String("en") || under.code() == QLatin1String("Ivro") || language == kLanguageChinese;
    // The widest numbers the texts are given: a page, a page count, seconds, bytes.
    const auto filled = [](QString text) {
        for (const char *number : {"65535", "33554432"}) {
            if (text.contains(QLatin1Char('%')))
                text = text.arg(QLatin1String(number));
        }
        return text;
    };
    QStringList cut;
    for (const auto &[context, source] : texts) {
        const QString reason = filled(QCoreApplication::translate(context, source));
        // A source text that no longer matches the program's would be checked in English.
        QVERIFY2(english || reason != filled(QString::fromLatin1(source)), source);
        updateProgram dialog(updateProgram::Mode::Close);
        updateProgram::FirmwareWaits waits;
        waits.failureShownMs = 600000;
        dialog.setFirmwareWaits(waits);
        dialog.show();
        dialog.onUpdateBinFailed(reason, false);
        QTextEdit *log = dialog.log();
        if (log->document()->size().height() > log->viewport()->height())
            cut << reason;
        const QString notice =
            QCoreApplication::translate("LUMOReader", "The board firmware %1 was not installed: %2 It was set aside "
                                                      "and will not be installed again.")
                .arg(QStringLiteral("TestStm32_v3.bin"), reason);
        MessageBoxDlg box(notice, MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        cut << readertest::overflowingTexts(box);
        if (source != texts[0].second)
            continue;
        for (int height : {480, 600}) {
            saveDialogOverWindowGrab(window, dialog, height,
                                     QStringLiteral("%1-updateprogram-failure-%2").arg(under.code()).arg(height));
            saveDialogOverWindowGrab(window, box, height,
                                     QStringLiteral("%1-presetfirmware-notice-%2").arg(under.code()).arg(height));
        }
    }
    // An image refused for its size, with the largest size a file may have: deleted, or set aside where its folder
    // keeps it.
    const QString sizeReason =
        QCoreApplication::translate("LUMOReader", "It has %1 bytes, and a board firmware image has %2 to %3 bytes.")
            .arg(QStringLiteral("9223372036854775807"), QStringLiteral("100"), QStringLiteral("59392"));
    QVERIFY2(english || !sizeReason.startsWith(QLatin1String("It has ")), qPrintable(sizeReason));
    const std::pair<const char *, bool> notices[] = {
        {"The board firmware %1 was not installed: %2 It was deleted.", true},
        {"The board firmware %1 was not installed: %2 It was set aside and will not be installed again.", false}};
    for (const auto &[notice, grabbed] : notices) {
        MessageBoxDlg box(
            QCoreApplication::translate("LUMOReader", notice).arg(QStringLiteral("TestStm32_v3.bin"), sizeReason),
            MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        cut << readertest::overflowingTexts(box);
        for (int height : {480, 600}) {
            if (grabbed)
                saveDialogOverWindowGrab(window, box, height,
                                         QStringLiteral("%1-presetfirmware-size-%2").arg(under.code()).arg(height));
        }
    }
    under.note(QStringLiteral("firmware failure"), cut);

    const QString report = under.report();
    QVERIFY2(report.isEmpty(), qPrintable(report));
}

READER_TEST_MAIN(TextsFitSettingsTest)
#include "tst_textsfitsettings.moc"
