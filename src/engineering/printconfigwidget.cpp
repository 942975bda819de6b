/*
 * Shows a bit mask as check boxes and turns the boxes back into one number. The constructor makes
 * the boxes in buildForm; initWidget then copies the mask from g_DataEngine into m_openedMask,
 * ticks the boxes from it and places the visible ones in the grid. OK builds the mask again and
 * updates g_DataEngine and the stored setting only if it differs from m_openedMask.
 */
#include "engineering/printconfigwidget.h"

#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "platform/commandrunner.h"
#include "widgets/ktcheckbox.h"
#include "widgets/ktpushbutton.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QGridLayout>
#include <QLabel>

namespace {

// The position in this table is the bit number in the mask, so reordering entries would change the
// meaning of masks already stored. A mask of 0x5 ticks entries 0 and 2, name and age. The macro
// only marks the text; tr translates it when the box is made.
constexpr const char *kCaptions[PrintConfigWidget::kBoxes] = {
    QT_TRANSLATE_NOOP("PrintConfigWidget", "姓名"),     QT_TRANSLATE_NOOP("PrintConfigWidget", "性别"),
    QT_TRANSLATE_NOOP("PrintConfigWidget", "年龄"),     QT_TRANSLATE_NOOP("PrintConfigWidget", "检验员"),
    QT_TRANSLATE_NOOP("PrintConfigWidget", "打印时间"), QT_TRANSLATE_NOOP("PrintConfigWidget", "浓度单位"),
    QT_TRANSLATE_NOOP("PrintConfigWidget", "样本类型"), QT_TRANSLATE_NOOP("PrintConfigWidget", "单位名称"),
    QT_TRANSLATE_NOOP("PrintConfigWidget", "身份证号"), QT_TRANSLATE_NOOP("PrintConfigWidget", "批次号"),
    QT_TRANSLATE_NOOP("PrintConfigWidget", "采集时间"), QT_TRANSLATE_NOOP("PrintConfigWidget", "参考范围"),
};
// Organisation name, identity card number and collection time: built, never shown.
constexpr int kHiddenBoxes[] = {8, 7, 10};
constexpr int kWideGridFrom = 11; // shown boxes from which the grid takes three columns

} // namespace

PrintConfigWidget::PrintConfigWidget(QWidget *parent) : QDialog(parent)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    buildForm();
    initWidget();
}

void PrintConfigWidget::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PrintConfigWidget"));
    resize(460, 360);
    setWindowTitle(QStringLiteral("Dialog"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("#PrintConfigWidget{border: 1px solid rgb(0,0,0)}"));

    auto *title = new QLabel(tr("打印内容配置"), this);
    title->setObjectName(QStringLiteral("label"));
    title->setGeometry(100, 10, 260, 31);
    QFont titleFont = title->font();
    titleFont.setPointSize(13);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);

    auto *ok = new KtPushButton(this);
    ok->setObjectName(QStringLiteral("pushButton_ok"));
    ok->setText(tr("确定"));
    ok->setGeometry(170, 300, 111, 41);
    setBlueButtonStyle(ok);

    m_grid = new QWidget(this);
    m_grid->setObjectName(QStringLiteral("widget"));
    m_grid->setGeometry(50, 50, 360, 240);
    auto *layout = new QGridLayout(m_grid);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->setContentsMargins(0, 0, 0, 0);

    for (int bit = 0; bit < kBoxes; ++bit) {
        m_boxes[bit] = new KtCheckBox(this);
        m_boxes[bit]->setObjectName(QStringLiteral("checkBox_%1").arg(bit + 1));
        m_boxes[bit]->setText(tr(kCaptions[bit]));
        m_boxes[bit]->setFocusPolicy(Qt::NoFocus);
    }
    centreOnDesktop(this);
    QMetaObject::connectSlotsByName(this);
}

void PrintConfigWidget::initWidget()
{
    m_openedMask = g_DataEngine.data_printConfig;
    for (int bit = 0; bit < kBoxes; ++bit)
        m_boxes[bit]->setChecked((m_openedMask >> bit) & 1U);
    // Hiding leaves the ticks alone, so OK carries the bits of these boxes over unchanged.
    for (int hidden : kHiddenBoxes)
        m_boxes[hidden]->hide();

    QList<KtCheckBox *> shown;
    // isVisibleTo ignores that the dialog itself is not shown yet; isVisible would be false for
    // every box at this point.
    for (KtCheckBox *box : m_boxes) {
        if (box->isVisibleTo(this))
            shown << box;
    }
    // Twelve boxes less the three hidden leave nine, so the grid takes two columns, and i = 5
    // lands in row 2, column 1. Adding a box to the layout also makes m_grid its parent.
    const int columns = shown.size() < kWideGridFrom ? 2 : 3;
    auto *layout = static_cast<QGridLayout *>(m_grid->layout());
    for (int i = 0; i < shown.size(); ++i)
        layout->addWidget(shown[i], i / columns, i % columns);
}

void PrintConfigWidget::on_pushButton_ok_clicked()
{
    uint64_t mask = 0;
    for (int bit = 0; bit < kBoxes; ++bit) {
        if (m_boxes[bit]->isChecked())
            mask |= uint64_t(1) << bit;
    }
    if (mask != m_openedMask) {
        g_DataEngine.data_printConfig = mask;
        writeSettingULongLong(QString::fromLatin1(settingskeys::kInitPrintConfig), mask);
        platform::syncDisks();
    }
    accept();
}
