/*
 * Runs the quality-control dialog of a Tools page: it takes targets and tolerances, starts a run
 * and judges the measured C and T values. Targets arrive through onRecvQCInfo or are typed; either
 * way they pass through the page fields, and getQCInfo writes them from there to g_qcInfo, which
 * g_qcInfoMutex guards. on_pushButton_qcTest_clicked starts a run, and SetLineEditValue then takes
 * in one slot's result per call, judges and stores it, and shows the verdict at the last slot.
 * attachTo has to come before runAttached, which shows the attached dialog.
 */
#include "qcscreens/cqcdlg.h"

#include "basesettings/toolswidget.h"
#include "boardlink/canobject.h"
#include "core/boardcommand.h"
#include "core/globals.h"
#include "core/packeddatetime.h"
#include "database/sqloperation.h"
#include "platform/readerclock.h"
#include "printing/printthread.h"
#include "qcscreens/qcrecordwidget.h"
#include "qcscreens/qcresources.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateTime>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMutexLocker>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>

#include <algorithm>

namespace {

constexpr int kTestModeNone = -1;
constexpr int kTestModeSingleA = 0;
constexpr int kTestModeSingleB = 1;
constexpr int kFieldHeight = 36;
constexpr int kResultFieldWidth = 120;

// A QPointer becomes null by itself when the dialog is deleted, so attached() returns null rather
// than a dangling pointer after the Tools page has gone.
QPointer<CQCDlg> &attachedDialog()
{
    static QPointer<CQCDlg> dialog;
    return dialog;
}

// The page suffix of slot `index`: none for page 1, "_2" .. "_5" after it.
QString pageName(const char *name, int index)
{
    const QString base = QLatin1String(name);
    return index == 0 ? base : base + QStringLiteral("_%1").arg(index + 1);
}

// The return value is copied while the lock is still held. Callers then work on one consistent
// copy and can open message boxes without holding the mutex.
_QC_Info qcInfoSnapshot()
{
    QMutexLocker lock(&g_qcInfoMutex);
    return g_qcInfo;
}

// The whole text has to be a decimal integer: "120" reads, while "12.5" and an empty field return
// false and leave value at 0.
bool readInt(const KtLineEdit *edit, int32_t &value)
{
    bool ok = false;
    value = edit->text().trimmed().toInt(&ok, 10);
    return ok;
}

bool readFloat(const KtLineEdit *edit, float &value)
{
    bool ok = false;
    value = edit->text().trimmed().toFloat(&ok);
    return ok;
}

// Within (1 -+ threshold %) x target, bounds included; single precision as the instrument computes it.
bool withinWindow(float value, float target, float thresholdPercent)
{
    // With target 2000 and threshold 25 the share is 0.25 and the window runs from 1500 to 2500. A
    // threshold of 0 accepts the target value alone.
    const float share = thresholdPercent / 100.0f;
    const float low = (1.0f - share) * target;
    const float high = (1.0f + share) * target;
    return !(value < low || value > high);
}

} // namespace

CQCDlg::CQCDlg(QWidget *parent) : QDialog(parent)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    ensureQCScreenResources();
    // The order matters: connectSlotsByName finds widgets by the object names that buildForm sets,
    // and finds nothing if it runs earlier. initWidget fills the slot box afterwards, when its
    // signal is already connected, and therefore blocks it.
    buildForm();
    QMetaObject::connectSlotsByName(this);
    initWidget();
    for (SlotPage &page : pages) {
        for (KtLineEdit *edit :
             {page.CTPos1, page.CTPos2, page.CValueTarget, page.CValueThreshold, page.target, page.threshold})
            edit->useFullKeyboard = 0;
        page.byRatio->setChecked(true);
        page.byT->setChecked(false);
    }
    for (QWidget *widget :
         {static_cast<QWidget *>(label_qcGrid), static_cast<QWidget *>(comboBox_grid), static_cast<QWidget *>(label_10),
          static_cast<QWidget *>(comboBox_slotNum), static_cast<QWidget *>(pushButton_stopqc)})
        widget->hide();
    pushButton_stopqc->setEnabled(false);
}

CQCDlg::~CQCDlg() = default;

QLabel *CQCDlg::addLabel(QWidget *parent, const char *text)
{
    auto *label = new QLabel(tr(text), parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

void CQCDlg::buildForm()
{
    setObjectName(QStringLiteral("CQCDlg"));
    setWindowTitle(QStringLiteral("Dialog"));
    resize(800, 480);
    QFont dialogFont = font();
    dialogFont.setPointSize(10);
    setFont(dialogFont);

    label_title = new QLabel(tr("质检信息：可以手动输入或者导入质检ID卡！"), this);
    label_title->setObjectName(QStringLiteral("label_title"));
    label_title->setGeometry(10, 8, 780, 36);
    label_title->setAlignment(Qt::AlignCenter);
    QFont titleFont = label_title->font();
    titleFont.setPointSize(13);
    label_title->setFont(titleFont);

    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(20, 48, 760, 322);
    for (int i = 0; i < kSlots; ++i)
        stackedWidget->addWidget(buildPage(i));
    stackedWidget->setCurrentIndex(0);

    auto *combos = new QWidget(this);
    combos->setGeometry(20, 376, 760, 40);
    auto *comboRow = new QHBoxLayout(combos);
    comboRow->setContentsMargins(0, 0, 0, 0);
    label_10 = new QLabel(tr("联数:"), combos);
    label_10->setObjectName(QStringLiteral("label_10"));
    comboBox_slotNum = new QComboBox(combos);
    comboBox_slotNum->setObjectName(QStringLiteral("comboBox_slotNum"));
    label_qcGrid = new QLabel(tr("第几联:"), combos);
    label_qcGrid->setObjectName(QStringLiteral("label_qcGrid"));
    comboBox_grid = new QComboBox(combos);
    comboBox_grid->setObjectName(QStringLiteral("comboBox_grid"));
    for (QComboBox *box : {comboBox_slotNum, comboBox_grid})
        box->setMinimumSize(90, 34);
    comboRow->addWidget(label_10);
    comboRow->addWidget(comboBox_slotNum);
    comboRow->addSpacing(40);
    comboRow->addWidget(label_qcGrid);
    comboRow->addWidget(comboBox_grid);
    comboRow->addStretch();

    auto *layoutWidget = new QWidget(this);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(20, 428, 760, 40);
    auto *horizontalLayout = new QHBoxLayout(layoutWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    // One table builds the whole button row; an entry's first field points at the member that
    // receives the new button. The object names are more than labels, because the on_..._clicked
    // slots are bound through them.
    const struct
    {
        KtPushButton **button;
        const char *name;
        const char *text;
    } buttons[] = {
        {&pushButton_loadID, "pushButton_loadID", QT_TR_NOOP("导入ID卡")},
        {&pushButton_qcTest, "pushButton_qcTest", QT_TR_NOOP("质检")},
        {&pushButton_stopqc, "pushButton_stopqc", QT_TR_NOOP("停止质检")},
        {&pushButton_record, "pushButton_record", QT_TR_NOOP("记录")},
        {&pushButton_print, "pushButton_print", QT_TR_NOOP("打印")},
        {&pushButton_cancel, "pushButton_cancel", QT_TR_NOOP("退出")},
    };
    for (const auto &entry : buttons) {
        auto *button = new KtPushButton(layoutWidget);
        button->setObjectName(QLatin1String(entry.name));
        button->setText(tr(entry.text));
        // The card import's caption is a phrase in most languages: it takes the room the short ones leave.
        button->setMaximumSize(entry.button == &pushButton_loadID ? 160 : 126, 40);
        button->setMinimumHeight(40);
        QFont buttonFont = button->font();
        buttonFont.setPointSize(11);
        button->setFont(buttonFont);
        horizontalLayout->addWidget(button);
        *entry.button = button;
    }
}

QWidget *CQCDlg::buildPage(int index)
{
    SlotPage &slot = pages[index];
    // Made without a parent because the stacked widget it is added to in buildForm takes
    // ownership. The fields are reached later through pages[index], not through the widget tree.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page_%1").arg(index + 1));
    slot.page = page;

    const auto entry = [page, index](const char *name) {
        auto *edit = new KtLineEdit(page);
        edit->setObjectName(pageName(name, index));
        edit->setMinimumHeight(kFieldHeight);
        return edit;
    };
    const auto result = [page, index](const char *name) {
        auto *edit = new QLineEdit(page);
        edit->setObjectName(pageName(name, index));
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignCenter);
        edit->setMinimumHeight(kFieldHeight);
        edit->setMaximumWidth(kResultFieldWidth);
        return edit;
    };
    slot.CTPos1 = entry("lineEdit_CTPos1");
    slot.CTPos2 = entry("lineEdit_CTPos2");
    slot.CValueTarget = entry("lineEdit_CValueTarget");
    slot.CValueThreshold = entry("lineEdit_CValueThreshold");
    slot.target = entry("lineEdit_target");
    slot.threshold = entry("lineEdit_threshold");
    slot.CTValue1 = result("lineEdit_CTValue1");
    slot.CTValue2 = result("lineEdit_CTValue2");
    slot.CTValue3 = result("lineEdit_CTValue3");
    // Page 1 has radioButton_1 and _2; page n the pair 2n - 1, 2n.
    slot.byRatio = new QRadioButton(tr("按T/C"), page);
    slot.byRatio->setObjectName(QStringLiteral("radioButton_%1").arg(2 * index + 1));
    slot.byT = new QRadioButton(tr("按T"), page);
    slot.byT->setObjectName(QStringLiteral("radioButton_%1").arg(2 * index + 2));
    // The group makes the pair exclusive, so checking one button unchecks the other; getQCInfo can
    // therefore read byRatio alone.
    auto *methods = new QButtonGroup(page);
    methods->addButton(slot.byRatio);
    methods->addButton(slot.byT);

    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    auto *section = new QLabel(tr("质检信息："), page);
    grid->addWidget(section, 0, 0, 1, 4);
    grid->addWidget(addLabel(page, QT_TR_NOOP("C参考位置")), 1, 0);
    grid->addWidget(slot.CTPos1, 1, 1);
    grid->addWidget(addLabel(page, QT_TR_NOOP("T参考位置")), 1, 2);
    grid->addWidget(slot.CTPos2, 1, 3);
    grid->addWidget(addLabel(page, QT_TR_NOOP("C值靶值")), 2, 0);
    grid->addWidget(slot.CValueTarget, 2, 1);
    grid->addWidget(addLabel(page, QT_TR_NOOP("C值阈值(%)")), 2, 2);
    grid->addWidget(slot.CValueThreshold, 2, 3);
    grid->addWidget(addLabel(page, QT_TR_NOOP("质检方法:")), 3, 0);
    auto *methodRow = new QHBoxLayout;
    methodRow->addWidget(slot.byRatio);
    methodRow->addSpacing(30);
    methodRow->addWidget(slot.byT);
    methodRow->addStretch();
    grid->addLayout(methodRow, 3, 1, 1, 3);
    grid->addWidget(addLabel(page, QT_TR_NOOP("靶值")), 4, 0);
    grid->addWidget(slot.target, 4, 1);
    grid->addWidget(addLabel(page, QT_TR_NOOP("阈值(%)")), 4, 2);
    grid->addWidget(slot.threshold, 4, 3);
    grid->addWidget(new QLabel(tr("质检结果:"), page), 5, 0, 1, 4);
    auto *results = new QHBoxLayout;
    results->setSpacing(10);
    results->addWidget(addLabel(page, QT_TR_NOOP("C值")));
    results->addWidget(slot.CTValue1);
    results->addWidget(addLabel(page, QT_TR_NOOP("T值")));
    results->addWidget(slot.CTValue2);
    results->addWidget(addLabel(page, QT_TR_NOOP("T/C值")));
    results->addWidget(slot.CTValue3);
    grid->addLayout(results, 6, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return page;
}

void CQCDlg::initWidget()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("#CQCDlg{border: 1px solid rgb(0,0,0)}"));
    for (KtPushButton *button : findChildren<KtPushButton *>())
        setBlueButtonStyle(button);
    pushButton_loadID->setFocus();
    centreOnDesktop(this);
    // Without the blocker the first addItem would change the index from -1 to 0 and run
    // on_comboBox_slotNum_currentIndexChanged in the middle of the filling.
    const QSignalBlocker block(comboBox_slotNum);
    comboBox_slotNum->clear();
    for (int count = 1; count <= kSlots; ++count)
        comboBox_slotNum->addItem(QString::number(count));
    comboBox_slotNum->setCurrentIndex(0);
}

void CQCDlg::attachTo(ToolsWidget *tools)
{
    // Deleted by the destroyed handler below. The dialog is also the context of that connection,
    // so Qt drops the connection if the dialog goes first, and it is not deleted twice.
    auto *dialog = new CQCDlg;
    connect(tools, &ToolsWidget::SetLineEditValue, dialog, &CQCDlg::SetLineEditValue);
    connect(tools, &ToolsWidget::setQCValue, dialog, &CQCDlg::onRecvQCInfo);
    connect(tools, &ToolsWidget::qcTestStart, dialog, &CQCDlg::on_microSwitchChanged);
    connect(dialog, &CQCDlg::QcTestAction, tools, &ToolsWidget::QCTest);
    connect(dialog, &CQCDlg::QcTestAction, tools, &ToolsWidget::QcTestAction);
    // The dialog has no parent: it goes with its Tools page.
    connect(tools, &QObject::destroyed, dialog, [dialog] { delete dialog; });
    attachedDialog() = dialog;
}

CQCDlg *CQCDlg::attached()
{
    return attachedDialog().data();
}

void CQCDlg::runAttached()
{
    CQCDlg *dialog = attached();
    if (!dialog) {
        qWarning("QC dialog: none attached to a Tools page");
        return;
    }
    // exec returns when the dialog is closed, so the flag is 1 for just that time. The same object
    // is shown at the next opening, and its fields keep what was typed or imported before.
    g_DataEngine.data_bQCDlgOpen.store(1);
    dialog->exec();
    g_DataEngine.data_bQCDlgOpen.store(0);
}

void CQCDlg::on_pushButton_loadID_clicked()
{
    if (g_DataEngine.data_bQCTest.load()) {
        informOk(tr("正在质检..."));
        return;
    }
    const SlotPage &first = pages[0];
    for (QLineEdit *edit : {static_cast<QLineEdit *>(first.CTPos1), static_cast<QLineEdit *>(first.CTPos2),
                            static_cast<QLineEdit *>(first.CValueTarget),
                            static_cast<QLineEdit *>(first.CValueThreshold), static_cast<QLineEdit *>(first.target),
                            static_cast<QLineEdit *>(first.threshold), first.CTValue1, first.CTValue2, first.CTValue3})
        edit->clear();
    // The request is just sent here; the pages are filled when ToolsWidget emits setQCValue and
    // onRecvQCInfo runs.
    if (g_pCanObject)
        emit g_pCanObject->PostMessage(boardcmd::CMD_READ_SD, 0, 0);
    else
        qWarning("QC card read: no board link");
}

void CQCDlg::onRecvQCInfo(int version)
{
    qInfo() << "setValue version:" << version;
    // One snapshot serves the date check and the pages, so a change of g_qcInfo in the middle
    // cannot mix two sets of targets.
    const _QC_Info info = qcInfoSnapshot();
    m_expirationDate = info.ExpirationDate;
    // The card expires at its packed instant itself.
    if (packDateTime(platform::ReaderClock::now()) >= m_expirationDate) {
        informOk(tr("质检项目已过期！"));
        return;
    }
    int count = info.SlotNum;
    // Slot 0 is shown even for a SlotNum of 0, and a count above kSlots stops at the last page.
    // With a SlotNum of 3 the loop fills pages 0 to 2.
    for (int i = 0; i == 0 || (i < count && i < kSlots); ++i) {
        const _QC_SlotInfo &slot = info.Slot[i];
        SlotPage &page = pages[i];
        page.CTPos1->setText(QString::number(slot.CPOS));
        page.CTPos2->setText(QString::number(slot.TPOS));
        page.CValueTarget->setText(QString::number(slot.CValueTarget));
        page.CValueThreshold->setText(QString::number(double(slot.CValueThreshold), 'g', 6));
        // These texts are what a run uses, since getQCInfo reads them back: a TCTarget of 0.12345
        // is shown as 0.123 and judged as 0.123.
        page.target->setText(QString::number(double(slot.TCTarget), 'f', 3));
        page.threshold->setText(QString::number(double(slot.TCThreshold), 'f', 3));
        (slot.CalMode == 0 ? page.byRatio : page.byT)->setChecked(true);
    }
    const bool several = count > 1;
    for (QWidget *widget : {static_cast<QWidget *>(label_qcGrid), static_cast<QWidget *>(comboBox_grid),
                            static_cast<QWidget *>(label_10), static_cast<QWidget *>(comboBox_slotNum)})
        widget->setVisible(several);
    {
        const QSignalBlocker block(comboBox_grid);
        comboBox_grid->clear();
        // Counts outside 1 to kSlots become 1, here and in g_qcInfo, so the index count - 1 used
        // below exists in the slot box.
        if (count < 1 || count > kSlots) {
            count = 1;
            QMutexLocker lock(&g_qcInfoMutex);
            g_qcInfo.SlotNum = 1;
        }
        comboBox_slotNum->setCurrentText(QString::number(count));
    }
    // Called directly because setCurrentText emits no signal when the box already shows this
    // count, as with a second card of the same size. When it does emit, the handler runs twice
    // with the same result.
    on_comboBox_slotNum_currentIndexChanged(count - 1);
    informOk(tr("质检信息导入成功!"));
}

void CQCDlg::on_comboBox_slotNum_currentIndexChanged(int index)
{
    // Index 2 stands for three slots: m_slotNum becomes 3 and the grid box gets 1 to 3. An index
    // of -1, which an empty box reports, counts as one slot.
    m_slotNum = std::max(index, 0) + 1;
    {
        const QSignalBlocker block(comboBox_grid);
        comboBox_grid->clear();
        for (int slot = 1; slot <= m_slotNum; ++slot)
            comboBox_grid->addItem(QString::number(slot));
        comboBox_grid->setCurrentIndex(0);
    }
    // The grid box was filled with its signal blocked, so its handler did not run; its index and
    // the shown page are set here by hand.
    m_gridIndex = 0;
    stackedWidget->setCurrentIndex(0);
}

void CQCDlg::on_comboBox_grid_currentIndexChanged(int index)
{
    m_gridIndex = std::max(index, 0);
    stackedWidget->setCurrentIndex(m_gridIndex);
}

bool CQCDlg::getQCInfo()
{
    {
        QMutexLocker lock(&g_qcInfoMutex);
        g_qcInfo.SlotNum = uint8_t(m_slotNum);
    }
    // Input is gathered in a local array first. A bad field in slot 3 then leaves the slot entries
    // of g_qcInfo as they were, and the mutex is not held while the message is shown.
    _QC_SlotInfo typed[kSlots];
    for (int i = 0; i < m_slotNum && i < kSlots; ++i) {
        const SlotPage &page = pages[i];
        _QC_SlotInfo &slot = typed[i];
        // A field that is empty or does not read as a number leaves the slot without QC information.
        const bool complete = readInt(page.CTPos1, slot.CPOS) && readInt(page.CTPos2, slot.TPOS) &&
                              readInt(page.CValueTarget, slot.CValueTarget) &&
                              readFloat(page.CValueThreshold, slot.CValueThreshold) &&
                              readFloat(page.target, slot.TCTarget) && readFloat(page.threshold, slot.TCThreshold);
        if (!complete) {
            informOk(tr("无质检信息!"));
            return false;
        }
        slot.CalMode = page.byRatio->isChecked() ? 0 : 1;
    }
    QMutexLocker lock(&g_qcInfoMutex);
    for (int i = 0; i < m_slotNum && i < kSlots; ++i)
        g_qcInfo.Slot[i] = typed[i];
    return true;
}

void CQCDlg::on_microSwitchChanged()
{
    on_pushButton_qcTest_clicked();
}

void CQCDlg::on_pushButton_qcTest_clicked()
{
    CDataEngine &engine = g_DataEngine;
    if (engine.data_bBoardBusy)
        return;
    if (engine.data_microSwitch && !engine.data_bCassetteIn) {
        informOk(tr("请将试纸条推到底!"));
        return;
    }
    if (engine.data_testMode == kTestModeSingleA || engine.data_testMode == kTestModeSingleB) {
        informOk(tr("正在进行单样测试!"));
        return;
    }
    if (engine.data_testMode != kTestModeNone) {
        informOk(tr("正在进行批量测试!"));
        return;
    }
    if (engine.data_bQCTest.load()) {
        informOk(tr("正在质检..."));
        return;
    }
    // Comes after the refusals because getQCInfo overwrites g_qcInfo, which SetLineEditValue still
    // reads for a run in progress.
    if (!getQCInfo())
        return;
    // Set before the signal goes out, so that receivers of QcTestAction already see the run as
    // started and a second press is refused.
    engine.data_bQCTest.store(1);
    // The verdict covers this run's slots only.
    std::fill(std::begin(m_slotResult), std::end(m_slotResult), uint8_t(0));
    for (QLineEdit *edit : {pages[0].CTValue1, pages[0].CTValue2, pages[0].CTValue3})
        edit->clear();
    emit QcTestAction();
    // SetLineEditValue compares with m_slotNum to find the last slot; a change of the count during
    // the run would move that end.
    comboBox_slotNum->setEnabled(false);
}

void CQCDlg::on_pushButton_stopqc_clicked()
{
    pushButton_qcTest->setEnabled(true);
    pushButton_qcTest->setText(tr("开始质检"));
    pushButton_stopqc->setEnabled(false);
    g_DataEngine.data_bQCTest.store(0);
    comboBox_slotNum->setEnabled(true);
}

void CQCDlg::on_pushButton_cancel_clicked()
{
    if (g_DataEngine.data_bQCTest.load()) {
        informOk(tr("正在质检..."));
        return;
    }
    close();
}

void CQCDlg::on_pushButton_print_clicked()
{
    // Values on the first page stand for a finished measurement. The T/C field needs no check of
    // its own, because SetLineEditValue fills the three together.
    if (pages[0].CTValue1->text().isEmpty() || pages[0].CTValue2->text().isEmpty()) {
        informOk(tr("请先质检!"));
        return;
    }
    if (g_pPrintThread)
        g_pPrintThread->postThreadMessage(kPrintVerificationReport);
    else
        qWarning("QC print: no print worker");
}

void CQCDlg::on_pushButton_record_clicked()
{
    QCRecordWidget list;
    list.exec();
}

// C has to lie in its own window in both modes; the second check takes the ratio for CalMode 0 and
// T otherwise. With C 2000, T 1000, a TCTarget of 0.5 and a TCThreshold of 25, the ratio 0.5 lies
// within 0.375 to 0.625 and passes. In the other mode T is compared as 1000, so TCTarget must then
// be on the scale of T.
bool CQCDlg::judgeSlot(const _QC_SlotInfo &slot, int32_t c, int32_t t)
{
    if (c == 0 || t == 0)
        return false;
    const float ratio = float(t) / float(c);
    const bool cPasses = withinWindow(float(c), float(slot.CValueTarget), slot.CValueThreshold);
    const float measure = slot.CalMode == 0 ? ratio : float(t);
    return cPasses && withinWindow(measure, slot.TCTarget, slot.TCThreshold);
}

QString CQCDlg::summaryText(const uint8_t *slotResults, int slotNum)
{
    bool allPassed = true;
    QString failed;
    // Slots are numbered from 1 in the text and from 0 in the array. Results 1, 0, 1 with slotNum
    // 3 give the failure message and a second line naming slot 2; with a single slot there is
    // nothing to tell apart, so that line is left out.
    for (int i = 1; i <= slotNum && i <= kSlots; ++i) {
        if (slotResults[i - 1] == 0) {
            allPassed = false;
            failed += tr("第%1联 ").arg(i);
        }
    }
    if (allPassed)
        return tr("质检合格");
    if (slotNum == 1)
        return tr("质检不合格,请联系厂家!");
    return tr("质检不合格,请联系厂家!") + QStringLiteral("\n") + tr("不合格：") + failed;
}

void CQCDlg::SetLineEditValue()
{
    const int s = g_DataEngine.data_CurMulCardTest;
    qDebug() << "slotind:" << s;
    // The index comes from shared engine data and is used on pages, m_slotResult and the record
    // arrays below, so it is checked before the first use.
    if (s < 0 || s >= kSlots) {
        qWarning() << "QC result of an unknown slot" << s;
        return;
    }
    const int32_t c = int32_t(g_CurRecordInfo[s][0].CTValue[0]);
    const int32_t t = int32_t(g_CurRecordInfo[s][0].CTValue[1]);
    const bool zero = c == 0 || t == 0;
    // No ratio without both lines: shown and stored as 0.
    const float ratio = zero ? 0.0f : float(t) / float(c);

    SlotPage &page = pages[s];
    page.CTValue1->setText(QString::number(c));
    page.CTValue2->setText(QString::number(t));
    page.CTValue3->setText(zero ? QStringLiteral("0") : QString::number(double(ratio), 'f', 3));
    stackedWidget->setCurrentIndex(s);

    // Targets come from g_qcInfo, where getQCInfo stored them at the start, not from the fields,
    // so typing in a field during the run does not change the verdict.
    const _QC_Info info = qcInfoSnapshot();
    const _QC_SlotInfo &slot = info.Slot[s];
    const bool passed = judgeSlot(slot, c, t);
    m_slotResult[s] = passed ? 1 : 0;

    // Relies on slots reporting in ascending order: a slot that has not reported still has the 0
    // from the start of the run and counts as failed. With m_slotNum 3 the verdict comes at s = 2.
    if (s == m_slotNum - 1) {
        informOk(summaryText(m_slotResult, m_slotNum));
        comboBox_slotNum->setEnabled(true);
    }

    _QC_Result &rec = m_qcResult;
    // Starting from a fresh record keeps values of the previous slot out of fields that are not
    // set below.
    rec = _QC_Result();
    rec.ExpirationDate = info.ExpirationDate;
    rec.BatchID = info.BatchID;
    rec.CPOS = slot.CPOS;
    rec.TPOS = slot.TPOS;
    rec.CValueTarget = slot.CValueTarget;
    rec.CValueThreshold = slot.CValueThreshold;
    rec.TCTarget = slot.TCTarget;
    rec.TCThreshold = slot.TCThreshold;
    rec.CalMode = slot.CalMode;
    rec.CRealPos = g_CurveData[s].CTRealPos[0];
    rec.TRealPos = g_CurveData[s].CTRealPos[1];
    rec.CValue = c;
    rec.TValue = t;
    rec.TCValue = ratio;
    rec.TestTime = platform::ReaderClock::now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // Stored without tr, so the word in the database does not change with the display language.
    rec.Result = passed ? QStringLiteral("合格") : QStringLiteral("不合格");
    // The record and its curve go together or not at all.
    if (!SqlOperation::addQCRecord(rec, g_CurveData[s].CurveData, kCurvePoints))
        qDebug() << "addQCRecord error";
}
