/*
 * Edits two tables of line positions, one per tab, with a row for each number of lines and a
 * column for each line. The engine's tables are the reference: the fields are loaded from them
 * when the page opens, compared with them on leaving, and written to them and to the settings on
 * saving or resetting. A test instead copies one row from the screen into a separate engine table,
 * asks the board to measure and shows a modal dialog. The page lives as long as the Tools page it
 * is attached to, and passes that page's curve signal on to the test dialog.
 */
#include "ctpossetwgt.h"

#include "basesettings/toolswidget.h"
#include "boardlink/canobject.h"
#include "core/boardcommand.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "ctpostestwgt.h"
#include "platform/commandrunner.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using settingskeys::kCtLinePosDefaults;
using settingskeys::kCtLinePosKeys;
using settingskeys::kCtLinePosQrKeys;

const char *const kLineNames[kLinePositions] = {"C", "T1", "T2", "T3", "T4", "T5"};
const char *const kEditNames[kLinePositions] = {"CPos", "T1Pos", "T2Pos", "T3Pos", "T4Pos", "T5Pos"};

// The pointer empties itself when the page is deleted, so attached() then yields null rather than
// a dangling address.
QPointer<CTPosSetWgt> &attachedPage()
{
    static QPointer<CTPosSetWgt> page;
    return page;
}

// The confirming callers take a result of 1 as consent and anything else as a refusal.
int message(const QString &text, int buttons = MessageBoxDlg::Ok)
{
    return showMessageBox(text, buttons, MessageBoxDlg::ModePlain);
}

// Returns a reference to the engine's own array, so an assignment through it changes the live
// table. Any value other than kBareStrip selects the second table.
uint32_t (&engineTable(int table))[kLineLayouts][kLinePositions]
{
    return table == CTPosSetWgt::kBareStrip ? g_DataEngine.g_ctLinePos : g_DataEngine.g_ctLinePosQR;
}

// Entry 0 stands for two lines, entry 1 for three and so on, which makes the box's index the row
// number that runTest expects.
QComboBox *lineCountBox(QWidget *parent, const char *name)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    for (int lines = 2; lines <= kLineLayouts + 1; ++lines)
        box->addItem(QCoreApplication::translate("CTPosSetWgt", "%n线", nullptr, lines));
    box->setMinimumSize(100, 40);
    KtLineEdit::keepTextOffBorder(*box);
    return box;
}

KtPushButton *makeButton(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new KtPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setMinimumSize(120, 50);
    return button;
}

} // namespace

CTPosSetWgt::CTPosSetWgt() : QWidget(nullptr)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    // Must come first: the loops below style only the fields and buttons that already exist, and
    // the slots are connected through the children's object names.
    buildForm();
    for (KtLineEdit *edit : findChildren<KtLineEdit *>())
        edit->useFullKeyboard = 0;
    for (KtPushButton *button : findChildren<KtPushButton *>())
        setBlueButtonStyle(button);
    QMetaObject::connectSlotsByName(this);
}

CTPosSetWgt::~CTPosSetWgt() = default;

void CTPosSetWgt::buildForm()
{
    setObjectName(QStringLiteral("CTPosSetWgt"));
    setWindowTitle(QStringLiteral("Form"));
    resize(800, 480);
    setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    QFont font = this->font();
    font.setPointSize(12);
    setFont(font);

    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setStyleSheet(QStringLiteral("QTabBar::tab:selected{\nbackground-color:rgb(150,150,150);\n}"));
    tab = buildTab(kBareStrip, QStringLiteral("tab"), comboBox);
    tab_2 = buildTab(kCassette, QStringLiteral("tab_2"), comboBox_2);
    tabWidget->addTab(tab, tr("裸条"));
    tabWidget->addTab(tab_2, tr("卡扣"));
    tabWidget->setCurrentIndex(0);

    label_9 = new QLabel(tr("范围:0-350"), this);
    label_9->setObjectName(QStringLiteral("label_9"));
    pushButton_save = makeButton(this, "pushButton_save", tr("Save"));
    pushButton_reset = makeButton(this, "pushButton_reset", tr("Reset"));
    pushButton_close = makeButton(this, "pushButton_close", tr("Back"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(label_9);
    buttons->addStretch();
    buttons->addWidget(pushButton_save);
    buttons->addWidget(pushButton_reset);
    buttons->addWidget(pushButton_close);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(10, 10, 10, 10);
    page->addWidget(tabWidget, 1);
    page->addLayout(buttons);
}

// Builds one tab and hands its line-count box back through lines, which is how the two tabs fill
// different members. Only the cassette tab gets the card choice and its own test button; its
// object names end in "_2" to stay distinct from the other tab's.
QWidget *CTPosSetWgt::buildTab(int table, const QString &name, QComboBox *&lines)
{
    auto *tabPage = new QWidget;
    tabPage->setObjectName(name);
    const QString suffix = table == kCassette ? QStringLiteral("_2") : QString();

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    for (int row = 0; row < kLineLayouts; ++row) {
        const int lineCount = row + 2;
        grid->addWidget(new QLabel(tr("%n线:", nullptr, lineCount), tabPage), row, 0);
        // A row gets only as many fields as it has lines: the three-line row has C, T1 and T2. The
        // cells after them get no field here, which is why the other methods test the pointer
        // before using it.
        for (int column = 0; column < lineCount; ++column) {
            auto *caption = new QLabel(QLatin1String(kLineNames[column]), tabPage);
            caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto *edit = new KtLineEdit(tabPage);
            edit->setObjectName(QStringLiteral("line%1%2").arg(lineCount).arg(QLatin1String(kEditNames[column])) +
                                suffix);
            edit->setMinimumSize(70, 36);
            edit->setMaximumWidth(80);
            edits[table][row][column] = edit;
            grid->addWidget(caption, row, 1 + 2 * column);
            grid->addWidget(edit, row, 2 + 2 * column);
        }
    }
    // Captions and fields take columns 1 to 2 * kLinePositions; the empty column after them
    // absorbs the spare width and keeps the rows together on the left.
    grid->setColumnStretch(2 * kLinePositions + 1, 1);

    auto *test = new QHBoxLayout;
    lines = lineCountBox(tabPage, table == kCassette ? "comboBox_2" : "comboBox");
    test->addWidget(lines);
    if (table == kCassette) {
        comboBox_3 = new QComboBox(tabPage);
        comboBox_3->setObjectName(QStringLiteral("comboBox_3"));
        comboBox_3->addItems({tr("旧卡"), tr("新卡")});
        comboBox_3->setMinimumSize(100, 40);
        KtLineEdit::keepTextOffBorder(*comboBox_3);
        test->addWidget(comboBox_3);
        pushButton_2 = makeButton(tabPage, "pushButton_2", tr("卡扣检测"));
        test->addWidget(pushButton_2);
    } else {
        pushButton = makeButton(tabPage, "pushButton", tr("裸条检测"));
        test->addWidget(pushButton);
    }
    test->addStretch();

    auto *layout = new QVBoxLayout(tabPage);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(test);
    return tabPage;
}

// Creates the page for one Tools page. The signal is connected to the page's signal of the same
// name, so the curve data passes through even while no test dialog is listening.
void CTPosSetWgt::attachTo(ToolsWidget *tools)
{
    auto *page = new CTPosSetWgt;
    connect(tools, &ToolsWidget::DISP_CURVE_CTPOS_TEST, page, &CTPosSetWgt::DISP_CURVE_CTPOS_TEST);
    // The page has no parent: it goes with its Tools page.
    connect(tools, &QObject::destroyed, page, [page] { delete page; });
    attachedPage() = page;
}

CTPosSetWgt *CTPosSetWgt::attached()
{
    return attachedPage().data();
}

void CTPosSetWgt::openAttached()
{
    CTPosSetWgt *page = attached();
    if (!page) {
        qWarning("C/T positions: no page attached to a Tools page");
        return;
    }
    // Closing only hides the page, so the fields may still hold edits abandoned last time; loading
    // before showing replaces them with the stored positions.
    page->loadTables();
    page->showFullScreen();
}

void CTPosSetWgt::loadTables()
{
    for (int table : {kBareStrip, kCassette}) {
        for (int row = 0; row < kLineLayouts; ++row) {
            for (int column = 0; column < kLinePositions; ++column) {
                if (KtLineEdit *edit = edits[table][row][column])
                    edit->setText(QString::number(engineTable(table)[row][column]));
            }
        }
    }
}

// Takes a whole decimal number from 0 to kMaxPosition. On an empty, non-numeric or out-of-range
// text it returns false and leaves position as it was. The sign is tested before the cast, which
// would turn -1 into a huge number.
bool CTPosSetWgt::readPosition(const KtLineEdit *edit, uint32_t &position)
{
    bool ok = false;
    const int value = edit->text().toInt(&ok, 10);
    if (!ok || value < 0 || uint32_t(value) > kMaxPosition)
        return false;
    position = uint32_t(value);
    return true;
}

// Checks one row, or the whole table when row is negative. Cells without a field are passed over,
// and the positions read are thrown away: only the verdict counts.
bool CTPosSetWgt::positionsValid(int table, int row) const
{
    uint32_t position = 0;
    for (int r = 0; r < kLineLayouts; ++r) {
        if (row >= 0 && r != row)
            continue;
        for (const KtLineEdit *edit : edits[table][r]) {
            if (edit && !readPosition(edit, position))
                return false;
        }
    }
    return true;
}

// Copies the values into the engine's table first and then writes them to the settings. A null key
// ends its row in both passes, so values behind it are ignored and the engine's cells there keep
// their content.
void CTPosSetWgt::storeTable(int table, const uint32_t (&values)[kLineLayouts][kLinePositions])
{
    const auto &keys = table == kBareStrip ? kCtLinePosKeys : kCtLinePosQrKeys;
    for (int row = 0; row < kLineLayouts; ++row) {
        for (int column = 0; column < kLinePositions && keys[row][column]; ++column)
            engineTable(table)[row][column] = values[row][column];
    }
    for (int row = 0; row < kLineLayouts; ++row) {
        for (int column = 0; column < kLinePositions && keys[row][column]; ++column)
            writeSettingUInt(QLatin1String(keys[row][column]), values[row][column]);
    }
}

void CTPosSetWgt::on_pushButton_save_clicked()
{
    // Both tabs or nothing: an empty or non-numeric cell would otherwise be stored as a line at point 0.
    if (!positionsValid(kBareStrip, -1) || !positionsValid(kCassette, -1)) {
        message(tr("输入有误,请检查!"));
        return;
    }
    for (int table : {kBareStrip, kCassette}) {
        uint32_t values[kLineLayouts][kLinePositions] = {};
        for (int row = 0; row < kLineLayouts; ++row) {
            for (int column = 0; column < kLinePositions; ++column) {
                // The result needs no test, as both tables were checked above and nothing has
                // changed the fields since. Cells without a field stay 0.
                if (const KtLineEdit *edit = edits[table][row][column])
                    readPosition(edit, values[row][column]);
            }
        }
        storeTable(table, values);
    }
    // Flushes the settings to the disk before success is reported.
    platform::syncDisks();
    message(tr("保存成功!"));
    close();
}

// Compares texts, not numbers, and so relies on loadTables writing the same form: "050" against a
// stored 50 counts as an edit, and so does an emptied field.
bool CTPosSetWgt::hasUnsavedEdits() const
{
    for (int table : {kBareStrip, kCassette}) {
        for (int row = 0; row < kLineLayouts; ++row) {
            for (int column = 0; column < kLinePositions; ++column) {
                const KtLineEdit *edit = edits[table][row][column];
                if (edit && edit->text() != QString::number(engineTable(table)[row][column]))
                    return true;
            }
        }
    }
    return false;
}

void CTPosSetWgt::on_pushButton_close_clicked()
{
    // Looking at the other tab or the test choices loses nothing: only a changed position is worth the question.
    if (!hasUnsavedEdits() || message(tr("修改未保存,是否继续退出!"), MessageBoxDlg::OkCancel) == 1)
        close();
}

// Both tabs receive the same default table. The fields keep their old texts, which does no harm
// because the page closes here and loads the tables afresh when it is next opened.
void CTPosSetWgt::on_pushButton_reset_clicked()
{
    if (message(tr("恢复为默认CT位置,是否继续?"), MessageBoxDlg::OkCancel) != 1)
        return;
    storeTable(kBareStrip, kCtLinePosDefaults);
    storeTable(kCassette, kCtLinePosDefaults);
    platform::syncDisks();
    message(tr("恢复成功!"));
    close();
}

void CTPosSetWgt::on_pushButton_clicked()
{
    runTest(kBareStrip, comboBox->currentIndex(), false);
}

// Does nothing, and says nothing, while the motor fault or board busy flag is set. The first entry
// of the card box is the old card, so any other index means the new one.
void CTPosSetWgt::on_pushButton_2_clicked()
{
    if (g_DataEngine.data_bMotorFault || g_DataEngine.data_bBoardBusy)
        return;
    runTest(kCassette, comboBox_2->currentIndex(), comboBox_3->currentIndex() != 0);
}

// Tests the positions on the screen, saved or not. row is the index of the line-count box, and -1,
// no choice, ends the call at once. Only the chosen row has to be valid; errors in other rows do
// not prevent a test.
void CTPosSetWgt::runTest(int table, int row, bool newCard)
{
    if (row < 0 || row >= kLineLayouts)
        return;
    // The board is told these positions as they stand: nothing above the scan's end, nothing unreadable.
    if (!positionsValid(table, row)) {
        message(tr("输入有误,请检查!"));
        return;
    }
    CDataEngine &engine = g_DataEngine;
    // Clears the whole test table so that nothing remains from an earlier test: for three lines,
    // row 1 then holds C, T1 and T2, and all other cells are 0.
    for (auto &cells : engine.g_ctLinePosTest)
        std::fill(std::begin(cells), std::end(cells), 0u);
    for (int column = 0; column < kLinePositions; ++column) {
        if (const KtLineEdit *edit = edits[table][row][column])
            readPosition(edit, engine.g_ctLinePosTest[row][column]);
    }
    // The row and the card kind are set, like the positions above, before the measurement is
    // requested, so they are in place when the request is handled.
    engine.data_ctPosTestLine = row;
    engine.data_ctPosTestNewCard = newCard ? 1 : 0;
    if (g_pCanObject)
        emit g_pCanObject->PostMessage(CanObject::kMsgAction, boardcmd::kActionMeasure,
                                       boardcmd::kParamsCtPositionTest);
    else
        qWarning("C/T position test: no board link");

    // Opened even when there is no link and nothing was requested. The dialog is local, so its
    // connection to the page's signal ends with it and a later test starts with a fresh one.
    CTPosTestWgt dialog;
    connect(this, &CTPosSetWgt::DISP_CURVE_CTPOS_TEST, &dialog, &CTPosTestWgt::ON_DISP_CURVE_CTPOS_TEST);
    dialog.exec();
}
