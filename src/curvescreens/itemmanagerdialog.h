#pragma once

#include "core/calibrationstructhelper.h"

#include <QDialog>

#include <array>

class KtCheckBox;
class KtPushButton;
class QLabel;
class QTableWidget;

// The item and batch chooser of the sample information form: the stored calibration records, seven to a
// page, one check box per row; the checked record is the choice, which survives paging. Ok ("确定") accepts
// the dialog with the choice, "废卡" rejects it. Reads the database, writes nothing. Built on its opener's
// stack (see choose) and destroyed when exec() returns. User-interface thread only.
class ItemManagerDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kPageRows = 7;
    static constexpr int kColumns = 6;
    static constexpr int kAllCardKinds = -1;

    // The sample information form's chooser: runs the dialog with `calibration` as the starting choice and,
    // when the user accepts, puts the choice into it and answers true.
    static bool choose(CalibrationStructHelper &calibration);

    ItemManagerDialog();
    ~ItemManagerDialog() override;

    void setSelection(const CalibrationStructHelper &calibration) { m_selCali = calibration; }
    const CalibrationStructHelper &selection() const { return m_selCali; }
    // Lists only records whose card kind (CalDataTable.cardNum) is `cardNum` and requires it of the choice
    // on Ok; kAllCardKinds lists every record.
    void setCardNumFilter(int cardNum) { m_cardNumFilter = cardNum; }

    int curPage() const { return m_curPage; }
    int rowCount() const { return m_rowCount; }
    QTableWidget *table() const { return tableWidget_testItems; }
    KtCheckBox *check(int row) const { return m_checks[size_t(row)]; }
    KtPushButton *button(const QString &objectName) const;

public slots:
    void update_TestItemsTable();
    void selectCaliData();
    void on_pushButton_previous_clicked();
    void on_pushButton_next_clicked();
    void on_pushButton_back_clicked();
    void settingTableChanged(int row, int column);
    void on_tableWidget_testItems_cellClicked(int row, int column);
    void clear_ItemText(int n);
    void on_pushButton_giveup_clicked();

private:
    void buildForm();
    bool isChosen(const CalibrationStructHelper &cali) const;
    // "yyyy-MM-dd" of the record's packed expiry date; empty for a layout without one.
    static QString expiryText(const CalibrationStructHelper &cali);

    std::array<CalibrationStructHelper, kPageRows> m_caliRows;
    CalibrationStructHelper m_selCali;
    int m_rowCount = 0;
    int m_curPage = 1;
    int m_cardNumFilter = kAllCardKinds;

    QTableWidget *tableWidget_testItems = nullptr;
    QLabel *label_tips = nullptr;
    std::array<KtCheckBox *, kPageRows> m_checks{};
};
