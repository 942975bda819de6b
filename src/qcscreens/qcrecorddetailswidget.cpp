/*
 * Shows one stored QC record at a time and steps to its neighbours. A step asks SqlOperation for
 * the record at the wanted list position under the list's condition, puts it in m_record and its
 * curve in m_curve, and refresh then moves both to the plot and the labels. The constructor builds
 * the form first, since the signal wiring, button styling and plot setup that follow all work on
 * the widgets it creates. m_index moves only after a successful load, so it keeps matching the
 * record on screen.
 */
#include "qcrecorddetailswidget.h"

#include "curvescreens/curvelook.h"
#include "database/sqloperation.h"
#include "qcscreens/qcresources.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QGridLayout>
#include <QLabel>

#include <qcustomplot.h>

#include <algorithm>

namespace {

constexpr int kValuePoints = 11;

QLabel *valueCell(QWidget *parent, const char *name)
{
    QLabel *cell = named<QLabel>(parent, name);
    cell->setFrameShape(QFrame::Box);
    cell->setAlignment(Qt::AlignCenter);
    return cell;
}

// Six significant digits without trailing zeros: 15.0 gives "15", 1/3 gives "0.333333", and
// 1234567 switches to "1.23457e+06".
QString gText(float value)
{
    return QString::number(double(value), 'g', 6);
}

} // namespace

QCRecordDetailsWidget::QCRecordDetailsWidget(QWidget *parent) : QDialog(parent)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    ensureQCScreenResources();
    buildForm();
    // Links the on_<object name>_clicked slots to the buttons by name, so it has to follow
    // buildForm. Renaming a button's object name or its slot breaks the link without a compile
    // error.
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // findChildren sees only widgets that already exist; a button created after this loop would
    // stay unstyled.
    for (QPushButton *button : findChildren<QPushButton *>())
        setBlueButtonStyle(button);
    useLargeScreen(this, {{pushButton_prepage, QPoint(200, 500)},
                          {pushButton_nextpage, QPoint(355, 500)},
                          {pushButton_cancel, QPoint(510, 500)}});
    centreOnDesktop(this);
    setupCurvePlot(widget);
}

QCRecordDetailsWidget::~QCRecordDetailsWidget() = default;

void QCRecordDetailsWidget::buildForm()
{
    setObjectName(QStringLiteral("QCRecordDetailsWidget"));
    setWindowTitle(QStringLiteral("Dialog"));
    resize(800, 480);

    widget = named<QCustomPlot>(this, "widget");
    widget->setGeometry(5, 5, 511, 301);

    // The value block: a title and its value per row.
    auto *values = named<QWidget>(this, "layoutWidget");
    values->setGeometry(520, 5, 281, 301);
    // Set on the container, so the title and value labels created inside it inherit the size.
    QFont valueFont = values->font();
    valueFont.setPointSize(kValuePoints);
    values->setFont(valueFont);
    auto *valueGrid = new QGridLayout(values);
    valueGrid->setObjectName(QStringLiteral("gridLayout"));
    valueGrid->setContentsMargins(0, 0, 4, 0);
    // Each row holds the addresses of two label members, so one loop can create the labels and
    // fill the members. Row order is screen order. The titles of the target, threshold and
    // measured value are only initial texts: updateLabels replaces them according to CalMode.
    const struct
    {
        QLabel **title;
        const char *titleName;
        QString text;
        QLabel **value;
        const char *valueName;
    } rows[] = {
        {&label_title_CTarget, "label_title_CTarget", tr("C值靶值"), &label_CTarget, "label_CTarget"},
        {&label_title_CThreshold, "label_title_CThreshold", tr("C值阈值(%)"), &label_CThreshold, "label_CThreshold"},
        {&label_title_TCTarget, "label_title_TCTarget", tr("靶值"), &label_TCTarget, "label_TCTarget"},
        {&label_title_TCThreshold, "label_title_TCThreshold", tr("阈值(%)"), &label_TCThreshold, "label_TCThreshold"},
        {&label_title_testValue, "label_title_testValue", tr("测量值"), &label_testValue, "label_testValue"},
        {&label_title_testTime, "label_title_testTime", tr("质检时间"), &label_testTime, "label_testTime"},
        {&label_title_result, "label_title_result", tr("质检结果"), &label_result, "label_result"},
    };
    int row = 0;
    for (const auto &line : rows) {
        QLabel *title = named<QLabel>(values, line.titleName);
        title->setText(line.text);
        // The capped width and the word wrap make a long title grow downwards instead of taking
        // room from the value column in the fixed 281 pixel block.
        title->setMaximumWidth(110);
        title->setAlignment(Qt::AlignCenter);
        title->setWordWrap(true);
        QLabel *value = valueCell(values, line.valueName);
        value->setMinimumWidth(120);
        value->setWordWrap(true);
        *line.title = title;
        *line.value = value;
        valueGrid->addWidget(title, row, 0);
        valueGrid->addWidget(value, row, 1);
        ++row;
    }

    // The position table under the plot: row heads at the left, then C and T1.
    auto *heads = named<QWidget>(this, "layoutWidget_2");
    heads->setGeometry(0, 320, 100, 150);
    auto *headColumn = new QVBoxLayout(heads);
    headColumn->setObjectName(QStringLiteral("verticalLayout"));
    headColumn->setContentsMargins(0, 0, 0, 0);
    // Stays without text: it fills the place beside the C and T1 column heads, so that the three
    // row heads below it line up with the value rows.
    label_9 = named<QLabel>(heads, "label_9");
    headColumn->addWidget(label_9);
    label_12 = named<QLabel>(heads, "label_12");
    label_12->setText(tr("预设位置"));
    label_11 = named<QLabel>(heads, "label_11");
    label_11->setText(tr("真实位置"));
    label_10 = named<QLabel>(heads, "label_10");
    label_10->setText(tr("计算结果"));
    for (QLabel *head : {label_12, label_11, label_10}) {
        head->setAlignment(Qt::AlignCenter);
        headColumn->addWidget(head);
    }

    auto *cells = named<QWidget>(this, "layoutWidget_3");
    cells->setGeometry(100, 320, 260, 150);
    auto *cellGrid = new QGridLayout(cells);
    cellGrid->setObjectName(QStringLiteral("gridLayout_2"));
    cellGrid->setContentsMargins(0, 0, 0, 0);
    label = named<QLabel>(cells, "label");
    label->setText(QStringLiteral("C"));
    label_2 = named<QLabel>(cells, "label_2");
    label_2->setText(QStringLiteral("T1"));
    cellGrid->addWidget(label, 0, 0);
    cellGrid->addWidget(label_2, 0, 1);
    // The row order must match the heads added above: preset, found, result. Cells go to grid row
    // r + 1 because row 0 holds the column heads; r = 1, c = 1 is CTRealPos2, placed in row 2
    // under T1.
    QLabel **const grid[3][2] = {{&CTPos1, &CTPos2}, {&CTRealPos1, &CTRealPos2}, {&CTValue1, &CTValue2}};
    const char *const gridNames[3][2] = {{"CTPos1", "CTPos2"}, {"CTRealPos1", "CTRealPos2"}, {"CTValue1", "CTValue2"}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 2; ++c) {
            *grid[r][c] = valueCell(cells, gridNames[r][c]);
            cellGrid->addWidget(*grid[r][c], r + 1, c);
        }
    }
    for (QLabel *head : {label, label_2})
        head->setAlignment(Qt::AlignCenter);

    pushButton_prepage = named<KtPushButton>(this, "pushButton_prepage");
    pushButton_prepage->setGeometry(440, 420, 100, 41);
    pushButton_prepage->setText(tr("上一条"));
    pushButton_nextpage = named<KtPushButton>(this, "pushButton_nextpage");
    pushButton_nextpage->setGeometry(550, 420, 100, 41);
    pushButton_nextpage->setText(tr("下一条"));
    pushButton_cancel = named<KtPushButton>(this, "pushButton_cancel");
    pushButton_cancel->setGeometry(660, 420, 100, 41);
    pushButton_cancel->setText(tr("返回"));
}

// Needs graph 0, which buildForm does not add, so setupCurvePlot must have run. Clearing the data
// alone does not repaint the plot.
void QCRecordDetailsWidget::clearCurve()
{
    widget->graph(0)->data()->clear();
}

void QCRecordDetailsWidget::loadCurve(const int32_t (&points)[kCurvePoints])
{
    std::copy(std::begin(points), std::end(points), std::begin(m_curve));
    setCurvePoints(widget, m_curve);
}

// Reads only m_record for the labels, so the record must be in place before the call. With CalMode
// 0, C = 200 and T = 50 show "0.25"; if either is 0 the ratio shows as "0", which also avoids a
// division by zero. Any other CalMode shows T itself, here "50".
void QCRecordDetailsWidget::updateLabels()
{
    replotCurve(widget);
    const _QC_Result &rec = m_record;
    CTPos1->setText(QString::number(rec.CPOS));
    CTPos2->setText(QString::number(rec.TPOS));
    CTRealPos1->setText(QString::number(rec.CRealPos));
    CTRealPos2->setText(QString::number(rec.TRealPos));
    CTValue1->setText(QString::number(rec.CValue));
    CTValue2->setText(QString::number(rec.TValue));
    label_CTarget->setText(QString::number(rec.CValueTarget));
    label_CThreshold->setText(gText(rec.CValueThreshold));
    label_TCTarget->setText(gText(rec.TCTarget));
    label_TCThreshold->setText(gText(rec.TCThreshold));
    // Always computed anew: the stored ratio is not shown.
    const float ratio = rec.CValue != 0 && rec.TValue != 0 ? float(rec.TValue) / float(rec.CValue) : 0.0f;
    if (rec.CalMode != 0) {
        label_title_testValue->setText(tr("T值"));
        label_title_TCTarget->setText(tr("T靶值"));
        label_title_TCThreshold->setText(tr("T阈值(%)"));
        label_testValue->setText(QString::number(rec.TValue));
    } else {
        label_title_testValue->setText(tr("T/C值"));
        label_title_TCTarget->setText(tr("T/C靶值"));
        label_title_TCThreshold->setText(tr("T/C阈值(%)"));
        label_testValue->setText(gText(ratio));
    }
    label_testTime->setText(rec.TestTime);
    label_result->setText(rec.Result);
}

// updateLabels comes last because it replots, and the ranges must be set from the points just
// loaded.
void QCRecordDetailsWidget::refresh()
{
    clearCurve();
    loadCurve(m_curve);
    updateLabels();
}

bool QCRecordDetailsWidget::showRecordAt(int position)
{
    // Fetched into a local first, so that a position without a record leaves the shown record and
    // curve untouched. m_index is left to the callers.
    _QC_Result found;
    int count = 0;
    SqlOperation::selectQCRecordPage(position, 1, count, &found, 1, m_searchCondition, m_searchValues);
    if (count < 1)
        return false;
    m_record = found;
    // A record without a stored curve shows zeros, not the curve of the record shown before.
    std::fill(std::begin(m_curve), std::end(m_curve), 0);
    // Uses the id of the record just taken over, so m_record must be assigned before this. The
    // call's outcome is not checked here.
    SqlOperation::selectQCRecordCurve(m_record.id, m_curve, kCurvePoints);
    refresh();
    return true;
}

void QCRecordDetailsWidget::on_pushButton_cancel_clicked()
{
    reject();
}

void QCRecordDetailsWidget::on_pushButton_prepage_clicked()
{
    // The newest record is at position 0, so this end is known without a query and a negative
    // position is never requested from here.
    if (m_index <= 0) {
        informOk(tr("没有上一条记录了"));
        return;
    }
    if (!showRecordAt(m_index - 1)) {
        informOk(tr("上一条记录获取失败"));
        return;
    }
    --m_index;
}

void QCRecordDetailsWidget::on_pushButton_nextpage_clicked()
{
    // The number of records is not kept, so the far end is found by asking for the next position
    // and getting nothing. m_index then stays put, and pressing again repeats the message without
    // drifting past the last record.
    if (!showRecordAt(m_index + 1)) {
        informOk(tr("没有下一条记录了"));
        return;
    }
    ++m_index;
}

// Reloads the current position from the database, replacing whatever m_record and m_curve held. If
// no record is found there, the display stays as it was, without a message.
void QCRecordDetailsWidget::onUpdateWidget()
{
    showRecordAt(m_index);
}
