#include "qc_testresultwgt.h"

#include "core/globals.h"
#include "customerscreens/pemzopageids.h"
#include "database/sqloperation.h"
#include "widgets/ktlabel.h"
#include "widgets/ktpushbutton.h"

#include <QLabel>
#include <QLoggingCategory>
#include <QVector>

#include <qcustomplot.h>

#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcQcResult, "reader.qcresult")

// Lines of a verification card by its type 0..3 (2..5 lines): C and T1 always, one more line per type.
int shownLines(int qcType)
{
    return 2 + std::clamp(qcType, 0, 3);
}

template <typename T> T *named(QWidget *parent, const QString &name)
{
    auto *widget = new T(parent);
    widget->setObjectName(name);
    return widget;
}

void whiteAxis(QCPAxis *axis)
{
    const QPen pen(Qt::white, 1);
    axis->setBasePen(pen);
    axis->setTickPen(pen);
    axis->setSubTickPen(pen);
    axis->setTickLabelColor(Qt::white);
    axis->setLabelColor(Qt::white);
    axis->grid()->setPen(QPen(Qt::white, 1, Qt::DotLine));
}

} // namespace

qc_testResultWgt::qc_testResultWgt(QWidget *parent) : PemzoPage(PEMZO_QC_INTERFACE_TEST_RESULT, parent)
{
    pushButton_back = named<KtPushButton>(this, QStringLiteral("pushButton_back"));
    pushButton_continue = named<KtPushButton>(this, QStringLiteral("pushButton_continue"));
    pushButton_addComment = named<KtPushButton>(this, QStringLiteral("pushButton_addComment"));
    label_curve = named<KtLabel>(this, QStringLiteral("label_curve"));
    label_curve->longPressEnabled = true;
    connect(label_curve, &KtLabel::longPress, this, &qc_testResultWgt::onLongPress);

    widget = named<QWidget>(this, QStringLiteral("widget"));
    widget->hide();
    widget_2 = named<QCustomPlot>(widget, QStringLiteral("widget_2"));
    widget_2->setBackground(QBrush(QColor(80, 80, 80)));
    whiteAxis(widget_2->xAxis);
    whiteAxis(widget_2->yAxis);
    QCPGraph *curve = widget_2->addGraph();
    curve->setPen(QPen(Qt::green, 1));
    QCPGraph *marks = widget_2->addGraph();
    marks->setPen(QPen(Qt::white, 1));
    marks->setLineStyle(QCPGraph::lsNone);
    marks->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));

    // Column c of the table is line c (C, T1..T4); the form numbers them C = 1, T1 = 2 .. T4 = 5.
    static const char *const kRows[] = {"CTPos%1", "CTRealPos%1", "CTValue%1", "CTValue%1_2"};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < kLineColumns; ++column)
            m_table[row][column] = named<QLabel>(widget, QString::fromLatin1(kRows[row]).arg(column + 1));
    }
    static const char *const kHeads[kLineColumns] = {"label_1", "label_2", "label_3", "label_4", "label_5"};
    static const char *const kHeadTexts[kLineColumns] = {"C", "T1", "T2", "T3", "T4"};
    for (int column = 0; column < kLineColumns; ++column) {
        m_columnHeads[column] = named<QLabel>(widget, QString::fromLatin1(kHeads[column]));
        m_columnHeads[column]->setText(QString::fromLatin1(kHeadTexts[column]));
    }
}

QLabel *qc_testResultWgt::tableLabel(int row, int column) const
{
    return row >= 0 && row < 4 && column >= 0 && column < kLineColumns ? m_table[row][column] : nullptr;
}

void qc_testResultWgt::updateWgt()
{
    if (m_nType == 0) {
        pushButton_continue->show();
        pushButton_back->setIcon(QIcon(QStringLiteral(":/res/home.png")));
    } else if (m_nType == 1) {
        pushButton_continue->hide();
        pushButton_back->setIcon(QIcon(QStringLiteral(":/res/back.png")));
    }
    readRecord();
    pushButton_addComment->setVisible(g_DataEngine.data_commenting != 0);
    widget->hide();
    plotCurve();
    fillTable();
    if (m_nType == 0 && g_DataEngine.data_lowSignal) {
        emit errorMsg(0, tr("Please insert the test properly or the Reader Lens is polluted, please reach out "
                            "your manager!"));
    }
    noteRefresh("updateWgt");
}

void qc_testResultWgt::onLongPress()
{
    widget->show();
    emit bHideNetStateLogo(true);
}

void qc_testResultWgt::readRecord()
{
    const int id = g_DataEngine.g_nCurQCRecordID;
    _QC_pemzo_Result found;
    int count = 0;
    if (SqlOperation::selectQCRecord_pemzo(QStringLiteral("select * from QCRecord2 where id=?"), &found, 1, count,
                                           {id}) &&
        count == 1) {
        m_record = found;
    } else {
        qCWarning(lcQcResult) << "selectQCRecord_pemzo error!";
    }
    // A record without a stored curve shows a flat curve, never the previous record's.
    int32_t points[kCurvePoints] = {};
    if (SqlOperation::selectQCRecordCurve_pemzo(id, points, kCurvePoints))
        std::copy(std::begin(points), std::end(points), std::begin(m_curve));
    else
        qCWarning(lcQcResult) << "selectQCRecordCurve_pemzo error!";
}

void qc_testResultWgt::plotCurve()
{
    QVector<double> x(kCurvePoints);
    QVector<double> y(kCurvePoints);
    for (int i = 0; i < kCurvePoints; ++i) {
        x[i] = i;
        y[i] = m_curve[i];
    }
    widget_2->graph(0)->setData(x, y, true);

    // Found positions outside the curve mark nothing.
    const int32_t found[kLineColumns] = {m_record.CRealPos, m_record.T1RealPos, m_record.T2RealPos, m_record.T3RealPos,
                                         m_record.T4RealPos};
    QVector<double> markX;
    QVector<double> markY;
    for (int32_t position : found) {
        if (position >= 0 && position < kCurvePoints) {
            markX << position;
            markY << m_curve[position];
        }
    }
    widget_2->graph(1)->setData(markX, markY);

    const auto [low, high] = std::minmax_element(std::begin(m_curve), std::end(m_curve));
    widget_2->xAxis->setRange(0, kCurvePoints);
    widget_2->yAxis->setRange(*low, double(*high) + 1000);
    widget_2->replot();
}

void qc_testResultWgt::fillTable()
{
    const int32_t rows[3][kLineColumns] = {
        {m_record.CPOS, m_record.T1POS, m_record.T2POS, m_record.T3POS, m_record.T4POS},
        {m_record.CRealPos, m_record.T1RealPos, m_record.T2RealPos, m_record.T3RealPos, m_record.T4RealPos},
        {m_record.CValue, m_record.T1Value, m_record.T2Value, m_record.T3Value, m_record.T4Value}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < kLineColumns; ++column)
            m_table[row][column]->setText(QString::number(rows[row][column]));
    }
    const float ratios[4] = {m_record.TCValue1, m_record.TCValue2, m_record.TCValue3, m_record.TCValue4};
    m_table[3][0]->clear();
    for (int line = 0; line < 4; ++line)
        m_table[3][line + 1]->setText(QString::number(double(ratios[line]), 'f', 2));

    // Columns of the lines the card has: C and T1 always, T2..T4 by the verification type.
    const int lines = shownLines(m_record.QCType);
    for (int column = 0; column < kLineColumns; ++column) {
        const bool shown = column < lines;
        m_columnHeads[column]->setVisible(shown);
        for (auto &row : m_table)
            row[column]->setVisible(shown);
    }
}

std::optional<QPoint> qc_testResultWgt::statusGroupPlace() const
{
    return g_DataEngine.data_commenting ? kStatusCommenting : kStatusHome;
}

void qc_testResultWgt::onEntry(int type1, int)
{
    setTypeAndRefresh(type1);
}
