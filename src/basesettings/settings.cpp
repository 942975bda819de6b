#include "basesettings/settings.h"

#include "basesettings/about.h"
#include "basesettings/functionwidget.h"
#include "basesettings/settingsresources.h"
#include "basesettings/systemsettings.h"
#include "basesettings/timewidget.h"
#include "basesettings/toolswidget.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "core/textcodec.h"
#include "database/sqloperation.h"
#include "keyboards/frminput.h"
#include "widgets/ktpushbutton.h"
#include "widgets/kttoolbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/screenfonts.h"
#include "widgets/sharedlooks.h"

#include <QIcon>
#include <QPixmap>
#include <QResizeEvent>
#include <QStackedWidget>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr char kSystemIcon[] = ":/res/ba.png";
constexpr char kFunctionsIcon[] = ":/res/bb.png";
constexpr char kToolsIcon[] = ":/res/bc.png";
constexpr char kDebugIcon[] = ":/res/bd.png";
// The pages' area as the form draws it for 800 x 480; the pages themselves are drawn 800 pixels wide.
constexpr int kStackWidth = 700;
// The page buttons' top bar on the 800 x 480 screen: each button's width and height, and from one to the next.
constexpr int kBarButtonWidth = 175;
constexpr int kBarButtonHeight = 60;
constexpr int kBarStep = 176;
// The large screen's layout: the window's size and the pages' area above the exit buttons and the bottom bar.
constexpr QSize kLargeScreenSize(800, 600);
constexpr QRect kLargeStackPlace(50, 0, 800, 487);
// The bottom bar's page buttons: the first one's left edge, each one's width and from one to the next.
constexpr int kLargeBarFirstX = 81;
constexpr int kLargeBarStep = 160;
// The exit buttons on the large screen: the leave button's right edge and the close button's left edge.
constexpr int kLargeLeaveRight = 670;
constexpr int kLargeCloseX = 680;

const char *iconOfButton(int pageId)
{
    switch (pageId) {
    case Settings::kPageSystem:
    case Settings::kPageTime:
    case Settings::kPageAbout:
        return kSystemIcon;
    case Settings::kPageFunctions:
        return kFunctionsIcon;
    case Settings::kPageTools:
        return kToolsIcon;
    case Settings::kPageDebug:
        return kDebugIcon;
    default:
        return nullptr;
    }
}

// The page icons' pictures keep 4 empty rows above and below their ink. The caption goes under the icon's whole
// height: without those rows it has the room for its descenders in the 60 pixel high bar.
constexpr int kPageIconEmptyRows = 4;
constexpr QSize kPageIconSize(40, 40 - 2 * kPageIconEmptyRows);

void setPageButtonLook(QToolButton *button, const char *pixmapPath, int type)
{
    setToolButtonLook(button, QLatin1String(pixmapPath), type);
    const QPixmap picture{QLatin1String(pixmapPath)};
    button->setIcon(QIcon(picture.copy(0, kPageIconEmptyRows, picture.width(), kPageIconSize.height())));
}

// Pages whose screens belong to other parts of the interface: an empty page of the right name holds their
// place in the stack until they are built here.
QWidget *placeholderPage(const char *name, QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QLatin1String(name));
    return page;
}

Settings::DebugPageFactory &debugPageFactory()
{
    static Settings::DebugPageFactory installed;
    return installed;
}

bool isAdminPassword(const QString &entered)
{
    UserInfo admin;
    QStringToLocal8Bit(QString::fromLatin1(Settings::kAdminAccount), admin.Username);
    QStringToLocal8Bit(entered, admin.Password);
    const bool matches = SqlOperation::checkUserLogin(admin);
    std::memset(admin.Password, 0, sizeof admin.Password);
    return matches;
}

} // namespace

void Settings::setDebugPageFactory(DebugPageFactory factory)
{
    debugPageFactory() = std::move(factory);
}

Settings::Settings(QWidget *parent) : QWidget(parent)
{
    ensureSettingsResources();
    buildForm();
    m_stack->setCurrentIndex(-1);
    if (g_bLargeScreen) {
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
        // The window has the large layout's size before it is shown: showFullScreen() covers the screen only
        // where the window system grants it (the instrument's, a window manager's); an X display without a
        // window manager shows a window at the size it has, and the bottom bar would lie below its edge.
        setGeometry(QRect(QPoint(0, 0), kLargeScreenSize));
        m_stack->setGeometry(kLargeStackPlace);
        placeLargeScreenBars();
    }
    add_Widget();
    Connect_signals2slots();
    if (m_curPage != kPageTools)
        goToPage(kPageTools);
}

void Settings::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (g_bLargeScreen && m_stack)
        placeLargeScreenBars();
    else if (m_stack) {
        // Opened over the whole screen the pages show as wide as the customer's pages, so a title ends where
        // theirs does; the exit buttons lie over them.
        m_stack->resize(std::max(kStackWidth, width()), m_stack->height());
        keepExitButtonsInside();
        placePageButtons(0, kBarStep, kBarButtonWidth, 0, kBarButtonHeight);
    }
}

void Settings::placePageButtons(int firstX, int step, int buttonWidth, int top, int buttonHeight)
{
    // In a right-to-left language the first page's button stands at the right, as the pages' texts start.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    int x = firstX;
    for (KtToolButton *button : {m_systemButton, m_functionsButton, m_toolsButton, m_debugButton}) {
        button->setGeometry(rightToLeft ? width() - x - buttonWidth : x, top, buttonWidth, buttonHeight);
        x += step;
    }
}

void Settings::keepExitButtonsInside()
{
    // The form is drawn for 800 x 480, but the window's base stack shows the container narrower and lower
    // (698 x 449): the exit buttons keep their place where it fits and move in by what would be cut off.
    const int x = std::min(kExitButtonX, width() - kExitButtonWidth - kExitButtonMargin);
    m_leaveFactoryButton->move(x + kExitButtonWidth - kLeaveButtonWidth, m_leaveFactoryButton->y());
    m_closeButton->move(x, std::min(kCloseButtonY, height() - kExitButtonHeight - kExitButtonMargin));
}

void Settings::placeLargeScreenBars()
{
    // The page buttons' bottom bar keeps its lower edge on the container's, at the size the container is
    // shown at, not the size it was built at. The two exit buttons sit between the stack and that bar, and the
    // stack ends above them: in a window shorter than the layout the pages give up their lower part, never the
    // buttons that lead to the other pages or out (under the stack no finger reaches them).
    const int top = height() - kLargeBarHeight;
    placePageButtons(kLargeBarFirstX, kLargeBarStep, kLargeBarStep, top, kLargeBarHeight);
    const int stackHeight = std::clamp(top - kExitButtonHeight - m_stack->y(), 0, kLargeStackPlace.height());
    m_stack->resize(m_stack->width(), stackHeight);
    const int stackBottom = m_stack->y() + m_stack->height();
    const int exitTop = stackBottom + (top - stackBottom - kExitButtonHeight) / 2;
    m_leaveFactoryButton->setGeometry(kLargeLeaveRight - kLeaveButtonWidth, exitTop, kLeaveButtonWidth,
                                      kExitButtonHeight);
    m_closeButton->setGeometry(kLargeCloseX, exitTop, kExitButtonWidth, kExitButtonHeight);
}

void Settings::buildForm()
{
    setObjectName(QStringLiteral("Settings"));
    resize(800, 480);
    setWindowTitle(QStringLiteral("Form"));
    setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));

    auto toolButton = [this](const char *name, const QString &text) {
        auto *button = new KtToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setText(text);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        return button;
    };
    m_systemButton = toolButton("pushButton_SystemSettings", tr("系统设置"));
    m_functionsButton = toolButton("pushButton_functions", tr("功能设置"));
    m_toolsButton = toolButton("pushButton_tools", tr("常用工具"));
    m_debugButton = toolButton("pushButton_debugMode", tr("厂家模式"));
    placePageButtons(0, kBarStep, kBarButtonWidth, 0, kBarButtonHeight);

    m_closeButton = new KtPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("pushButton"));
    m_closeButton->setText(tr("close"));
    m_closeButton->setGeometry(kExitButtonX, kCloseButtonY, kExitButtonWidth, kExitButtonHeight);
    m_leaveFactoryButton = new KtPushButton(this);
    m_leaveFactoryButton->setObjectName(QStringLiteral("pushButton_2"));
    m_leaveFactoryButton->setText(tr("退出厂家模式"));
    m_leaveFactoryButton->setGeometry(kExitButtonX + kExitButtonWidth - kLeaveButtonWidth, 350, kLeaveButtonWidth,
                                      kExitButtonHeight);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("Settings_StackedWidget"));
    m_stack->setGeometry(0, 60, kStackWidth, 390);
    m_stack->setFont(widgets::uiFont(m_stack->font().pointSize()));
    m_stack->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    // The exit buttons reach into the stack's area: they lie on top of it, whole and within reach.
    m_leaveFactoryButton->raise();
    m_closeButton->raise();

    // Before the pages exist, so only the container's own buttons are bound by name.
    QMetaObject::connectSlotsByName(this);
}

void Settings::add_Widget()
{
    // The constructor builds the pages; the customer settings call this again. A second set of pages would
    // leave the first one alive behind the stack, still fed by the relays (a second Tools page with its own
    // QC dialog and C/T page answering every QC card and result).
    if (m_tools)
        return;
    m_system = new SystemSettings(this);
    m_functions = new FunctionWidget(this);
    auto *tools = new ToolsWidget(this);
    m_tools = tools;
    connect(this, &Settings::showToolsWidget, tools, &ToolsWidget::onShowWidget);
    connect(this, &Settings::DISP_CURVE_CTPOS_TEST, tools, &ToolsWidget::DISP_CURVE_CTPOS_TEST);
    connect(this, &Settings::SetLineEditValue, tools, &ToolsWidget::SetLineEditValue);
    connect(this, &Settings::onRecvQCData, tools, &ToolsWidget::setQCValue);
    connect(this, &Settings::qcTestStart, tools, &ToolsWidget::qcTestStart);
    connect(tools, &ToolsWidget::QcTestAction, this, &Settings::QcTestAction);
    m_time = new TimeWidget(this);
    auto *about = new About(this);
    m_about = about;
    connect(this, &Settings::showAboutWidget, about, &About::onShowWidget);
    connect(about, &About::changeWidgetIndex, this, &Settings::onChangeWidgetIndex);
    m_debug = debugPageFactory() ? debugPageFactory()(this) : placeholderPage("DebugerWidget", this);

    m_systemIndex = m_stack->insertWidget(0, m_system);
    m_functionsIndex = m_stack->insertWidget(1, m_functions);
    m_toolsIndex = m_stack->insertWidget(2, m_tools);
    m_timeIndex = m_stack->insertWidget(3, m_time);
    m_aboutIndex = m_stack->insertWidget(4, m_about);
    m_debugIndex = m_stack->insertWidget(5, m_debug);

    setPageButtonLook(m_systemButton, kSystemIcon, ToolButtonBlue);
    setPageButtonLook(m_functionsButton, kFunctionsIcon, ToolButtonGrey);
    setPageButtonLook(m_toolsButton, kToolsIcon, ToolButtonGrey);
    setPageButtonLook(m_debugButton, kDebugIcon, ToolButtonGrey);
    for (KtToolButton *button : {m_systemButton, m_functionsButton, m_toolsButton, m_debugButton})
        button->setIconSize(kPageIconSize);

    m_curPage = kPageSystem;
    m_prePage = 0;
    showWidget();
}

void Settings::Connect_signals2slots()
{
    // Called by the constructor and again by the customer settings: each connection is made once.
    connect(this, &Settings::showFunctionWidget, m_functions, &FunctionWidget::onShowWidget, Qt::UniqueConnection);
    connect(m_functions, &FunctionWidget::showTemperature, this, &Settings::showTemperature, Qt::UniqueConnection);
    connect(m_system, &SystemSettings::changeWidgetIndex, this, &Settings::onChangeWidgetIndex, Qt::UniqueConnection);
    connect(m_time, &TimeWidget::changeWidgetIndex, this, &Settings::onChangeWidgetIndex, Qt::UniqueConnection);
    setBlueButtonStyle(m_closeButton);
    setBlueButtonStyle(m_leaveFactoryButton);
}

KtToolButton *Settings::pageButton(int pageId) const
{
    switch (pageId) {
    case kPageSystem:
    case kPageTime:
    case kPageAbout:
        return m_systemButton;
    case kPageFunctions:
        return m_functionsButton;
    case kPageTools:
        return m_toolsButton;
    case kPageDebug:
        return m_debugButton;
    default:
        return nullptr;
    }
}

QWidget *Settings::page(int pageId) const
{
    switch (pageId) {
    case kPageSystem:
        return m_system;
    case kPageFunctions:
        return m_functions;
    case kPageTime:
        return m_time;
    case kPageTools:
        return m_tools;
    case kPageAbout:
        return m_about;
    case kPageDebug:
        return m_debug;
    default:
        return nullptr;
    }
}

int Settings::stackIndex(int pageId) const
{
    switch (pageId) {
    case kPageSystem:
        return m_systemIndex;
    case kPageFunctions:
        return m_functionsIndex;
    case kPageTime:
        return m_timeIndex;
    case kPageTools:
        return m_toolsIndex;
    case kPageAbout:
        return m_aboutIndex;
    case kPageDebug:
        return m_debugIndex;
    default:
        return -1;
    }
}

namespace {
QString accessCode(const char *key, const char *fallback)
{
    const QString configured = readSettingString(QLatin1String(key));
    return configured.isEmpty() ? QString::fromLatin1(fallback) : configured;
}
} // namespace

QString Settings::factoryAccessCode()
{
    return accessCode(settingskeys::kInitFactoryAccessCode, kDefaultFactoryAccessCode);
}

QString Settings::settingsAccessCode()
{
    return accessCode(settingskeys::kInitSettingsAccessCode, kDefaultSettingsAccessCode);
}

QString Settings::adminAccessCode()
{
    return accessCode(settingskeys::kInitAdminAccessCode, kDefaultAdminAccessCode);
}

QString Settings::databaseResetCode()
{
    return accessCode(settingskeys::kInitDatabaseResetCode, kDefaultDatabaseResetCode);
}

void Settings::goToPage(int pageId)
{
    m_prePage = m_curPage;
    m_curPage = pageId;
    showWidget();
}

void Settings::onChangeWidgetIndex(int index)
{
    goToPage(index);
}

void Settings::on_pushButton_SystemSettings_clicked()
{
    if (m_curPage != kPageSystem)
        goToPage(kPageSystem);
}

void Settings::on_pushButton_functions_clicked()
{
    if (m_curPage != kPageFunctions)
        goToPage(kPageFunctions);
}

void Settings::on_pushButton_tools_clicked()
{
    if (m_curPage != kPageTools)
        goToPage(kPageTools);
}

bool Settings::raiseAccessLevel()
{
    std::atomic<int32_t> &level = g_DataEngine.g_accessLevel;
    if (readLocal8BitField(g_curUser.Username) == QLatin1String(kMaintenanceUser)) {
        level = 2;
        return true;
    }
    frmInput prompt(tr("请输入管理员密码"));
    prompt.setInputEchoMode(QLineEdit::PasswordEchoOnEdit);
    prompt.setCurrentType(QStringLiteral("num"));
    if (prompt.exec() != QDialog::Accepted)
        return false;
    const QString entered = prompt.resultText();
    // An unknown or unreadable "admin" account gives no administrator level; the factory code still works.
    if (isAdminPassword(entered)) {
        level = 1;
        return true;
    }
    if (entered == factoryAccessCode()) {
        level = 2;
        return true;
    }
    showMessageBox(tr("密码输入错误,请重新输入!"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
    return false;
}

void Settings::on_pushButton_debugMode_clicked()
{
    if (g_DataEngine.g_accessLevel == 0 && !raiseAccessLevel())
        return;
    emit showTemperature(g_DataEngine.data_tempCtrl != 0);
    if (m_curPage != kPageDebug)
        goToPage(kPageDebug);
}

void Settings::on_pushButton_2_clicked()
{
    g_DataEngine.g_accessLevel = 0;
    emit showTemperature(g_DataEngine.data_tempCtrl != 0);
    close();
}

void Settings::on_pushButton_clicked()
{
    close();
}

void Settings::showWidget()
{
    if (g_DataEngine.g_accessLevel < 2) {
        m_debugButton->hide();
        if (m_curPage == kPageDebug)
            m_curPage = kPageTools;
    } else {
        m_debugButton->show();
    }
    // A customer's level is no mode to leave.
    m_leaveFactoryButton->setVisible(g_DataEngine.g_accessLevel > 0);

    if (KtToolButton *previous = pageButton(m_prePage))
        setPageButtonLook(previous, iconOfButton(m_prePage), ToolButtonGrey);

    KtToolButton *current = pageButton(m_curPage);
    if (!current)
        return;
    setPageButtonLook(current, iconOfButton(m_curPage), ToolButtonBlue);
    m_stack->setCurrentIndex(stackIndex(m_curPage));
    switch (m_curPage) {
    case kPageFunctions:
        emit showFunctionWidget();
        break;
    case kPageTools:
        emit showToolsWidget();
        break;
    case kPageAbout:
        emit showAboutWidget();
        break;
    case kPageDebug:
        emit showDebugerWidget();
        break;
    default:
        break;
    }
}
