/*
 * Lets the user view and change the reference range texts of one calibration record. The
 * constructor only builds the controls; setCalibrationStruct must follow, to copy the record, fill
 * the selectors and load the first selection. From there m_card and m_sampleType name the
 * selection, load() fills m_params for it from the database or the record, and updateWidget()
 * copies m_params into the rows. Saving runs the other way, from the rows through m_params to the
 * database.
 */
#include "refrangeexedit.h"

#include "database/sqloperation.h"
#include "editorparts.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace {

QComboBox *makeCombo(QWidget *parent, const QString &name, const QStringList &items)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(items);
    KtLineEdit::keepTextOffBorder(*combo);
    return combo;
}

// Maps a row index to its text in params, so that loops can run over the separately named members.
// The index must lie in 0 to kRangeCount - 1, as nothing checks it, and the pointer is valid only
// as long as params is.
QString *rangeField(RefRangeExParams &params, int index)
{
    QString *fields[RefRangeExParams::kRangeCount] = {&params.RefRange1, &params.RefRange2, &params.RefRange3,
                                                      &params.RefRange4, &params.RefRange5};
    return fields[index];
}

} // namespace

RefRangeExEdit::RefRangeExEdit() : QDialog(nullptr)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    // The children must exist and be named before connectSlotsByName, which pairs a slot such as
    // on_pushButton_save_clicked with a child by its object name. The selectors get their first
    // items before that hookup, so filling them triggers no load.
    buildForm();
    QMetaObject::connectSlotsByName(this);
    setStyleSheet(QStringLiteral("#RefRangeExEdit{border: 1px solid rgb(0,0,0)}"));
    centreOnDesktop(this);
    lineEdit_itemID->setText(QStringLiteral("1"));
    lineEdit_itemID->setReadOnly(true);
}

RefRangeExEdit::~RefRangeExEdit() = default;

void RefRangeExEdit::buildForm()
{
    setObjectName(QStringLiteral("RefRangeExEdit"));
    setWindowTitle(QStringLiteral("Form"));
    resize(600, 392);

    label_6 = titleLabel(this, QStringLiteral("label_6"), tr("参考范围"));
    label_6->setGeometry(10, 6, 580, 28);

    label = namedLabel(this, QStringLiteral("label"), tr("产品编号(1~255)"));
    label->setGeometry(20, 40, 180, 28);
    lineEdit_itemID = new KtLineEdit(this);
    lineEdit_itemID->setObjectName(QStringLiteral("lineEdit_itemID"));
    lineEdit_itemID->setGeometry(205, 40, 80, 28);
    label_2 = namedLabel(this, QStringLiteral("label_2"), tr("结果数"));
    label_2->setGeometry(300, 40, 100, 28);
    comboBox_retnum = makeCombo(this, QStringLiteral("comboBox_retnum"), {"1", "2", "3"});
    comboBox_retnum->setGeometry(405, 40, 80, 28);
    label_8 = namedLabel(this, QStringLiteral("label_8"), tr("第几联"));
    label_8->setGeometry(20, 76, 130, 28);
    comboBox_card =
        makeCombo(this, QStringLiteral("comboBox_card"), {tr("卡1"), tr("卡2"), tr("卡3"), tr("卡4"), tr("卡5")});
    // Wider than the field above it: the card's name is a word in most languages.
    comboBox_card->setGeometry(155, 76, 130, 28);
    label_3 = namedLabel(this, QStringLiteral("label_3"), tr("样本类型"));
    label_3->setGeometry(290, 76, 120, 28);
    comboBox_sampletype = makeCombo(this, QStringLiteral("comboBox_sampletype"), {});
    comboBox_sampletype->setGeometry(413, 76, 167, 28);
    // A right-to-left language reads each caption before its field: the two rows are mirrored, every caption at
    // the side it starts from, away from the field it names.
    mirrorPlaces(
        {label, lineEdit_itemID, label_2, comboBox_retnum, label_8, comboBox_card, label_3, comboBox_sampletype},
        width(), layoutDirection());

    groupBox = new QGroupBox(tr("参考范围"), this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    setGroupBoxTitleLook(groupBox);
    groupBox->setGeometry(10, 112, 580, 200);
    QGridLayout *gridLayout = rowGrid(groupBox, QRect(10, 24, 560, 168));
    QWidget *layoutWidget = gridLayout->parentWidget();
    for (int r = 0; r < kRows; ++r) {
        const QString n = QString::number(r + 1);
        const size_t i = size_t(r);
        label_item[i] = namedLabel(layoutWidget, QStringLiteral("label_item") + n, tr("结果%1").arg(r + 1));
        label_item[i]->setMinimumWidth(80);
        lineEdit_refrange[i] = new KtLineEdit(layoutWidget);
        lineEdit_refrange[i]->setObjectName(QStringLiteral("lineEdit_refrange") + n);
        gridLayout->addWidget(label_item[i], r, 0);
        gridLayout->addWidget(lineEdit_refrange[i], r, 1);
    }

    label_7 = namedLabel(this, QStringLiteral("label_7"), tr("注意：多段参考范围请使用分号(;)分隔"));
    QFont hintFont = label_7->font();
    hintFont.setPointSize(10);
    label_7->setFont(hintFont);
    label_7->setGeometry(20, 316, 560, 22);

    pushButton_save = blueButton(this, QStringLiteral("pushButton_save"), tr("保存"));
    pushButton_save->setGeometry(60, 342, 130, 40);
    pushButton_back = blueButton(this, QStringLiteral("pushButton_back"), tr("返回"));
    pushButton_back->setGeometry(235, 342, 130, 40);
    pushButton_reset = blueButton(this, QStringLiteral("pushButton_reset"), tr("恢复默认"));
    pushButton_reset->setGeometry(410, 342, 130, 40);
}

void RefRangeExEdit::setCalibrationStruct(const CalibrationStructHelper &cali)
{
    m_cali = cali;
    comboBox_retnum->hide();
    label_2->hide();
    // cardMode() is used as the index of the last card, not as a count: 0 hides the selector, and
    // 2 offers the entries 1, 2 and 3 at indexes 0 to 2. An entry's index is therefore the card
    // number that load() uses.
    const int lastCard = m_cali.cardMode();
    comboBox_card->setVisible(lastCard != 0);
    label_8->setVisible(lastCard != 0);
    if (lastCard != 0) {
        // The first entry added to the emptied box becomes current and would signal index 0,
        // running load() while m_sampleType still belongs to the earlier selection. Blocked, the
        // box still moves to index 0, only silently.
        const QSignalBlocker blocker(comboBox_card);
        comboBox_card->clear();
        for (int card = 0; card <= lastCard; ++card)
            comboBox_card->addItem(QString::number(card + 1));
    }
    const int lastType = m_cali.sampleTypeNum();
    comboBox_sampletype->setVisible(lastType != 0);
    label_3->setVisible(lastType != 0);
    if (lastType != 0) {
        const QSignalBlocker blocker(comboBox_sampletype);
        comboBox_sampletype->clear();
        for (int type = 0; type <= lastType; ++type)
            comboBox_sampletype->addItem(m_cali.sampleTypeName(type));
    }
    // Refilled boxes stand at their first entry, so both indexes go back to 0 to match, and they
    // must do so before load() reads them.
    m_card = 0;
    m_sampleType = 0;
    load();
}

void RefRangeExEdit::load()
{
    // A failed select counts as a missing row: the record's own ranges are shown.
    if (!SqlOperation::selectCaliDataExRefRange(m_params, m_cali.itemID(), m_card, m_sampleType) ||
        m_params.ItemID == 0) {
        m_params.ItemID = uint8_t(m_cali.itemID());
        m_params.CardID = uint8_t(m_card);
        m_params.RetNum = uint8_t(m_cali.retNum(m_card));
        m_params.SampleType = uint8_t(m_sampleType);
        const int results = m_cali.retNum(m_card);
        // A record with 2 results fills RefRange1 and RefRange2 and empties the other three, so
        // that no text of an earlier selection stays in m_params.
        for (int r = 0; r < kRows; ++r)
            *rangeField(m_params, r) = r < results ? m_cali.resultRefRange(r, m_card) : QString();
    }
    updateWidget();
}

void RefRangeExEdit::updateWidget()
{
    lineEdit_itemID->setText(QString::number(m_params.ItemID));
    const int results = m_cali.retNum(m_card);
    for (int r = 0; r < kRows; ++r) {
        const size_t i = size_t(r);
        // The first row is shown even when the record reports no results. With 2 results, rows 0
        // and 1 are shown and the rest hidden.
        const bool shown = r == 0 || results > r;
        if (shown) {
            label_item[i]->setText(m_cali.resultName(r, m_card));
            lineEdit_refrange[i]->setText(m_params.refRange(r));
        }
        if (r > 0) {
            label_item[i]->setVisible(shown);
            lineEdit_refrange[i]->setVisible(shown);
        }
    }
}

// Reloads for the new card and the unchanged sample type; texts typed into the shown rows but not
// saved are replaced.
void RefRangeExEdit::on_comboBox_card_currentIndexChanged(int index)
{
    if (index == -1)
        return;
    m_card = index;
    load();
}

void RefRangeExEdit::on_comboBox_sampletype_currentIndexChanged(int index)
{
    if (index == -1)
        return;
    m_sampleType = index;
    load();
}

// The index is the result count less one: of the first three rows, 0 leaves only the first, 1 adds
// the second and 2 the third.
void RefRangeExEdit::on_comboBox_retnum_currentIndexChanged(int index)
{
    label_item[1]->setVisible(index == 1 || index == 2);
    lineEdit_refrange[1]->setVisible(index == 1 || index == 2);
    label_item[2]->setVisible(index == 2);
    lineEdit_refrange[2]->setVisible(index == 2);
}

void RefRangeExEdit::on_pushButton_save_clicked()
{
    const int itemID = lineEdit_itemID->text().toInt();
    // Text that is no number converts to 0 and is refused here too; past this check the narrowing
    // to uint8_t loses nothing.
    if (itemID < 1 || itemID > 255) {
        informOk(tr("项目号错误!"));
        return;
    }
    m_params.ItemID = uint8_t(itemID);
    m_params.RetNum = uint8_t(comboBox_retnum->currentText().toInt());
    m_params.CardID = uint8_t(m_card);
    m_params.SampleType = uint8_t(m_sampleType);
    for (int r = 0; r < kRows; ++r)
        *rangeField(m_params, r) = lineEdit_refrange[size_t(r)]->text();
    informOk(SqlOperation::addCaliDataExRefRange(m_params) ? tr("保存成功") : tr("保存失败"));
}

void RefRangeExEdit::on_pushButton_reset_clicked()
{
    if (showMessageBox(tr("确定恢复默认参考范围吗?"), MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain) != 1)
        return;
    // The values bind to the question marks by position, so their order must follow the where
    // clause.
    const bool deleted =
        SqlOperation::sqlQueryExec(QStringLiteral("delete from CaliDataExRefRange where ItemID=? and CardID=? and "
                                                  "SampleType=?"),
                                   {m_params.ItemID, m_params.CardID, m_params.SampleType});
    if (!deleted) {
        informOk(tr("恢复失败"));
        return;
    }
    // Runs the whole preparation again, so the selectors return to card 0 and sample type 0,
    // whichever selection was restored.
    setCalibrationStruct(m_cali);
}

void RefRangeExEdit::on_pushButton_back_clicked()
{
    accept();
}
