#include "widgettest.h"

#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"
#include "widgets/widgetresources.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QLabel>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCodec>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <limits>

// The box's 200 ms timer is driven by calling onTimer directly; the data-engine flags are plain bools here.
class MessageBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buttonFlagsChooseButtons_data();
    void buttonFlagsChooseButtons();
    void buttonsAnswerTheBox_data();
    void buttonsAnswerTheBox();
    void longTextGetsLargeLayout_data();
    void longTextGetsLargeLayout();
    void veryLongTextShowsCut_data();
    void veryLongTextShowsCut();
    void veryLongTextCostsWhatItShows();
    void reportShowsItsWholeTextScrolled_data();
    void reportShowsItsWholeTextScrolled();
    void recognisedTextsRelabelButtons();
    void continueTestIsRefusedWhileBoardBusy();
    void updateWaitAcceptsOnceUsbUpdateIsIdle();
    void multiLineCaptionFitsItsButton();
    void countdownRunsFullMinuteAndAccepts();
    void countdownRejectsWhenCassetteComesBack();
    void answerHookAnswersWithoutShowing();
    void toolButtonLooks_data();
    void toolButtonLooks();
    void blueStyleReplacesStyleSheet();
    // Last: no box opens in this process after it.
    void endClosesTheOpenBoxAndOpensNoOther();

private:
    static void tick(MessageBoxDlg &box, int times);

    bool m_boardBusy = false;
    bool m_usbUpdateIdle = false;
    bool m_cassetteIn = false;
};

void MessageBoxTest::init()
{
    m_boardBusy = m_usbUpdateIdle = m_cassetteIn = false;
    MessageBoxDlg::setEngineFlags(
        {[this] { return m_boardBusy; }, [this] { return m_usbUpdateIdle; }, [this] { return m_cassetteIn; }});
}

void MessageBoxTest::cleanup()
{
    MessageBoxDlg::setEngineFlags({});
    MessageBoxDlg::setAnswerHook(nullptr);
}

void MessageBoxTest::tick(MessageBoxDlg &box, int times)
{
    for (int i = 0; i < times; ++i)
        box.onTimer();
}

void MessageBoxTest::buttonFlagsChooseButtons_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<bool>("cancelShown");
    QTest::newRow("Ok only") << 0x400 << false;
    QTest::newRow("Ok and Cancel") << 0x400400 << true;
}

void MessageBoxTest::buttonFlagsChooseButtons()
{
    QFETCH(int, buttons);
    QFETCH(bool, cancelShown);
    MessageBoxDlg box("Notice", buttons, MessageBoxDlg::ModePlain);
    box.show();
    QVERIFY(box.findChild<KtPushButton *>("pushButton_ok")->isVisible());
    QCOMPARE(box.findChild<KtPushButton *>("pushButton_cancel")->isVisible(), cancelShown);
    QCOMPARE(box.findChild<QLabel *>("label_msg")->text(), QStringLiteral("Notice"));
    QCOMPARE(box.okText(), QStringLiteral("Ok"));
    QCOMPARE(box.cancelText(), QStringLiteral("Cancel"));
}

// The real modal loop: a zero timer presses a button of the box while showMessageBox waits.
void MessageBoxTest::buttonsAnswerTheBox_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("Ok") << "pushButton_ok" << 1;
    QTest::newRow("Cancel") << "pushButton_cancel" << 0;
}

void MessageBoxTest::buttonsAnswerTheBox()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    QString seenText;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<MessageBoxDlg *>(QApplication::activeModalWidget());
        QVERIFY(box);
        seenText = box->findChild<QLabel *>("label_msg")->text();
        QTest::mouseClick(box->findChild<KtPushButton *>(button), Qt::LeftButton);
    });
    QCOMPARE(showMessageBox("Delete the record?", MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain), result);
    QCOMPARE(seenText, QStringLiteral("Delete the record?"));
}

void MessageBoxTest::longTextGetsLargeLayout_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("large");
    QTest::newRow("200 characters") << QString(200, QLatin1Char('x')) << QSize(471, 246) << false;
    QTest::newRow("201 characters") << QString(201, QLatin1Char('x')) << QSize(800, 480) << true;
    // Fewer characters than that, but more lines than the small box shows.
    QTest::newRow("199 characters on 100 lines")
        << QStringLiteral("x\n").repeated(99) + QLatin1Char('x') << QSize(800, 480) << true;
}

void MessageBoxTest::longTextGetsLargeLayout()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(bool, large);
    MessageBoxDlg box(text, MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
    QCOMPARE(box.size(), size);
    const QLabel *label = box.findChild<QLabel *>("label_msg");
    if (!large) {
        QCOMPARE(label->font().pointSize(), 16);
        QCOMPARE(label->geometry(), QRect(20, 10, 431, 161));
    } else {
        // Smaller, in the family of the small box: the screen's, not one named apart.
        const MessageBoxDlg small(QStringLiteral("x"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        QCOMPARE(label->font().family(), small.findChild<QLabel *>("label_msg")->font().family());
        QCOMPARE(label->font().pointSize(), 12);
        QCOMPARE(label->size(), QSize(800, 400));
        QCOMPARE(box.findChild<QWidget *>("widget")->pos(), QPoint(200, 420));
    }
}

namespace {

constexpr int kVeryLong = 5000;
const QChar kEllipsis(0x2026);

// `pattern` repeated to `length` characters.
QString repeatedTo(const QString &pattern, int length)
{
    return pattern.repeated(length / pattern.size() + 1).left(length);
}

// What a serial scanner sends when its line is noise: seeded random bytes (no zero byte, which ends a text) decoded
// as GBK, with a line feed after every 60 characters up to 600 as the reader breaks a scanned text it cannot use.
QString scannedNoise(int length)
{
    QRandomGenerator random(135);
    QByteArray bytes;
    QString text;
    while (text.size() < length) {
        for (int i = 0; i < 1024; ++i)
            bytes += char(random.bounded(1, 256));
        text = QTextCodec::codecForName("GBK")->toUnicode(bytes);
    }
    text.truncate(length);
    for (int at = 60; at <= 600; at += 60)
        text.insert(at, QLatin1Char('\n'));
    return text.left(length);
}

// Nanoseconds from a box's construction to its first painting, shown and fitted.
qint64 boxNanoseconds(const QString &text)
{
    QElapsedTimer timer;
    timer.start();
    MessageBoxDlg box(text, MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
    box.show();
    box.grab();
    return timer.nsecsElapsed();
}

} // namespace

// A text far longer than the screen holds (a scanner's noise) shows what the box can hold of it, ended by an
// ellipsis, inside the label at its smallest size; the box still carries the whole text.
void MessageBoxTest::veryLongTextShowsCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("oneLine"); // a word that cannot wrap: the first line is all that shows
    QTest::newRow("one-letter lines") << repeatedTo(QStringLiteral("x\n"), kVeryLong) << false;
    QTest::newRow("words") << repeatedTo(QStringLiteral("Lateral flow reader 42, cassette: negative. "), kVeryLong)
                           << false;
    QString han;
    for (int i = 0; i < kVeryLong; ++i)
        han += QChar(0x4E00 + (i * 37) % 3000);
    QTest::newRow("Chinese without a space") << han << false;
    QTest::newRow("Arabic words") << repeatedTo(QStringLiteral("نتيجة الاختبار سلبية "), kVeryLong) << false;
    QTest::newRow("scanned noise") << scannedNoise(kVeryLong) << false;
    QTest::newRow("one word") << QString(kVeryLong, QLatin1Char('W')) << true;
}

void MessageBoxTest::veryLongTextShowsCut()
{
    QFETCH(QString, text);
    QFETCH(bool, oneLine);
    QCOMPARE(text.size(), kVeryLong);
    MessageBoxDlg box(text, MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
    box.show();
    QCOMPARE(box.text(), text);
    const QLabel *label = box.findChild<QLabel *>("label_msg");
    const QString shown = label->text();
    QVERIFY2(shown.endsWith(kEllipsis), qPrintable(shown.right(40)));
    QVERIFY2(text.startsWith(shown.chopped(1)), qPrintable(shown.left(40)));
    QCOMPARE(label->font().pointSize(), kCustomerSmallestPt);

    // Laid out as the label lays it out, inside its room, and filling it.
    const QRect room = labelContents(*label);
    const QFontMetrics metrics = label->fontMetrics();
    const QRect used = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, shown);
    QVERIFY2(used.width() <= room.width() && used.height() <= room.height(), qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                                                                            .arg(used.width())
                                                                                            .arg(used.height())
                                                                                            .arg(room.width())
                                                                                            .arg(room.height())));
    if (oneLine) {
        QCOMPARE(used.height(), metrics.height());
        QVERIFY(used.width() > room.width() - 2 * metrics.horizontalAdvance(QStringLiteral("W…")));
    } else {
        QVERIFY2(used.height() > room.height() - 2 * metrics.lineSpacing(),
                 qPrintable(QStringLiteral("%1 of %2").arg(used.height()).arg(room.height())));
    }
}

// The box of a text costs what showing its screenful costs, not what laying out every character at every size
// would: 5,000 one-letter lines (a scan of bare line ends) take less than four times what their first 200
// characters take, which show the same cut screenful (laid out whole, they took twenty times as long). The best of
// several interleaved runs of each, so a loaded machine slows both alike.
void MessageBoxTest::veryLongTextCostsWhatItShows()
{
    const QString text = repeatedTo(QStringLiteral("x\n"), kVeryLong);
    const QString screenful = text.left(200);
    qint64 whole = std::numeric_limits<qint64>::max();
    qint64 start = whole;
    boxNanoseconds(text); // the fonts' first loading is paid by neither
    for (int run = 0; run < 7; ++run) {
        whole = std::min(whole, boxNanoseconds(text));
        start = std::min(start, boxNanoseconds(screenful));
    }
    qInfo("5,000 characters: %.2f ms; their first 200: %.2f ms", double(whole) / 1e6, double(start) / 1e6);
    QVERIFY(whole < 4 * start);
}

void MessageBoxTest::reportShowsItsWholeTextScrolled_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("scrolls");
    const QString why = QStringLiteral(
        "The ID is too long. At most 19 characters fit; a Chinese, Greek or Cyrillic character takes the room of two.");
    QStringList rows;
    for (int row = 2; row <= 1000; ++row)
        rows << QStringLiteral("Row %1 not imported (sample ID S-2024-0317-A-%2): ")
                        .arg(row)
                        .arg(row, 5, 10, QLatin1Char('0')) +
                    why;
    QStringList shortRows;
    for (int row = 2; row <= 31; ++row)
        shortRows << QStringLiteral("Row %1 not imported (sample ID S-%1): the name is too long.").arg(row);
    QTest::newRow("a short report, as a plain box shows it") << rows.first() << false;
    // Longer than the small box holds, but not than the screen: centred as any message.
    QTest::newRow("three rows") << rows.mid(0, 3).join(QLatin1Char('\n')) << false;
    QTest::newRow("twelve short rows") << shortRows.mid(0, 12).join(QLatin1Char('\n')) << false;
    // Thirty lines are taller than the box at 12 pt in any family.
    QTest::newRow("thirty short rows") << shortRows.join(QLatin1Char('\n')) << true;
    QTest::newRow("every row of a sheet") << rows.join(QLatin1Char('\n')) << true;
    const QString wideId = QStringLiteral("Row 2 not imported (sample ID %1): ").arg(QString(400, QLatin1Char('W')));
    QTest::newRow("a sample ID wider than the box")
        << wideId + why + '\n' + rows.mid(1, 30).join(QLatin1Char('\n')) << true;
    QTest::newRow("one row, its sample ID wider than the box") << wideId + why << true;
    QStringList arabic;
    for (int row = 2; row <= 100; ++row)
        arabic << QStringLiteral("لم يُستورد الصف %1 (معرف العينة S-%1): المعرف طويل جدًا.").arg(row);
    QTest::newRow("Arabic lines") << arabic.join(QLatin1Char('\n')) << true;
    QTest::newRow("five Arabic lines") << arabic.mid(0, 5).join(QLatin1Char('\n')) << false;
}

// A report (the rows an import left out) longer than the screen holds is shown whole in a box that scrolls, never cut
// as a plain box cuts it: every line wraps inside the box's width, a word wider than it too, and scrolled to its end
// the box shows the last line. A report the screen holds, however many characters it has, is shown as a plain box
// shows it: whole and centred.
void MessageBoxTest::reportShowsItsWholeTextScrolled()
{
    QFETCH(QString, text);
    QFETCH(bool, scrolls);
    MessageBoxDlg box(text, MessageBoxDlg::Ok, MessageBoxDlg::ModeReport);
    box.show();
    const auto *report = box.findChild<QTextEdit *>(QStringLiteral("textEdit_report"));
    const QLabel *label = box.findChild<QLabel *>(QStringLiteral("label_msg"));
    if (!scrolls) {
        QVERIFY(!report);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), text);
        MessageBoxDlg plain(text, MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        plain.show();
        const QLabel *plainLabel = plain.findChild<QLabel *>(QStringLiteral("label_msg"));
        QCOMPARE(box.size(), plain.size());
        QCOMPARE(label->geometry(), plainLabel->geometry());
        QCOMPARE(label->font(), plainLabel->font());
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        return;
    }
    QVERIFY(report);
    QVERIFY(!label->isVisible());
    QVERIFY(report->isVisible());
    QCOMPARE(box.size(), QSize(800, 480));
    QCOMPARE(report->toPlainText(), text);
    // Inside the box, above its button, at the long texts' size.
    QVERIFY(box.rect().contains(report->geometry()));
    QVERIFY(report->geometry().bottom() < box.findChild<QWidget *>(QStringLiteral("widget"))->geometry().top());
    QCOMPARE(report->font().pointSize(), 12);
    QVERIFY2(
        report->document()->size().width() <= report->viewport()->width(),
        qPrintable(QStringLiteral("%1 > %2").arg(report->document()->size().width()).arg(report->viewport()->width())));
    // Scrolled to its end once its layout, which runs while the box waits, has reached there.
    QScrollBar &scrollBar = *report->verticalScrollBar();
    const QTextBlock last = report->document()->lastBlock();
    QRectF lastLine;
    const auto lastLineShown = [&] {
        scrollBar.setValue(scrollBar.maximum());
        lastLine = report->document()->documentLayout()->blockBoundingRect(last).translated(0, -scrollBar.value());
        return lastLine.top() >= 0 && lastLine.bottom() <= report->viewport()->height();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(lastLineShown(),
                              qPrintable(QStringLiteral("%1..%2 of %3")
                                             .arg(lastLine.top())
                                             .arg(lastLine.bottom())
                                             .arg(report->viewport()->height())),
                              30000);
    // A report that is only wider than the label, as one sample ID can be, wraps in the box without scrolling it.
    if (report->document()->size().height() > report->viewport()->height())
        QVERIFY(scrollBar.value() > 0);
    QCOMPARE(last.text(), text.section(QLatin1Char('\n'), -1));
}

void MessageBoxTest::recognisedTextsRelabelButtons()
{
    MessageBoxDlg restart("Do you want to restart the instrument to complete the update for now?\nTo prevent the "
                          "data loss, please export your Test Records before restart.",
                          MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain);
    QCOMPARE(restart.okText(), QStringLiteral("Yes"));
    QCOMPARE(restart.cancelText(), QStringLiteral("Not for now"));
    QCOMPARE(restart.findChild<QLabel *>("label_msg")->alignment(), Qt::AlignLeft | Qt::AlignVCenter);

    MessageBoxDlg hint("Please add a new test type by scanning the QR code provided inside the test kit.",
                       MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
    QCOMPARE(hint.okText(), QStringLiteral("Cancel"));
    hint.show();
    QTest::mouseClick(hint.findChild<KtPushButton *>("pushButton_ok"), Qt::LeftButton);
    QCOMPARE(hint.result(), 1);
}

void MessageBoxTest::continueTestIsRefusedWhileBoardBusy()
{
    MessageBoxDlg box("Card removed", MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
    box.setOkText(QStringLiteral("继续测试"));
    box.show();
    QSignalSpy finished(&box, &QDialog::finished);
    auto *ok = box.findChild<KtPushButton *>("pushButton_ok");

    m_boardBusy = true;
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(finished.count(), 0);
    m_boardBusy = false;
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), 1);
}

void MessageBoxTest::updateWaitAcceptsOnceUsbUpdateIsIdle()
{
    MessageBoxDlg box("Updating...", MessageBoxDlg::Ok, MessageBoxDlg::ModeUpdateWait);
    QSignalSpy finished(&box, &QDialog::finished);
    tick(box, 10);
    QCOMPARE(finished.count(), 0);
    m_usbUpdateIdle = true;
    tick(box, 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(box.result(), 1);
    QVERIFY(!box.findChild<QTimer *>()->isActive()); // a closed box does not answer again
}

void MessageBoxTest::multiLineCaptionFitsItsButton()
{
    MessageBoxDlg box("Update now?", MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain);
    box.setOkButtonText(QStringLiteral("Update\nanyway"));
    // Wider than a button's usual 140 pixels at the box's font.
    box.setCancelButtonText(QStringLiteral("Pas maintenant"));
    box.show();
    for (const char *name : {"pushButton_ok", "pushButton_cancel"}) {
        const auto *button = box.findChild<KtPushButton *>(QLatin1String(name));
        const QRect text = button->fontMetrics().boundingRect(QRect(0, 0, 1000, 1000), 0, button->text());
        QVERIFY2(text.height() < button->height() && text.width() < button->width(), name);
    }
    // A one-line caption keeps the box's font.
    QCOMPARE(box.findChild<KtPushButton *>(QStringLiteral("pushButton_cancel"))->font().pointSize(), 16);
}

void MessageBoxTest::countdownRunsFullMinuteAndAccepts()
{
    m_cassetteIn = true; // never taken out
    MessageBoxDlg box("Put the cassette back", MessageBoxDlg::Ok, MessageBoxDlg::ModeCassetteCountdown);
    box.show();
    QSignalSpy finished(&box, &QDialog::finished);
    QCOMPARE(box.okText(), QStringLiteral("01:00"));

    tick(box, 4);
    QCOMPARE(box.okText(), QStringLiteral("01:00"));
    tick(box, 1);
    QCOMPARE(box.okText(), QStringLiteral("00:59"));
    QTest::mouseClick(box.findChild<KtPushButton *>("pushButton_ok"), Qt::LeftButton);
    QCOMPARE(finished.count(), 0); // Ok never ends a countdown

    tick(box, 59 * 5);
    QCOMPARE(box.okText(), QStringLiteral("00:00"));
    QCOMPARE(finished.count(), 0);
    tick(box, 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(box.result(), 1);
}

void MessageBoxTest::countdownRejectsWhenCassetteComesBack()
{
    m_cassetteIn = false; // already out when the box opens
    MessageBoxDlg box("Put the cassette back", MessageBoxDlg::Ok, MessageBoxDlg::ModeCassetteCountdown);
    QSignalSpy finished(&box, &QDialog::finished);
    tick(box, 5);
    QCOMPARE(box.okText(), QStringLiteral("00:59"));

    m_cassetteIn = true;
    tick(box, 4);
    QCOMPARE(finished.count(), 0); // sampled once a second only
    tick(box, 1);
    QCOMPARE(box.secondsLeft(), -1);
    QCOMPARE(box.okText(), QStringLiteral("00:59")); // not updated on the way out
    QCOMPARE(finished.count(), 0);
    tick(box, 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(box.result(), 0);
}

void MessageBoxTest::answerHookAnswersWithoutShowing()
{
    QStringList asked;
    MessageBoxDlg::setAnswerHook([&asked](const MessageBoxDlg &box) {
        asked << QStringLiteral("%1|%2|%3|%4").arg(box.text()).arg(box.cancelShown()).arg(box.mode()).arg(box.okText());
        return box.cancelShown() ? 0 : 1;
    });
    QCOMPARE(showMessageBox("Really delete?", MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain), 0);
    QCOMPARE(showMessageBox("Cassette removed", MessageBoxDlg::Ok, MessageBoxDlg::ModeCassetteCountdown), 1);
    QCOMPARE(asked, QStringList({"Really delete?|1|-1|Ok", "Cassette removed|0|255|01:00"}));
    QVERIFY(!QApplication::activeModalWidget());
}

void MessageBoxTest::toolButtonLooks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("background");
    QTest::newRow("dark") << 0 << "QToolButton{background-color: rgb(61, 61, 61);}";
    QTest::newRow("blue") << 1 << "QToolButton{background-color:#0085F2;}";
    QTest::newRow("grey") << 3 << "QToolButton{background-color: rgb(119, 119, 119);}";
    QTest::newRow("other type clears the look") << 2 << QString();
}

void MessageBoxTest::toolButtonLooks()
{
    QFETCH(int, type);
    QFETCH(QString, background);
    ensureWidgetResources();
    QToolButton button;
    button.setStyleSheet("QToolButton{color:red}");

    setToolButtonLook(&button, ":/res/delete.png", type);

    QVERIFY(!button.icon().isNull());
    if (background.isEmpty()) {
        QVERIFY(button.styleSheet().isEmpty());
    } else {
        QVERIFY(button.styleSheet().contains(background));
        QVERIFY(button.styleSheet().contains("QToolButton{color:rgb(255, 255, 255)}"));
        QVERIFY(button.styleSheet().contains("QToolButton{border-radius:0px}"));
    }

    setToolButtonLook(&button, ":/res/no-such-icon.png", type);
    QVERIFY(button.icon().isNull());
}

void MessageBoxTest::blueStyleReplacesStyleSheet()
{
    QPushButton button;
    button.setStyleSheet("QPushButton{color:red}");
    setBlueButtonStyle(&button);
    QCOMPARE(button.styleSheet(), QStringLiteral("QPushButton{color:#FFFFFF;} QPushButton{border:0px;} "
                                                 "QPushButton:focus{outline: none;} "
                                                 "QPushButton{background-color:#0085F2;}"));
}

namespace {

// Counts the message boxes shown while it lives.
class BoxShows : public QObject
{
public:
    BoxShows() { qApp->installEventFilter(this); }
    ~BoxShows() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<MessageBoxDlg *>(watched))
            ++count;
        return false;
    }
};

} // namespace

// The end of the process, taken while a box waits for its Ok in its own loop: that box closes as rejected, and none
// opens after it (once the application's loop has ended, a box's own loop would wait for a user who has gone).
void MessageBoxTest::endClosesTheOpenBoxAndOpensNoOther()
{
    BoxShows shows;
    QTimer::singleShot(0, [] { MessageBoxDlg::closeAllForEnd(); });
    // Should the end leave the box open, its Ok ends the test's wait, and the answer says so.
    QTimer fallback;
    fallback.setSingleShot(true);
    connect(&fallback, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<MessageBoxDlg *>(QApplication::activeModalWidget()))
            box->accept();
    });
    fallback.start(20000);
    QCOMPARE(showMessageBox(QStringLiteral("Scanned text not used"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain), 0);
    QCOMPARE(shows.count, 1);
    QVERIFY(MessageBoxDlg::closedForEnd());

    QCOMPARE(showMessageBox(QStringLiteral("Delete the record?"), MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain),
             0);
    MessageBoxDlg built(QStringLiteral("Ready, start test!"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
    QCOMPARE(built.exec(), 0);
    QCOMPARE(shows.count, 1);
    QVERIFY(!QApplication::activeModalWidget());
}

READER_TEST_MAIN(MessageBoxTest)
#include "tst_messagebox.moc"
