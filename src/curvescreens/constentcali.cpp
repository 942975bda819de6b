#include "constentcali.h"

#include "boardlink/canobject.h"
#include "constentform.h"
#include "core/constentfields.h"
#include "core/globals.h"
#include "editorparts.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDebug>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <functional>
#include <mutex>

namespace {

constexpr int kGainChannels = 5;
constexpr int kFieldHeight = 30;
constexpr int kRowPitch = 36;
constexpr int kGap = 4;
constexpr int kFormWidth = 800;
// The detection modes' boxes at the left, and the motor and scan column at the right edge.
constexpr int kPageMargin = 8;
constexpr int kBoxesLeft = 4;
constexpr int kBoxesWidth = 651;
constexpr int kBoxMargin = 3;
constexpr int kFirstRowTop = 24;
constexpr int kColumnLeft = kBoxesLeft + kBoxesWidth + kGap;
// A value of the board's widest, in a field the form has no more room for, is drawn down to this size.
constexpr int kSmallestValuePt = 6;
constexpr int kColumnWidth = kFormWidth - kBoxesLeft - kColumnLeft;
constexpr int kColumnTop = 4;
// Two wrapped lines of a caption over its value; the pairs a little apart.
constexpr int kColumnCaptionHeight = 36;
constexpr int kColumnGap = 2;
// The modulation period codes in the order of the frequency list, and the sampling frequencies.
constexpr uint8_t kAdjustCodes[] = {200, 100, 50, 40, 20, 10};
constexpr uint8_t kSampleFreqs[] = {50, 100, 200};
const char kMakerName[] = "Lumo";

template <std::size_t N> int indexOf(const uint8_t (&codes)[N], uint8_t value)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (codes[i] == value)
            return int(i);
    }
    return -1;
}

// A caption in `place`, the field beside it at its right (at its left once a right-to-left form is turned about):
// the caption keeps clear of the field and reads from its column's edge.
QLabel *placedLabel(QWidget *parent, const char *name, const QString &text, const QRect &place)
{
    constexpr int kGapToField = 4;
    QLabel *label = namedLabel(parent, QLatin1String(name), text);
    label->setGeometry(place.adjusted(0, 0, -kGapToField, 0));
    alignToReadingEdge(label);
    return label;
}

QComboBox *placedCombo(QWidget *parent, const char *name, const QStringList &items, const QRect &place)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->addItems(items);
    combo->setGeometry(place);
    KtLineEdit::keepTextOffBorder(*combo);
    return combo;
}

KtLineEdit *placedField(QWidget *parent, const QString &name, bool numeric, const QRect &place)
{
    KtLineEdit *edit = constentField(parent, name, numeric);
    edit->setGeometry(place);
    return edit;
}

QRadioButton *placedRadio(QWidget *parent, const char *name, const QString &text, const QRect &place)
{
    auto *radio = new QRadioButton(text, parent);
    radio->setObjectName(QLatin1String(name));
    radio->setGeometry(place);
    return radio;
}

// The id of a group's chosen button within `mask`; no button chosen sets all of the group's bits.
uint32_t groupBits(const QButtonGroup *group, uint32_t mask)
{
    return uint32_t(group->checkedId()) & mask;
}

void checkButton(QButtonGroup *group, int id)
{
    if (QAbstractButton *button = group->button(id))
        button->setChecked(true);
}

} // namespace

void ConstentCali::runModal()
{
    ConstentCali dialog(g_pCanObject);
    dialog.exec();
}

ConstentCali::ConstentCali(CanObject *link, QWidget *parent) : QDialog(parent), m_link(link)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    buildForm();
    QMetaObject::connectSlotsByName(this);
    m_buttonGroup1 = new QButtonGroup(this);
    m_buttonGroup1->addButton(findChild<QRadioButton *>(QStringLiteral("radioButton")), 0);
    m_buttonGroup1->addButton(findChild<QRadioButton *>(QStringLiteral("radioButton_2")), 1);
    m_buttonGroup2 = new QButtonGroup(this);
    m_buttonGroup2->addButton(findChild<QRadioButton *>(QStringLiteral("radioButton_3")), 0);
    m_buttonGroup2->addButton(findChild<QRadioButton *>(QStringLiteral("radioButton_4")), 1);
    m_buttonGroup3 = new QButtonGroup(this);
    m_buttonGroup3->addButton(findChild<QRadioButton *>(QStringLiteral("radioButton_5")), 0);
    m_buttonGroup3->addButton(findChild<QRadioButton *>(QStringLiteral("radioButton_6")), 1);
    m_buttonGroup3->addButton(findChild<QRadioButton *>(QStringLiteral("radioButton_7")), 2);
    connect(m_buttonGroup1, &QButtonGroup::idClicked, this, &ConstentCali::onGroupClick1);
    connect(m_buttonGroup2, &QButtonGroup::idClicked, this, &ConstentCali::onGroupClick2);
    connect(m_buttonGroup3, &QButtonGroup::idClicked, this, &ConstentCali::onGroupClick3);
    // A write before the form holds the board's values would send an empty form as permanent constants.
    findChild<KtPushButton *>(QStringLiteral("pushButton_3"))->setEnabled(false);
    if (m_link)
        connect(m_link, &CanObject::showConstentCali, this, &ConstentCali::on_showConstentCali, Qt::QueuedConnection);
    requestConstents(m_link);
}

ConstentCali::~ConstentCali() = default;

void ConstentCali::buildForm()
{
    setObjectName(QStringLiteral("ConstentCali"));
    setWindowTitle(QStringLiteral("Dialog"));
    setFixedSize(kFormWidth, 480);
    QFont font = this->font();
    font.setPointSize(10);
    setFont(font);

    // The detection modes' boxes, stacked at the left: a row of five gains and a row of five consistency gains, the
    // mode's DA0 and C/T divisor at the box's right. A board's widest gain is wider than a fifth of the row: a value
    // the field cannot hold at the row's size is drawn smaller (fitValueToField).
    struct ModeBox
    {
        const char *name, *title, *gain, *consis, *gainLabel, *consisLabel, *da0Label, *da0, *divisorLabel, *divisor;
        int top, height;
    };
    const auto modeBox = [this](const ModeBox &m) {
        auto *box = new QGroupBox(tr(m.title), this);
        box->setObjectName(QLatin1String(m.name));
        setGroupBoxTitleLook(box);
        box->setGeometry(kBoxesLeft, m.top, kBoxesWidth, m.height);
        // A gain's field holds the widest gain at the smallest size in the widest digits a screen draws (Arabic and
        // Romanian screens'); the DA0 and divisor captions wrap beside theirs.
        constexpr int kCaptionWidth = 91;
        constexpr int kGainsLeft = kBoxMargin + kCaptionWidth;
        constexpr int kGainGap = 2;
        constexpr int kGainPitch = 85 + kGainGap;
        constexpr int kSideCaptionLeft = kGainsLeft + kGainChannels * kGainPitch + kGainGap;
        constexpr int kSideCaptionWidth = 63;
        // Two wrapped lines take a little more than the field's height.
        constexpr int kSideCaptionReach = 2;
        constexpr int kSideValueLeft = kSideCaptionLeft + kSideCaptionWidth;
        constexpr int kSideValueWidth = kBoxesWidth - kBoxMargin - kSideValueLeft;
        const auto rowOf = [&](const char *caption, const QString &text, const char *kind, const char *sideCaption,
                               const QString &sideText, const char *side, int top) {
            QLabel *label = placedLabel(box, caption, text, QRect(kBoxMargin, top, kCaptionWidth, kFieldHeight));
            label->setWordWrap(true);
            QList<QWidget *> row{label};
            for (int k = 1; k <= kGainChannels; ++k) {
                KtLineEdit *gain =
                    placedField(box, constentGainFieldName(kind, k), true,
                                QRect(kGainsLeft + (k - 1) * kGainPitch, top, kGainPitch - kGainGap, kFieldHeight));
                fitValueToField(*gain, kSmallestValuePt);
                row << gain;
            }
            QLabel *sideLabel = placedLabel(box, sideCaption, sideText,
                                            QRect(kSideCaptionLeft, top - kSideCaptionReach, kSideCaptionWidth,
                                                  kFieldHeight + 2 * kSideCaptionReach));
            sideLabel->setWordWrap(true);
            // A letter that leans out of its advance keeps clear of the gain before it.
            sideLabel->setIndent(1);
            KtLineEdit *sideField =
                placedField(box, QLatin1String(side), true, QRect(kSideValueLeft, top, kSideValueWidth, kFieldHeight));
            fitValueToField(*sideField, kSmallestValuePt);
            row << sideLabel << sideField;
            m_rows << row;
        };
        rowOf(m.gainLabel, tr("增益"), m.gain, m.da0Label, QStringLiteral("DA0"), m.da0, kFirstRowTop);
        rowOf(m.consisLabel, tr("一致性增益"), m.consis, m.divisorLabel, tr("CT除数"), m.divisor,
              kFirstRowTop + kRowPitch);
        return box;
    };
    QGroupBox *gold = modeBox({"groupBox_2", QT_TR_NOOP("金标"), "goldGain", "goldConsisGain", "label_7", "label_8",
                               "label_9", "lineEdit_goldDA0", "label_19", "lineEdit_fristCTDivisor", 4, 100});
    QGroupBox *flu = modeBox({"groupBox", QT_TR_NOOP("荧光"), "fluGain", "fluConsisGain", "label_5", "label_6",
                              "label_4", "lineEdit_fluDA0", "label_22", "lineEdit_secondDivisor", 108, 140});
    // The modulation boxes under the fluorescence gains: each box holds its longest item, its caption takes what the
    // three leave.
    {
        QStringList lags;
        for (int lag = 0; lag <= 10; ++lag)
            lags << QString::number(lag);
        constexpr int kProvisionalWidth = 100;
        const int top = kFirstRowTop + 2 * kRowPitch;
        const std::pair<QLabel *, QComboBox *> pairs[] = {
            {namedLabel(flu, QStringLiteral("label"), tr("调整频率")),
             placedCombo(flu, "comboBox",
                         {QStringLiteral("100Hz"), QStringLiteral("200Hz"), QStringLiteral("400Hz"),
                          QStringLiteral("500Hz"), QStringLiteral("1KHz"), QStringLiteral("2KHz")},
                         QRect(0, top, kProvisionalWidth, kFieldHeight))},
            {namedLabel(flu, QStringLiteral("label_3"), tr("相位滞后")),
             placedCombo(flu, "comboBox_2", lags, QRect(0, top, kProvisionalWidth, kFieldHeight))},
            {namedLabel(flu, QStringLiteral("label_2"), tr("采样频率")),
             placedCombo(flu, "comboBox_3", {QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("200")},
                         QRect(0, top, kProvisionalWidth, kFieldHeight))}};
        int boxesWidth = 0;
        for (const auto &pair : pairs)
            boxesWidth += widthHoldingItems(*pair.second);
        // The box's frame is drawn inside its edge: the row keeps off it.
        constexpr int kRowMargin = 2 * kBoxMargin;
        const int captionWidth = (kBoxesWidth - 2 * kRowMargin - boxesWidth) / 3 - 2 * kGap;
        int left = kRowMargin;
        QList<QWidget *> row;
        for (const auto &[caption, combo] : pairs) {
            caption->setWordWrap(true);
            caption->setGeometry(left, top, captionWidth, kFieldHeight);
            alignToReadingEdge(caption);
            left += captionWidth + kGap;
            combo->setGeometry(left, top, widthHoldingItems(*combo), kFieldHeight);
            left += combo->width() + 2 * kGap;
            row << caption << combo;
        }
        m_rows << row;
    }
    for (QGroupBox *box : {gold, flu}) {
        // The children of a box with a style sheet of its own take the application's font, not the form's.
        for (QWidget *child : box->findChildren<QWidget *>())
            child->setFont(this->font());
        mirrorPlaces(box->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly), kBoxesWidth,
                     layoutDirection());
    }

    // The column at the right edge, too narrow for a caption beside its value in some languages: each caption stands
    // over its value or box and wraps in the column's width; a value wider than the column is drawn smaller.
    const QStringList types{tr("时间分辨"), tr("量子点"), tr("激光"), tr("金标")};
    struct ColumnRow
    {
        const char *label;
        const char *text;
        const char *field;
    };
    const ColumnRow rows[] = {{"label_15", QT_TR_NOOP("电机行程"), "lineEdit_motorStep"},
                              {"label_16", QT_TR_NOOP("扫码延时"), "lineEdit_predelay1"},
                              {"label_17", QT_TR_NOOP("扫试剂延时"), "lineEdit_predelay2"},
                              {"label_18", QT_TR_NOOP("扫试剂延时微调"), "lineEdit_predelay3"},
                              {"label_step", QT_TR_NOOP("扫描窗长度"), "lineEdit_scanstep"}};
    constexpr int kColumnFieldHeight = 28;
    int top = kColumnTop;
    const auto columnCaption = [&](const char *name, const QString &text) {
        QLabel *caption = placedLabel(this, name, text, QRect(kColumnLeft, top, kColumnWidth, kColumnCaptionHeight));
        caption->setWordWrap(true);
        caption->setAlignment(caption->alignment() | Qt::AlignBottom);
        top += kColumnCaptionHeight;
    };
    for (const ColumnRow &row : rows) {
        columnCaption(row.label, tr(row.text));
        KtLineEdit *value = placedField(this, QLatin1String(row.field), false,
                                        QRect(kColumnLeft, top, kColumnWidth, kColumnFieldHeight));
        fitValueToField(*value, kSmallestValuePt);
        top += kColumnFieldHeight + kColumnGap;
    }
    columnCaption("label_21", tr("光源1类型"));
    placedCombo(this, "comboBox_channelType_2", types, QRect(kColumnLeft, top, kColumnWidth, kColumnFieldHeight));
    top += kColumnFieldHeight + kColumnGap;
    columnCaption("label_20", tr("光源2类型"));
    placedCombo(this, "comboBox_channelType", types, QRect(kColumnLeft, top, kColumnWidth, kColumnFieldHeight));

    // The remaining settings in the lower half, up to the column: a box and its caption, then a value and its
    // caption, which wraps beside a wide value.
    struct LowerRow
    {
        const char *boxLabel, *boxText, *box;
        QStringList items;
        const char *fieldLabel;
        QString fieldText;
        const char *field;
        ConstentValue kind;
        bool numeric;
    };
    const LowerRow lower[] = {{"label_14",
                               QT_TR_NOOP("通道选择"),
                               "comboBox_6",
                               {QStringLiteral("0")},
                               "label_12",
                               tr("条码采样频率"),
                               "lineEdit_codeFrequency",
                               ConstentValue::Byte,
                               true},
                              {"label_10",
                               QT_TR_NOOP("采样点数"),
                               "comboBox_4",
                               {QStringLiteral("350"), QStringLiteral("700")},
                               "label_13",
                               QStringLiteral("DA1"),
                               "lineEdit_DA1",
                               ConstentValue::Byte,
                               true},
                              {"label_11",
                               QT_TR_NOOP("厂家信息"),
                               "comboBox_5",
                               {QLatin1String(kMakerName)},
                               "label_23",
                               tr("双光源扫码延时"),
                               "lineEdit_codedelay_2led",
                               ConstentValue::Unsigned32,
                               false}};
    constexpr int kLowerLeft = 136;
    constexpr int kBoxCaptionWidth = 110;
    constexpr int kBoxWidth = 70;
    constexpr int kFieldCaptionLeft = kLowerLeft + kBoxCaptionWidth + kBoxWidth + 3 * kGap;
    constexpr int kLowerRight = kColumnLeft - kPageMargin;
    constexpr int kLowerPitch = 34;
    top = 258;
    for (const LowerRow &row : lower) {
        const int width = fieldWidthHolding(row.kind);
        QLabel *fieldCaption =
            placedLabel(this, row.fieldLabel, row.fieldText,
                        QRect(kFieldCaptionLeft, top, kLowerRight - width - kFieldCaptionLeft, kFieldHeight));
        fieldCaption->setWordWrap(true);
        QLabel *boxCaption =
            placedLabel(this, row.boxLabel, tr(row.boxText), QRect(kLowerLeft, top, kBoxCaptionWidth, kFieldHeight));
        boxCaption->setWordWrap(true);
        KtLineEdit *value = placedField(this, QLatin1String(row.field), row.numeric,
                                        QRect(kLowerRight - width, top, width, kFieldHeight));
        fitValueToField(*value, kSmallestValuePt);
        m_rows << QList<QWidget *>{
            boxCaption,
            placedCombo(this, row.box, row.items,
                        QRect(kLowerLeft + kBoxCaptionWidth + kGap, top, kBoxWidth, kFieldHeight)),
            fieldCaption, value};
        top += kLowerPitch;
    }

    // The radio buttons under them, a row per group but for the limit switch and the moving part, which share one.
    constexpr int kRadioHeight = 28;
    constexpr int kRadioTop = 360;
    constexpr int kLowerWidth = kLowerRight - kLowerLeft;
    // Each button as wide as its text asks, and the room left over shared out among them.
    const auto radioRow = [&](const QList<std::pair<const char *, QString>> &radios, int rowTop) {
        QList<QWidget *> row;
        int asked = 0;
        for (const auto &[name, text] : radios) {
            row << placedRadio(this, name, text, QRect(0, rowTop, 0, kRadioHeight));
            asked += row.last()->sizeHint().width() + kGap;
        }
        const int spare = std::max(0, kLowerWidth - asked) / int(row.size());
        int left = kLowerLeft;
        for (QWidget *radio : qAsConst(row)) {
            const int width = radio->sizeHint().width() + spare;
            radio->setGeometry(left, rowTop, width, kRadioHeight);
            left += width + kGap;
        }
        m_rows << row;
    };
    radioRow({{"radioButton", tr("内限位")},
              {"radioButton_2", tr("外限位")},
              {"radioButton_3", tr("板子动作")},
              {"radioButton_4", tr("试剂条动作")}},
             kRadioTop);
    radioRow({{"radioButton_5", tr("内置激光条码")},
              {"radioButton_6", tr("镜子一维码")},
              {"radioButton_7", tr("镜子二维码")}},
             kRadioTop + kRadioHeight + 2);

    blueButton(this, QStringLiteral("pushButton"), tr("时间分辨荧光"))->setGeometry(8, 258, 122, 44);
    blueButton(this, QStringLiteral("pushButton_2"), tr("量子点荧光"))->setGeometry(8, 314, 122, 44);
    blueButton(this, QStringLiteral("pushButton_3"), tr("设置配置参数"))->setGeometry(140, 422, 150, 48);
    blueButton(this, QStringLiteral("pushButton_4"), tr("获取配置参数"))->setGeometry(310, 422, 150, 48);
    blueButton(this, QStringLiteral("pushButton_5"), tr("退出"))->setGeometry(480, 422, 150, 48);

    // A right-to-left language reads the form from its right edge: the modes at the right, each caption right of
    // its value.
    mirrorPlaces(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly), kFormWidth, layoutDirection());
}

int ConstentCali::fieldWidthHolding(ConstentValue kind) const
{
    // A field is drawn in the form's font, or smaller where a caption of its row had to shrink.
    KtLineEdit probe;
    probe.setFont(font());
    return probe.widthShowing(widestConstentText(kind));
}

void ConstentCali::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    equalizeRows();
}

void ConstentCali::equalizeRows()
{
    // The texts were fitted as each was shown, before the dialog itself: a caption too long for its place was drawn
    // smaller, and the values, boxes and choices beside it follow it down; a value its field holds at no size of the
    // row's is drawn at the size that shows it.
    for (const QList<QWidget *> &row : qAsConst(m_rows)) {
        int smallest = row.first()->font().pointSize();
        for (const QWidget *widget : row) {
            if (!qobject_cast<const KtLineEdit *>(widget))
                smallest = std::min(smallest, widget->font().pointSize());
        }
        for (QWidget *widget : row) {
            if (auto *value = qobject_cast<KtLineEdit *>(widget)) {
                setValueFieldSize(*value, smallest);
                continue;
            }
            if (widget->font().pointSize() != smallest) {
                QFont font = widget->font();
                font.setPointSize(smallest);
                widget->setFont(font);
            }
        }
    }
}

KtLineEdit *ConstentCali::field(const QString &name) const
{
    return findChild<KtLineEdit *>(name);
}

QComboBox *ConstentCali::combo(const char *name) const
{
    return findChild<QComboBox *>(QLatin1String(name));
}

void ConstentCali::on_showConstentCali()
{
    CDataEngine &engine = g_DataEngine;
    auto shown = engine.copyBoardBlock(engine.data_ConstentParams);
    const auto reply = engine.copyBoardBlock(engine.data_constentReplyCopy);
    ConstentFields block(shown.values);
    const ConstentHeader header(reply.values);
    combo("comboBox")->setCurrentIndex(indexOf(kAdjustCodes, header.adjustFreq()));
    combo("comboBox_3")->setCurrentIndex(indexOf(kSampleFreqs, header.sampleFreq()));
    const auto setIndex = [](QComboBox *box, int index) { box->setCurrentIndex(index < box->count() ? index : -1); };
    setIndex(combo("comboBox_2"), header.phaseLag());
    setIndex(combo("comboBox_4"), header.samplePoints());
    setIndex(combo("comboBox_5"), header.makerInfo());
    field(QStringLiteral("lineEdit_fluDA0"))->setText(QString::number(header.fluDA0()));
    field(QStringLiteral("lineEdit_DA1"))->setText(QString::number(header.DA1()));
    field(QStringLiteral("lineEdit_codeFrequency"))->setText(QString::number(header.codeFrequency()));
    for (int k = 0; k < kGainChannels; ++k) {
        const float flu = k == 0 ? header.fluGain0() : block.fluGain(k);
        field(constentGainFieldName("goldGain", k + 1))->setText(constentGainText(block.goldGain(k)));
        field(constentGainFieldName("fluGain", k + 1))->setText(constentGainText(flu));
        field(constentGainFieldName("goldConsisGain", k + 1))->setText(constentGainText(block.goldConsisGain(k)));
        field(constentGainFieldName("fluConsisGain", k + 1))->setText(constentGainText(block.fluConsisGain(k)));
    }
    field(QStringLiteral("lineEdit_goldDA0"))->setText(QString::number(block.goldDA0()));
    field(QStringLiteral("lineEdit_motorStep"))->setText(QString::number(uint32_t(block.motorStep())));
    field(QStringLiteral("lineEdit_predelay1"))->setText(QString::number(block.predelay1()));
    field(QStringLiteral("lineEdit_predelay2"))->setText(QString::number(block.predelay2()));
    field(QStringLiteral("lineEdit_predelay3"))->setText(QString::number(int16_t(block.predelay3())));
    setIndex(combo("comboBox_channelType"), block.lightSource2Type());
    setIndex(combo("comboBox_channelType_2"), block.lightSource1Type());
    field(QStringLiteral("lineEdit_scanstep"))->setText(QString::number(block.scanStep()));

    const uint32_t flags = block.configFlags();
    checkButton(m_buttonGroup1, int(flags & 1u));
    checkButton(m_buttonGroup2, int((flags >> 1) & 1u));
    checkButton(m_buttonGroup3, int((flags >> 2) & 3u)); // 3: no button, the group stays as it was

    if (!hasConstentMarker(block.ctDivisor1())) {
        block.setCtDivisor1(0);
        block.setCtDivisor2(0);
        std::lock_guard<std::mutex> locker(engine.data_boardBlocksMutex);
        ConstentFields stored(engine.data_ConstentParams);
        stored.setCtDivisor1(0);
        stored.setCtDivisor2(0);
    }
    field(QStringLiteral("lineEdit_fristCTDivisor"))->setText(ctDivisorText(block.ctDivisor1()));
    field(QStringLiteral("lineEdit_secondDivisor"))->setText(ctDivisorText(block.ctDivisor2()));
    field(QStringLiteral("lineEdit_codedelay_2led"))->setText(QString::number(block.dualCodeDelay()));
    findChild<KtPushButton *>(QStringLiteral("pushButton_3"))->setEnabled(true);
}

void ConstentCali::onGroupClick1(int id)
{
    qDebug() << "ConstentCali::onGroupClick1" << id;
}

void ConstentCali::onGroupClick2(int) {}

void ConstentCali::onGroupClick3(int) {}

void ConstentCali::on_pushButton_clicked()
{
    applyPreset(3, 10);
}

void ConstentCali::on_pushButton_2_clicked()
{
    applyPreset(5, 1);
}

void ConstentCali::applyPreset(int adjustIndex, int phaseLag)
{
    for (const char *kind : {"goldGain", "goldConsisGain", "fluGain", "fluConsisGain"}) {
        for (int k = 1; k <= kGainChannels; ++k)
            field(constentGainFieldName(kind, k))->setText(QStringLiteral("1"));
    }
    field(QStringLiteral("lineEdit_goldDA0"))->setText(QStringLiteral("115"));
    field(QStringLiteral("lineEdit_fluDA0"))->setText(QStringLiteral("90"));
    field(QStringLiteral("lineEdit_DA1"))->setText(QStringLiteral("45"));
    field(QStringLiteral("lineEdit_codeFrequency"))->setText(QStringLiteral("100"));
    combo("comboBox")->setCurrentIndex(adjustIndex);
    combo("comboBox_2")->setCurrentIndex(phaseLag);
    combo("comboBox_3")->setCurrentIndex(1);
    combo("comboBox_4")->setCurrentIndex(0);
    combo("comboBox_5")->setCurrentIndex(0);
}

void ConstentCali::on_pushButton_3_clicked()
{
    // Everything is read and checked before the block changes: a refused form leaves it as it was.
    ConstentInput in;
    const QString gold = tr("金标") + QLatin1Char(' ');
    const QString flu = tr("荧光") + QLatin1Char(' ');
    const uint8_t codeFrequency = in.byteOfNumber(field(QStringLiteral("lineEdit_codeFrequency")), tr("条码采样频率"));
    const uint8_t goldDA0 = in.byte(field(QStringLiteral("lineEdit_goldDA0")), gold + QStringLiteral("DA0"));
    const uint8_t fluDA0 = in.byte(field(QStringLiteral("lineEdit_fluDA0")), flu + QStringLiteral("DA0"));
    const uint8_t da1 = in.byte(field(QStringLiteral("lineEdit_DA1")), QStringLiteral("DA1"));
    float gains[4][kGainChannels] = {};
    const char *kinds[4] = {"goldGain", "goldConsisGain", "fluGain", "fluConsisGain"};
    const QString gain = tr("增益") + QLatin1Char(' ');
    const QString consistency = tr("一致性增益") + QLatin1Char(' ');
    const QString captions[4] = {gold + gain, gold + consistency, flu + gain, flu + consistency};
    for (int a = 0; a < 4; ++a) {
        for (int k = 0; k < kGainChannels; ++k)
            gains[a][k] = in.gain(field(constentGainFieldName(kinds[a], k + 1)), captions[a] + QString::number(k + 1));
    }
    const int32_t motorStep = in.signed32(field(QStringLiteral("lineEdit_motorStep")), tr("电机行程"));
    const int16_t predelay1 = in.signed16(field(QStringLiteral("lineEdit_predelay1")), tr("扫码延时"));
    const int16_t predelay2 = in.signed16(field(QStringLiteral("lineEdit_predelay2")), tr("扫试剂延时"));
    const int16_t predelay3 = in.signed16(field(QStringLiteral("lineEdit_predelay3")), tr("扫试剂延时微调"));
    const int32_t scanStep = in.signed32(field(QStringLiteral("lineEdit_scanstep")), tr("扫描窗长度"));
    const uint32_t divisor1 = in.divisor(field(QStringLiteral("lineEdit_fristCTDivisor")), gold + tr("CT除数"));
    const uint32_t divisor2 = in.divisor(field(QStringLiteral("lineEdit_secondDivisor")), flu + tr("CT除数"));
    const uint32_t dualDelay = in.unsigned32(field(QStringLiteral("lineEdit_codedelay_2led")), tr("双光源扫码延时"));
    if (!in.ok()) {
        informOk(in.refusal());
        return;
    }

    std::unique_lock<std::mutex> locker(g_DataEngine.data_boardBlocksMutex);
    ConstentFields block(g_DataEngine.data_ConstentParams);
    block.setChannelSelect(combo("comboBox_6")->currentIndex());
    const int adjust = combo("comboBox")->currentIndex();
    if (adjust >= 0)
        block.setAdjustFreq(kAdjustCodes[adjust]);
    block.setPhaseLag(uint8_t(combo("comboBox_2")->currentIndex()));
    const int sample = combo("comboBox_3")->currentIndex();
    if (sample >= 0)
        block.setSampleFreq(kSampleFreqs[sample]);
    block.setCodeFrequency(codeFrequency);
    block.setSamplePoints(uint8_t(combo("comboBox_4")->currentIndex()));
    block.setMakerInfo(uint8_t(combo("comboBox_5")->currentIndex()));
    block.setGoldDA0(goldDA0);
    block.setFluDA0(fluDA0);
    block.setDA1(da1);
    for (int k = 0; k < kGainChannels; ++k) {
        block.setGoldGain(k, gains[0][k]);
        block.setGoldConsisGain(k, gains[1][k]);
        block.setFluGain(k, gains[2][k]);
        block.setFluConsisGain(k, gains[3][k]);
    }
    block.setMotorStep(motorStep);
    block.setPredelay1(predelay1);
    block.setPredelay2(predelay2);
    block.setPredelay3(uint16_t(predelay3));
    block.setLightSource2Type(combo("comboBox_channelType")->currentIndex());
    block.setLightSource1Type(combo("comboBox_channelType_2")->currentIndex());
    block.setScanStep(scanStep);
    block.setConfigFlags(groupBits(m_buttonGroup1, 1u) | (groupBits(m_buttonGroup2, 1u) << 1) |
                         (groupBits(m_buttonGroup3, 3u) << 2) | constentblock::kMarker);
    block.setCtDivisor1(divisor1);
    block.setCtDivisor2(divisor2);
    block.setDualCodeDelay(dualDelay);
    locker.unlock();
    writeConstents(m_link);
}

void ConstentCali::on_pushButton_4_clicked()
{
    requestConstents(m_link);
}

void ConstentCali::on_pushButton_5_clicked()
{
    close();
}
