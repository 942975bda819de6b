#pragma once

#include "customerscreens/stackdialog.h"

class KtLineEdit;
class KtPushButton;
class QHBoxLayout;
class QLabel;

// The record history's go-to-page dialog: the user types a page number (the numeric keypad opens on the
// field) and Ok takes it when it lies in 1..m_maxPage; Close and Cancel keep the preset page. The caller
// presets m_page, m_maxPage and the two texts, runs exec() and reads m_page. Owns its form.
class pageInfoDialog : public StackDialog
{
    Q_OBJECT

public:
    pageInfoDialog();

    int m_page = 1;    // the chosen page (the caller presets the current one)
    int m_maxPage = 1; // the number of pages

    QLabel *label_title = nullptr;
    KtPushButton *pushButton_close = nullptr;
    KtLineEdit *lineEdit_pageNum = nullptr;
    QLabel *label_range = nullptr;
    QWidget *widget_5 = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    KtPushButton *pushButton_cancel = nullptr;
    KtPushButton *pushButton_ok = nullptr;

public slots:
    void on_pushButton_close_clicked();
    void on_pushButton_cancel_clicked();
    void on_pushButton_ok_clicked();

private:
    void buildForm();
};
