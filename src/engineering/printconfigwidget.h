#pragma once

#include <QDialog>

#include <cstdint>

class KtCheckBox;
class KtPushButton;

// The printed-field configuration: twelve check boxes, bit n of the print mask (g_DataEngine.data_printConfig,
// "INIT/PRINTCONFIG") for box n + 1. Three are always hidden and keep their bits; the shown ones sit in a grid
// of two columns. OK saves the mask built from all twelve when it differs from the one the dialog opened
// with, and closes. Built on the opener's stack, run with exec(). User-interface thread only.
class PrintConfigWidget : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kBoxes = 12;

    explicit PrintConfigWidget(QWidget *parent = nullptr);

    void initWidget();
    KtCheckBox *box(int bit) const { return m_boxes[bit]; }

private slots:
    void on_pushButton_ok_clicked();

private:
    void buildForm();

    KtCheckBox *m_boxes[kBoxes] = {};
    QWidget *m_grid = nullptr;
    uint64_t m_openedMask = 0;
};
