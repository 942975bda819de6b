/*
 * Ties the reader's window to a simulated board and printer, so that a test can tap a button and
 * read the printed receipt. The base points the printer port at a pseudo-terminal before the
 * window is built. The window is then prepared once, and each tap is matched to its receipt by
 * counting.
 */
#include "desktopflowfixture.h"

#include "linepositions.h"

#include "cloud-sim/cloudsim.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "keyboards/keyboardopener.h"
#include "network/cloudtesttypes.h"
#include "platform/serialportmap.h"
#include "printing/printthread.h"
#include "widgets/ktlineedit.h"
#include "widgets/messageboxdlg.h"

#include <QTest>

namespace readertest {

namespace detail {

// The folder is declared before the printer, so its path exists here.
PrinterPeerBase::PrinterPeerBase() : printer(receiptFolder.path())
{
    if (!printer.isValid())
        qFatal("DesktopFlowFixture: no pseudo-terminal for the printer");
    platform::setSerialPortOverride(kPrinterPortNumber, printer.slavePath());
}

PrinterPeerBase::~PrinterPeerBase()
{
    // Runs before the members go, so the override ends while the pseudo-terminal still exists.
    platform::clearSerialPortOverrides();
}

} // namespace detail

DesktopFlowFixture::DesktopFlowFixture() : m_control(board())
{
    setShowMessageBoxFunction(&showMessageBox);
    KtLineEdit::setKeyboardOpener(&keyboards::openKeyboard);
}

DesktopFlowFixture::~DesktopFlowFixture()
{
    KtLineEdit::setKeyboardOpener(nullptr);
}

void DesktopFlowFixture::buildDesktopWindow(SiteItems items)
{
    CDataEngine &e = g_DataEngine;
    e.data_tempCtrl = 1;
    e.data_microSwitch2 = 1;
    useFactoryLinePositions();
    board().setConfig(BoardSimConfig());
    QVERIFY(saveTestTypesAnswer(CloudSim::defaultTestTypes()));
    QVERIFY(selectItemForSite(kBetaLactam));
    QVERIFY(setSiteItem(kBetaLactam, false));
    if (items == SiteItems::BetaLactamAndDemoCrp)
        QVERIFY(setSiteItem(kDemoCrp, false));
    buildWindow();
    // QVERIFY returns only from this function, so the caller continues after a failure.
    QVERIFY(completeHandshake());
}

void DesktopFlowFixture::tapForReceipt(QWidget *button, int waitMs, QString *receipt)
{
    receipt->clear();
    // Counted before the tap, so a fast receipt is not missed: with 2 printed, the wait is for 3.
    const int printed = printer.receipts().size();
    tap(button);
    QTRY_COMPARE_WITH_TIMEOUT(printer.receipts().size(), printed + 1, waitMs);
    *receipt = printer.receipts().last().lines.join(QLatin1Char('\n'));
}

} // namespace readertest
