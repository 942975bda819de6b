#pragma once

#include <QPushButton>

// A row of a drag-scrolled LabelWidget. Every press, move and release is also passed on to the parent, so
// the list scrolls under the finger; a release after a move does not click. No beep. Lives in the
// user-interface thread, as a child of its LabelWidget.
class JPushButton : public QPushButton
{
public:
    explicit JPushButton(QWidget *parent = nullptr);

    bool moved = false;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};
