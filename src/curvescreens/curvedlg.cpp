/*
 * Shows one measured record: its curve with markers, the line grid, the sample fields and the
 * result table. Data comes either from the live buffers of card 0 or from the database, and both
 * ways end in a View that showView draws, so the two look alike. The curve on display is kept in
 * m_curve, and a database record also in m_record and m_records. Paging moves m_curIndex through
 * the search result, while the uploads read the record's lines again by the id in m_record.
 */
#include "curvedlg.h"

#include "basesettings/sampleeditwidget.h"
#include "core/dataengine.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/textcodec.h"
#include "curvelook.h"
#include "database/sqloperation.h"
#include "hostlink/comobject.h"
#include "network/http_pemzo.h"
#include "network/servercommunication.h"
#include "peripherals/listhread.h"
#include "widgets/messageboxdlg.h"
#include "widgets/owndirection.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QDateTime>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <qcustomplot.h>

#include <algorithm>
#include <mutex>

namespace {

constexpr int kMsgOk = 0x400;
constexpr int kMsgPlain = -1;
// Grid column of slot s (C, then T5 down to T1).
constexpr int kGridColumn[kLinePositions] = {0, 5, 4, 3, 2, 1};

template <typename T> T *named(QWidget *parent, const char *name)
{
    auto *made = new T(parent);
    made->setObjectName(QLatin1String(name));
    return made;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text = QString())
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QLabel *gridCell(QWidget *parent, const QString &name)
{
    auto *cell = new QLabel(parent);
    cell->setObjectName(name);
    cell->setFrameShape(QFrame::Box);
    cell->setFrameShadow(QFrame::Sunken);
    cell->setAlignment(Qt::AlignCenter);
    return cell;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumHeight(50);
    return button;
}

// The line slots of a scan or a stored line (both name them alike) into a view.
template <typename View, typename Source> void copyPositions(View &view, const Source &source)
{
    // Relies on source and view arrays having the same length, one entry per slot from C to T5.
    std::copy(std::begin(source.CTPos), std::end(source.CTPos), std::begin(view.ctPos));
    std::copy(std::begin(source.CTRealPos), std::end(source.CTRealPos), std::begin(view.ctRealPos));
    std::transform(std::begin(source.CTValue), std::end(source.CTValue), std::begin(view.ctValue),
                   [](int32_t value) { return uint32_t(value); });
}

// The record's own fields from its first result, in either form.
template <typename View, typename Record> void copyRecordFields(View &view, const Record &first)
{
    // CardType and RetNum are left to the callers: PreShowWidget passes m_record here but takes
    // those two from m_records[0].
    view.itemLineNum = first.ItemLineNum;
    view.testTime = first.TestTime;
    view.tester = first.CusInfo.Tester;
    view.petName = first.CusInfo.PetName;
    view.idNumber = first.CusInfo.IDNumber;
}

} // namespace

// What the form shows of one record, from either of its forms.
struct CurveDlg::View
{
    // One row of the result table. showView picks between concentration and value by the card
    // type, so both are filled in either case.
    struct Line
    {
        QString itemName;
        QString concentration;
        QString itemUnit;
        QString judgeResult;
        float value = 0.0f;
        // Compared with kJudgeInvalid to tell an invalid result; the text in judgeResult is for
        // display.
        uint8_t code = 0;
        // Digits after the decimal point when value is printed.
        uint8_t radix = 0;
    };

    // These three arrays are indexed by slot, 0 for C and 1 to 5 for T1 to T5, which is not the
    // left-to-right order of the grid.
    uint16_t ctPos[kLinePositions] = {};
    uint16_t ctRealPos[kLinePositions] = {};
    uint32_t ctValue[kLinePositions] = {};
    // A code, not the plain number of lines: 0 stands for C and T1, and each step up adds one more
    // T line.
    uint8_t itemLineNum = 0;
    uint8_t cardType = 0;
    // Number of entries of lines that hold a result; showView caps it at kResultsPerCard.
    uint8_t retNum = 0;
    QString testTime;
    QString tester;
    QString petName;
    QString idNumber;
    Line lines[kResultsPerCard];
};

CurveDlg::CurveDlg(QWidget *parent) : QDialog(parent)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    buildForm();
    // Matches the on_..._clicked slots to buttons by object name, so the form must be built first.
    // Renaming a button's object name cuts its slot off without a compile error.
    QMetaObject::connectSlotsByName(this);
    initWidget();
    setupTable();
}

CurveDlg::~CurveDlg() = default;

void CurveDlg::buildForm()
{
    setObjectName(QStringLiteral("CurveDlg"));
    setWindowTitle(QStringLiteral("Dialog"));
    resize(800, 480);
    setMinimumSize(800, 480);
    QFont font = this->font();
    font.setPointSize(11);
    setFont(font);

    widget = named<QCustomPlot>(this, "widget");
    widget->setGeometry(10, 10, 461, 271);

    // The line grid under the plot: captions left, then C, T5..T1 and the unused "F1" column.
    auto *grid = named<QWidget>(this, "layoutWidget");
    grid->setGeometry(10, 285, 461, 125);
    auto *gridLayout = new QGridLayout(grid);
    // Kept because showView changes the column stretches whenever the number of visible lines
    // changes.
    m_grid = gridLayout;
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(4);
    label_12 = makeLabel(grid, "label_12", tr("CT Pos"));
    label_11 = makeLabel(grid, "label_11", tr("CT Real Pos"));
    label_10 = makeLabel(grid, "label_10", tr("CT Value"));
    gridLayout->addWidget(label_12, 1, 0);
    gridLayout->addWidget(label_11, 2, 0);
    gridLayout->addWidget(label_10, 3, 0);
    label = makeLabel(grid, "label", QStringLiteral("C"));
    label_9 = makeLabel(grid, "label_9", QStringLiteral("T5"));
    label_5 = makeLabel(grid, "label_5", QStringLiteral("T4"));
    label_4 = makeLabel(grid, "label_4", QStringLiteral("T3"));
    label_3 = makeLabel(grid, "label_3", QStringLiteral("T2"));
    label_2 = makeLabel(grid, "label_2", QStringLiteral("T1"));
    label_7 = makeLabel(grid, "label_7", QStringLiteral("F1"));
    // Listed in screen order from left to right, so the index plus 1 is the grid column; column 0
    // holds the captions.
    QLabel *heads[] = {label, label_9, label_5, label_4, label_3, label_2, label_7};
    for (int column = 0; column < 7; ++column) {
        heads[column]->setAlignment(Qt::AlignCenter);
        gridLayout->addWidget(heads[column], 0, column + 1);
    }
    for (int slot = 0; slot < kLinePositions; ++slot) {
        // Turns the slot into its screen column, shifted by 1 for the captions. T1 is slot 1,
        // kGridColumn gives 5, and it lands in grid column 6 under label_2; T5 is slot 5 and lands
        // in column 2 under label_9.
        const int column = kGridColumn[slot] + 1;
        CTPos[slot] = gridCell(grid, QStringLiteral("CTPos%1").arg(slot + 1));
        CTRealPos[slot] = gridCell(grid, QStringLiteral("CTRealPos%1").arg(slot + 1));
        CTValue[slot] = gridCell(grid, QStringLiteral("CTValue%1").arg(slot + 1));
        gridLayout->addWidget(CTPos[slot], 1, column);
        gridLayout->addWidget(CTRealPos[slot], 2, column);
        gridLayout->addWidget(CTValue[slot], 3, column);
    }
    // Fills grid column 7 under the "F1" head. These cells belong to no slot, so the slot loops
    // pass them by, and initWidget hides them together with their head.
    CTPos5_2 = gridCell(grid, QStringLiteral("CTPos5_2"));
    CTRealPos5_2 = gridCell(grid, QStringLiteral("CTRealPos5_2"));
    CTValue5_2 = gridCell(grid, QStringLiteral("CTValue5_2"));
    gridLayout->addWidget(CTPos5_2, 1, 7);
    gridLayout->addWidget(CTRealPos5_2, 2, 7);
    gridLayout->addWidget(CTValue5_2, 3, 7);
    // Captions get twice the share of a value column. Grid column 7 gets no stretch, so it claims
    // no spare room.
    gridLayout->setColumnStretch(0, 2);
    for (int column = 1; column <= kLinePositions; ++column)
        gridLayout->setColumnStretch(column, 1);

    // The sample fields on the right; the batch pair lies under the result table.
    auto *fields = named<QWidget>(this, "layoutWidget_2");
    fields->setGeometry(478, 10, 316, 150);
    auto *pairs = new QGridLayout(fields);
    pairs->setContentsMargins(0, 0, 0, 0);
    label_text_sampleID_2 = makeLabel(fields, "label_text_sampleID_2", tr("Sample ID"));
    SampleID_line_2 = makeLabel(fields, "SampleID_line_2");
    ItemName_label_2 = makeLabel(fields, "ItemName_label_2", tr("Item"));
    ItemName_line_2 = makeLabel(fields, "ItemName_line_2");
    TestTime_label_2 = makeLabel(fields, "TestTime_label_2", tr("Date and time"));
    TestTime_line_2 = makeLabel(fields, "TestTime_line_2");
    operator_label_2 = makeLabel(fields, "operator_label_2", tr("Operator ID"));
    operator_label_2->setWordWrap(true);
    operator_line_2 = makeLabel(fields, "operator_line_2");
    QLabel *pairLabels[][2] = {{label_text_sampleID_2, SampleID_line_2},
                               {ItemName_label_2, ItemName_line_2},
                               {TestTime_label_2, TestTime_line_2},
                               {operator_label_2, operator_line_2}};
    // The item name is cut at 220 pixels, so its column is at least that wide; long captions wrap.
    for (int row = 0; row < 4; ++row) {
        pairLabels[row][0]->setWordWrap(true);
        pairLabels[row][1]->setMinimumWidth(220);
        pairs->addWidget(pairLabels[row][0], row, 0);
        pairs->addWidget(pairLabels[row][1], row, 1);
    }
    Barth_label_2 = makeLabel(this, "Barth_label_2", tr("Batch number"));
    Barth_label_2->setGeometry(480, 370, 128, 30);
    Barth_line_2 = makeLabel(this, "Barth_line_2");
    Barth_line_2->setGeometry(610, 370, 180, 30);

    tableWidget_result = named<QTableWidget>(this, "tableWidget_result");
    tableWidget_result->setGeometry(480, 165, 315, 241);

    // The button row.
    pushButton_uploadLis = makeButton(this, "pushButton_uploadLis", QStringLiteral("上传LIS"));
    pushButton_uploadPrint = makeButton(this, "pushButton_uploadPrint", QStringLiteral("上传客户端"));
    pushButton_upload = makeButton(this, "pushButton_upload", QStringLiteral("上传"));
    pushButton_sampleInfo = makeButton(this, "pushButton_sampleInfo", QStringLiteral("样本信息"));
    pushButton_prepage = makeButton(this, "pushButton_prepage", QStringLiteral("上一条"));
    pushButton_nextpage = makeButton(this, "pushButton_nextpage", QStringLiteral("下一条"));
    pushButton_cancel = makeButton(this, "pushButton_cancel", tr("Back"));
    pushButton_uploadLis->setGeometry(10, 420, 90, 50);
    pushButton_uploadPrint->setGeometry(105, 420, 90, 50);
    pushButton_prepage->setGeometry(200, 420, 140, 50);
    pushButton_nextpage->setGeometry(355, 420, 140, 50);
    pushButton_cancel->setGeometry(510, 420, 140, 50);
    pushButton_upload->setGeometry(655, 420, 135, 50);
    pushButton_sampleInfo->setGeometry(655, 365, 135, 50);

    label_6 = makeLabel(this, "label_6", QStringLiteral("X:"));
    label_8 = makeLabel(this, "label_8", QStringLiteral("Y:"));
    Value_X = makeLabel(this, "Value_X");
    Value_Y = makeLabel(this, "Value_Y");
    Value_X->setStyleSheet(QStringLiteral("border:0px;"));
    Value_Y->setStyleSheet(QStringLiteral("border:0px;"));
    label_6->setGeometry(20, 15, 20, 20);
    Value_X->setGeometry(40, 15, 60, 20);
    label_8->setGeometry(110, 15, 20, 20);
    Value_Y->setGeometry(130, 15, 80, 20);

    // The second panel: laid out below the visible part of its 16-pixel strip.
    widget_2 = named<QWidget>(this, "widget_2");
    widget_2->setGeometry(485, 410, 291, 16);
    auto *panel = named<QWidget>(widget_2, "layoutWidget_3");
    panel->setGeometry(0, 20, 291, 420);
    auto *panelLayout = new QGridLayout(panel);
    // Each row pairs a caption with a value label. The second half of an entry is the address of
    // the member to set, or null where the label needs no member and is reachable through its
    // object name alone.
    const std::pair<const char *, QLabel **> panelPairs[][2] = {
        {{"label_text_sampleID", nullptr}, {"SampleID_line", &SampleID_line}},
        {{"ItemName_label", nullptr}, {"ItemName_line", &ItemName_line}},
        {{"Barth_label", nullptr}, {"Barth_line", &Barth_line}},
        {{"label_title_sampleName", nullptr}, {"label_sampleName", &label_sampleName}},
        {{"MeasureValue_label", nullptr}, {"MeasureValue_line", &MeasureValue_line}},
        {{"Concentration_label", nullptr}, {"Concentration_line", &Concentration_line}},
        {{"JudgeResult_label", nullptr}, {"JudgeResult_line", &JudgeResult_line}},
        {{"TestTime_label", nullptr}, {"TestTime_line", &TestTime_line}},
        {{"ItemUnit_label", nullptr}, {"ItemUnit_line", &ItemUnit_line}},
        {{"Range_label", nullptr}, {"Range_line", &Range_line}},
        {{"label_text_owner", &label_text_owner}, {"label_owner", &label_owner}},
        {{"label_text_petname", &label_text_petname}, {"label_petname", &label_petname}},
        {{"operator_label", nullptr}, {"operator_line", &operator_line}},
        {{"label_title1", &label_title1}, {"label_text1", &label_text1}},
        {{"label_title2", &label_title2}, {"label_text2", &label_text2}},
    };
    int row = 0;
    for (const auto &pair : panelPairs) {
        for (int column = 0; column < 2; ++column) {
            QLabel *made = makeLabel(panel, pair[column].first);
            // Stores the new label in its member; entries with null are still created and placed,
            // which keeps the grid rows complete.
            if (pair[column].second)
                *pair[column].second = made;
            panelLayout->addWidget(made, row, column);
        }
        ++row;
    }
}

void CurveDlg::initWidget()
{
    // The show methods use graph(0) and graph(1) without a check, and nothing else in this class
    // adds graphs, so this has to run before a record is shown.
    setupCurvePlot(widget);
    // Searches the finished form, including nested widgets, so a button added to buildForm gets
    // the style without being listed here.
    for (QPushButton *button : findChildren<QPushButton *>())
        setBlueButtonStyle(button);
    pushButton_uploadPrint->hide();
    useLargeScreen(this, {{pushButton_prepage, QPoint(200, 500)},
                          {pushButton_nextpage, QPoint(355, 500)},
                          {pushButton_cancel, QPoint(510, 500)}});
    for (QWidget *hidden : {static_cast<QWidget *>(label_6), static_cast<QWidget *>(label_8),
                            static_cast<QWidget *>(Value_X), static_cast<QWidget *>(Value_Y)})
        hidden->hide();
    label_text_owner->setText(tr("姓名"));
    for (QLabel *hidden : {label_text_petname, label_petname, label_title1, label_text1, label_title2, label_text2,
                           label_7, CTPos5_2, CTRealPos5_2, CTValue5_2})
        hidden->hide();
    // An explicit hide survives the dialog's own show(), so these buttons stay out of sight until
    // something shows them one by one. Their slots are connected all the same.
    for (QPushButton *hidden : {pushButton_upload, pushButton_uploadLis, pushButton_sampleInfo, pushButton_uploadPrint,
                                pushButton_nextpage, pushButton_prepage})
        hidden->hide();
}

void CurveDlg::setupTable()
{
    QTableWidget *table = tableWidget_result;
    table->setRowCount(kTableRows);
    table->setColumnCount(kTableColumns);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    // The first column's head is a long word in some languages ("Подпоказатель"); the others share the rest.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Must come after setColumnCount, as the section has to exist, and after the call above, which
    // sets every section to Stretch and would undo the fixed width.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    table->setColumnWidth(0, 113);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setShowGrid(false);
    table->setFocusPolicy(Qt::NoFocus);
    table->setFrameShape(QFrame::NoFrame);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setVisible(false);
    // showView computes the table's height from kRowHeight, so the rows need exactly this size.
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    table->setAutoScroll(false);
    // A line's name and its value with its unit read as written on a right-to-left screen too.
    table->setItemDelegate(new OwnDirectionDelegate(table));
    table->setStyleSheet(QStringLiteral(
        "QTableWidget::Item{/*border:0.5px solid rgb(210,210,210);*/border-bottom:1px solid "
        "rgb(210,210,210);border-right:1px solid rgb(210,210,210);}QTableWidget{border-top:1px solid "
        "rgb(210,210,210);border-left:1px solid rgb(210,210,210);}QTableWidget{background-color: rgb(255, 255, "
        "255);}QTableWidget{selection-background-color: rgb(255, 255, 255);}"));
    for (int row = 0; row < kTableRows; ++row) {
        for (int column = 0; column < kTableColumns; ++column) {
            // QTableWidget::item returns null for a cell without an item, and showView and
            // clearForm use the result unchecked. Creating every item once here is what allows
            // that.
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            table->setItem(row, column, item);
        }
    }
    // The real headers are hidden, so row 0 acts as the head row and result i goes to row i + 1.
    // kTableRows therefore has to be at least kResultsPerCard + 1.
    table->item(0, 0)->setText(tr("Subitem"));
    table->item(0, 1)->setText(tr("Con"));
    table->item(0, 2)->setText(tr("Result"));
}

// Draws the live measurement of card 0 without the database. Of the record members it updates
// m_curve alone; m_record, m_records and the second panel keep their contents.
void CurveDlg::showCurRecord()
{
    const CurveDataStruct &scan = g_CurveData[0];
    const TestRecordStruct(&results)[kResultsPerCard] = g_CurRecordInfo[0];
    const TestRecordStruct &first = results[0];
    widget->graph(0)->data()->clear();
    widget->graph(1)->data()->clear();
    setCurvePoints(widget, scan.CurveData);
    // showView places the markers by m_curve, not by the scan, so the copy has to be made before
    // it is called.
    std::copy(std::begin(scan.CurveData), std::end(scan.CurveData), std::begin(m_curve));

    View view;
    copyPositions(view, scan);
    copyRecordFields(view, first);
    view.cardType = first.CardType;
    view.retNum = first.RetNum;
    for (int i = 0; i < kResultsPerCard; ++i) {
        const TestResult &result = results[i].TestResult;
        View::Line &line = view.lines[i];
        // The texts are GBK bytes in fixed arrays, and sizeof passes the whole field's size. That
        // holds only while the fields are arrays; with a pointer it would give the pointer's size.
        line.itemName = GBKToQString(result.ItemName, int(sizeof result.ItemName));
        line.concentration = GBKToQString(result.Concentration, int(sizeof result.Concentration));
        line.itemUnit = GBKToQString(result.ItemUnit, int(sizeof result.ItemUnit));
        line.judgeResult = GBKToQString(result.JudgeResult, int(sizeof result.JudgeResult));
        line.value = result.NeedCaliValue;
        line.code = result.bJudgeResult;
        line.radix = result.Radix;
    }
    showView(view);
}

void CurveDlg::showNewestRecord()
{
    // Paging continues from here, so the index is reset even if nothing can be loaded.
    m_curIndex = 0;
    // A stale record shown as this one's would mislead: with nothing stored the form is emptied.
    if (!loadLine(0))
        clearForm();
}

// Shows a record the caller has already read. The first line supplies the id for the curve and the
// record's own fields; its customer info must already be filled in, because it is not queried
// here. m_curIndex stays unchanged.
void CurveDlg::showHistoryRecord(const sqlTestRecordStruct (&lines)[kResultsPerCard])
{
    // Starts as zeros, so points the query does not fill appear as 0 and not as part of the
    // previous curve.
    int32_t points[kCurvePoints] = {};
    SqlOperation::selectRecordCurve(lines[0].id, points);
    std::copy(std::begin(lines), std::end(lines), std::begin(m_records));
    m_record = lines[0];
    std::copy(std::begin(points), std::end(points), std::begin(m_curve));
    refreshRecord();
}

// Loads the record at a position of the search result and draws it. A failed query and an empty
// page both return false before any member is changed, so the record on screen stays valid and the
// callers just restore their index.
bool CurveDlg::loadLine(int position)
{
    sqlTestRecordStruct line;
    int count = 0;
    if (!SqlOperation::selectRecordPage(position, 1, m_searchCondition, &line, 1, count) || count == 0)
        return false;
    // Has to precede the queries below, which use its id.
    m_record = line;
    SqlOperation::selectRecordCurve(m_record.id, m_curve);
    SqlOperation::selectRecordCusInfo(m_record.id, m_record.CusInfo);
    // A record with fewer lines than the one before would otherwise keep old entries: after four
    // lines, a record with one would still carry entries 1 to 3 of its predecessor.
    std::fill(std::begin(m_records), std::end(m_records), sqlTestRecordStruct());
    int lines = 0;
    SqlOperation::selectRecordLines(m_record.id, m_records, kResultsPerCard, lines);
    refreshRecord();
    return true;
}

// Puts the curve in m_curve on the plot first; PreShowWidget then ends in showView, which adds the
// markers and replots once for both.
void CurveDlg::refreshRecord()
{
    widget->graph(0)->data()->clear();
    widget->graph(1)->data()->clear();
    setCurvePoints(widget, m_curve);
    PreShowWidget();
}

// Builds the View from the stored record and then fills the second panel directly. m_record
// supplies positions and sample fields, m_records the card type, the result count and the table
// rows, so both must belong to the same record.
void CurveDlg::PreShowWidget()
{
    View view;
    copyPositions(view, m_record);
    copyRecordFields(view, m_record);
    view.cardType = m_records[0].CardType;
    view.retNum = m_records[0].RetNum;
    for (int i = 0; i < kResultsPerCard; ++i) {
        const sqlTestRecordStruct &source = m_records[i];
        View::Line &line = view.lines[i];
        line.itemName = source.ItemName;
        line.concentration = source.Concentration;
        line.itemUnit = source.ItemUnit;
        line.judgeResult = source.JudgeResult;
        line.value = source.NeedCaliValue;
        line.code = source.bJudgeResult;
        line.radix = source.Radix;
    }
    showView(view);

    SampleID_line->setText(m_record.SampleID);
    ItemName_line->setText(m_record.ItemName);
    Barth_line->setText(m_record.BatchStr);
    label_sampleName->setText(m_record.SampleName);
    // Prints up to six significant digits whatever the radix: 12.5 stays "12.5", while 1234567
    // becomes "1.23457e+06". The result table uses the line's radix instead.
    MeasureValue_line->setText(QString::number(double(m_record.NeedCaliValue), 'g', 6));
    Concentration_line->setText(trJudgement(m_record.Concentration));
    JudgeResult_line->setText(trJudgement(m_record.JudgeResult));
    TestTime_line->setText(m_record.TestTime);
    ItemUnit_line->setText(m_record.ItemUnit);
    Range_line->setText(m_record.Range);
    label_owner->setText(m_record.CusInfo.OwnerName);
    operator_line->setText(m_record.CusInfo.Tester);
    label_text1->setText(m_record.CusInfo.IDNumber);
}

// The common drawing step for live and stored records. Callers must have set the plot's points and
// m_curve before, since the markers are derived from that curve and the replot happens here.
void CurveDlg::showView(const View &view)
{
    setLineMarkers(widget, m_curve, view.ctRealPos);
    replotCurve(widget);

    for (int slot = 0; slot < kLinePositions; ++slot) {
        CTPos[slot]->setText(QString::number(view.ctPos[slot]));
        CTRealPos[slot]->setText(QString::number(view.ctRealPos[slot]));
        CTValue[slot]->setText(QString::number(view.ctValue[slot]));
    }
    // Columns T2..T5 by the line-count code; C and T1 always.
    const unsigned lineCode = view.itemLineNum;
    // Heads of slots 2 to 5 in slot order, the reverse of their order on screen, so that
    // heads[extra] and slot extra + 2 name the same line.
    QLabel *const heads[] = {label_3, label_4, label_5, label_9};
    for (int extra = 0; extra < 4; ++extra) {
        // Code 0 hides T2 to T5, code 2 shows T2 and T3, and 4 or more shows all four. For T2,
        // extra is 0 and the slot is 2, which is grid column 5.
        const bool visible = lineCode > unsigned(extra);
        const int slot = extra + 2;
        for (QLabel *cell : {heads[extra], CTPos[slot], CTRealPos[slot], CTValue[slot]})
            cell->setVisible(visible);
        // A hidden column gives its room to the shown ones.
        m_grid->setColumnStretch(kGridColumn[slot] + 1, visible ? 1 : 0);
    }
    pushButton_upload->setFixedWidth(160);

    // The fields on the right come from the customer info, not from the record's SampleID and
    // ItemName: the tester goes to SampleID_line_2, the pet name to ItemName_line_2 and the ID
    // number to operator_line_2.
    SampleID_line_2->setText(view.tester);
    // The limit of 220 pixels equals the minimum width buildForm gives this column; change both
    // together or the name is cut too early or too late.
    ItemName_line_2->setText(ItemName_line_2->fontMetrics().elidedText(view.petName, Qt::ElideRight, 220));
    // A stored text that does not fit the pattern gives an invalid QDateTime, whose toString is
    // empty, so the field stays blank. Seconds are dropped.
    TestTime_line_2->setText(QDateTime::fromString(view.testTime, QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                                 .toString(QStringLiteral("dd.MM.yy hh:mm")));
    operator_line_2->setText(view.idNumber);

    qDebug() << "void CurveDlg::PreShowWidget()";
    QTableWidget *table = tableWidget_result;
    // Card type 2 shows the concentration text with its unit and hides the third column; other
    // types show the numeric value and the judgement. The head text and the column state are set
    // on every call because the same table serves both kinds.
    const bool concentration = view.cardType == 2;
    table->item(0, 1)->setText(concentration ? tr("Con") : tr("T/C"));
    table->setColumnHidden(2, concentration);
    qDebug() << "retnum" << view.retNum;
    // The cap keeps a larger stored count from running past view.lines and the table's rows.
    const int count = std::min<int>(view.retNum, kResultsPerCard);
    for (int i = 0; i < count; ++i) {
        const View::Line &line = view.lines[i];
        QString value;
        if (concentration) {
            value = trJudgement(line.concentration);
            // The unit follows a real concentration only: "12.5" with unit "mg/L" becomes "12.5
            // mg/L", while an invalid or empty text stays without one.
            if (line.code != kJudgeInvalid && !value.isEmpty())
                value += QLatin1Char(' ') + line.itemUnit;
        } else {
            // The radix fixes the number of decimals: 0.1234 with radix 2 is shown as "0.12", and
            // 0.5 as "0.50".
            value = line.code == kJudgeInvalid ? tr("Invalid") : QString::number(double(line.value), 'f', line.radix);
        }
        const QString texts[kTableColumns] = {line.itemName, value, trJudgement(line.judgeResult)};
        for (int column = 0; column < kTableColumns; ++column) {
            table->item(i + 1, column)->setText(texts[column]);
            table->item(i + 1, column)->setForeground(Qt::black);
        }
    }
    // Height of the head row, the result rows and one pixel of border: two results give 1 + 3 *
    // kRowHeight. Rows left from a longer record fall below the edge, and the scroll bars are off,
    // so they need no clearing.
    if (count > 0)
        table->resize(table->width(), 1 + kRowHeight * (count + 1));
}

// Empties the stored members along with the widgets, so that what is kept agrees with the blank
// form.
void CurveDlg::clearForm()
{
    std::fill(std::begin(m_curve), std::end(m_curve), 0);
    m_record = sqlTestRecordStruct();
    std::fill(std::begin(m_records), std::end(m_records), sqlTestRecordStruct());
    widget->graph(0)->data()->clear();
    widget->graph(1)->data()->clear();
    // Clearing the graph data does not repaint the plot by itself; without this the old curve
    // would stay on screen.
    widget->replot(QCustomPlot::rpRefreshHint);
    for (int slot = 0; slot < kLinePositions; ++slot) {
        CTPos[slot]->clear();
        CTRealPos[slot]->clear();
        CTValue[slot]->clear();
    }
    for (QLabel *field :
         {SampleID_line_2, ItemName_line_2, TestTime_line_2, operator_line_2, SampleID_line, ItemName_line, Barth_line,
          label_sampleName, MeasureValue_line, Concentration_line, JudgeResult_line, TestTime_line, ItemUnit_line,
          Range_line, label_owner, operator_line, label_text1})
        field->clear();
    // Starts at row 1 to keep the head texts in row 0, which setupTable writes once.
    for (int row = 1; row < kTableRows; ++row)
        for (int column = 0; column < kTableColumns; ++column)
            tableWidget_result->item(row, column)->setText(QString());
}

void CurveDlg::on_pushButton_cancel_clicked()
{
    accept();
}

void CurveDlg::on_pushButton_prepage_clicked()
{
    // Position 0 is the start of the search result, so there is nothing to load before it.
    if (m_curIndex < 1) {
        showMessageBox(QStringLiteral("没有上一条记录了"), kMsgOk, kMsgPlain);
        return;
    }
    --m_curIndex;
    // loadLine leaves the shown record alone on failure, so putting the index back keeps both in
    // step: from 3 it tries 2 and returns to 3.
    if (!loadLine(m_curIndex)) {
        showMessageBox(QStringLiteral("上一条记录获取失败"), kMsgOk, kMsgPlain);
        ++m_curIndex;
    }
}

void CurveDlg::on_pushButton_nextpage_clicked()
{
    // The number of records is not known here; the end of the list shows itself as a failed load,
    // after which the index goes back to the record still on screen.
    ++m_curIndex;
    if (!loadLine(m_curIndex)) {
        showMessageBox(QStringLiteral("没有下一条记录了"), kMsgOk, kMsgPlain);
        --m_curIndex;
    }
}

void CurveDlg::onUpdateWidget()
{
    // Reads the same position again to pick up changed data. The result can be ignored, because a
    // failed load keeps the current display.
    loadLine(m_curIndex);
}

// Reads the lines of the shown record from the database by its id, not from m_records, and
// converts them into target. Returns the number of lines converted, at most kResultsPerCard; 0
// means the record has none left or could not be read.
int CurveDlg::gatherRecord(TestRecordStruct (&target)[kResultsPerCard]) const
{
    sqlTestRecordStruct lines[kResultsPerCard];
    int count = 0;
    SqlOperation::selectRecordPage(0, kResultsPerCard, RecordFilter::forRecord(m_record.id), lines, kResultsPerCard,
                                   count);
    count = std::min(count, kResultsPerCard);
    if (count > 0) {
        // The customer info belongs to the whole record, so it is queried once and copied to the
        // other lines.
        SqlOperation::selectRecordCusInfo(lines[0].id, lines[0].CusInfo);
        for (int i = 1; i < count; ++i)
            lines[i].CusInfo = lines[0].CusInfo;
    }
    // Only the first line carries the count. The array has this entry even when no line was found,
    // so the write needs no check.
    lines[0].RetNum = uint8_t(count);
    // Marks every slot as without result before the conversion, so slots past the count do not
    // pass off earlier data as valid. Doing it afterwards would wipe out what the conversion
    // writes to this field.
    for (TestRecordStruct &entry : target)
        entry.TestResult.RetValid = 0;
    for (int i = 0; i < count; ++i)
        sqlRecordToTestRecord(lines[i], &target[i]);
    return count;
}

void CurveDlg::loadLinkBuffers() const
{
    CDataEngine &engine = g_DataEngine;
    // Gathered apart, as it reads the database, then swapped in whole under the lock the links copy with.
    TestRecordStruct lines[kResultsPerCard];
    // Beginning with the present contents keeps whatever gatherRecord does not overwrite; in slots
    // past the record's lines it changes RetValid alone.
    std::copy(std::begin(engine.data_SaveRecordInfo), std::end(engine.data_SaveRecordInfo), std::begin(lines));
    gatherRecord(lines);
    // Lines and curve are replaced under one lock, so a reader holding the same mutex gets both
    // from the same record.
    std::lock_guard<std::mutex> lock(engine.data_currentTestMutex);
    std::copy(std::begin(lines), std::end(lines), std::begin(engine.data_SaveRecordInfo));
    std::copy(std::begin(m_curve), std::end(m_curve), std::begin(engine.data_lastCurve));
}

void CurveDlg::on_pushButton_uploadPrint_clicked()
{
    // The message carries no record data, so the buffers have to be filled before it is sent.
    loadLinkBuffers();
    if (ComObject *const host = g_pComObject)
        emit host->PostMessage(ComObject::kMsgTestData, 1, 1);
    else
        qWarning("record to the host PC: no host link");
}

void CurveDlg::on_pushButton_uploadLis_clicked()
{
    // As with the host link, the buffers come first: the posted command names a source, not the
    // record itself.
    loadLinkBuffers();
    if (LisThread *const lis = g_pLisThread)
        lis->postThreadMessage(CMD_LIS_UPLOAD, kLisSourceUploadRows, 0);
    else
        qWarning("record to the LIS: no LIS worker");
}

void CurveDlg::on_pushButton_upload_clicked()
{
    if (!g_pServerCommunication) {
        qWarning("record upload: no job hub");
        return;
    }
    const QString busy = QStringLiteral("正在上传，等待服务器响应...");
    // The value -2 means that no upload is under way; anything else is answered with the busy
    // message before the database is read.
    if (g_DataEngine.data_RecordID.load() != -2) {
        showMessageBox(busy, kMsgOk, kMsgPlain);
        return;
    }
    TestRecordStruct lines[kResultsPerCard];
    gatherRecord(lines);
    // The slot takes the shown record's id also when none of its lines is left.
    lines[0].id = m_record.id;
    // Can still refuse after the check above, since the state may change while the lines are being
    // gathered; the user then gets the same busy message.
    if (!cloudupload::startModuleRecordUpload(lines, m_curve)) {
        showMessageBox(busy, kMsgOk, kMsgPlain);
        return;
    }
    // Reached only once the upload has started, so a refused one does not replace the last curve.
    // The lock is the one loadLinkBuffers takes for the same buffer.
    std::lock_guard<std::mutex> lock(g_DataEngine.data_currentTestMutex);
    std::copy(std::begin(m_curve), std::end(m_curve), std::begin(g_DataEngine.data_lastCurve));
}

void CurveDlg::on_pushButton_sampleInfo_clicked()
{
    SampleEditWidget editor;
    // The names are looked up inside the editor, so label_7 here is the editor's own and not this
    // dialog's head label. A name that is not found is skipped.
    for (const char *name : {"label_7", "lineEdit_IDNumber"})
        if (QWidget *row = editor.findChild<QWidget *>(QLatin1String(name)))
            row->hide();
    // The editor gets a copy, so m_record is not altered by typing.
    CustomerInfo info = m_record.CusInfo;
    editor.on_updateCustomerInfo(info, m_record.SampleID);
    editor.exec();
    // Runs however the editor was left, and takes over what the database now holds at this
    // position.
    onUpdateWidget();
}
