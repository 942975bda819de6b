#pragma once

#include <QPushButton>

// The push button of every screen: beeps on each accepted release. In a kinetically scrolled list the
// owner sets moveCancelsClick, so a release that ends a finger movement scrolls instead of clicking.
// Lives in the user-interface thread, as a child of its form.
class KtPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit KtPushButton(QWidget *parent = nullptr);

    bool moved = false;            // a move was seen since the last release (only with moveCancelsClick)
    bool moveCancelsClick = false; // set by the owner after its form is built
    // A caption that is a name or a value (an item's, a network's) reads in its own letters' direction
    // (embeddedInOwnDirection), on the side the button's direction gives it.
    bool captionInOwnDirection = false;

protected:
    // Draws the caption in the button's own layout direction (see the .cpp).
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};
