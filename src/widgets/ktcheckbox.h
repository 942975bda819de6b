#pragma once

#include <QCheckBox>

// The check box of every screen: beeps on each accepted release. Lives in the user-interface thread, as a
// child of its form.
class KtCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit KtCheckBox(QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
