/*
 * Takes in a new card on a button click and shows the sample numbers that are waiting. The click
 * handler gets a sample number where one is needed, queues it, sets WaitCardAdd and calls AddCard.
 * AddCard then either turns the table to a free slot or asks the board to take the card, using
 * g_turnTableAction to keep one action from starting over another.
 */
#include "engineering/autotestwidget.h"

#include "basesettings/sampleinfowidget.h"
#include "boardlink/canobject.h"
#include "core/globals.h"
#include "core/textcodec.h"
#include "engineering/boardpost.h"
#include "engineering/motorloadwidget.h"
#include "keyboards/frminput.h"
#include "widgets/bytelimit.h"
#include "widgets/textfit.h"

#include <QDebug>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

// While true, a click outside a QC test is ignored, so a second sample number cannot be queued for
// the same card.
std::atomic<bool> WaitCardAdd{false};

namespace {

constexpr int kPendingRows = 2;
constexpr int kAddCardInnerCode = 1;

// Creates the cell's item on first use and reuses it afterwards; the table owns it.
void showInRow(QTableWidget *table, int row, const QString &text)
{
    QTableWidgetItem *item = table->item(row, 0);
    if (!item) {
        item = new QTableWidgetItem;
        table->setItem(row, 0, item);
    }
    item->setData(Qt::DisplayRole, text);
}

} // namespace

AutoTestWidget::AutoTestWidget(QWidget *parent) : QWidget(parent)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    setObjectName(QStringLiteral("AutoTestWidget"));
    resize(300, 140);
    m_pendingLabel = new QLabel(this);
    m_pendingLabel->setObjectName(QStringLiteral("label_pending"));
    m_pendingLabel->setGeometry(10, 10, 280, 30);
    m_pendingTable = new QTableWidget(kPendingRows, 1, this);
    m_pendingTable->setObjectName(QStringLiteral("tableWidget_pending"));
    m_pendingTable->setGeometry(10, 45, 280, 85);
    m_pendingTable->horizontalHeader()->hide();
    m_pendingTable->horizontalHeader()->setStretchLastSection(true);
    m_pendingTable->verticalHeader()->hide();
    m_pendingTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The queue is still empty here, so this shows a count of 0 and blank rows.
    addPendingRow();
}

void AutoTestWidget::on_pushButton_add_clicked()
{
    CDataEngine &engine = g_DataEngine;
    if (engine.data_bSelfCheck2Pending)
        return;
    if (engine.data_bQCTest) {
        qDebug() << "qcTest AddCard";
    } else {
        qDebug().noquote().nospace() << "1775 WaitCardAdd = " << (WaitCardAdd.load() ? "true" : "false");
        if (WaitCardAdd.load())
            return;
        // Cleared before any dialog opens, so details of the previous sample are not carried over.
        engine.data_sampleInfo2.clear();
        if (engine.data_sampleInfoInput) {
            SampleInfoWidget form;
            form.on_updateCustomerInfo(engine.data_sampleInfo2, false);
            if (form.exec() != QDialog::Accepted)
                return;
            engine.data_bSampleIDUsed = 1;
            queueSampleNo(readGbkField(engine.data_curSampleID));
        } else if (engine.data_IDMakeMode == 0) {
            // The keyboard stops at what the record's field keeps.
            const widgets::ByteLimitValidator limit(widgets::StoredEncoding::Gbk, kMaxSampleNoBytes);
            // The validator is declared before the prompt, so it outlives the dialog that is given
            // its address.
            frmInput prompt(tr("请输入样本编号"));
            prompt.setInputValidator(&limit);
            if (prompt.exec() != QDialog::Accepted)
                return;
            const QString typed = prompt.resultText();
            // An empty number is not queued; the card is taken in all the same.
            if (!typed.isEmpty())
                queueSampleNo(typed);
        }
    }
    // A cancelled dialog returns before this point and leaves the flag as it was.
    WaitCardAdd = true;
    AddCard();
}

void AutoTestWidget::queueSampleNo(const QString &sampleNo)
{
    // The newest number goes to the front, which puts it in the table's top row.
    m_pendingSampleNos.prepend(sampleNo);
    addPendingRow();
}

void AutoTestWidget::AddCard()
{
    // 0 stands for no slot, as slots count from 1. With slot 1 occupied and slot 2 free, the loop
    // stops with chosen = 2, which becomes data_TurnStep.
    int chosen = 0;
    if (m_turnTableMode != 0) {
        for (int n = 1; n <= kLastChosenSlot && chosen == 0; ++n) {
            if (slot(n).occupied == 0)
                chosen = n;
        }
        if (chosen == 0) {
            qDebug() << "no idle slot";
            return;
        }
    }
    if (g_turnTableAction.load() != 0)
        return;
    m_bInnerCode = g_DataEngine.data_innerCode != 0;
    qDebug() << "HasNewCard == false";
    if (chosen != 0) {
        g_DataEngine.data_TurnStep = chosen;
        g_DataEngine.data_TurnClockWise = 1;
        // Stored before the message is posted, so the action is already set when the message is
        // handled.
        g_turnTableAction = kTurnTableToSlot;
        postBoardMessage(CanObject::kMsgTurnTable, 0, 0);
        return;
    }
    g_turnTableAction = kTurnTableTakeCard;
    // A QC test sends 0 even when m_bInnerCode is true.
    const bool innerCode = m_bInnerCode && !g_DataEngine.data_bQCTest;
    postBoardMessage(CanObject::kMsgAddCard, innerCode ? kAddCardInnerCode : 0, 0);
}

void AutoTestWidget::addPendingRow()
{
    m_pendingLabel->setText(tr("待检样本编号( %1 )").arg(m_pendingSampleNos.size()));
    // value() gives an empty string past the end of the list, which blanks unused rows. With three
    // numbers queued the label says 3 and the rows show the newest two.
    for (int row = 0; row < kPendingRows; ++row)
        showInRow(m_pendingTable, row, m_pendingSampleNos.value(row));
}
