/*
 * Stacks rows at a fixed pitch and scrolls them by moving the child widgets themselves. No scroll
 * offset is kept: the rows' own y positions are the state, so relayout() also returns the list to
 * the top. A press records the finger's y, and each move shifts the rows by the clamped distance
 * since the last one.
 */
#include "labelwidget.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace {

int roundedY(const QMouseEvent *event)
{
    return int(std::lround(event->localPos().y()));
}

} // namespace

LabelWidget::LabelWidget(QWidget *parent) : QWidget(parent) {}

void LabelWidget::appendRow(QWidget *row)
{
    row->setParent(this);
    row->setGeometry(0, rows.size() * rowHeight, width(), rowHeight - 1);
    row->show();
    rows.append(row);
}

void LabelWidget::relayout()
{
    rows.removeAll(QPointer<QWidget>());
    for (int i = 0; i < rows.size(); ++i)
        rows[i]->setGeometry(0, i * rowHeight, width(), rowHeight - 1);
}

void LabelWidget::clearRows()
{
    for (const QPointer<QWidget> &row : qAsConst(rows))
        delete row.data();
    rows.clear();
    relayout();
}

void LabelWidget::mousePressEvent(QMouseEvent *event)
{
    m_dragging = true;
    m_lastY = roundedY(event);
}

void LabelWidget::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    m_dragging = false;
}

void LabelWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging || rows.isEmpty())
        return;
    const int y = roundedY(event);
    int delta = y - m_lastY;
    if (delta < 0) {
        const QWidget *last = rows.last();
        if (!last)
            return;
        // The finger moves up: never lift the last row's bottom above the widget's bottom.
        const int room = last->y() + rowHeight - height();
        // With the last row at y 360, rowHeight 40 and a height of 300, room is 100, so a 130 px
        // drag moves the rows by -100; a negative room counts as 0.
        delta = -std::max(0, std::min(-delta, room));
    } else {
        const QWidget *first = rows.first();
        if (!first)
            return;
        // The finger moves down: the first row stops at the top.
        if (first->y() + delta >= 0)
            delta = -first->y();
    }
    if (rowHeight * rows.size() > height())
        moveRows(delta);
    // Taken even when the shift was clamped, so a finger that turns back at an end scrolls at
    // once.
    m_lastY = y;
}

void LabelWidget::moveRows(int delta)
{
    for (const QPointer<QWidget> &row : qAsConst(rows)) {
        if (row)
            row->move(row->x(), row->y() + delta);
    }
}
