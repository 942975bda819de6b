/*
 * Edits the gain and offset pairs of one calibration record, one card at a time, as rows of two
 * number fields. The constructor builds the form, copies the record and loads card 0; loadGain
 * fills m_gain with the stored text and updateWidget splits it into the rows. Saving goes the
 * other way: the visible rows are joined into one text, checked, compared with m_gain and handed
 * to storeGain. m_bBatchGain picks the store for both directions, so it has to be set before the
 * first load.
 */
#include "itemgainmodifydialog.h"

#include "algorithm/algorithm.h"
#include "database/sqloperation.h"
#include "editorparts.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace {

QLabel *rowLabel(QWidget *parent, const QString &name, const QString &text)
{
    QLabel *label = namedLabel(parent, name, text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(50);
    label->setMaximumWidth(150);
    return label;
}

KtLineEdit *makeEdit(QWidget *parent, const QString &name)
{
    auto *edit = new KtLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaximumWidth(150);
    return edit;
}

// Six significant digits round away the tail that widening a float to double exposes: 0.85f shows
// as "0.85" and 1.0f as "1".
QString shownNumber(float value)
{
    return QStringLiteral("%1").arg(double(value), 0, 'g', 6);
}

// Only what the engine's reader takes as one number per field: an empty field, or a decimal without an
// entry or pair separator (such a separator would shift every following result's gain).
bool isGainField(const QString &field)
{
    if (field.isEmpty())
        return true;
    if (field.contains(QLatin1Char('/')) || field.contains(QLatin1Char(';')))
        return false;
    bool ok = false;
    field.toDouble(&ok);
    return ok;
}

// The range from '-' to '9' covers the minus sign, the point, the slash and the digits; ';' is let
// through beside it. A plus sign, a comma, a space or an exponent letter is refused.
bool hasOnlyGainCharacters(const QString &text)
{
    // A character outside Latin-1 converts to '?', which is refused with the rest.
    for (const char c : text.toLatin1()) {
        if (c != ';' && (c < '-' || c > '9'))
            return false;
    }
    return true;
}

} // namespace

ItemGainModifyDialog::ItemGainModifyDialog(const CalibrationStructHelper &cali, bool batchGain) : QDialog(nullptr)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    buildForm();
    // Slots are matched to children by object name, so the form has to be built before this call.
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("#ItemGainModifyDialog{border: 1px solid rgb(0,0,0)}"));
    centreOnDesktop(this);

    // The dialog works on its own copy of the record. storeGain takes its key from the separate
    // members below, loadGain takes the same values from m_cali, so the two must not drift apart.
    m_cali = cali;
    m_itemID = cali.itemID();
    m_batchDay = cali.batchDay();
    m_batchYear = cali.batchYear();
    m_batchMonth = cali.batchMonth();
    m_cardName = cali.cardName();
    m_batchStr = cali.batchStr();
    m_bBatchGain = batchGain;
    // buildForm labels the rows k1 and b1; batch mode edits the outer pair of y=k2(k1x+b1)+b2.
    // With k1=2, b1=1, k2=3, b2=0.5 and x=10 the inner step gives 21 and the outer one 63.5.
    if (m_bBatchGain) {
        for (int r = 0; r < kRows; ++r) {
            label_k[size_t(r)]->setText(QStringLiteral("k2"));
            label_b[size_t(r)]->setText(QStringLiteral("b2"));
        }
    }
    label_itemInfo->setText(QStringLiteral("%1, %2").arg(m_cardName, m_batchStr));
    // Used as the highest card index: 0 means a single card and no choice to offer, 2 gives the
    // entries 1, 2 and 3 for the indices 0 to 2.
    const int lastCard = cali.cardMode();
    if (lastCard != 0) {
        label_8->show();
        comboBox_card->show();
        // The first entry added to an empty combo box moves its index from -1 to 0. Unblocked,
        // that would run the change slot and load a gain in the middle of the set-up.
        const QSignalBlocker blocker(comboBox_card);
        comboBox_card->clear();
        for (int card = 0; card <= lastCard; ++card)
            comboBox_card->addItem(QString::number(card + 1));
    } else {
        label_8->hide();
        comboBox_card->hide();
    }
    m_card = 0;
    loadGain();
    updateWidget();
}

ItemGainModifyDialog::~ItemGainModifyDialog() = default;

void ItemGainModifyDialog::buildForm()
{
    setObjectName(QStringLiteral("ItemGainModifyDialog"));
    resize(507, 339);
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(245, 245, 245));
    setPalette(look);
    setAutoFillBackground(true);

    label = titleLabel(this, QStringLiteral("label"), tr("浓度增益"));
    label->setGeometry(10, 8, 487, 28);
    label_2 = namedLabel(this, QStringLiteral("label_2"), QStringLiteral("y=k2(k1x+b1)+b2"));
    label_2->setGeometry(20, 40, 200, 24);
    label_8 = namedLabel(this, QStringLiteral("label_8"), tr("第几联"));
    label_8->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_8->setGeometry(300, 40, 110, 24);
    comboBox_card = new QComboBox(this);
    comboBox_card->setObjectName(QStringLiteral("comboBox_card"));
    comboBox_card->setGeometry(415, 38, 70, 28);
    label_itemInfo = namedLabel(this, QStringLiteral("label_itemInfo"), QStringLiteral("item info"));
    label_itemInfo->setAlignment(Qt::AlignCenter);
    label_itemInfo->setGeometry(10, 68, 487, 24);

    QGridLayout *gridLayout = rowGrid(this, QRect(10, 96, 487, 180));
    gridLayout->setHorizontalSpacing(6);
    QWidget *layoutWidget = gridLayout->parentWidget();
    // The arrays count from 0 and the object names from 1, so lineEdit_gain[0] is named
    // "lineEdit_gain1".
    for (int r = 0; r < kRows; ++r) {
        const QString n = QString::number(r + 1);
        const size_t i = size_t(r);
        label_item[i] = rowLabel(layoutWidget, QStringLiteral("label_item") + n, tr("增益"));
        label_k[i] = rowLabel(layoutWidget, QStringLiteral("label_k") + n, QStringLiteral("k1"));
        lineEdit_gain[i] = makeEdit(layoutWidget, QStringLiteral("lineEdit_gain") + n);
        label_b[i] = rowLabel(layoutWidget, QStringLiteral("label_b") + n, QStringLiteral("b1"));
        lineEdit_base[i] = makeEdit(layoutWidget, QStringLiteral("lineEdit_base") + n);
        gridLayout->addWidget(label_item[i], r, 0);
        gridLayout->addWidget(label_k[i], r, 1);
        gridLayout->addWidget(lineEdit_gain[i], r, 2);
        gridLayout->addWidget(label_b[i], r, 3);
        gridLayout->addWidget(lineEdit_base[i], r, 4);
    }

    pushButton_save = blueButton(this, QStringLiteral("pushButton_save"), tr("保存"));
    pushButton_save->setGeometry(110, 290, 110, 40);
    pushButton_back = blueButton(this, QStringLiteral("pushButton_back"), tr("返回"));
    pushButton_back->setGeometry(287, 290, 110, 40);
}

// Reads the text of the current card. The item gain is looked up without the batch, so records of
// different batches of one item show the same item gain.
void ItemGainModifyDialog::loadGain()
{
    if (m_bBatchGain)
        SqlOperation::selectCaliDataGain(m_cali.itemID(), m_cali.batchDay(), m_cali.batchYear(), m_cali.batchMonth(),
                                         m_card, m_gain);
    else
        SqlOperation::selectCaliDataItemGain(m_cali.itemID(), m_card, m_gain);
}

void ItemGainModifyDialog::updateWidget()
{
    float k[kRows];
    float b[kRows];
    // Preset to a gain of 1 and an offset of 0, which changes nothing, for the rows the parser
    // leaves unfilled.
    std::fill(std::begin(k), std::end(k), 1.0f);
    std::fill(std::begin(b), std::end(b), 0.0f);
    ReagentAlgorithm::ParseCaliDataGain(k, b, kRows, m_gain);
    const int results = m_cali.retNum(m_card);
    for (int r = 0; r < kRows; ++r) {
        const size_t i = size_t(r);
        // Row 0 shows even when the card reports no results. With 3 results rows 0 to 2 show; with
        // 7 the limit of kRows leaves five.
        const bool shown = r == 0 || results > r;
        if (shown) {
            label_item[i]->setText(m_cali.resultName(r, m_card));
            lineEdit_gain[i]->setText(shownNumber(k[i]));
            lineEdit_base[i]->setText(shownNumber(b[i]));
        }
        if (r == 0)
            continue;
        // Visibility is set both ways because the next card may have more or fewer results. A
        // hidden row keeps its old text, which saving passes over by using the same row limit.
        for (QWidget *widget : std::initializer_list<QWidget *>{label_item[i], label_k[i], lineEdit_gain[i], label_b[i],
                                                                lineEdit_base[i]})
            widget->setVisible(shown);
    }
}

void ItemGainModifyDialog::on_comboBox_card_currentIndexChanged(int index)
{
    if (index == -1)
        return;
    // Has to change before the load, which reads it. Fields edited for the previous card and not
    // saved are overwritten.
    m_card = index;
    loadGain();
    updateWidget();
}

void ItemGainModifyDialog::on_pushButton_save_clicked()
{
    const int results = m_cali.retNum(m_card);
    // Two rows holding 1.2, 0 and 0.9, 0.1 become "1.2;0/0.9;0.1".
    QString text = lineEdit_gain[0]->text() + QLatin1Char(';') + lineEdit_base[0]->text();
    bool fieldsRead = isGainField(lineEdit_gain[0]->text()) && isGainField(lineEdit_base[0]->text());
    for (int r = 1; r < kRows && results > r; ++r) {
        const size_t i = size_t(r);
        text += QLatin1Char('/') + lineEdit_gain[i]->text() + QLatin1Char(';') + lineEdit_base[i]->text();
        fieldsRead = fieldsRead && isGainField(lineEdit_gain[i]->text()) && isGainField(lineEdit_base[i]->text());
    }
    // Neither check covers the other: "1.2.3" has only permitted characters but is no number, and
    // "1e3" is a number but holds a letter.
    if (!hasOnlyGainCharacters(text) || !fieldsRead) {
        informOk(tr("格式错误，请重新输入!"));
        return;
    }
    // Compares text, not values, so "1.0" over a stored "1" counts as a change.
    if (text == m_gain)
        return;
    if (!storeGain(text)) {
        informOk(tr("保存失败"));
        return;
    }
    // Set only after a successful store; after a refusal the old text stays, so pressing save
    // again makes another attempt.
    m_gain = text;
    informOk(tr("保存成功"));
}

// Has to choose between batch and item gain exactly as loadGain does, or a save would land where
// the next load does not look.
bool ItemGainModifyDialog::storeGain(const QString &text) const
{
    if (m_bBatchGain)
        return SqlOperation::addCaliDataGain(m_itemID, m_batchDay, m_batchYear, m_batchMonth, m_card, text);
    return SqlOperation::addCaliDataItemGain(m_itemID, m_card, text);
}

void ItemGainModifyDialog::on_pushButton_back_clicked()
{
    close();
}
