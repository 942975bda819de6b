/*
 * Drives the export progress dialog through its widgets, slots and signal, with no export worker
 * behind it. One test checks names, sizes and texts in English and Chinese, one that Cancel only
 * emits a signal, and one that the end of an export fills the bar and ends the modal loop. The
 * tests find the title and the button by object name, so renaming either in the form breaks them.
 */
#include "widgettest.h"

#include "exportimport/exportdialog.h"

#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {

// The dialog's two texts in Chinese, as a translation file would give them.
class ChineseTexts : public QTranslator
{
public:
    // A QTranslator without a loaded file counts as empty; this one keeps its texts in code, so it
    // must say it has some.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        // A null string means "not found here", and Qt then falls back to the source text.
        if (QLatin1String(context) != QLatin1String("ExportDialog"))
            return QString();
        if (QLatin1String(source) == QLatin1String("exporting data"))
            return QStringLiteral("正在导出数据");
        if (QLatin1String(source) == QLatin1String("Cancel"))
            return QStringLiteral("取消");
        return QString();
    }
};

} // namespace

// The export progress dialog as its user sees it: progress, Cancel that only asks the worker to stop, and the
// end of an export that closes it.
class ExportDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void formFitsItsTexts_data();
    void formFitsItsTexts();
    void cancelAsksToStopAndStaysOpen();
    void endOfExportShowsFullBarAndCloses();
};

void ExportDialogTest::formFitsItsTexts_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::newRow("English") << false;
    QTest::newRow("Chinese") << true;
}

void ExportDialogTest::formFitsItsTexts()
{
    QFETCH(bool, chinese);
    ChineseTexts translator;
    if (chinese)
        QCoreApplication::installTranslator(&translator);
    ExportDialog dialog;
    // The texts are compared after the translator is gone, so the dialog must have taken them
    // while it was constructed.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(dialog.objectName(), QStringLiteral("ExportDialog"));
    QCOMPARE(dialog.size(), QSize(400, 200));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    auto *title = dialog.findChild<QLabel *>(QStringLiteral("label_12"));
    auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("pushButton_cancel"));
    QVERIFY(title && cancel && dialog.progressBar());
    QCOMPARE(title->text(), chinese ? QStringLiteral("正在导出数据") : QStringLiteral("exporting data"));
    QCOMPARE(cancel->text(), chinese ? QStringLiteral("取消") : QStringLiteral("Cancel"));
    QCOMPARE(dialog.progressBar()->geometry(), QRect(20, 80, 361, 40));
    QCOMPARE(cancel->geometry(), QRect(150, 140, 100, 40));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY2(title->fontMetrics().horizontalAdvance(title->text()) <= title->width(), qPrintable(title->text()));
    // The button text needs 8 pixels to spare: on the 100 pixel button it may be at most 92 wide.
    QVERIFY2(cancel->fontMetrics().horizontalAdvance(cancel->text()) + 8 <= cancel->width(),
             qPrintable(cancel->text()));
    dialog.on_changeValue(40);
    QCOMPARE(dialog.progressBar()->value(), 40);
    // Pictures are saved only when the environment names a folder, which must already exist
    // because save() does not create it.
    const QString shots = qEnvironmentVariable("READER_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        // The dialog as it stands on the 800 x 600 screen.
        QImage screen(800, 600, QImage::Format_RGB32);
        screen.fill(Qt::darkGray);
        QPainter painter(&screen);
        // A 400 x 200 dialog is centred on this screen at (800 - 400) / 2 = 200 and (600 - 200) /
        // 2 = 200.
        painter.drawPixmap(200, 200, dialog.grab());
        painter.end();
        QVERIFY(screen.save(shots + (chinese ? "/exportdialog-zh.png" : "/exportdialog-en.png")));
    }
}

void ExportDialogTest::cancelAsksToStopAndStaysOpen()
{
    ExportDialog dialog;
    QSignalSpy stop(&dialog, &ExportDialog::exportBreak);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The click goes through the real button, so its connection to the signal is tested too.
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButton_cancel")), Qt::LeftButton);
    QCOMPARE(stop.count(), 1);
    QVERIFY(dialog.isVisible());
}

void ExportDialogTest::endOfExportShowsFullBarAndCloses()
{
    ExportDialog dialog;
    // Starting at 80 means that the 100 checked at the end can only come from the closing slot.
    dialog.on_changeValue(80);
    // The worker's end arrives while the requester runs the dialog modally.
    QTimer::singleShot(0, &dialog, &ExportDialog::on_closeDialog);
    // Keeps a dialog that never closes from hanging the run: after 60 seconds the guard accepts
    // it. A single-shot timer is inactive once it has fired, so a guard still active after exec()
    // proves that the dialog closed by itself.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, &dialog, &QDialog::accept);
    guard.start(60000);
    dialog.exec();
    QVERIFY2(guard.isActive(), "the dialog did not close by itself");
    QCOMPARE(dialog.progressBar()->value(), 100);
    QVERIFY(!dialog.isVisible());
}

READER_TEST_MAIN(ExportDialogTest)
#include "tst_exportdialog.moc"
