#include "flowfixture.h"

#include "app/lumoreader.h"
#include "app/lumoreaderform.h"
#include "curvescreens/itemgainwidget.h"
#include "exportimport/importthread.h"
#include "platform/rootpath.h"
#include "widgets/ktpushbutton.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>

using readertest::FlowFixture;

namespace {

constexpr int kWaitMs = 20000;

// True once the thread of `receiver` has handled what was queued to `receiver` before the call: a marker queued
// behind it ran within kWaitMs.
bool handledQueued(QObject *receiver)
{
    auto ran = std::make_shared<std::atomic<bool>>(false);
    QMetaObject::invokeMethod(receiver, [ran] { ran->store(true); }, Qt::QueuedConnection);
    return QTest::qWaitFor([&ran] { return ran->load(); }, kWaitMs);
}

} // namespace

// The reference-range list's import button inside the running program: the main window's import worker
// looks for a USB disk under the root's "/run/media" and the window's USB indicator follows its answer.
class GainScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_flow = std::make_unique<FlowFixture>(); }
    void init() { m_flow->begin(); }
    void cleanup() { m_flow->end(); }
    void cleanupTestCase() { m_flow.reset(); }

    void importButtonDrivesUsbIndicator();

private:
    std::unique_ptr<FlowFixture> m_flow;
};

void GainScreensTest::importButtonDrivesUsbIndicator()
{
    LUMOReader &window = m_flow->buildWindow();
    QVERIFY(g_pImportThread);
    QLabel *usb = window.form()->label_usb;
    QVERIFY(!usb->isVisibleTo(&window));
    QVERIFY(QDir().mkpath(platform::resolvePath(QStringLiteral("/run/media/STICK"))));
    // The built window queues its start-up item import into the worker, which drops a request that comes while
    // it imports: the press waits until that import has been posted and has ended.
    QVERIFY(handledQueued(&window));
    QVERIFY(handledQueued(g_pImportThread));

    // The list runs modally as its opener runs it; the import is pressed inside that run.
    bool pressed = false;
    QTimer press;
    press.setInterval(10);
    connect(&press, &QTimer::timeout, [&] {
        auto *list = qobject_cast<ItemGainWidget *>(QApplication::activeModalWidget());
        if (!list)
            return;
        press.stop();
        pressed = true;
        list->button(QStringLiteral("pushButton_import"))->click();
        list->button(QStringLiteral("pushButton_back"))->click();
    });
    press.start();
    ItemGainWidget::runModal(ItemGainWidget::ModeRefRange);
    QVERIFY(pressed);
    QTRY_VERIFY_WITH_TIMEOUT(usb->isVisibleTo(&window), kWaitMs);
}

READER_TEST_MAIN(GainScreensTest)
#include "tst_gainscreens.moc"
