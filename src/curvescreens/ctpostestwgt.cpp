/*
 * Builds the dialog of a position test and fills it from card 0 once the measurement is there. The
 * constructor lays out the plot, the value table and an opaque overlay lying over the table; the
 * result slot then draws the curve, writes the cells and hides the overlay. Slot index 0 (C) to 5
 * (T5) is shared by the label arrays, the scan and the record, so one loop index serves them
 * together. The row under test decides how many columns stay visible.
 */
#include "ctpostestwgt.h"

#include "core/globals.h"
#include "curvelook.h"
#include "peripherals/gpiohelpers.h"
#include "widgets/busyanimation.h"
#include "widgets/ktpushbutton.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <qcustomplot.h>

namespace {

// Runs parallel to kLineNames, slot by slot. The last head is label_8 because label_6 and label_7
// name the overlay's text and animation.
const char *const kHeadNames[kLinePositions] = {"label", "label_2", "label_3", "label_4", "label_5", "label_8"};
const char *const kLineNames[kLinePositions] = {"C", "T1", "T2", "T3", "T4", "T5"};

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text = QString())
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel *valueCell(QWidget *parent, const QString &name)
{
    QLabel *cell = makeLabel(parent, name);
    cell->setFocusPolicy(Qt::NoFocus);
    cell->setFrameShape(QFrame::Box);
    // Narrow enough that the row heads keep room for a long word ("Подразумевано").
    cell->setFixedWidth(87);
    return cell;
}

} // namespace

CTPosTestWgt::CTPosTestWgt() : QDialog(nullptr)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    buildForm();
    // Finds the slot on_pushButton_cancel_clicked through the button's object name, so it has to
    // follow buildForm.
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::FramelessWindowHint);
    // The selector matches the object name set in buildForm, which keeps the white background rule
    // off the child widgets.
    setStyleSheet(QStringLiteral("#CTPosTestWgt{background-color:rgb(255,255,255);}"));
    centreOnDesktop(this);
    setupCurvePlot(widget);
}

CTPosTestWgt::~CTPosTestWgt() = default;

void CTPosTestWgt::buildForm()
{
    setObjectName(QStringLiteral("CTPosTestWgt"));
    setWindowTitle(QStringLiteral("Form"));
    resize(800, 480);
    QFont font = this->font();
    font.setPointSize(11);
    setFont(font);

    widget = new QCustomPlot(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setGeometry(10, 10, 780, 290);

    auto *table = new QWidget(this);
    table->setObjectName(QStringLiteral("layoutWidget"));
    table->setGeometry(10, 305, 660, 165);
    auto *grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    label_13 = makeLabel(table, QStringLiteral("label_13"));
    grid->addWidget(label_13, 0, 0);
    label_12 = makeLabel(table, QStringLiteral("label_12"), tr("预设位置"));
    label_11 = makeLabel(table, QStringLiteral("label_11"), tr("真实位置"));
    label_10 = makeLabel(table, QStringLiteral("label_10"), tr("计算结果"));
    label_14 = makeLabel(table, QStringLiteral("label_14"), tr("T/C Value"));
    QLabel *rowHeads[] = {label_12, label_11, label_10, label_14};
    for (int row = 0; row < 4; ++row)
        grid->addWidget(rowHeads[row], row + 1, 0);
    // Grid column 0 holds the row heads, so slot n lies in grid column n + 1: C in column 1, T5 in
    // column 6. Object names also count from 1, which makes slot 0 "CTPos1".
    for (int column = 0; column < kLinePositions; ++column) {
        const QString number = QString::number(column + 1);
        heads[column] = makeLabel(table, QLatin1String(kHeadNames[column]), QLatin1String(kLineNames[column]));
        CTPos[column] = valueCell(table, QStringLiteral("CTPos") + number);
        CTRealPos[column] = valueCell(table, QStringLiteral("CTRealPos") + number);
        CTValue[column] = valueCell(table, QStringLiteral("CTValue") + number);
        CTValue_2[column] = valueCell(table, QStringLiteral("CTValue%1_2").arg(number));
        grid->addWidget(heads[column], 0, column + 1);
        grid->addWidget(CTPos[column], 1, column + 1);
        grid->addWidget(CTRealPos[column], 2, column + 1);
        grid->addWidget(CTValue[column], 3, column + 1);
        grid->addWidget(CTValue_2[column], 4, column + 1);
    }
    // Hidden columns leave their room empty instead of widening the others.
    grid->setColumnStretch(kLinePositions + 1, 1);

    // The overlay covers the table while the board measures.
    widget_2 = new QWidget(this);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    // Has the same geometry as the table and must follow it when the table moves, or unfilled
    // cells show while the board measures.
    widget_2->setGeometry(10, 305, 660, 165);
    widget_2->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    label_7 = new QLabel(widget_2);
    label_7->setObjectName(QStringLiteral("label_7"));
    label_7->setFixedSize(32, 32);
    label_7->setScaledContents(true);
    playWhileShown(label_7, QStringLiteral(":/res/loading.gif"));
    label_6 = new QLabel(tr("正在测试..."), widget_2);
    label_6->setObjectName(QStringLiteral("label_6"));
    auto *busy = new QHBoxLayout(widget_2);
    busy->addStretch();
    busy->addWidget(label_7);
    busy->addWidget(label_6);
    busy->addStretch();
    widget_2->raise();

    // Starts at x 680, to the right of the overlay's edge at 670, so it can be pressed while the
    // measurement is still running.
    pushButton_cancel = new KtPushButton(this);
    pushButton_cancel->setObjectName(QStringLiteral("pushButton_cancel"));
    pushButton_cancel->setText(tr("返回"));
    pushButton_cancel->setGeometry(680, 410, 110, 50);
    setBlueButtonStyle(pushButton_cancel);
}

void CTPosTestWgt::ON_DISP_CURVE_CTPOS_TEST()
{
    const CurveDataStruct &scan = g_CurveData[0];
    setCurvePoints(widget, scan.CurveData);
    // The markers go to the positions found in the scan; the preset ones appear in the table
    // alone.
    setLineMarkers(widget, scan.CurveData, scan.CTRealPos);
    replotCurve(widget);

    const TestRecordStruct &record = g_CurRecordInfo[0][0];
    for (int column = 0; column < kLinePositions; ++column) {
        CTPos[column]->setText(QString::number(scan.CTPos[column]));
        CTRealPos[column]->setText(QString::number(scan.CTRealPos[column]));
        CTValue[column]->setText(QString::number(record.CTValue[column]));
    }
    // Each T value is divided by the C value: T1 = 500 with C = 2000 gives 0.25. A C value of 0
    // would make the division meaningless, so the ratio cells then read "0".
    const uint32_t control = record.CTValue[0];
    for (int column = 1; column < kLinePositions; ++column) {
        const float ratio = control != 0 ? float(record.CTValue[column]) / float(control) : 0.0f;
        CTValue_2[column]->setText(control != 0 ? QString::number(ratio, 'g', 6) : QStringLiteral("0"));
    }

    // The row index is the line count minus 2: row 0 shows C and T1, row 4 shows C to T5. An index
    // outside the table leaves the columns as they are.
    const int row = g_DataEngine.data_ctPosTestLine;
    if (row >= 0 && row < kLineLayouts)
        showColumns(row + 2);

    g_DataEngine.data_ctPosTesting = 0;
    buzzer_beep(kResultBeepMs);
    widget_2->hide();
}

// Sets both states for each column, so a later result with more lines brings back columns hidden
// before. With lineCount 3, C, T1 and T2 are visible and T3 to T5 are hidden.
void CTPosTestWgt::showColumns(int lineCount)
{
    for (int column = 0; column < kLinePositions; ++column) {
        const bool shown = column < lineCount;
        for (QLabel *cell : {heads[column], CTPos[column], CTRealPos[column], CTValue[column], CTValue_2[column]})
            cell->setVisible(shown);
    }
}

void CTPosTestWgt::on_pushButton_cancel_clicked()
{
    // Ends a modal exec() with the Rejected result, whether or not a measurement has been shown.
    reject();
}
