#pragma once

class QCPAxis;
class QCustomPlot;

// The look of the engineering screens' curves: white axis lines, ticks and labels with red sub-ticks on the
// dark grey (80, 80, 80) background. User-interface thread only.
void styleEngineeringAxis(QCPAxis *axis);
// Background and both axes of `plot` in that look.
void styleEngineeringPlot(QCustomPlot *plot);
