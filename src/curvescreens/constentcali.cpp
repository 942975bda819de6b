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
#include <mutex>

namespace {

constexpr int kGainChannels = 5;
constexpr int kFieldHeight = 30;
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

// A caption in `place`, the field beside it at its right: the caption keeps clear of the field whichever edge its
// language aligns it to.
QLabel *placedLabel(QWidget *parent, const char *name, const QString &text, const QRect &place)
{
    constexpr int kGapToField = 4;
    QLabel *label = namedLabel(parent, QLatin1String(name), text);
    label->setGeometry(place.adjusted(0, 0, -kGapToField, 0));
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
    setFixedSize(800, 480);
    QFont font = this->font();
    font.setPointSize(10);
    setFont(font);

    // A detection mode's box: the gain rows at the left, its DA0 and C/T divisor at the right.
    struct ModeBox
    {
        const char *name, *title, *gain, *consis, *gainLabel, *consisLabel, *da0Label, *da0, *divisorLabel, *divisor;
        int top, height;
    };
    const auto modeBox = [this](const ModeBox &m) {
        auto *box = new QGroupBox(tr(m.title), this);
        box->setObjectName(QLatin1String(m.name));
        setGroupBoxTitleLook(box);
        box->setGeometry(8, m.top, 560, m.height);
        QList<QWidget *> gains{placedLabel(box, m.gainLabel, tr("增益"), QRect(8, 24, 97, kFieldHeight))};
        QList<QWidget *> consis{placedLabel(box, m.consisLabel, tr("一致性增益"), QRect(8, 60, 97, kFieldHeight))};
        for (int k = 1; k <= kGainChannels; ++k) {
            gains << placedField(box, constentGainFieldName(m.gain, k), true,
                                 QRect(107 + (k - 1) * 55, 24, 49, kFieldHeight));
            consis << placedField(box, constentGainFieldName(m.consis, k), true,
                                  QRect(107 + (k - 1) * 55, 60, 49, kFieldHeight));
        }
        gains << placedLabel(box, m.da0Label, QStringLiteral("DA0"), QRect(385, 24, 90, kFieldHeight))
              << placedField(box, QLatin1String(m.da0), true, QRect(477, 24, 75, kFieldHeight));
        consis << placedLabel(box, m.divisorLabel, tr("CT除数"), QRect(385, 60, 90, kFieldHeight))
               << placedField(box, QLatin1String(m.divisor), true, QRect(477, 60, 75, kFieldHeight));
        m_rows << gains << consis;
        return box;
    };
    modeBox({"groupBox_2", QT_TR_NOOP("金标"), "goldGain", "goldConsisGain", "label_7", "label_8", "label_9",
             "lineEdit_goldDA0", "label_19", "lineEdit_fristCTDivisor", 4, 100});
    QGroupBox *flu = modeBox({"groupBox", QT_TR_NOOP("荧光"), "fluGain", "fluConsisGain", "label_5", "label_6",
                              "label_4", "lineEdit_fluDA0", "label_22", "lineEdit_secondDivisor", 108, 140});
    // The labels take what the short values of the boxes leave. The frequency's box holds its longest item at the
    // row's size, so it is not shrunk below the texts beside it; the sampling frequency's box, whose items are
    // shorter, gives up what it takes.
    QLabel *frequencyCaption = placedLabel(flu, "label", tr("调整频率"), QRect(8, 98, 90, kFieldHeight));
    QComboBox *frequency = placedCombo(flu, "comboBox",
                                       {QStringLiteral("100Hz"), QStringLiteral("200Hz"), QStringLiteral("400Hz"),
                                        QStringLiteral("500Hz"), QStringLiteral("1KHz"), QStringLiteral("2KHz")},
                                       QRect(100, 98, 70, kFieldHeight));
    const int wider = std::max(0, widthHoldingItems(*frequency) - frequency->width());
    frequency->resize(frequency->width() + wider, kFieldHeight);
    QStringList lags;
    for (int lag = 0; lag <= 10; ++lag)
        lags << QString::number(lag);
    m_rows << QList<QWidget *>{frequencyCaption,
                               frequency,
                               placedLabel(flu, "label_3", tr("相位滞后"), QRect(176 + wider, 98, 112, kFieldHeight)),
                               placedCombo(flu, "comboBox_2", lags, QRect(290 + wider, 98, 56, kFieldHeight)),
                               placedLabel(flu, "label_2", tr("采样频率"), QRect(362 + wider, 98, 90, kFieldHeight)),
                               placedCombo(flu, "comboBox_3",
                                           {QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("200")},
                                           QRect(454 + wider, 98, 98 - wider, kFieldHeight))};

    // The column at the right edge.
    const QStringList types{tr("时间分辨"), tr("量子点"), tr("激光"), tr("金标")};
    struct RightRow
    {
        const char *label;
        const char *text;
        const char *field;
    };
    const RightRow rows[] = {{"label_15", QT_TR_NOOP("电机行程"), "lineEdit_motorStep"},
                             {"label_16", QT_TR_NOOP("扫码延时"), "lineEdit_predelay1"},
                             {"label_17", QT_TR_NOOP("扫试剂延时"), "lineEdit_predelay2"},
                             {"label_18", QT_TR_NOOP("扫试剂延时微调"), "lineEdit_predelay3"},
                             {"label_step", QT_TR_NOOP("扫描窗长度"), "lineEdit_scanstep"}};
    int top = 10;
    for (const RightRow &row : rows) {
        m_rows << QList<QWidget *>{
            placedLabel(this, row.label, tr(row.text), QRect(576, top, 158, kFieldHeight)),
            placedField(this, QLatin1String(row.field), false, QRect(736, top, 56, kFieldHeight))};
        top += 36;
    }
    // The light sources' names and their captions are long words in some languages: each caption stands over its
    // box, which takes the column's width.
    constexpr int kCaptionHeight = 20;
    placedLabel(this, "label_21", tr("光源1类型"), QRect(576, top, 216, kCaptionHeight));
    placedCombo(this, "comboBox_channelType_2", types, QRect(576, top + kCaptionHeight, 216, kFieldHeight));
    top += kCaptionHeight + kFieldHeight + 2;
    placedLabel(this, "label_20", tr("光源2类型"), QRect(576, top, 216, kCaptionHeight));
    placedCombo(this, "comboBox_channelType", types, QRect(576, top + kCaptionHeight, 216, kFieldHeight));

    // The remaining settings in the lower half.
    m_rows << QList<QWidget *>{
        placedLabel(this, "label_14", tr("通道选择"), QRect(136, 258, 124, kFieldHeight)),
        placedCombo(this, "comboBox_6", {QStringLiteral("0")}, QRect(262, 258, 70, kFieldHeight)),
        placedLabel(this, "label_12", tr("条码采样频率"), QRect(345, 258, 120, kFieldHeight)),
        placedField(this, QStringLiteral("lineEdit_codeFrequency"), true, QRect(467, 258, 96, kFieldHeight))};
    m_rows << QList<QWidget *>{
        placedLabel(this, "label_10", tr("采样点数"), QRect(136, 294, 124, kFieldHeight)),
        placedCombo(this, "comboBox_4", {QStringLiteral("350"), QStringLiteral("700")},
                    QRect(262, 294, 70, kFieldHeight)),
        placedLabel(this, "label_13", QStringLiteral("DA1"), QRect(345, 294, 120, kFieldHeight)),
        placedField(this, QStringLiteral("lineEdit_DA1"), true, QRect(467, 294, 96, kFieldHeight))};
    m_rows << QList<QWidget *>{
        placedLabel(this, "label_11", tr("厂家信息"), QRect(136, 330, 124, kFieldHeight)),
        placedCombo(this, "comboBox_5", {QLatin1String(kMakerName)}, QRect(262, 330, 70, kFieldHeight)),
        placedLabel(this, "label_23", tr("双光源扫码延时"), QRect(345, 330, 120, kFieldHeight)),
        placedField(this, QStringLiteral("lineEdit_codedelay_2led"), false, QRect(467, 330, 96, kFieldHeight))};

    m_rows << QList<QWidget *>{
        placedRadio(this, "radioButton", tr("内限位"), QRect(136, 370, 100, kFieldHeight)),
        placedRadio(this, "radioButton_2", tr("外限位"), QRect(238, 370, 100, kFieldHeight)),
        placedRadio(this, "radioButton_3", tr("板子动作"), QRect(345, 370, 100, kFieldHeight)),
        placedRadio(this, "radioButton_4", tr("试剂条动作"), QRect(447, 370, 116, kFieldHeight))};
    placedRadio(this, "radioButton_5", tr("内置激光条码"), QRect(590, 294, 205, kFieldHeight));
    placedRadio(this, "radioButton_6", tr("镜子一维码"), QRect(590, 330, 205, kFieldHeight));
    placedRadio(this, "radioButton_7", tr("镜子二维码"), QRect(590, 366, 205, kFieldHeight));

    blueButton(this, QStringLiteral("pushButton"), tr("时间分辨荧光"))->setGeometry(8, 258, 122, 44);
    blueButton(this, QStringLiteral("pushButton_2"), tr("量子点荧光"))->setGeometry(8, 314, 122, 44);
    blueButton(this, QStringLiteral("pushButton_3"), tr("设置配置参数"))->setGeometry(140, 420, 160, 48);
    blueButton(this, QStringLiteral("pushButton_4"), tr("获取配置参数"))->setGeometry(340, 420, 160, 48);
    blueButton(this, QStringLiteral("pushButton_5"), tr("退出"))->setGeometry(600, 420, 160, 48);
}

void ConstentCali::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The texts were fitted as each was shown, before the dialog itself: a caption too long for its place was drawn
    // smaller, and the values, boxes and choices beside it follow it down.
    for (const QList<QWidget *> &row : qAsConst(m_rows)) {
        int smallest = row.first()->font().pointSize();
        for (const QWidget *widget : row)
            smallest = std::min(smallest, widget->font().pointSize());
        for (QWidget *widget : row) {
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
