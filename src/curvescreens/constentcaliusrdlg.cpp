/*
 * Builds a tabbed form of gain fields, fills it from the engine's copy of the board constant block
 * and writes it back there. Construction runs in a fixed order: the children are created and
 * named, Qt ties slots to them by those names, then the start state is applied and the block is
 * requested. A reply reaches the fields through a queued signal; a write goes from the fields into
 * a checked array, then into the engine, then to the link. One table of tabs drives building,
 * filling, reading and hiding, and fields are found again by names made from tab and strip.
 */
#include "constentcaliusrdlg.h"

#include "boardlink/canobject.h"
#include "constentform.h"
#include "core/constentfields.h"
#include "core/globals.h"
#include "editorparts.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include <mutex>

namespace {

// The groups of strips of each combination, widths in order (0: no group).
constexpr int kGroups = 6;
// Each row is filled from the left, because the layout code stops at the first zero. The sixth
// column can hold only 0 or 1, as it is packed into a single bit. The rows add up to between 6 and
// 12 strips: {5, 3, 1, 1, 0, 0} uses 10.
constexpr int kCombinationWidths[ConstentCaliUsrDlg::kCombinations][kGroups] = {
    {1, 1, 1, 1, 1, 1}, {3, 1, 1, 1, 1, 0}, {3, 3, 1, 1, 1, 0}, {3, 3, 3, 1, 0, 0},
    {5, 1, 1, 1, 1, 0}, {5, 3, 1, 1, 0, 0}, {5, 3, 3, 0, 0, 0}, {5, 5, 1, 1, 0, 0}};
// Their list is hidden on this device, so the names stay untranslated.
const char *const kCombinationNames[ConstentCaliUsrDlg::kCombinations] = {
    "６单联",         "１三联＋４单联",         "２三联＋３单联", "３三联＋１单联",
    "１五联＋４单联", "１五联＋１三联＋２单联", "１五联＋２三联", "２五联＋２单联"};

// The tabs: their page names, titles, field names and arrays.
struct GainTab
{
    const char *page;
    // Only marked for translation here; tr() is applied at each use, as the tab's title and as the
    // first part of a refused field's caption.
    const char *title;
    // Stem of the object names: "fluGain" with strip 3 gives "lineEdit_fluGain3" and
    // "label_fluGain3". The stems must differ between tabs, since the lookups search the whole
    // dialog.
    const char *field;
    int array;
};
// The order matters beyond the tab bar: initWidget picks the consistency tabs as entries 2 and 3,
// and kReadOrder refers to all four by position.
constexpr GainTab kTabs[] = {
    {"tab_6", QT_TRANSLATE_NOOP("ConstentCaliUsrDlg", "荧光增益"), "fluGain", constentblock::kFluGain},
    {"tab_7", QT_TRANSLATE_NOOP("ConstentCaliUsrDlg", "金标增益"), "goldGain", constentblock::kGoldGain},
    {"tab_8", QT_TRANSLATE_NOOP("ConstentCaliUsrDlg", "荧光一致性"), "fluConsisGain", constentblock::kFluConsisGain},
    {"tab_9", QT_TRANSLATE_NOOP("ConstentCaliUsrDlg", "金标一致性"), "goldConsisGain", constentblock::kGoldConsisGain}};
// Read in this order (gold, gold consistency, fluorescence, fluorescence consistency): a refusal names the
// first bad field in it.
constexpr int kReadOrder[] = {1, 3, 0, 2};
constexpr int kSpacerWidth = 40;
constexpr int kSpacerHeight = 20;

QString labelName(const GainTab &tab, int strip)
{
    return QStringLiteral("label_%1%2").arg(QLatin1String(tab.field)).arg(strip);
}

QString stripCaption(int strip)
{
    return ConstentCaliUsrDlg::tr("联%1").arg(strip);
}

// Puts each of the first five widths in three bits, group g at bit 3g, and the sixth in bit 15.
// {5, 3, 1, 1, 0, 0} gives 5 + 24 + 64 + 512 = 605. The masks cut off a width above 7, or above 1
// in the sixth place.
uint16_t packWidths(const int (&widths)[kGroups])
{
    uint16_t packed = 0;
    for (int g = 0; g < kGroups - 1; ++g)
        packed |= uint16_t((widths[g] & 7) << (3 * g));
    return uint16_t(packed | ((widths[kGroups - 1] & 1) << 15));
}

// Undoes packWidths for one group counted from 0: for 605, group 1 is (605 >> 3) & 7 = 75 & 7 = 3.
int widthOf(uint16_t packed, int group)
{
    return group < kGroups - 1 ? (packed >> (3 * group)) & 7 : (packed >> 15) & 1;
}

} // namespace

void ConstentCaliUsrDlg::runModal()
{
    ConstentCaliUsrDlg dialog(g_pCanObject);
    dialog.exec();
}

ConstentCaliUsrDlg::ConstentCaliUsrDlg(CanObject *link, QWidget *parent) : QDialog(parent), m_link(link)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    buildForm();
    // Needs the named children of buildForm. As the combination box is already filled by now, the
    // index change raised by its first item does not reach the slot.
    QMetaObject::connectSlotsByName(this);
    initWidget();
}

ConstentCaliUsrDlg::~ConstentCaliUsrDlg() = default;

void ConstentCaliUsrDlg::buildForm()
{
    setObjectName(QStringLiteral("ConstentCaliUsrDlg"));
    setWindowTitle(QStringLiteral("Dialog"));
    resize(800, 480);

    QLabel *title = namedLabel(this, QStringLiteral("label_2"), tr("信号增益"));
    QFont titleFont = title->font();
    titleFont.setPointSize(14);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(0, 8, 800, 36);

    namedLabel(this, QStringLiteral("label"), QStringLiteral("通道组合类型"))->setGeometry(20, 50, 130, 30);
    auto *combo = new QComboBox(this);
    combo->setObjectName(QStringLiteral("comboBox"));
    for (const char *name : kCombinationNames)
        combo->addItem(QString::fromUtf8(name));
    combo->setGeometry(150, 50, 260, 30);

    auto *strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("widget"));
    strip->setGeometry(20, 84, 760, 60);
    m_strip = new QHBoxLayout(strip);
    m_strip->setObjectName(QStringLiteral("horizontalLayout"));
    m_strip->setSpacing(0);
    QFont small = font();
    small.setPointSize(9);
    // Buttons take the even places of the layout and spacers the odd ones: strip s stands at 2(s -
    // 1) and the spacer behind it at 2s - 1. on_comboBox_currentIndexChanged fetches the spacers
    // by that formula.
    for (int s = 1; s <= kStrips; ++s) {
        auto *button = new QToolButton(strip);
        button->setObjectName(QStringLiteral("toolButton_channel1_%1").arg(s));
        button->setText(stripCaption(s));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setFont(small);
        button->setMaximumSize(31, 200);
        m_strip->addWidget(button);
        if (s < kStrips)
            m_strip->addSpacerItem(
                new QSpacerItem(kSpacerWidth, kSpacerHeight, QSizePolicy::Expanding, QSizePolicy::Minimum));
    }

    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabWidget"));
    QFont tabFont = tabs->font();
    tabFont.setPointSize(11);
    tabs->setFont(tabFont);
    tabs->setStyleSheet(QStringLiteral("QTabBar::tab:selected {\ncolor: white;\nbackground:blue;\n}\n"
                                       "QTabBar::tab:!selected {\ncolor: black;\nbackground:gray;\n}"));
    tabs->setGeometry(20, 150, 760, 230);
    for (const GainTab &tab : kTabs) {
        auto *page = new QWidget;
        page->setObjectName(QLatin1String(tab.page));
        auto *grid = new QGridLayout(page);
        for (int s = 1; s <= kStrips; ++s) {
            // Two bands of six strips, each a caption row above a field row: strip 8 has its
            // caption in row 2, column 1, and its field in row 3. Row 4 is the first free one and
            // takes the stretch.
            const int row = (s - 1) / 6 * 2;
            const int column = (s - 1) % 6;
            QLabel *caption = namedLabel(page, labelName(tab, s), stripCaption(s));
            // Tall enough for the letters that reach past its line: at its line's height alone, an Arabic caption
            // would shrink below its field's size.
            caption->setMinimumHeight(heightHoldingText(*caption));
            grid->addWidget(caption, row, column);
            KtLineEdit *edit = constentField(page, constentGainFieldName(tab.field, s), true);
            edit->setMinimumHeight(36);
            grid->addWidget(edit, row + 1, column);
        }
        grid->setRowStretch(4, 1); // the rows stay together at the top when strips are hidden
        tabs->addTab(page, tr(tab.title));
    }

    QHBoxLayout *buttons = buttonRow(this, QRect(20, 400, 760, 60));
    // The names are part of the slot names, such as on_pushButton_get_clicked, so a renamed button
    // loses its connection unless its slot is renamed too.
    for (const auto &[name, text] :
         {std::pair{"pushButton_get", QT_TR_NOOP("获取配置参数")},
          std::pair{"pushButton_set", QT_TR_NOOP("设置配置参数")}, std::pair{"pushButton_back", QT_TR_NOOP("退出")}}) {
        KtPushButton *button = blueButton(this, QLatin1String(name), tr(text));
        button->setMinimumHeight(48);
        buttons->addWidget(button);
    }
}

void ConstentCaliUsrDlg::initWidget()
{
    setWindowFlags(Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("#ConstentCaliUsrDlg{border: 1px solid rgb(0,0,0)}"));
    centreOnDesktop(this);

    // A value beyond the table, 8 or more, falls back to combination 0, six single strips.
    int combination = g_DataEngine.copyBoardBlock(g_DataEngine.data_MotorParamsEx).values[0];
    if (combination >= kCombinations)
        combination = 0;
    auto *combo = findChild<QComboBox *>(QStringLiteral("comboBox"));
    combo->setCurrentIndex(combination);
    // Called directly because the box already stands at 0 and signals no change for combination 0.
    // For another value the slot runs twice with the same result.
    on_comboBox_currentIndexChanged(combination);

    findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(0);
    combo->hide();
    findChild<QLabel *>(QStringLiteral("label"))->hide();
    setButton()->setEnabled(false);
    // A disabled field is still filled by a reply and read by a write, so its gains go back with
    // the others.
    if (g_DataEngine.g_accessLevel != 2) {
        for (const GainTab &tab : {kTabs[2], kTabs[3]}) {
            for (int s = 1; s <= kStrips; ++s)
                findChild<KtLineEdit *>(constentGainFieldName(tab.field, s))->setEnabled(false);
        }
    }
    // Connected before the request below is posted, so that the reply finds the slot in place.
    if (m_link)
        connect(m_link, &CanObject::showConstentCali, this, &ConstentCaliUsrDlg::on_showConstentCali,
                Qt::QueuedConnection);
    requestConstents(m_link);

    findChild<QWidget *>(QStringLiteral("widget"))->hide();
    for (const GainTab &tab : kTabs) {
        // Has to follow the call that applies the combination: that call shows strips 7 and up
        // when they are in use and would bring them back.
        for (int s = kShownStrips + 1; s <= kStrips; ++s) {
            findChild<KtLineEdit *>(constentGainFieldName(tab.field, s))->hide();
            findChild<QLabel *>(labelName(tab, s))->hide();
        }
    }
}

KtPushButton *ConstentCaliUsrDlg::setButton() const
{
    return findChild<KtPushButton *>(QStringLiteral("pushButton_set"));
}

int ConstentCaliUsrDlg::stripsUsed() const
{
    int sum = 0;
    for (int g = 0; g < kGroups; ++g)
        sum += widthOf(m_groupWidths, g);
    return sum;
}

void ConstentCaliUsrDlg::on_pushButton_set_clicked()
{
    // An unreadable field leaves 0 in the array, but the array is used only when all 48 reads
    // succeeded, so the block is changed as a whole or not at all.
    ConstentInput in;
    float values[std::size(kTabs)][kStrips] = {};
    // t is a position in kTabs, so values keeps the order of kTabs whatever the reading order.
    // Strips count from 1 in names and captions, from 0 in the array.
    for (const int t : kReadOrder) {
        for (int s = 1; s <= kStrips; ++s)
            values[t][s - 1] = in.gain(findChild<KtLineEdit *>(constentGainFieldName(kTabs[t].field, s)),
                                       tr(kTabs[t].title) + QLatin1Char(' ') + stripCaption(s));
    }
    if (!in.ok()) {
        informOk(in.refusal());
        return;
    }
    {
        // The lock covers only the copying: the texts are parsed before it, and the inner braces
        // release it before the link is called.
        std::lock_guard<std::mutex> locker(g_DataEngine.data_boardBlocksMutex);
        ConstentFields block(g_DataEngine.data_ConstentParams);
        for (int t = 0; t < int(std::size(kTabs)); ++t) {
            for (int s = 0; s < kStrips; ++s)
                block.setGain(kTabs[t].array, s, values[t][s]);
        }
    }
    writeConstents(m_link);
    setButton()->setEnabled(false); // a write has no answer: the next reply enables it
}

void ConstentCaliUsrDlg::on_pushButton_get_clicked()
{
    requestConstents(m_link);
}

void ConstentCaliUsrDlg::on_showConstentCali()
{
    // One copy serves all the fields, so they show the same state of the block. A reply also
    // replaces whatever was typed but not yet written.
    const auto shown = g_DataEngine.copyBoardBlock(g_DataEngine.data_ConstentParams);
    const ConstentView block(shown.values);
    for (const GainTab &tab : kTabs) {
        for (int s = 1; s <= kStrips; ++s)
            findChild<KtLineEdit *>(constentGainFieldName(tab.field, s))
                ->setText(constentGainText(block.gain(tab.array, s - 1)));
    }
    setButton()->setEnabled(true);
}

void ConstentCaliUsrDlg::on_pushButton_back_clicked()
{
    close();
}

void ConstentCaliUsrDlg::on_comboBox_currentIndexChanged(int index)
{
    qDebug() << "ConstentCaliUsrDlg::on_comboBox_currentIndexChanged";
    m_comboIndex = index;
    m_comboType = uint8_t(index);
    // An index outside the table keeps the earlier widths: -1, a box without a choice, becomes 255
    // as a byte and fails this test.
    if (m_comboType < kCombinations)
        m_groupWidths = packWidths(kCombinationWidths[m_comboType]);
    const int used = stripsUsed();
    // Strips 1 to 6 are in use in all eight combinations, so only the later ones change. With 10
    // strips used, 7 to 10 are shown and 11 and 12 hidden.
    for (int s = 7; s <= kStrips; ++s) {
        const bool shown = used >= s;
        findChild<QToolButton *>(QStringLiteral("toolButton_channel1_%1").arg(s))->setVisible(shown);
        for (const GainTab &tab : kTabs) {
            findChild<KtLineEdit *>(constentGainFieldName(tab.field, s))->setVisible(shown);
            findChild<QLabel *>(labelName(tab, s))->setVisible(shown);
        }
    }
    // The buttons of one group stand together: only the spacer after the last strip of a group that is
    // followed by another has width.
    bool groupEnds[kStrips + 1] = {};
    // Running sum of the widths, which is the number of the last strip of the current group.
    // Widths 3, 3, 1, 1, 1 mark strips 3, 6, 7 and 8; strip 9 ends the last group and gets no gap.
    int strip = 0;
    for (int g = 0; g < kGroups && widthOf(m_groupWidths, g) > 0; ++g) {
        strip += widthOf(m_groupWidths, g);
        if (g + 1 < kGroups && widthOf(m_groupWidths, g + 1) > 0 && strip < kStrips)
            groupEnds[strip] = true;
    }
    for (int s = 1; s < kStrips; ++s) {
        QSpacerItem *spacer = m_strip->itemAt(2 * s - 1)->spacerItem();
        if (groupEnds[s])
            spacer->changeSize(kSpacerWidth, kSpacerHeight, QSizePolicy::Expanding, QSizePolicy::Minimum);
        else
            spacer->changeSize(0, kSpacerHeight, QSizePolicy::Fixed, QSizePolicy::Minimum);
    }
    // A spacer resized while in a layout takes effect only after the layout is invalidated.
    m_strip->invalidate();
}
