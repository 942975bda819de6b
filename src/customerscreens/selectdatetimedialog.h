#pragma once

#include "customerscreens/stackdialog.h"

#include <QDate>
#include <QString>
#include <QTime>

class KtLabel;
class KtPushButton;
class QHBoxLayout;
class QLabel;
class RollingBoxYMD;
class RollingBoxhms;

// The record search's date picker: a date label that opens the date drums, the drums' own Ok and Cancel, and
// the dialog's Ok, which returns the label's date as "dd-MM-yyyy" text; back returns nothing. The time row
// and its drums are built but stay hidden, so only dates come back. The caller reads dateTimeStr() after
// exec() (either exit rejects; an empty text means nothing was chosen). Owns its form; the drums die with
// their panels.
class selectDateTimeDialog : public StackDialog
{
    Q_OBJECT

public:
    selectDateTimeDialog();

    // A "yyyy-MM-dd hh:mm:ss" text into the date and time labels; an empty text puts the current date-time.
    void setDateTime(const QString &dateTime);
    QString dateTimeStr() const { return m_dateTimeStr; }

    RollingBoxYMD *m_ymd = nullptr;
    RollingBoxhms *m_hms = nullptr;

    KtPushButton *pushButton_close = nullptr;
    QLabel *label_title = nullptr;
    QLabel *label = nullptr;
    KtLabel *label_date = nullptr;
    QLabel *label_2 = nullptr;
    KtLabel *label_time = nullptr;
    QWidget *widget = nullptr;
    KtPushButton *pushButton_ok = nullptr;
    QWidget *widget_date = nullptr;
    QWidget *widget_3 = nullptr;
    KtPushButton *pushButton_cancel_2 = nullptr;
    KtPushButton *pushButton_ok_2 = nullptr;
    QWidget *widget_time = nullptr;
    QWidget *widget_5 = nullptr;
    KtPushButton *pushButton_cancel_3 = nullptr;
    KtPushButton *pushButton_ok_3 = nullptr;

public slots:
    void onLabelClicked();
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_2_clicked();
    void on_pushButton_ok_2_clicked();
    void on_pushButton_cancel_3_clicked();
    void on_pushButton_ok_3_clicked();
    void on_pushButton_close_clicked();

private:
    void buildForm();
    // A drum panel at (x, 50) with its Ok and Cancel row; the drums are added by the constructor.
    QWidget *addPanel(const QString &name, int x, const QString &rowName, QWidget *&row, KtPushButton *&cancel,
                      KtPushButton *&ok);

    QString m_dateTimeStr;
    QDate m_date;
    QTime m_time;
};
