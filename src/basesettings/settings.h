#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class FunctionWidget;
class KtPushButton;
class KtToolButton;
class QResizeEvent;
class QStackedWidget;
class SystemSettings;
class TimeWidget;

// The maker's base settings window: four page buttons, a stack of six pages (system, functions, tools,
// time, about, factory/debug) and the "close" and "退出厂家模式" buttons. It decides which page shows (by
// the access level g_DataEngine.g_accessLevel), lights the page buttons and runs the factory-mode prompt.
// The customer settings screen builds one as a top-level window and opens it with showWidget() and
// showFullScreen(); whoever builds it connects showTemperature to the main window's showTemperature.
// Owns its form and its pages (children, created once). User-interface thread only.
class Settings : public QWidget
{
    Q_OBJECT

public:
    enum PageId : int
    {
        kPageSystem = 7,
        kPageFunctions = 8,
        kPageTime = 9,
        kPageTools = 10,
        kPageAbout = 11,
        kPageDebug = 19,
    };
    // The logged-in account that gets the factory level without a prompt.
    static constexpr char kMaintenanceUser[] = "dorvak";
    // The account whose password gives the administrator level.
    static constexpr char kAdminAccount[] = "admin";
    // The factory access code when "INIT/FACTORYACCESSCODE" holds none.
    static constexpr char kDefaultFactoryAccessCode[] = "914708";
    // The customer settings' access code when "INIT/SETTINGSACCESSCODE" holds none.
    static constexpr char kDefaultSettingsAccessCode[] = "RV580917";
    // The administrator code of the customer settings' long press when "INIT/ADMINACCESSCODE" holds none.
    static constexpr char kDefaultAdminAccessCode[] = "870293";
    // The customer update page's code for a reset with a new database when "INIT/DATABASERESETCODE" holds
    // none (the settings' code above is the page's other reset code).
    static constexpr char kDefaultDatabaseResetCode[] = "50928164";

    // Builds the factory page (page id kPageDebug) of a container, parented to it and wired to it; the
    // engineering menu sits above these pages, so the main window installs it. Without one the page is an
    // empty placeholder.
    using DebugPageFactory = std::function<QWidget *(Settings *settings)>;
    static void setDebugPageFactory(DebugPageFactory factory);

    // The large display's bottom bar of page buttons, and the exit buttons' size.
    static constexpr int kLargeBarHeight = 60;
    static constexpr int kExitButtonWidth = 111;
    // The leave button's caption is a phrase in most languages: it is wider, its right edge on the close button's.
    static constexpr int kLeaveButtonWidth = 140;
    static constexpr int kExitButtonHeight = 31;
    static constexpr int kExitButtonX = 680;
    static constexpr int kCloseButtonY = 435;
    static constexpr int kExitButtonMargin = 4;

    explicit Settings(QWidget *parent = nullptr);

    int prePage() const { return m_prePage; }
    int curPage() const { return m_curPage; }
    QStackedWidget *stack() const { return m_stack; }
    // The tool button of a page id (time and about share the system button); nullptr for other ids.
    KtToolButton *pageButton(int pageId) const;
    // The page widget of a page id; nullptr for other ids.
    QWidget *page(int pageId) const;
    SystemSettings *systemPage() const { return m_system; }
    FunctionWidget *functionsPage() const { return m_functions; }
    TimeWidget *timePage() const { return m_time; }

    // The factory access code as configured (a secret: never logged).
    static QString factoryAccessCode();
    // The customer settings' access code as configured (a secret: never logged).
    static QString settingsAccessCode();
    // The customer settings' administrator code as configured (a secret: never logged).
    static QString adminAccessCode();
    // The update page's code for a reset with a new database as configured (a secret: never logged).
    static QString databaseResetCode();

signals:
    void showFunctionWidget();
    void showToolsWidget();
    void showAboutWidget();
    void showDebugerWidget();
    // Relayed down to the Tools page.
    void DISP_CURVE_CTPOS_TEST();
    void SetLineEditValue();
    void onRecvQCData(int version);
    void qcTestStart();
    // Relayed up from the Tools page: a QC run was started there.
    void QcTestAction();
    // The top bar shows the temperature exactly when `show` (to the main window's showTemperature).
    void showTemperature(bool show);

public slots:
    void add_Widget();
    void Connect_signals2slots();
    void onChangeWidgetIndex(int index);
    void on_pushButton_SystemSettings_clicked();
    void on_pushButton_functions_clicked();
    void on_pushButton_tools_clicked();
    void on_pushButton_debugMode_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_clicked();
    void showWidget();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildForm();
    // The large display: the page buttons on a bar along the lower edge, the exit buttons above it.
    void placeLargeScreenBars();
    void keepExitButtonsInside();
    void placePageButtons(int firstX, int step, int buttonWidth, int top, int buttonHeight);
    void goToPage(int pageId);
    // Raises the access level from the factory-mode prompt; false when the prompt was cancelled or refused.
    bool raiseAccessLevel();
    int stackIndex(int pageId) const;

    QStackedWidget *m_stack = nullptr;
    KtToolButton *m_systemButton = nullptr;
    KtToolButton *m_functionsButton = nullptr;
    KtToolButton *m_toolsButton = nullptr;
    KtToolButton *m_debugButton = nullptr;
    KtPushButton *m_closeButton = nullptr;
    KtPushButton *m_leaveFactoryButton = nullptr;

    SystemSettings *m_system = nullptr;
    FunctionWidget *m_functions = nullptr;
    QWidget *m_tools = nullptr;
    TimeWidget *m_time = nullptr;
    QWidget *m_about = nullptr;
    QWidget *m_debug = nullptr;
    int m_systemIndex = 0;
    int m_functionsIndex = 1;
    int m_toolsIndex = 2;
    int m_timeIndex = 3;
    int m_aboutIndex = 4;
    int m_debugIndex = 5;

    int m_prePage = 0;
    int m_curPage = 0;
};
