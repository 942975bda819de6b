/*
 * Draws a curve and its found line positions into a QCustomPlot. setupCurvePlot has to come first,
 * since the setters reach graphs 0 and 1 by index. setCurvePoints then leaves the curve's extremes
 * in two globals, which replotCurve turns into the y range. Plots share these globals, so set and
 * replot one curve before starting on another.
 */
#include "curvelook.h"

#include "core/globals.h"

#include <QLinearGradient>
#include <QWidget>

#include <qcustomplot.h>

#include <algorithm>

uint32_t g_curveMax = 0;
uint32_t g_curveMin = 10000000;

namespace {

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

void setupCurvePlot(QCustomPlot *plot)
{
    QLinearGradient background;
    background.setColorAt(0.0, QColor(80, 80, 80));
    plot->setBackground(QBrush(background));
    whiteAxis(plot->xAxis);
    whiteAxis(plot->yAxis);
    plot->setInteractions(QCP::iSelectPlottables | QCP::iSelectAxes | QCP::iSelectLegend);
    plot->addGraph()->setPen(QPen(Qt::green));
    plot->addGraph()->setPen(QPen(QColor(255, 255, 255)));
}

void setCurvePoints(QCustomPlot *plot, const int32_t (&points)[kCurvePoints])
{
    // The extremes start afresh for each curve; otherwise an earlier, taller curve would keep the
    // axis stretched.
    g_curveMin = 10000000;
    g_curveMax = 0;
    QVector<double> x(kCurvePoints);
    QVector<double> y(kCurvePoints);
    for (int i = 0; i < kCurvePoints; ++i) {
        const auto reading = uint32_t(points[i]);
        g_curveMax = std::max(g_curveMax, reading);
        g_curveMin = std::min(g_curveMin, reading);
        x[i] = i;
        y[i] = points[i];
    }
    // The keys already rise from 0 to 349, so `true` spares the sort.
    plot->graph(0)->setData(x, y, true);
}

void setLineMarkers(QCustomPlot *plot, const int32_t (&curve)[kCurvePoints],
                    const uint16_t (&positions)[kLinePositions])
{
    QVector<double> x;
    QVector<double> y;
    for (const uint16_t position : positions) {
        // Keeps curve[position] inside the array: 349 is the last position that can be marked.
        if (position >= kCurvePoints)
            continue;
        x << position;
        y << curve[position];
    }
    QCPGraph *marks = plot->graph(1);
    marks->setLineStyle(QCPGraph::lsNone);
    marks->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
    // The slots need not be in rising order, so setData is left to sort them.
    marks->setData(x, y);
}

void replotCurve(QCustomPlot *plot)
{
    plot->xAxis->setRange(0, kCurvePoints);
    // Readings from 500 to 3000 give an axis from 500 to 4000.
    plot->yAxis->setRange(g_curveMin, double(uint32_t(g_curveMax + 1000)));
    plot->replot(QCustomPlot::rpRefreshHint);
}

void useLargeScreen(QWidget *dialog, const QVector<std::pair<QWidget *, QPoint>> &buttons)
{
    if (!g_bLargeScreen)
        return;
    dialog->setGeometry(0, 0, 800, 600);
    for (const auto &[button, place] : buttons)
        button->move(place);
}
