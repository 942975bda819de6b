#pragma once

#include <QDialog>
#include <QString>
#include <QVariantList>

class KtCheckBox;
class KtLineEdit;
class KtPushButton;
class QCheckBox;
class QComboBox;
class QLabel;

// The search dialog of the QC record list: a time range on TestTime and an exact result text narrow the list.
// It builds an SQL condition of fixed column names for "where 1 " and keeps every entered value apart, to be
// bound to the condition's "?" in order, so no typed text ever becomes SQL. Both bounds of the range are
// inclusive and their seconds are 00.
//
// The list owns it as a member, built without parent, and runs it modally; the entries stay between two uses
// within one opening of the list. Owns its form; touches no database. User-interface thread only.
class QCRecordSearchWidget : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kFirstYear = 2017;

    explicit QCRecordSearchWidget(QWidget *parent = nullptr);
    ~QCRecordSearchWidget() override;

    // Before every run: the focus to the search button, the time box ticked as at the last search.
    void resetWidget();

    // The condition of the last accepted search: empty, or " and " parts, the time part first.
    QString m_searchCondition;
    // The values bound to the condition's "?", in order.
    QVariantList m_searchValues;
    // Whether the time box was ticked at the last press of search.
    bool m_timeChecked = false;

    // The form, by the names its style sheets and tests use.
    KtCheckBox *checkBox = nullptr;
    // From: year, month, day, hour, minute; To likewise.
    QComboBox *comboBox = nullptr, *comboBox_2 = nullptr, *comboBox_3 = nullptr, *comboBox_4 = nullptr,
              *comboBox_5 = nullptr;
    QComboBox *comboBox_6 = nullptr, *comboBox_7 = nullptr, *comboBox_8 = nullptr, *comboBox_9 = nullptr,
              *comboBox_10 = nullptr;
    QLabel *label_2 = nullptr;
    KtLineEdit *lineEdit_2 = nullptr;
    KtPushButton *pushButton_2 = nullptr; // search
    KtPushButton *pushButton = nullptr;   // cancel
    KtCheckBox *checkBox_3 = nullptr;
    KtLineEdit *lineEdit = nullptr;
    QLabel *label = nullptr;
    KtPushButton *pushButton_monthdata = nullptr, *pushButton_quarterdata = nullptr, *pushButton_yeardata = nullptr;

public slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void setQCheckboxQss(QCheckBox *box);

private:
    void buildForm();
    // Year, month and day of `date` into a row's boxes; a year outside the lists leaves its box as it was.
    static void showDate(QComboBox *year, QComboBox *month, QComboBox *day, const QDate &date);
    static QString rowText(QComboBox *year, QComboBox *month, QComboBox *day, QComboBox *hour, QComboBox *minute);
};
