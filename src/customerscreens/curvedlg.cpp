/*
 * Draws one test's curve beside a table of its results. The constructor creates the widgets, then
 * initWidget and setupTable add the two graphs and the table cells that setCurve and fillTable
 * later use without checking that they exist. showCurRecord takes its data from the globals of
 * card 0, showHistoryRecord takes its curve from the database; both convert their results to
 * ShownLine and end in the same setCurve and fillTable. Neither opens the dialog, so showing it is
 * left to the caller.
 */
#include "curvedlg.h"

#include "core/generalfunctions.h"
#include "core/globals.h"
#include "database/sqloperation.h"
#include "widgets/sharedlooks.h"

#include <QHeaderView>
#include <QLinearGradient>
#include <QPushButton>
#include <QTableWidget>

#include <qcustomplot.h>

#include <algorithm>

namespace {

// Used both for the row size in setupTable and for the table height in fillTable; the two must
// agree, or the table's lower edge cuts through a row.
constexpr int kRowHeight = 40;

// QCustomPlot draws its axes in black by default, which would hardly show on the dark background
// set in initWidget.
void whiteAxis(QCPAxis *axis)
{
    const QPen pen(QBrush(Qt::white), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    axis->setBasePen(pen);
    axis->setTickPen(pen);
    axis->setSubTickPen(pen);
    axis->setLabelColor(Qt::white);
    axis->setTickLabelColor(Qt::white);
}

} // namespace

CurveDlg::CurveDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CurveDlg"));
    setWindowTitle(QStringLiteral("Dialog"));
    resize(800, 480);
    setMinimumSize(800, 480);
    QFont font = this->font();
    font.setPointSize(11);
    setFont(font);

    widget = new QCustomPlot(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setGeometry(10, 10, 461, 271);
    tableWidget_result = new QTableWidget(this);
    tableWidget_result->setObjectName(QStringLiteral("tableWidget_result"));
    tableWidget_result->setGeometry(490, 10, 300, 241);
    pushButton_cancel = new QPushButton(tr("Back"), this);
    pushButton_cancel->setObjectName(QStringLiteral("pushButton_cancel"));
    pushButton_cancel->setGeometry(510, 420, 140, 50);
    // Connects on_pushButton_cancel_clicked by matching its name against the children's object
    // names, so the button must exist and be named before this call. Renaming only the slot or
    // only the object name silently disconnects Back.
    QMetaObject::connectSlotsByName(this);

    initWidget();
    setupTable();
}

void CurveDlg::initWidget()
{
    QLinearGradient background;
    // With this single colour stop the gradient paints one even grey.
    background.setColorAt(0.0, QColor(80, 80, 80));
    widget->setBackground(QBrush(background));
    for (QPushButton *button : findChildren<QPushButton *>())
        setBlueButtonStyle(button);
    whiteAxis(widget->xAxis);
    whiteAxis(widget->yAxis);
    widget->setInteractions(QCP::iSelectPlottables | QCP::iSelectAxes | QCP::iSelectLegend);
    // The order of these two calls fixes the indexes that setCurve relies on: graph 0 is the green
    // curve, graph 1 the white markers. A second run of initWidget would append two more graphs
    // that setCurve never fills.
    widget->addGraph()->setPen(QPen(Qt::green));
    widget->addGraph()->setPen(QPen(QColor(255, 255, 255)));
}

void CurveDlg::setupTable()
{
    QTableWidget *table = tableWidget_result;
    table->setRowCount(kTableRows);
    table->setColumnCount(kTableColumns);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setShowGrid(false);
    table->setFocusPolicy(Qt::NoFocus);
    table->setFrameShape(QFrame::NoFrame);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    table->setAutoScroll(false);
    table->setStyleSheet(QStringLiteral(
        "QTableWidget::Item{/*border:0.5px solid rgb(210,210,210);*/border-bottom:1px solid "
        "rgb(210,210,210);border-right:1px solid rgb(210,210,210);}QTableWidget{border-top:1px solid "
        "rgb(210,210,210);border-left:1px solid rgb(210,210,210);}QTableWidget{background-color: rgb(255, 255, "
        "255);}QTableWidget{selection-background-color: rgb(255, 255, 255);}"));
    // QTableWidget::item returns null for a cell that was never given an item, and both the
    // headings below and fillTable dereference the result, so each cell gets one here. The table
    // takes ownership of the items.
    for (int row = 0; row < kTableRows; ++row) {
        for (int column = 0; column < kTableColumns; ++column) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            table->setItem(row, column, item);
        }
    }
    table->item(0, 0)->setText(tr("Subitem"));
    // Only a starting text: fillTable sets this heading again for the card type shown.
    table->item(0, 1)->setText(tr("Con"));
    table->item(0, 2)->setText(tr("Result"));
}

void CurveDlg::showCurRecord()
{
    const CurveDataStruct &scan = g_CurveData[0];
    setCurve(scan.CurveData, scan.CTRealPos);
    const TestRecordStruct(&results)[kResultsPerCard] = g_CurRecordInfo[0];
    // The first result carries the count for the whole card. It is capped at the array size so
    // that the loop stays within results and lines.
    const int count = std::min<int>(results[0].RetNum, kResultsPerCard);
    ShownLine lines[kResultsPerCard];
    for (int i = 0; i < count; ++i)
        lines[i] = shownLine(results[i]);
    fillTable(results[0].CardType, lines, count);
}

void CurveDlg::showHistoryRecord(const sqlTestRecordStruct (&records)[kResultsPerCard])
{
    // Zeroed first, so a point that the query does not write is drawn as 0 and not as a random
    // value.
    int32_t points[kCurvePoints] = {};
    SqlOperation::selectRecordCurve(records[0].id, points);
    setCurve(points, records[0].CTRealPos);
    const int count = std::min<int>(records[0].RetNum, kResultsPerCard);
    ShownLine lines[kResultsPerCard];
    for (int i = 0; i < count; ++i)
        lines[i] = shownLine(records[i]);
    fillTable(records[0].CardType, lines, count);
}

void CurveDlg::on_pushButton_cancel_clicked()
{
    // Ends the dialog with Accepted although the button says Back. The object itself stays alive
    // and can be filled and shown again.
    accept();
}

void CurveDlg::setCurve(const int32_t (&points)[kCurvePoints], const uint16_t (&foundPositions)[kLinePositions])
{
    // The copy outlives the caller's array, which in showHistoryRecord is a local one; curve() and
    // the marker heights below read it.
    std::copy(std::begin(points), std::end(points), std::begin(m_curve));
    // Starts high so that the first smaller point replaces it. Points between 200 and 5000 give a
    // vertical axis from 200 to 6000, the extra 1000 leaving room above the peak.
    uint32_t low = 10000000;
    uint32_t high = 0;
    QVector<double> x(kCurvePoints);
    QVector<double> y(kCurvePoints);
    for (int i = 0; i < kCurvePoints; ++i) {
        low = std::min(low, uint32_t(points[i]));
        high = std::max(high, uint32_t(points[i]));
        x[i] = i;
        y[i] = points[i];
    }
    widget->graph(0)->setData(x, y);
    QVector<double> markX;
    QVector<double> markY;
    for (const uint16_t position : foundPositions) {
        markX << position;
        // The marker sits on the curve at its position. A position at or past the end has no
        // point, so it gets height 0 and m_curve is not read out of bounds.
        markY << (position < kCurvePoints ? m_curve[position] : 0);
    }
    QCPGraph *marks = widget->graph(1);
    // Without this the markers would be joined by a line across the curve.
    marks->setLineStyle(QCPGraph::lsNone);
    marks->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
    marks->setData(markX, markY);
    widget->xAxis->setRange(0, kCurvePoints);
    widget->yAxis->setRange(low, double(uint32_t(high + 1000)));
    // setData and setRange do not repaint by themselves. The queued refresh lets several requests
    // in one event loop pass share a single repaint.
    widget->replot(QCustomPlot::rpQueuedRefresh);
}

// Result i goes into row i + 1 because row 0 holds the headings, so count must not exceed
// kTableRows - 1. Rows past count are not cleared; the resize at the end moves them out of view.
void CurveDlg::fillTable(uint8_t cardType, const ShownLine *lines, int count)
{
    QTableWidget *table = tableWidget_result;
    const bool quantitative = cardType == kQuantitativeCard;
    table->item(0, 1)->setText(quantitative ? tr("Con") : tr("T/C"));
    // The stretched header shares the freed width between the two columns left.
    table->setColumnHidden(2, quantitative);
    for (int i = 0; i < count; ++i) {
        const ShownLine &line = lines[i];
        QString value;
        if (quantitative) {
            value = trJudgement(line.concentration);
            // The unit follows only a valid, non-empty concentration, so no unit ever stands alone
            // or behind an invalid result.
            if (line.code != kJudgeInvalid && !value.isEmpty())
                value += QLatin1Char(' ') + line.itemUnit;
        } else {
            value = line.code == kJudgeInvalid ? tr("Invalid") : line.valueText();
        }
        const QString texts[kTableColumns] = {line.itemName, value, trJudgement(line.judgeResult)};
        for (int column = 0; column < kTableColumns; ++column) {
            table->item(i + 1, column)->setText(texts[column]);
            table->item(i + 1, column)->setForeground(Qt::black);
        }
    }
    // Three results give 1 + 40 * 4 = 161 pixels: the heading, three rows and one pixel more. Five
    // give 241, the height set in the constructor.
    if (count > 0)
        table->resize(table->width(), 1 + kRowHeight * (count + 1));
}
