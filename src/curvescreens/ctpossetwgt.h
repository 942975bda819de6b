#pragma once

#include "core/dataengine.h"
#include "core/testrecord.h"

#include <QWidget>

class KtLineEdit;
class KtPushButton;
class QComboBox;
class QLabel;
class QTabWidget;
class ToolsWidget;

// The C/T position page of the Tools page: the scan positions of the control line and the test lines of
// cards with 2..6 lines, one table for bare strips (g_ctLinePos, tab "裸条") and one for cassettes
// (g_ctLinePosQR, tab "卡扣"). Save stores both under their 40 settings keys, Reset restores the factory
// positions, and the two test buttons measure one row as typed (into g_ctLinePosTest, never saved) and show
// the result in CTPosTestWgt.
//
// Each Tools page owns one, attached to it by attachTo: built without parent (a full-screen top-level
// window), destroyed with the page; Back, Save and Reset only hide it. Owns its form. User-interface thread
// only; the board link reads the test row and the card choice in its own thread after the message is posted.
class CTPosSetWgt : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kBareStrip = 0;
    static constexpr int kCassette = 1;
    static constexpr uint32_t kMaxPosition = 350;

    CTPosSetWgt();
    ~CTPosSetWgt() override;

    // Builds the page of `tools`, fed by the Tools page's DISP_CURVE_CTPOS_TEST and deleted with it. The
    // latest attached page is the one openAttached shows (one Tools page per main window).
    static void attachTo(ToolsWidget *tools);
    static CTPosSetWgt *attached();
    // The Tools page's "CTPos Set": the attached page with its edits filled from the tables, full screen.
    static void openAttached();

    // The 40 edits := the decimal texts of their cells of g_ctLinePos and g_ctLinePosQR.
    void loadTables();

    // The form. edits[table][row][column]: table kBareStrip or kCassette, row = lines - 2, column C, T1..T5;
    // null beyond a row's lines.
    QTabWidget *tabWidget = nullptr;
    QWidget *tab = nullptr;
    QWidget *tab_2 = nullptr;
    KtLineEdit *edits[2][kLineLayouts][kLinePositions] = {};
    QComboBox *comboBox = nullptr;
    QComboBox *comboBox_2 = nullptr;
    QComboBox *comboBox_3 = nullptr;
    KtPushButton *pushButton = nullptr;
    KtPushButton *pushButton_2 = nullptr;
    KtPushButton *pushButton_save = nullptr;
    KtPushButton *pushButton_close = nullptr;
    KtPushButton *pushButton_reset = nullptr;
    QLabel *label_9 = nullptr;

signals:
    // A C/T position test result has arrived (relayed from the Tools page).
    void DISP_CURVE_CTPOS_TEST();

private slots:
    void on_pushButton_save_clicked();
    void on_pushButton_close_clicked();
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_reset_clicked();

private:
    void buildForm();
    QWidget *buildTab(int table, const QString &name, QComboBox *&lines);
    // The edit's text as a position: a decimal number 0..kMaxPosition, else false.
    static bool readPosition(const KtLineEdit *edit, uint32_t &position);
    // An edit's text differs from its saved cell (the text loadTables gave it).
    bool hasUnsavedEdits() const;
    // Every edit of `table`'s `row` (or of every row when row is -1) holds a position.
    bool positionsValid(int table, int row) const;
    // g_ctLinePos (kBareStrip) or g_ctLinePosQR := values, then their 20 keys, row by row, C first.
    static void storeTable(int table, const uint32_t (&values)[kLineLayouts][kLinePositions]);
    // Posts the test of `row` as typed on `table` and runs the result dialog until the user leaves it.
    void runTest(int table, int row, bool newCard);
};
