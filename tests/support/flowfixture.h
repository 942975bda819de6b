#pragma once

#include "calibrationbuilder.h"
#include "simulatedboardlink.h"
#include "widgettest.h"

#include "app/lumoreader.h"
#include "app/lumoreaderform.h"
#include "core/globals.h"
#include "keyboards/answerhook.h"

#include <QByteArray>
#include <QList>
#include <QStackedWidget>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QWidget;
class DebugerWidget;
class MessageBoxDlg;
class VerificationDialog;

// The world of a customer-screen flow test: the main window built offscreen in a fresh test root, the
// simulated board behind the process's board link (g_pCanObject over a CAN socket pair, BoardSim answering
// in its own thread), every message box and keyboard answered by hooks that record what the user was shown,
// and a database seeded with the calibration rows, selected items and site items a test needs.
//
// Use: one fixture per test object, made in initTestCase (it owns the board link for the whole process) and
// destroyed in cleanupTestCase; begin() in init() and end() in cleanup(). Seed the database after begin()
// and before buildWindow(): the item choice reads its items when the window is built. The main timer is
// stopped after each build so nothing runs behind a test's back; tests that need the board's handshake tick
// it with completeHandshake().
//
// Seeding by value (calibrations, items, site items) binds every value; no SQL text is built from one.
//
// User-interface thread only.
namespace readertest {

// Changes the current test (g_CurRecordInfo, the points of g_CurveData, data_CurMulCardTest) as the screens do: under
// data_currentTestMutex, under which the host, LIS and server links copy it out in their threads (src/core/readme.md).
// The window's thread reads it without the lock.
template <typename Change> void changeCurrentTest(Change change)
{
    std::lock_guard<std::mutex> lock(g_DataEngine.data_currentTestMutex);
    change();
}

class FlowFixture
{
public:
    FlowFixture();
    ~FlowFixture();
    FlowFixture(const FlowFixture &) = delete;
    FlowFixture &operator=(const FlowFixture &) = delete;

    // A fresh root with an open database; the test-workflow state of g_DataEngine and the answers are set
    // back to their defaults (see resetWorkflowState).
    void begin();
    // The window, the database connection and the root go.
    void end();

    // The values of a device left at its settings' defaults and of a process that ran no test: signed out,
    // cassette QR required, handheld scanner, both identifier pages on, board idle and without faults, a
    // cassette in, no cassette-switch wait, no setup wizard, no temperature control (target 50.0 °C, no
    // block temperature), no re-read, no stored test and no result in memory, no weak-signal report, no
    // comment button, no history record chosen; no verification due, none running, no verification record chosen and
    // none uploaded; the incubation schedule at its defaults (start 2:30, sleep after 2 hours); access level 0; empty
    // identifiers and lists; g_EntireParams the all-zero record.
    static void resetWorkflowState();

    // Seeding (database open: between begin() and end()).
    // Through the program's own store (its batch limits and sample types apply).
    static bool storeCalibration(const CalibrationBuilder &record);
    // A row inserted as it is (no batch limit): the record's item, packed batch, card name, batch text and
    // item kind go to their columns, `blob` (the record's bytes when empty) to pstruct.
    static bool insertCalibrationRow(const CalibrationBuilder &record, const QByteArray &blob = QByteArray());
    static bool selectItemForSite(int itemID);
    static bool setSiteItem(int itemID, bool qrActive);
    // A quantitative (item kind 2) or qualitative (kind 1) typical record of `itemID`, batch `batchNo` of
    // March 2024, card name `name`, batch text `batchText`.
    static CalibrationBuilder item(int itemID, bool quantitative, const QString &name, int batchNo = 1,
                                   const QString &batchText = QStringLiteral("240301"));

    // The window: built anew (a previous one is destroyed first, as main does after exit code 777).
    LUMOReader &buildWindow();
    void destroyWindow();
    LUMOReader *window() const { return m_window.get(); }
    // A window built anew with the engineer's access level (2) and its settings screen on the engineering menu;
    // the menu, or null when the window has none.
    DebugerWidget *openEngineeringMenu();
    // Ticks the main timer until the board handshake is done; false when the give-up time passed.
    bool completeHandshake();

    // The customer page shown (its page id) and a page's screen.
    int currentPage() const;
    // The customer pages raised since the window was built, in order.
    QList<int> pagesRaised;
    // The screen is built if it was not yet, as the window builds it on its first need.
    template <typename T> T *screen(int pageId) const { return qobject_cast<T *>(m_window->pemzoPage(pageId)); }
    // Switches pages as a screen's changeWgt does.
    void showPage(int pageId, int type1 = 0, int type2 = 0);
    // A left click on `widget`, as a finger tap without movement.
    static void tap(QWidget *widget);

    // Answers. Message boxes answer `boxAnswer` (1 Ok, 0 Cancel; default 1) and their texts are kept in
    // order. Keyboards answer the queued texts in order (nullopt = Close), and Close when none is queued;
    // each request is kept.
    QStringList boxes;
    int boxAnswer = 1;
    // When set, looks at each message box (its captions) before it is answered.
    std::function<void(const MessageBoxDlg &box)> boxSeen;
    // The verification dialogs (prompt and guidance): their object names in order, each answered with
    // `dialogAnswer` (1 accepted, 0 rejected; default 1) after `dialogSeen`, when set, has looked at it.
    QStringList dialogs;
    int dialogAnswer = 1;
    std::function<void(VerificationDialog &dialog)> dialogSeen;
    QList<keyboards::KeyboardRequest> keyboardRequests;
    QList<std::optional<QString>> keyboardAnswers;

    BoardSim &board() { return m_link.board; }

    // Returns once the board link's thread has handled what it was handed before. It builds a command from tables
    // the screens own and hand over by message (the line positions, the verification type): a screen writes them
    // again only after that, as a user's next tap comes long after. A new row waits here, since that thread
    // outlives a window; a test that enters a page right after a tap that posted a command does too.
    void finishBoardLinkWork();

private:
    // How long the board link's thread is given to take a call.
    static constexpr int kBoardLinkWaitMs = 60000;

    SimulatedBoardLink m_link;
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<LUMOReader> m_window;
};

} // namespace readertest
