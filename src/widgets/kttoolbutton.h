#pragma once

#include <QToolButton>

// The tool button of every screen (tool bars, side bars, icon buttons): beeps on each accepted release.
// Lives in the user-interface thread, as a child of its form.
class KtToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit KtToolButton(QWidget *parent = nullptr);

protected:
    // Draws the caption in the button's own layout direction (see the .cpp).
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
