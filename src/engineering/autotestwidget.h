#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

#include <array>
#include <atomic>
#include <cstdint>

class QLabel;
class QTableWidget;

// A card add is under way: set by every add that passes its checks and refused while set (outside
// verification tests). Nothing in this program clears it yet. User-interface thread; atomic because the
// board dispatch may read it.
extern std::atomic<bool> WaitCardAdd;

// The add routine of the automatic card test: sample numbers queue up (through the sample-information
// form, a typed-number prompt or a generated number) and the board is asked to take in a card, at its
// single position or into the first free slot of its turntable. It owns the test's state (turntable mode,
// the sixteen slot records, the waiting sample numbers newest first) and a small form showing the count of
// waiting numbers and the two newest. It only posts board messages and waits for no answer. One instance,
// owned by the motor-load monitor, never shown on its own. User-interface thread only.
class AutoTestWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSlots = 16;
    // The last slot is never chosen for a card.
    static constexpr int kLastChosenSlot = 15;
    // A typed sample number must fit the 20-byte GBK field of the record.
    static constexpr int kMaxSampleNoBytes = 19;

    struct SlotRecord
    {
        int32_t occupied = 0; // 0: free
    };

    explicit AutoTestWidget(QWidget *parent = nullptr);

    int turnTableMode() const { return m_turnTableMode; }
    void setTurnTableMode(int mode) { m_turnTableMode = mode; }
    // Slot n, 1..16.
    SlotRecord &slot(int n) { return m_slots.at(std::size_t(n - 1)); }
    const QVector<QString> &pendingSampleNos() const { return m_pendingSampleNos; }
    QLabel *pendingLabel() const { return m_pendingLabel; }
    QTableWidget *pendingTable() const { return m_pendingTable; }

public slots:
    // Registers one sample and starts taking in its card.
    void on_pushButton_add_clicked();
    // Chooses the slot and posts the board request.
    void AddCard();
    // Shows the number of waiting samples and the two newest.
    void addPendingRow();

private:
    void queueSampleNo(const QString &sampleNo);

    int m_turnTableMode = 0;
    std::array<SlotRecord, kSlots> m_slots{};
    QVector<QString> m_pendingSampleNos;
    bool m_bInnerCode = false;
    QLabel *m_pendingLabel = nullptr;
    QTableWidget *m_pendingTable = nullptr;
};
