#pragma once

#include "core/calibrationstructhelper.h"

#include <QDialog>

#include <array>
#include <functional>

class KtPushButton;
class QLabel;
class QTableWidget;

// The modal list of the stored calibration records, seven to a page, from which one record's item gains
// (mode 0), batch gains (mode 1) or extended reference ranges (mode 2) are edited; its restore button empties
// the table of its mode. Built on its opener's stack and destroyed when exec() returns; the editors it opens
// get their own copy of the clicked record. The import worker lives above this library: the button that asks
// it to look for a USB disk runs the installed hook (an unset one only logs). User-interface thread only.
class ItemGainWidget : public QDialog
{
    Q_OBJECT

public:
    enum Mode : int
    {
        ModeItemGain = 0,
        ModeBatchGain = 1,
        ModeRefRange = 2,
    };
    static constexpr int kPageRows = 7;
    static constexpr int kColumns = 6;

    static void setFindDiskHook(std::function<void()> hook);
    // Builds a list on the stack, sets `mode`, runs it and returns when it is closed.
    static void runModal(int mode);

    ItemGainWidget();
    ~ItemGainWidget() override;

    void setMode(int mode);
    void updateTable();

    int mode() const { return m_mode; }
    int curPage() const { return m_curPage; }
    int count() const { return m_count; }
    QTableWidget *table() const { return tableWidget_testItems; }
    KtPushButton *button(const QString &objectName) const;

private slots:
    void on_pushButton_previous_clicked();
    void on_pushButton_next_clicked();
    void on_pushButton_clear_clicked();
    void on_tableWidget_testItems_cellClicked(int row, int column);
    void on_pushButton_back_clicked();
    void on_pushButton_import_clicked();

private:
    void buildForm();
    void setUpTable();
    bool loadPage();

    std::array<CalibrationStructHelper, kPageRows> m_cali;
    int m_count = 0;
    int m_curPage = 1;
    int m_mode = ModeItemGain;

    QTableWidget *tableWidget_testItems = nullptr;
    QLabel *label = nullptr;
    KtPushButton *pushButton_previous = nullptr;
    KtPushButton *pushButton_next = nullptr;
    KtPushButton *pushButton_clear = nullptr;
    KtPushButton *pushButton_import = nullptr;
    KtPushButton *pushButton_back = nullptr;
};
