#pragma once

#include <QDialog>

#include <cstdint>

class CanObject;
class KtPushButton;
class QHBoxLayout;

// The service dialog of the per-channel gains of the board constant block: the signal and consistency
// gains of fluorescence and colloidal gold for strips 1..12 on four tabs, of which strips 1..5 are shown.
// It asks the board for the block on opening and fills the fields when the link announces a reply
// (showConstentCali, queued). A write takes all 48 fields (the hidden ones hold the last reply) into the
// block and posts message 5; it stays disabled from then until the next reply. The consistency fields
// are editable only at access level 2. The channel combination (byte 0 of the board's configuration block)
// sets which strip buttons would show; the strip is built hidden. Built on its opener's stack.
// User-interface thread only.
class ConstentCaliUsrDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kStrips = 12;
    static constexpr int kShownStrips = 5;
    static constexpr int kCombinations = 8;

    // The engineering menu's opener: a dialog over the process's board link, run modally.
    static void runModal();

    // A dialog over `link` (nullptr: no board) that has applied the board's combination and asked for the
    // block.
    explicit ConstentCaliUsrDlg(CanObject *link, QWidget *parent = nullptr);
    ~ConstentCaliUsrDlg() override;

    int comboIndex() const { return m_comboIndex; }
    // The sum of the widths of the last combination applied: the strips it uses.
    int stripsUsed() const;

public slots:
    void on_pushButton_set_clicked();
    void on_pushButton_get_clicked();
    void on_showConstentCali();
    void on_pushButton_back_clicked();
    void on_comboBox_currentIndexChanged(int index);

private:
    void buildForm();
    void initWidget();
    KtPushButton *setButton() const;

    CanObject *m_link = nullptr;
    int m_comboIndex = 0;
    uint8_t m_comboType = 0;
    uint16_t m_groupWidths = 0; // five 3-bit widths (groups 1..5) and a 1-bit sixth group
    QHBoxLayout *m_strip = nullptr;
};
