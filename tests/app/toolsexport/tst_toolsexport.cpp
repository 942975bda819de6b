#include "../../exportimport/exportfixtures.h"
#include "../../workbook/xlstool.h"

#include "app/toolsexport.h"
#include "basesettings/toolswidget.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "database/sqloperation.h"
#include "exportimport/exportdialog.h"
#include "exportimport/exportthread.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include "widgettest.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QSemaphore>
#include <QTest>
#include <QTextCodec>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {
constexpr int kDeadlineMs = 60000;
}

// The Tools page's Export button as the user presses it: the export worker in its own thread, the page's
// progress dialog run by the hook, the workbooks read back with xlrd.
class ToolsExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void exportWritesWorkbooksAndDialogClosesByItself();
    void withoutStickNothingOpens();

private:
    QString stick() const { return m_root->file(QStringLiteral("/run/media/STICK")); }

    std::unique_ptr<readertest::TestRoot> m_root;
    QThread m_thread;
    QStringList m_messages;
    std::unique_ptr<ToolsWidget> m_page;
};

void ToolsExportTest::initTestCase()
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    m_root = std::make_unique<readertest::TestRoot>();
    QVERIFY(SqlOperation::openDatabase());
    setShowMessageBoxFunction(&showMessageBox);
    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_messages << box.text();
        return 1;
    });
    g_pExportThread = new ExportThread;
    g_pExportThread->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, g_pExportThread, &QObject::deleteLater);
    m_thread.start();
    installToolsRecordExportHook();
    g_curUser.UserConfig = ToolsWidget::kExportConfigBit;
    // Built as the customer settings build theirs: nothing connects the page by hand.
    m_page = std::make_unique<ToolsWidget>();
    m_page->onShowWidget();
}

void ToolsExportTest::cleanupTestCase()
{
    m_page.reset();
    ToolsWidget::setHook(ToolsWidget::Hook::RecordExport, {});
    ToolsWidget::setCreatedHook({});
    m_thread.quit();
    m_thread.wait();
    g_pExportThread = nullptr;
    SqlOperation::closeDatabase();
    m_root.reset();
}

void ToolsExportTest::exportWritesWorkbooksAndDialogClosesByItself()
{
    exportfixtures::TestSpec spec;
    for (int n = 1; n <= 3; ++n) {
        spec.sampleId = QStringLiteral("P%1").arg(n);
        spec.lines = n;
        QVERIFY(exportfixtures::store(spec, n) > 0);
    }
    QVERIFY(QDir().mkpath(stick()));
    KtPushButton *button = m_page->button(QStringLiteral("Export_PushButton"));
    QVERIFY(button && !button->isHidden());
    // A short export can end before its dialog opens: hold the page, after it has posted the request, until the
    // worker has ended, so the end must reach a dialog connected before it (else the dialog would wait for ever;
    // the guard closes it and fails).
    QSemaphore ended;
    const QMetaObject::Connection endSeen =
        connect(g_pExportThread, &ExportThread::closeDialog, this, [&ended] { ended.release(); }, Qt::DirectConnection);
    const QMetaObject::Connection held = connect(m_page.get(), &ToolsWidget::exportrecord, this,
                                                 [&ended] { QVERIFY(ended.tryAcquire(1, kDeadlineMs)); });
    bool guardClosed = false;
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [&guardClosed] {
        if (QWidget *open = QApplication::activeModalWidget()) {
            guardClosed = true;
            open->close();
        }
    });
    guard.start(kDeadlineMs);
    // Runs the dialog modally; it returns once the worker's end has closed the dialog after "sync".
    button->click();
    guard.stop();
    disconnect(held);
    disconnect(endSeen);
    QVERIFY2(!guardClosed, "the worker's end never reached the dialog");
    QVERIFY(m_messages.isEmpty());
    const QWidget *modal = QApplication::activeModalWidget();
    QVERIFY(!modal);
    const QStringList files = QDir(stick()).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY2(files[0].endsWith(QLatin1String("TestRecords(1).xls")), qPrintable(files[0]));
    const QJsonArray sheets = xlstool::dump(stick() + QLatin1Char('/') + files[0]).value("sheets").toArray();
    QCOMPARE(sheets.size(), 1);
    int lastRow = 0;
    for (const QJsonValue &cell : sheets[0].toObject().value("cells").toArray())
        lastRow = std::max(lastRow, cell.toArray()[0].toInt());
    QCOMPARE(lastRow, 6); // 1 + 2 + 3 result lines

    // A second export reuses the one dialog, its bar started again at 0.
    button->click();
    QVERIFY(m_messages.isEmpty());
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(), [](QWidget *w) { return qobject_cast<ExportDialog *>(w); }),
             1);
}

void ToolsExportTest::withoutStickNothingOpens()
{
    QVERIFY(QDir(stick()).removeRecursively());
    m_page->button(QStringLiteral("Export_PushButton"))->click();
    QCOMPARE(m_messages.size(), 1); // the stick search's own message
    QVERIFY(!QApplication::activeModalWidget());
}

READER_TEST_MAIN(ToolsExportTest)
#include "tst_toolsexport.moc"
