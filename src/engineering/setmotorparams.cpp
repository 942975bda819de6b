/*
 * Shows the motor step counts as a form of fixed places and moves them between its edits and two
 * blocks in g_DataEngine. A receive button posts a request; the link's answer then reaches the
 * matching slot, which fills the edits from the block and enables the send button. A send button
 * goes the other way: edits into the block first, then the post, because the post itself carries
 * only a message id and two numbers. Access to the blocks from here is kept under
 * data_boardBlocksMutex when writing. The bar-code and push steps take no part in this exchange
 * and are saved by the back button.
 */
#include "engineering/setmotorparams.h"

#include "boardlink/canobject.h"
#include "core/globals.h"
#include "core/littleendian.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "engineering/boardpost.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/sharedlooks.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>

#include <algorithm>
#include <iterator>
#include <mutex>

// Bytes 1..3 and the fields at 20 and 26 are the board's own: the dialog sends them back as received.
const std::array<setMotorParams::Field, setMotorParams::kFieldCount> setMotorParams::kFields = {{
    {4, "lineEdit_0", false},           {6, "lineEdit_1", false},           {8, "lineEdit_2", true},
    {10, "lineEdit_beforeStep1", true}, {12, "lineEdit_beforeStep2", true}, {14, "lineEdit_beforeStep3", true},
    {16, "lineEdit_beforeStep4", true}, {18, "lineEdit_beforeStep5", true}, {22, "lineEdit_3", false},
    {24, "lineEdit_4", true},           {28, "lineEdit_5", false},          {30, "lineEdit_6", false},
    {32, "lineEdit_7", false},          {34, "lineEdit_10", false},         {36, "lineEdit_11", false},
    {38, "lineEdit_12", false},         {40, "lineEdit_13", false},         {42, "lineEdit_14", false},
    {44, "lineEdit_8", true},           {46, "lineEdit_9", false},
}};

namespace {

constexpr int kEditHeight = 25;
constexpr int kLabelFontPt = 10;
constexpr int kButtonFontPt = 11;
constexpr int kHeadingFontPt = 12;

// A negative step means nothing to the board: it is stored as 0.
int stepFromText(const QString &text)
{
    // toInt() gives 0 for text it cannot read, so "abc" and "-5" both become 0, while "12" stays
    // 12.
    return std::max(0, text.toInt());
}

} // namespace

setMotorParams::setMotorParams(QWidget *parent) : QDialog(parent)
{
    // Has to come first: the widget pointers used below are null until the form is built.
    buildForm();
    if (g_bLargeScreen)
        setGeometry(0, 0, 800, 600);
    for (KtPushButton *button : {m_rev, m_send, m_back, m_ctrlRev, m_ctrlSend})
        setBlueButtonStyle(button);
    m_rev->setFocus();
    for (KtLineEdit *edit : m_fields)
        edit->useFullKeyboard = 0;
    m_barcodeStep->useFullKeyboard = 0;
    m_pushStep->useFullKeyboard = 0;
    m_barcodeStep->setText(QString::number(g_DataEngine.data_barcodeStep));
    m_pushStep->setText(QString::number(g_DataEngine.data_pushStep));
    // The edits of both blocks are still empty here, and a send would read empty text as 0 and
    // overwrite the block with zeros. The two arrival slots lift this, each for its own button.
    m_send->setEnabled(false);
    m_ctrlSend->setEnabled(false);
}

int setMotorParams::run()
{
    // The dialog lives only for this call; its destruction also drops the connections to the link,
    // so a late answer finds no receiver.
    setMotorParams dialog;
    dialog.connectBoardLink();
    return dialog.exec();
}

void setMotorParams::connectBoardLink()
{
    // Without a link the dialog still opens, but no answer can arrive and both send buttons stay
    // disabled.
    if (!g_pCanObject)
        return;
    connect(g_pCanObject, &CanObject::showMotorParams, this, &setMotorParams::onShowMotorParams);
    connect(g_pCanObject, &CanObject::showCtrlMotorParams, this, &setMotorParams::onShowCtrlMotorParams);
}

void setMotorParams::buildForm()
{
    setObjectName(QStringLiteral("setMotorParams"));
    setWindowTitle(QStringLiteral("Form"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    resize(800, 480);
    setMinimumSize(800, 480);
    setMaximumSize(800, 600);
    // The selector is the object name set above, which keeps the border off the child widgets.
    setStyleSheet(QStringLiteral("#setMotorParams{border: 1px solid rgb(0,0,0)}"));

    const QFont labelFont(font().family(), kLabelFontPt);
    auto label = [this, &labelFont](const char *text, int x, int y, int pt = kLabelFontPt) {
        auto *l = new QLabel(QString::fromUtf8(text), this);
        l->setFont(pt == kLabelFontPt ? labelFont : QFont(font().family(), pt));
        l->setGeometry(x, y, 95, kEditHeight);
        return l;
    };
    auto edit = [this, &labelFont](const char *name, int x, int y, int width = 90) {
        auto *e = new KtLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setFont(labelFont);
        e->setGeometry(x, y, width, kEditHeight);
        return e;
    };
    auto button = [this](const char *name, const char *text, int x, int y) {
        auto *b = new KtPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(QString::fromUtf8(text));
        b->setFont(QFont(font().family(), kButtonFontPt));
        b->setGeometry(x, y, 100, 50);
        b->setFixedSize(100, 50);
        return b;
    };

    label("多联选择", 62, 12, kHeadingFontPt);
    m_channel = new QComboBox(this);
    m_channel->setObjectName(QStringLiteral("comboBox"));
    m_channel->setGeometry(153, 10, 80, 30);
    // Items are added in order from 1, so an item's index is its channel number less one;
    // storeChannel relies on that.
    for (int channel = 1; channel <= kChannels; ++channel)
        m_channel->addItem(QString::number(channel));
    label("扫码前步数", 300, 12);
    m_barcodeStep = edit("lineEdit_beforeCodeStep", 400, 12);
    label("推卡步数", 540, 12);
    m_pushStep = edit("lineEdit_pushStep", 630, 12);

    struct Place
    {
        const char *caption;
        int labelX;
        int editX;
        int y;
    };
    // By field, in the order of kFields.
    static const Place places[kFieldCount] = {
        {"到底步数", 42, 133, 60},     {"恢复步数", 42, 133, 90},     {"左移步数", 42, 133, 120},
        {"扫描前步数2", 40, 140, 210}, {"扫描前步数3", 40, 140, 240}, {"扫描前步数4", 40, 140, 270},
        {"扫描前步数5", 40, 140, 300}, {"扫描前步数6", 40, 140, 330}, {"扫描步数", 42, 133, 150},
        {"扫码前步数", 42, 133, 180},  {"到底步数", 322, 413, 60},    {"恢复步数", 322, 413, 90},
        {"调整步数", 322, 413, 120},   {"横向间隔", 580, 670, 60},    {"横向间隔", 580, 670, 90},
        {"横向间隔", 580, 670, 120},   {"横向间隔", 580, 670, 150},   {"退卡步数", 580, 670, 180},
        {"扫码前步数", 322, 413, 150}, {"扫码步数", 322, 413, 180},
    };
    // Captions and fields are paired by index alone, so a row added or moved in one table must be
    // moved in the other. For k = 8 the edit "lineEdit_3", byte offset 22, lands at x 133, y 150.
    for (int k = 0; k < kFieldCount; ++k) {
        label(places[k].caption, places[k].labelX, places[k].y);
        m_fields[std::size_t(k)] = edit(kFields[std::size_t(k)].edit, places[k].editX, places[k].y);
    }

    m_rev = button("pushButton_rev", "接收", 320, 280);
    m_send = button("pushButton_send", "发送", 460, 280);
    m_back = button("pushButton_back", "返回", 620, 280);

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setGeometry(0, 350, 800, 16);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // The label helper gives 95 pixels; 110 lets this heading run from 20 right up to the first
    // edit at 130.
    label("转盘电机参数", 20, 390, kHeadingFontPt)->setFixedWidth(110);
    for (int k = 0; k < kCtrlValues; ++k) {
        const QByteArray name = "lineEdit_ctrlMotor" + QByteArray::number(k + 1);
        // Two rows of five: k = 7 gives "lineEdit_ctrlMotor8" at x = 130 + 100 * 2 = 330 and y =
        // 430.
        m_ctrl[std::size_t(k)] = edit(name.constData(), 130 + 100 * (k % 5), k < 5 ? 390 : 430);
    }
    m_ctrlRev = button("pushButton_rev_2", "接收", 670, 370);
    m_ctrlSend = button("pushButton_send_2", "发送", 670, 430);

    // Binds on_<object name>_clicked to the button of that name, so it must follow the creation of
    // all buttons. Renaming a button or its slot alone leaves the click without effect, though the
    // code still compiles.
    QMetaObject::connectSlotsByName(this);
}

// Puts the zero-based channel into byte 0 of the block: channel 3 is stored as 2. It takes the
// mutex itself, and std::mutex is not recursive, so a caller must not hold it already.
void setMotorParams::storeChannel()
{
    // currentIndex() is -1 when nothing is selected; without the clamp that would be stored as
    // 255.
    const auto channel = uint8_t(std::max(0, m_channel->currentIndex()));
    std::lock_guard<std::mutex> locker(g_DataEngine.data_boardBlocksMutex);
    g_DataEngine.data_TestMotorParams[0] = channel;
}

void setMotorParams::onShowMotorParams()
{
    // The edits are filled from a copy, so the slow widget work does not read the shared block.
    const auto copy = g_DataEngine.copyBoardBlock(g_DataEngine.data_TestMotorParams);
    const auto &block = copy.values;
    for (int k = 0; k < kFieldCount; ++k) {
        const Field &field = kFields[std::size_t(k)];
        // Signedness changes what is shown: the bytes FE FF read as -2 in a signed field and as
        // 65534 in an unsigned one.
        const int value = field.isSigned ? int(readI16le(block, std::size_t(field.offset)))
                                         : int(readU16le(block, std::size_t(field.offset)));
        m_fields[std::size_t(k)]->setText(QString::number(value));
    }
    m_send->setEnabled(true);
}

void setMotorParams::onShowCtrlMotorParams()
{
    const auto values = g_DataEngine.copyBoardBlock(g_DataEngine.data_CtrlMotorParams);
    for (int k = 0; k < kCtrlValues; ++k)
        m_ctrl[std::size_t(k)]->setText(QString::number(values.values[k]));
    m_ctrlSend->setEnabled(true);
}

void setMotorParams::on_pushButton_send_clicked()
{
    // The channel is the one selected now, at the moment of sending. The call stays outside the
    // block below because both lock the same mutex.
    storeChannel();
    {
        // The inner scope ends the lock before the message is posted.
        std::lock_guard<std::mutex> locker(g_DataEngine.data_boardBlocksMutex);
        auto &block = g_DataEngine.data_TestMotorParams;
        for (int k = 0; k < kFieldCount; ++k) {
            // The low 16 bits, whatever was typed: the board's fields are 16 bits wide.
            const auto value = uint16_t(m_fields[std::size_t(k)]->text().toInt() & 0xFFFF);
            // Only the two bytes at each field's offset change. A typed -2 is stored as FE FF,
            // 70000 as 4464, and unreadable text as 0.
            writeU16le(block, std::size_t(kFields[std::size_t(k)].offset), value);
        }
    }
    // The last argument is 0 for the test board's block and 1 for the control board's; it is all
    // that tells the two kinds of post apart.
    postBoardMessage(CanObject::kMsgMotorParams, 1, 0);
}

void setMotorParams::on_pushButton_rev_clicked()
{
    // Must precede the request, which does not pass the channel as an argument.
    storeChannel();
    postBoardMessage(CanObject::kMsgRequestMotorParams, 1, 0);
}

void setMotorParams::on_pushButton_back_clicked()
{
    CDataEngine &engine = g_DataEngine;
    const int barcodeStep = stepFromText(m_barcodeStep->text());
    // The settings are written only on a real change. Both steps are stored here and nowhere else
    // in the dialog, so leaving it another way drops what was typed.
    if (barcodeStep != engine.data_barcodeStep) {
        engine.data_barcodeStep = barcodeStep;
        writeSettingInt(QLatin1String(settingskeys::kInitBarcodeStep), barcodeStep);
    }
    const int pushStep = stepFromText(m_pushStep->text());
    if (pushStep != engine.data_pushStep) {
        engine.data_pushStep = pushStep;
        writeSettingInt(QLatin1String(settingskeys::kInitPushStep), pushStep);
    }
    close();
}

void setMotorParams::on_pushButton_rev_2_clicked()
{
    postBoardMessage(CanObject::kMsgRequestMotorParams, 1, 1);
}

void setMotorParams::on_pushButton_send_2_clicked()
{
    // Parsed before locking, so the mutex is held just for the copy. These values keep their full
    // 32 bits, unlike the test board's 16-bit fields.
    int32_t values[kCtrlValues];
    for (int k = 0; k < kCtrlValues; ++k)
        values[k] = m_ctrl[std::size_t(k)]->text().toInt();
    {
        std::lock_guard<std::mutex> locker(g_DataEngine.data_boardBlocksMutex);
        std::copy(std::begin(values), std::end(values), g_DataEngine.data_CtrlMotorParams);
    }
    postBoardMessage(CanObject::kMsgMotorParams, 1, 1);
}
