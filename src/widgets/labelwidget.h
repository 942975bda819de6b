#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <cstdint>

// A list of row widgets (JPushButtons) that the finger scrolls vertically: rows move only when they are
// taller than the widget, the first row never comes below the top and the last row's bottom never rises
// above the bottom edge. Owns its rows (children); a row deleted elsewhere leaves a null entry, which the
// scrolling skips and relayout() drops. Lives in the user-interface thread.
class LabelWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LabelWidget(QWidget *parent = nullptr);

    QList<QPointer<QWidget>> rows;
    int32_t rowHeight = 40;

    // Makes row a child, gives it the next row's geometry, shows it and appends it to rows.
    void appendRow(QWidget *row);
    // Row i goes to y = i * rowHeight, full width, rowHeight - 1 high; null entries are dropped.
    void relayout();
    // Deletes every row.
    void clearRows();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void moveRows(int delta);

    bool m_dragging = false;
    int32_t m_lastY = 0;
};
