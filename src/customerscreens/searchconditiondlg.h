#pragma once

#include "customerscreens/stackdialog.h"

#include <QList>
#include <QStringList>

class KtCheckBox;
class KtLabel;
class KtPushButton;
class QLabel;
class QScrollArea;
class QVBoxLayout;

// The record search of the history's export: a date range and a set of test names (the names of the stored
// tests, newest first), each applied when its box is checked, and the file format. " Excel" and " CSV" build
// the filter into g_searchFilter and set g_nExportType; back empties the filter, sets no format and rejects.
// Owns its form and the name buttons (children of `widget`).
class searchConditionDlg : public StackDialog
{
    Q_OBJECT

public:
    searchConditionDlg();
    ~searchConditionDlg() override;

    // One checkable button per name, 30 high on a 40-pixel pitch and as wide as the list, in the list's order.
    void addItemToBtns(const QStringList &names);
    void clearBtns();
    // Rebuilds g_searchFilter from the check boxes, the checked names and the two dates.
    void buildCondition();

    const QList<KtPushButton *> &buttons() const { return m_btnList; }

    KtPushButton *pushButton_back = nullptr;
    QLabel *label = nullptr;
    KtCheckBox *checkBox_time = nullptr;
    QWidget *datesRow = nullptr;
    QLabel *label_2 = nullptr;
    KtLabel *label_time1 = nullptr;
    QLabel *label_4 = nullptr;
    KtLabel *label_time2 = nullptr;
    KtCheckBox *checkBox_itemName = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QWidget *widget = nullptr;
    QLabel *label_3 = nullptr;
    KtPushButton *pushButton_export = nullptr;
    KtPushButton *pushButton_dataManager = nullptr;

public slots:
    void onTimeLabelClicked();
    void on_pushButton_export_clicked();
    void on_pushButton_dataManager_clicked();
    void on_pushButton_back_clicked();

private:
    void buildForm();
    // The filter, then the format, then accept().
    void finish(int exportType);

    QList<KtPushButton *> m_btnList;
    QVBoxLayout *m_names = nullptr;
    QStringList m_itemList;
};
