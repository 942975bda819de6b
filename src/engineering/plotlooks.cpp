/*
 * Sets pens and colours on a plot's background and on its bottom and left axes; neither function
 * replots, so the look appears at the plot's next replot.
 */
#include "engineering/plotlooks.h"

#include <qcustomplot.h>

void styleEngineeringAxis(QCPAxis *axis)
{
    axis->setLabelColor(Qt::white);
    axis->setTickLabelColor(Qt::white);
    const QPen white(QBrush(Qt::white), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    axis->setBasePen(white);
    axis->setTickPen(white);
    axis->setSubTickPen(QPen(QBrush(Qt::red), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
}

void styleEngineeringPlot(QCustomPlot *plot)
{
    plot->setBackground(QBrush(QColor(80, 80, 80)));
    styleEngineeringAxis(plot->xAxis);
    styleEngineeringAxis(plot->yAxis);
}
