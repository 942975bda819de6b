#pragma once

#include "core/testrecord.h"

#include <QPoint>
#include <QVector>

#include <cstdint>
#include <utility>

class QCustomPlot;
class QWidget;

// The plot look of the curve screens: grey background, white axes, the curve as green graph 0 and the line
// markers as white discs on graph 1, x over the 350 readings, y from the smallest reading to the largest
// + 1000. User-interface thread only.

// Extremes of the last curve put into a plot, compared unsigned; they set its y range.
extern uint32_t g_curveMax;
extern uint32_t g_curveMin;

// Background, axes, interactions and the two graphs; call once per plot.
void setupCurvePlot(QCustomPlot *plot);
// Graph 0 := the readings; g_curveMin and g_curveMax := their extremes.
void setCurvePoints(QCustomPlot *plot, const int32_t (&points)[kCurvePoints]);
// Graph 1 := a disc on the curve at each found position; a position past the curve's end gets none.
void setLineMarkers(QCustomPlot *plot, const int32_t (&curve)[kCurvePoints],
                    const uint16_t (&positions)[kLinePositions]);
// Axis ranges from g_curveMin and g_curveMax, then a replot.
void replotCurve(QCustomPlot *plot);

// On a large screen a dialog built for 800 x 480 takes 800 x 600 at the origin and its buttons go to the
// places given; nothing happens otherwise.
void useLargeScreen(QWidget *dialog, const QVector<std::pair<QWidget *, QPoint>> &buttons);
