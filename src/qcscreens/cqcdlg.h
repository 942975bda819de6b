#pragma once

#include "core/qcinfo.h"
#include "core/qcrecord.h"

#include <QDialog>
#include <QString>

#include <cstdint>

class KtLineEdit;
class KtPushButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class ToolsWidget;

// The QC dialog of the base interface: the QC information of up to five card slots (g_qcInfo), imported from a
// QC ID card the board reads or typed in, the start of a QC run, and the judgement of each measured slot against
// its targets with its stored QC record and curve (SqlOperation::addQCRecord).
//
// Each Tools page owns one, attached by attachTo: built once without parent, never rebuilt (typed values, the
// shown card and the slot count survive between openings), destroyed with the page. The page's relays bring the
// read card (setQCValue), the measured slot (SetLineEditValue) and the cassette switch (qcTestStart) here; the
// dialog's QcTestAction reaches ToolsWidget::QCTest, which starts the measurement. Owns its form. User-interface
// thread only; g_qcInfo is read and written under g_qcInfoMutex, the scanner's thread writes it too.
class CQCDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kSlots = kQcSlotCapacity;
    static constexpr int kEntryFields = 6;

    // What a dialog built by its Tools page is: the form, one slot on page 1, every method "by T/C", the slot
    // combos and the stop button hidden, the stop button disabled.
    explicit CQCDlg(QWidget *parent = nullptr);
    ~CQCDlg() override;

    // Builds the dialog of `tools`, wired to its relays and deleted with it. The latest attached dialog is the
    // one runAttached opens (one Tools page per main window).
    static void attachTo(ToolsWidget *tools);
    static CQCDlg *attached();
    // The Tools page's QC button: the attached dialog, run modally with data_bQCDlgOpen set around the run.
    static void runAttached();

    // One slot's judgement: the C value within CValueThreshold percent of CValueTarget, and the T/C ratio
    // (CalMode 0) or the T value (otherwise) within TCThreshold percent of TCTarget, bounds included, in
    // single precision; a C or T of 0 always fails.
    static bool judgeSlot(const _QC_SlotInfo &slot, int32_t c, int32_t t);
    // The message after the last slot of a run: the verdict over the flags of slots 0 .. slotNum - 1.
    static QString summaryText(const uint8_t *slotResults, int slotNum);

    int slotNum() const { return m_slotNum; }
    int gridIndex() const { return m_gridIndex; }
    bool slotPassed(int slot) const { return m_slotResult[slot] != 0; }
    uint32_t expirationDate() const { return m_expirationDate; }
    // The record the last judged slot stored (or tried to).
    const _QC_Result &lastResult() const { return m_qcResult; }

    // The form. Page i's widgets carry the suffix "_<i+1>" from page 2 on.
    struct SlotPage
    {
        QWidget *page = nullptr;
        KtLineEdit *CTPos1 = nullptr;          // CPOS
        KtLineEdit *CTPos2 = nullptr;          // TPOS
        KtLineEdit *CValueTarget = nullptr;    // CValueTarget
        KtLineEdit *CValueThreshold = nullptr; // CValueThreshold (%)
        QRadioButton *byRatio = nullptr;       // "按T/C": CalMode 0
        QRadioButton *byT = nullptr;           // "按T": CalMode 1
        KtLineEdit *target = nullptr;          // TCTarget
        KtLineEdit *threshold = nullptr;       // TCThreshold (%)
        QLineEdit *CTValue1 = nullptr;         // measured C
        QLineEdit *CTValue2 = nullptr;         // measured T
        QLineEdit *CTValue3 = nullptr;         // measured T/C
    };
    SlotPage pages[kSlots];
    QLabel *label_title = nullptr;
    KtPushButton *pushButton_loadID = nullptr;
    KtPushButton *pushButton_qcTest = nullptr;
    KtPushButton *pushButton_stopqc = nullptr;
    KtPushButton *pushButton_record = nullptr;
    KtPushButton *pushButton_print = nullptr;
    KtPushButton *pushButton_cancel = nullptr;
    QLabel *label_10 = nullptr;
    QComboBox *comboBox_slotNum = nullptr;
    QLabel *label_qcGrid = nullptr;
    QComboBox *comboBox_grid = nullptr;
    QStackedWidget *stackedWidget = nullptr;

signals:
    // A QC run was started.
    void QcTestAction();

public slots:
    // Judges, shows and stores the slot data_CurMulCardTest that the test engine has just processed.
    void SetLineEditValue();
    // Shows g_qcInfo after a card was read (version 1 or 2), unless it has expired.
    void onRecvQCInfo(int version);
    void initWidget();
    // The cassette switch while the dialog is open: as the QC button.
    void on_microSwitchChanged();
    // The typed values of the used slots into g_qcInfo (SlotNum first); false, with a message, when a field of
    // a used slot is empty or not a number.
    bool getQCInfo();
    void on_pushButton_loadID_clicked();
    void on_pushButton_qcTest_clicked();
    void on_pushButton_cancel_clicked();
    void on_pushButton_stopqc_clicked();
    void on_comboBox_grid_currentIndexChanged(int index);
    void on_pushButton_record_clicked();
    void on_pushButton_print_clicked();
    void on_comboBox_slotNum_currentIndexChanged(int index);

private:
    void buildForm();
    QWidget *buildPage(int index);
    QLabel *addLabel(QWidget *parent, const char *text);

    int m_slotNum = 1;
    int m_gridIndex = 0;
    uint8_t m_slotResult[kSlots] = {};
    uint32_t m_expirationDate = 0;
    _QC_Result m_qcResult;
};
