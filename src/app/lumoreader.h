#pragma once

#include "boardlink/canobject.h"
#include "core/barcodedecoder.h"
#include "core/calibrationrecord.h"
#include "customerscreens/pemzopageids.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSize>
#include <QString>
#include <QTime>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CTestBase;
class InnerCodeThread;
class LUMOReaderForm;
class PemzoPage;
class QFileInfo;
class QPushButton;
class QTimer;
class QToolButton;
class RunController;
class homePageWgt;
class readyTestWgt;
class scanQRWgt_2;
class temperatureWatch;
class UserInputWatch;

// The main window, built anew by `main` in each cycle of the restart loop. Its constructor is the
// system's start-up sequence: the database (first-boot and reset flags, opening with the factory-reset
// question, clearing the upload hold), the run controller, the worker objects, the customer-edition screens, the signal
// wiring, the default login, a waiting preset board firmware, the start-up commands to the board, the
// current calibration record, the network set-up and the timers.
//
// Owns its form, the screens of both page stacks and its timers (all child widgets and objects). The
// worker objects and their threads are not its own: they are created once per process by initComThread
// (the composition root of the workers) and outlive every rebuild; each new window only connects to them.
//
// Threads: the user-interface thread. Workers reach it only through queued (or waiting, platform/threadhandover.h)
// connections.
class LUMOReader : public QWidget
{
    Q_OBJECT

public:
    // Timer testing: the time of day the tick sees (the clock when unset).
    static void setClockForTests(std::function<QTime()> clock);
    // The type of the box now open through onShowMsg; -1 when none.
    static int onScreenMessageType();
    // The ready hint arrived and waits for the user's input to end.
    bool readyHintPending() const { return m_bReadyPending; }
    // How often the waiting ready hint asks again.
    static constexpr int kReadyRetryMs = 250;

    // Base interface page ids and the number of entries of the base page-index table.
    enum BasePage : int
    {
        kPageSingleTest = 2,
        kPageBatchTest = 3,
        kPageItemManager = 4,
        kPageHistory = 5,
        kPageSettings = 6,
        kPageMulChannel = 17,
        kPageAutoTest = 18,
    };
    static constexpr int kBasePageCount = 7;

    // What DispTips2Screen shows (m_nImportTips). No sender sets it and emits Disptips2Screen_signal yet: the slot
    // stands ready for an item-file download or a scanner import that asks the user.
    enum ImportTips : uint8_t
    {
        kImportStoreFailed = 1,
        kImportBatchWrong = 2,
        kImportAskOverwrite = 3,
    };
    void setImportTips(uint8_t tips) { m_nImportTips = tips; }
    // An item file: the header word, then one calibration record.
    static constexpr uint32_t kItemFileMagic = 0xABCD;
    static constexpr int kItemFileHeaderSize = 4;
    static constexpr int kItemFileSize = kItemFileHeaderSize + kCalibrationRecordSize;

    static constexpr int kMainTimerMs = 100;
    static constexpr int kQcCheckDelayMs = 1200;

    // Preset board firmware: "*.bin" files in kPresetBinFolder between these sizes (bytes, inclusive)
    // are installed as kBoardFirmwareFile; the board link then serves its pages to the board.
    static constexpr qint64 kMinPresetBinSize = 100;
    static constexpr qint64 kMaxPresetBinSize = 59392;
    static constexpr const char *kPresetBinFolder = "/home/root/presetbin/";
    static constexpr const char *kUpdateFolder = "/home/root/Update/";
    static constexpr const char *kBoardFirmwareFile = "/home/root/Update/stm32.bin";

    // The default account every construction logs in, and the bits of its configuration it clears.
    static constexpr const char *kDefaultUser = "admin";
    static constexpr uint32_t kClearedUserConfigBits = 0x01 | 0x08 | 0x40;

    LUMOReader();
    ~LUMOReader() override;
    LUMOReader(const LUMOReader &) = delete;
    LUMOReader &operator=(const LUMOReader &) = delete;

    // Status bar.
    // Temperature labels visible exactly when `show`; the temperature-curve button exactly when the access
    // level is above 0. Hidden: no current temperature, "- -°C".
    void showTemperature(bool show);
    // Network icon from the Wi-Fi state: flag non-zero is "no network", 0 reads the joined network's signal.
    void updateWifiState(int flag);

    // The base page switch: m_nPrePage's button gets its idle look, m_nCurPage's button its selected look,
    // the base stack its index, and the page's signal is emitted. Other page ids change nothing.
    void showWidget();

    // The Wi-Fi module's state as the status bar reads it: a joined network and its signal value (the
    // module's positive RSSI: lower is stronger). The Wi-Fi worker installs its reader when it is created;
    // until then no network is joined.
    struct WifiLinkState
    {
        bool joined = false;
        int signal = 0;
    };
    static void setWifiLinkStateReader(std::function<WifiLinkState()> reader);
    static WifiLinkState wifiLinkState();
    // Signal value to signal level 0..4 (only logged).
    static int wifiSignalLevel(int signal);

    // The "Update" button is made when the desktop is narrower than 800 or lower than 480 pixels.
    static bool needsUpdateButton(const QSize &desktop);

    // The calibration record used when none is stored for the current item and batch (layout 0x0508,
    // checksum word left 0), valid until two years after `now`.
    static QByteArray defaultCalibrationRecord(const QDateTime &now);

    // State for the screens and tests.
    LUMOReaderForm *form() const { return ui; }
    int prePage() const { return m_nPrePage; }
    int curPage() const { return m_nCurPage; }
    int basePageIndex(int pageId) const;
    int pemzoPageIndex(int pageId) const;
    // The customer screen at `stackIndex`, built on its first need: named after its class, put in its slot of
    // the stack in place of the slot's placeholder, and wired to the window and the workers (screens built at
    // start are built by the window's construction). Null for an index outside the stack.
    PemzoPage *pemzoScreen(int stackIndex);
    // Whether the screen at `stackIndex` is built.
    bool pemzoScreenBuilt(int stackIndex) const;
    // The screen of page id `pageId`, built on need; null for an unknown page id.
    PemzoPage *pemzoPage(int pageId);
    template <typename Screen> Screen *pemzoPageAs(int pageId) { return static_cast<Screen *>(pemzoPage(pageId)); }
    homePageWgt *homePage() const;
    readyTestWgt *readyTestPage() const;
    // The run: its controller and what it holds.
    RunController *runController() const { return m_runController; }
    int startupState() const;
    bool boardTesting() const;
    uint8_t waitingForRespond() const;
    const int32_t *selfTestWords() const;
    CTestBase *testBase() const;
    int handshakeStep() const;
    int handshakeTicks() const;
    bool silentNoCard() const;
    const BarcodeDecoder &barcodeDecoder() const { return m_barcode; }
    QTimer *mainTimer() const { return m_mainTimer; }
    QTimer *qcCheckTimer() const { return m_qcCheckTimer; }
    QPushButton *updateButton() const { return m_updateButton; }
    temperatureWatch *temperatureWatchDialog() const { return m_temperatureWatch; }

    // Workers outlive the window; the end of `main` stops them in reverse order of their creation.
    static void shutdownComThreads();
    // The built-in code reader's worker, made on the board's first report of the reader (g_pInnerCodeThread,
    // kept for the process). With startReader the reader is powered, its port opened and its worker and timer
    // threads started; otherwise the object only exists. Later calls return the existing worker unchanged.
    static InnerCodeThread *createInnerCodeThread(bool startReader);
    // The host's screenshot: the primary screen saved as "image.jpg" (JPEG) in the working folder; whether
    // it was written.
    static bool saveScreenshot();

signals:
    void DISP_CURVE_CTPOS_TEST();
    void revImportItemInfo();
    void qcTestStart();
    void showSingleTestWidget();
    void showBatchTestWidget();
    void showTestItemsWidget();
    void showHistoryWidget();
    void showSettingsWidget();
    void showAutoTestWidget();
    void showMulChannelWidget();
    void recvQCData(int version);
    void update_SampleType();
    void TestItem_Update();
    void Rev_oneTemperature(float ftempe);
    void Rev_PIDParams();
    void Invalid_SendButton();
    void showMsg(int type, QString err);
    void showReport(int type, QString report);
    void sig_autoTest(bool bQuick);
    void sig_onCardRemove();
    void Disptips2Screen_signal();

public slots:
    // Cassette events of the built-in code reader and the board link, for the ready screen.
    void on_QRInfo(int ret, int param);
    // Board message 13: the calibration or QC card the board read (no words: no card); the controller's.
    void on_recvSDData(const BoardWords &words);
    // Start-up's verification check, 1200 ms after construction.
    void onCheckNeedQC();
    // The update overlay, then "reboot" after 1000 ms.
    void onShowRebootWgt();
    void onReboot();
    // Every completed board reply but the scans (handed over from the board links, which wait), for the run controller.
    void onThreadMessage(int cmd, const BoardWords &words, int param);
    // The 100 ms main timer: the run controller's tick, then the status bar's duties.
    void onTimer();
    // Base page switch to `index`.
    void onChangeWidgetIndex(int index);
    void firstShow();
    // Customer page switch (the screens' changeWgt) and the page shown for m_nCurPage.
    void onChangeWidgetIndex_pemzo(int index, int type1, int type2);
    void showWidget_pemzo(int type1, int type2);
    void on_hasUDisk(bool ret);
    // The import worker's report: 4 a language pack was copied (asks for the reboot), 5 one beep.
    void onImportDone(int msg);
    void on_checkNetConnect();
    void onHideNetStateLogo(bool bHide);
    void on_pushButton_singleTest_clicked();
    void on_pushButton_batchTest_clicked();
    void on_pushButton_itemManager_clicked();
    void on_pushButton_history_clicked();
    void on_pushButton_settings_clicked();
    // Worker messages for the user: errorMsg -> onPreShowMsg -> queued showMsg -> onShowMsg.
    void onPreShowMsg(int type, QString err);
    // The import worker's messages, in turn with the others: a report longer than the screen (the rows the sample
    // import left out) scrolls in its box (MessageBoxDlg::ModeReport). errorMsg -> onPreShowReport -> queued
    // showReport -> onShowReport.
    void onPreShowReport(int type, QString report);
    void onShowReport(int type, QString report);
    // The Wi-Fi worker's reports: the network icon follows the module's joined state.
    void onWifiResponse(int cmd);
    void onShowMsg(int type, QString err);
    // The ready page's report that the block reached its target temperature: the hint "Ready, start test!",
    // shown once the user is not in the middle of an input (UserInputWatch), so it never takes a tap or key
    // meant for something else; dropped if a test has begun meanwhile.
    void onShowReadyDlg();
    // The small desktop's "Update" button: the update dialog in its default mode, then the event loop ends
    // with the restart code (the window is built anew).
    void onBtnUpdate();
    // The home page's refresh, then the box of m_nImportTips: the store failed, the batch data is wrong, or the
    // question whether the held record (g_EntireParamsTemp) replaces the item's, stored and selected on OK.
    void DispTips2Screen();
    // An item file: a 4-byte header (0xABCD, little-endian) and one calibration record, kItemFileSize bytes in all.
    // Checked as a calibration card is, stored, made the selected record and announced; every outcome is a box
    // of its own. Whether it was stored goes to the host link (message 26, id 2).
    void onGetBiaoquDone(char *data, int len);
    // The top bar's temperature button: a new PID exchange, send disabled, the watch run modally.
    void on_pushButton_temp_clicked();

private:
    // Construction steps, in their order.
    void initForm();
    void initSqlDatabase();
    void createTestEngine();
    void connectInnerCodeReader();
    void initComThread();
    void initPemzoWidgets();
    // The connections of the screen at `stackIndex`, made when it is built.
    void wirePemzoScreen(int stackIndex, PemzoPage *screen);
    // Reports whose receiving screen may not be built yet: each builds its screen when it arrives, so it has the
    // effect it would have had on a screen built at start.
    void relayToLaterScreens();
    template <typename Sender, typename Signal, typename Screen, typename... Args>
    void relayToScreen(Sender *sender, Signal signal, int pageId, void (Screen::*slot)(Args...),
                       Qt::ConnectionType type = Qt::AutoConnection)
    {
        connect(
            sender, signal, this, [this, pageId, slot](Args... args) { (pemzoPageAs<Screen>(pageId)->*slot)(args...); },
            type);
    }
    // The item the data engine names joins the offered items and is ticked on the item selection.
    void addCurrentItemToLists();
    // The one temperature watch and its feeds; the openers of the target temperature.
    void initTemperatureDialogs();
    void initConnections();
    void userLogin();
    void createUpdateButton();
    void updatePresetBin();
    // Moves a preset firmware image that will not be installed out of start-up's way (into the rejected
    // folder, or withdrawn where it lies when its folder keeps it), logs it and tells the user why (`reason`,
    // in the user's language).
    void setPresetBinAside(const QFileInfo &bin, const QString &reason);
    void initOthers();
    void startNetworkSetup();
    void loadCurrentCalibration();
    void initWidget();

    void connectRunController();
    // What the run controller asks of the screens and the workers.
    void onCassetteInserted();
    void onInnerCodeReaderReported(bool powered);
    void onHardwareReported();
    // The built-in reader's cassette-QR page.
    scanQRWgt_2 *cassetteQrPage();
    // The ready hint once no input is in progress; until then it asks again after a while.
    void showReadyWhenIdle();
    // onShowMsg's cassette messages: 255 taken out during a run (a minute to put it back), 254 put back.
    void showCassetteMessage(int type, const QString &text);
    // Forgets the worker messages that wait for a box (the reader is ending), with a line in the log.
    void dropPendingMessages();

    // The temperature-curve button in the header's middle, moved left of the status group where the group's
    // shown pieces reach that far; called whenever the group moves or shows a piece more or less.
    void placeCurveButton();

    // Moves from the current page to `page` on the base stack.
    void switchBasePage(int page);
    // The tool-bar button of a base page id, nullptr for other ids; its icons and signal.
    struct BasePageLook
    {
        QToolButton *button;
        const char *idleIcon;
        const char *selectedIcon;
        void (LUMOReader::*signal)();
    };
    bool basePageLook(int pageId, BasePageLook &look) const;
    static int basePageSlot(int pageId); // 0..6 in m_basePageIndex, -1 for other ids

    LUMOReaderForm *ui = nullptr;

    int m_nPrePage = 0;
    int m_nCurPage = 0;
    int m_basePageIndex[kBasePageCount] = {};
    int m_pemzoPageIndex[kPemzoLastPage + 1] = {}; // by page id; entry 0 unused
    std::vector<PemzoPage *> m_pemzoScreens;       // by stack index (pemzopages.h), null until built

    RunController *m_runController = nullptr;
    BarcodeDecoder m_barcode;

    // Worker messages waiting while a box is open (one box at a time).
    struct PendingMessage
    {
        int type;
        QString text;
        int mode; // the box's (MessageBoxDlg)
    };
    void showInTurn(const PendingMessage &message);
    QList<PendingMessage> m_pendingMessages;
    bool m_showingMessage = false;
    uint8_t m_nImportTips = 0;
    bool m_bShowingReady = false;
    bool m_bReadyPending = false; // the ready hint waits for the user's input to end
    UserInputWatch *m_inputWatch = nullptr;
    QTimer *m_readyRetry = nullptr;

    QTimer *m_mainTimer = nullptr;
    QTimer *m_qcCheckTimer = nullptr;
    QPushButton *m_updateButton = nullptr;
    temperatureWatch *m_temperatureWatch = nullptr;
};

// The process's main window while one exists (set by its constructor right after the form is built,
// cleared by its destructor); screens reach the main window's operations through it.
extern LUMOReader *g_pMainWidget;
