#pragma once

#include "flowfixture.h"

#include "board-sim/boardsimcontrol.h"
#include "printer-sim/printersession.h"

#include <QString>
#include <QTemporaryDir>

class QWidget;

namespace readertest {

namespace detail {

// The printer peer of DesktopFlowFixture. A base made before the flow fixture and gone after it: the printer
// worker's port is the peer's before the first window opens it and until the last one has closed it.
struct PrinterPeerBase
{
    PrinterPeerBase();
    ~PrinterPeerBase();
    PrinterPeerBase(const PrinterPeerBase &) = delete;
    PrinterPeerBase &operator=(const PrinterPeerBase &) = delete;

    QTemporaryDir receiptFolder;
    PrinterSession printer;
};

} // namespace detail

// A customer-screen flow as the desktop run puts it together: the flow fixture (the window beside the simulated
// board, its boxes and keyboards answered by hooks), the simulated receipt printer on the printer port keeping its
// receipts in a private folder, the board's control commands ("scenario", "insert", ...), and the program's own
// message box and on-screen keyboard opener installed as start-up installs them.
//
// Use as the flow fixture: one per test object, made in initTestCase and destroyed in cleanupTestCase (the printer
// worker opens its port once, with the first window, so the override must outlive every window). Like the flow
// fixture without its socket pair, it ends the process when the printer's pseudo-terminal cannot be made. The
// opener and the port override are undone on destruction; the message box function stays, as no other one is
// left to go back to.
//
// User-interface thread only; the printer peer serves in a thread of its own.
class DesktopFlowFixture : private detail::PrinterPeerBase, public FlowFixture
{
public:
    static constexpr int kBetaLactam = 31; // the test cloud's test type
    static constexpr int kDemoCrp = 61;    // the README's kit

    enum class SiteItems
    {
        BetaLactam,
        BetaLactamAndDemoCrp
    };

    DesktopFlowFixture();
    ~DesktopFlowFixture();

    const PrinterSession &printerPeer() const { return printer; }
    BoardSimControl &control() { return m_control; }

    // A device at its settings' defaults, then its window with the handshake done: temperature control on, the
    // cassette switch waited for, the factory line positions, the board at its default configuration, the test
    // cloud's test types stored as the item download stores them, Beta-lactam chosen for the site, and `items` the
    // site items, none asking a cassette code (Demo CRP has no calibration until its kit is imported). Call between
    // begin() and end(); a step that fails fails the current test.
    void buildDesktopWindow(SiteItems items);

    // Taps `button` and waits up to `waitMs` for exactly one more receipt on the printer peer; its lines, joined by
    // newlines, in *receipt. A wait that runs out fails the current test and leaves *receipt empty.
    void tapForReceipt(QWidget *button, int waitMs, QString *receipt);

private:
    BoardSimControl m_control;
};

} // namespace readertest
