/*
 * Shows one stored verification record: its verdicts, ratios and sync state on the page, and its
 * curve and line table on a panel that covers the page after a long press on the verdict area.
 * updateWgt drives the display: readRecord loads the row named by g_nCurQCRecordID into m_record
 * and m_curve, and dispResult, plotCurve and fillTable paint from these two members. The id must
 * therefore be set before the page is entered. The entry type in m_nType decides the buttons,
 * where Back leads and whether a weak signal is reported.
 */
#include "qc_testresultwgt.h"

#include "core/globals.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/writecommentwgt.h"
#include "database/sqloperation.h"
#include "printing/printthread.h"
#include "widgets/ktlabel.h"
#include "widgets/ktpushbutton.h"
#include "widgets/sharedlooks.h"

#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QVector>

#include <qcustomplot.h>

#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcQcResult, "reader.qcresult")

constexpr int kEntryAfterRun = 0;
// The history list enters with this type; a finished reading enters with 0.
constexpr int kEntryFromList = 1;
constexpr int kQcTypes = 4; // 0..3: cards of 2..5 lines

// Lines of a verification card by its type 0..3 (2..5 lines): C and T1 always, one more line per type.
int shownLines(int qcType)
{
    // An unknown type is pulled to the nearest known one, so the table keeps at least C and T1:
    // type 1 gives 3 lines, type 7 gives 5.
    return 2 + std::clamp(qcType, 0, 3);
}

// QCustomPlot draws its axes in black by default, which would be hard to read on the plot's dark
// grey background.
void whiteAxis(QCPAxis *axis)
{
    const QPen pen(Qt::white, 1);
    axis->setBasePen(pen);
    axis->setTickPen(pen);
    axis->setSubTickPen(pen);
    axis->setTickLabelColor(Qt::white);
    axis->setLabelColor(Qt::white);
    axis->grid()->setPen(QPen(Qt::white, 1, Qt::DotLine));
}

} // namespace

qc_testResultWgt::qc_testResultWgt(QWidget *parent) : PemzoPage(PEMZO_QC_INTERFACE_TEST_RESULT, parent)
{
    // The order matters: the panel is built second so that it can be raised above the whole page,
    // and the slots are connected by name once the buttons of both parts exist. The long press
    // needs an explicit connection, as its slot's name does not follow the on_<object>_<signal>
    // pattern.
    buildForm();
    buildDetailPanel();
    label_curve->longPressEnabled = true;
    connect(label_curve, &KtLabel::longPress, this, &qc_testResultWgt::onLongPress);
    QMetaObject::connectSlotsByName(this);
}

void qc_testResultWgt::buildForm()
{
    prepareForm();
    const QFont f11 = pageFont(11);
    const QFont f14 = pageFont(14);
    constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
    constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
    const auto text = [this](const char *name, const QRect &place, const QFont &font, Qt::Alignment alignment,
                             const QString &content = QString()) {
        auto *label = named<QLabel>(this, QString::fromLatin1(name));
        label->setGeometry(place);
        label->setFont(font);
        label->setAlignment(alignment);
        label->setText(content);
        return label;
    };

    pushButton_back = addBackButton();
    pushButton_back->setFont(f14);
    // Only the initial picture; updateWgt swaps it between home and back by the entry type.
    pushButton_back->setStyleSheet(imageButtonStyle("home.png"));
    pushButton_addComment = addCommentButton(tr("Add comment"));

    label_judgeResult = text("label_judgeResult", QRect(376, 54, 48, 48), f11, kLeft);
    label_curve = named<KtLabel>(this, QStringLiteral("label_curve"));
    label_curve->setGeometry(290, 40, 221, 151);
    label_curve->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 0);"));
    label = text("label", QRect(48, 107, 704, 42), pageFont(24), Qt::AlignCenter, tr("Verification test results"));
    label_cardName = text("label_cardName", QRect(48, 150, 704, 24), f14, Qt::AlignCenter);
    label_cardName->setStyleSheet(QStringLiteral("color:#595959;"));
    label_cardName->hide();
    // Shares its rectangle with label_successful; dispResult shows exactly one of the two.
    label_falied = text("label_falied", QRect(178, 150, 445, 71), f11, Qt::AlignCenter);
    label_falied->setWordWrap(true);
    label_falied->setText(tr("A failed verification indicates that either incubator or scanner are not working as per "
                             "specifications. Please contact your supervisor."));
    label_successful = text("label_successful", QRect(178, 150, 445, 71), f11, Qt::AlignCenter);
    label_successful->setWordWrap(true);
    label_successful->setText(
        tr("A successful verification confirms that both incubator and scanner are working as per specifications."));
    line = named<QFrame>(this, QStringLiteral("line"));
    line->setGeometry(48, 224, 704, 2);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("border:none;background-color:#D6D6D6;"));

    // Each caption and its value in a row of their own (layCaptionAndValue), the row where the pair lay.
    const auto pair = [this](QLabel *caption, QLabel *value) {
        // The smallest rectangle around both labels, taken in page coordinates and thus before
        // they change parent: 50..170 and 170..386 become one row 336 wide.
        const QRect place = caption->geometry() | value->geometry();
        auto *row = named<QWidget>(this, caption->objectName() + QStringLiteral("_row"));
        row->setGeometry(place);
        for (QLabel *label : {caption, value}) {
            label->setParent(row);
            // Pins the width given by the form, so that the row's layout cannot stretch or squeeze
            // the label.
            label->setFixedWidth(label->width());
        }
        layCaptionAndValue(row, caption, value, ValueAt::LineEnd);
    };
    label_6 = text("label_6", QRect(50, 250, 120, 30), f11, kLeft, tr("Date and time:"));
    label_testTime = text("label_testTime", QRect(170, 250, 216, 30), f11, kRight);
    pair(label_6, label_testTime);
    label_8 = text("label_8", QRect(50, 280, 120, 30), f11, kLeft, tr("Upload status:"));
    label_uploadState = text("label_uploadState", QRect(170, 280, 216, 30), f11, kRight);
    pair(label_8, label_uploadState);

    const QString caption = QStringLiteral("background-color:#F3F3F3;padding-left:10px;");
    label_item1 = text("label_item1", QRect(460, 249, 130, 30), f11, kLeft, tr("Temperature:"));
    label_rst1 = text("label_rst1", QRect(590, 249, 160, 30), f11, kRight);
    label_item2 = text("label_item2", QRect(460, 279, 130, 30), f11, kLeft, tr("Reading:"));
    label_rst2 = text("label_rst2", QRect(590, 279, 160, 30), f11, kRight);
    for (QLabel *item : {label_item1, label_item2})
        item->setStyleSheet(caption);
    pair(label_item1, label_rst1);
    pair(label_item2, label_rst2);
    for (int i = 0; i < kRatioRows; ++i) {
        // The rows follow the reading row without a gap: it ends at 309, and T1..T4 start at 309,
        // 329, 349 and 369.
        const int y = 309 + 20 * i;
        // The pointer from qPrintable lives only until the end of this statement, which is enough
        // because the helper copies the name into a QString at once.
        label_T[i] = text(qPrintable(QStringLiteral("label_T%1").arg(i + 1)), QRect(460, y, 130, 20), f11, kLeft);
        label_T[i]->setText(QStringLiteral("T%1:").arg(i + 1));
        label_T[i]->setStyleSheet(caption);
        label_TRatio[i] =
            text(qPrintable(QStringLiteral("label_T%1Ratio").arg(i + 1)), QRect(590, y, 160, 20), f11, kRight);
        label_TRatio[i]->setStyleSheet(QStringLiteral("background-color:#F3F3F3;padding-right:10px;"));
        pair(label_T[i], label_TRatio[i]);
    }

    label_20 = addFooterBand(QStringLiteral("label_20"));
    pushButton_mark = addSecondaryFooterButton(QStringLiteral("pushButton_mark"), tr("Print result"));
    pushButton_continue = addFooterButton(tr("OK"));
    // The transparent verdict area takes the presses over the icon and the headline it lies on.
    label_curve->raise();
}

void qc_testResultWgt::buildDetailPanel()
{
    widget = named<QWidget>(this, QStringLiteral("widget"));
    widget->setGeometry(0, 0, 800, 480);
    widget->setAttribute(Qt::WA_StyledBackground);
    // The #widget selector limits the white background to the panel; a bare rule would also reach
    // its children.
    widget->setStyleSheet(QStringLiteral("#widget{background-color:#FFFFFF;}"));
    widget->hide();

    widget_2 = named<QCustomPlot>(widget, QStringLiteral("widget_2"));
    widget_2->setGeometry(0, 0, 801, 291);
    widget_2->setBackground(QBrush(QColor(80, 80, 80)));
    whiteAxis(widget_2->xAxis);
    whiteAxis(widget_2->yAxis);
    // The order of creation sets the index: plotCurve writes the curve to graph 0 and the marks to
    // graph 1.
    QCPGraph *curve = widget_2->addGraph();
    curve->setPen(QPen(Qt::green, 1));
    QCPGraph *marks = widget_2->addGraph();
    marks->setPen(QPen(Qt::white, 1));
    // No connecting line, as the found positions are separate points on the curve.
    marks->setLineStyle(QCPGraph::lsNone);
    marks->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));

    pushButton_cancel = named<KtPushButton>(widget, QStringLiteral("pushButton_cancel"));
    pushButton_cancel->setGeometry(700, 420, 89, 40);
    pushButton_cancel->setFont(pageFont(12));
    pushButton_cancel->setText(tr("Back"));
    pushButton_cancel->setStyleSheet(
        QStringLiteral("QPushButton{color:#FFFFFF;background-color:#0085F2;border:none;}"));

    auto *grid = named<QWidget>(widget, QStringLiteral("gridLayoutWidget"));
    grid->setGeometry(0, 292, 681, 171);
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    const QFont f11 = pageFont(11);
    const QString cell = QStringLiteral("background-color:#F3F3F3;");
    const auto place = [&](QLabel *label, int row, int column) {
        label->setFont(f11);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(cell);
        layout->addWidget(label, row, column);
    };
    // The columns read C, T4, T3, T2, T1 from the left; the form numbers the lines C = 1, T1 = 2 .. T4 = 5.
    const auto gridColumn = [](int line) { return line == 0 ? 1 : 1 + kLineColumns - line; };
    // An empty label fills the corner so that the grid's background has no hole there.
    place(named<QLabel>(grid, QStringLiteral("label_13")), 0, 0);
    static const char *const kHeads[kLineColumns] = {"label_1", "label_2", "label_3", "label_4", "label_5"};
    static const char *const kHeadTexts[kLineColumns] = {"C", "T1", "T2", "T3", "T4"};
    for (int column = 0; column < kLineColumns; ++column) {
        m_columnHeads[column] = named<QLabel>(grid, QString::fromLatin1(kHeads[column]));
        m_columnHeads[column]->setText(QString::fromLatin1(kHeadTexts[column]));
        // The index keeps the line order while the grid shows the T lines reversed: C (0) goes to
        // grid column 1, T1 (1) to 5 and T4 (4) to 2.
        place(m_columnHeads[column], 0, gridColumn(column));
    }
    // The row order is shared with fillTable: expected position, found position, value, ratio. The
    // number in the object name is the column plus one, so C's position is CTPos1 and T4's is
    // CTPos5.
    static const char *const kRows[] = {"CTPos%1", "CTRealPos%1", "CTValue%1", "CTValue%1_2"};
    // QT_TR_NOOP only marks the texts for the translation tools; the lookup itself is the tr call
    // in the loop below.
    static const char *const kRowHeads[] = {QT_TR_NOOP("CT Pos"), QT_TR_NOOP("CT Real Pos"), QT_TR_NOOP("CT Value"),
                                            QT_TR_NOOP("T/C Value")};
    for (int row = 0; row < 4; ++row) {
        auto *head = named<QLabel>(grid, QStringLiteral("label_%1").arg(14 + row));
        head->setText(tr(kRowHeads[row]));
        place(head, row + 1, 0);
        for (int column = 0; column < kLineColumns; ++column) {
            m_table[row][column] = named<QLabel>(grid, QString::fromLatin1(kRows[row]).arg(column + 1));
            place(m_table[row][column], row + 1, gridColumn(column));
        }
    }
    // Needed after buildForm, which raised label_curve; the open panel has to lie above that label
    // too.
    widget->raise();
}

// Rows and columns count from 0 in the order of m_table, with C as column 0; an index outside
// gives nullptr, which callers must expect.
QLabel *qc_testResultWgt::tableLabel(int row, int column) const
{
    return row >= 0 && row < 4 && column >= 0 && column < kLineColumns ? m_table[row][column] : nullptr;
}

QLabel *qc_testResultWgt::columnHead(int column) const
{
    return column >= 0 && column < kLineColumns ? m_columnHeads[column] : nullptr;
}

void qc_testResultWgt::updateWgt()
{
    // Any other entry type leaves the button and the picture as they were.
    if (m_nType == kEntryAfterRun) {
        pushButton_continue->show();
        setImageButtonStyle(pushButton_back, "home.png");
    } else if (m_nType == kEntryFromList) {
        pushButton_continue->hide();
        setImageButtonStyle(pushButton_back, "back.png");
    }
    // Has to come before the three painting calls below, which read only what it loaded.
    readRecord();
    pushButton_addComment->setVisible(g_DataEngine.data_commenting != 0);
    // A refresh closes the panel if it was left open, and the signal takes back the hiding that
    // onLongPress asked for.
    widget->hide();
    emit bHideNetStateLogo(false);
    dispResult();
    plotCurve();
    fillTable();
    // The weak-signal verdict of the run just made; a record opened from the list says nothing. The lens
    // message follows the user's micro-switch setting (its start-up mirror stays 0 for the whole run).
    if (m_nType == kEntryAfterRun && g_DataEngine.data_lowSignal) {
        emit errorMsg(0, lowSignalText());
    }
    noteRefresh("updateWgt");
}

void qc_testResultWgt::dispResult()
{
    // Kept as built: a failed verification shows the positive icon, a passed one the negative icon.
    const bool passed = m_record.Result == 0;
    // A Result of 0 is the only pass; any other value counts as failed throughout this method
    // except in the two verdict cells, which have their own checks.
    label_judgeResult->setStyleSheet(passed ? QStringLiteral("border-image: url(:/res/negative.png);")
                                            : QStringLiteral("border-image: url(:/res/positive.png);"));
    label_successful->setVisible(passed);
    label_falied->setVisible(!passed);
    label->setText(passed ? tr("Verification successful") : tr("Verification failed"));

    const float ratios[kRatioRows] = {m_record.TCValue1, m_record.TCValue2, m_record.TCValue3, m_record.TCValue4};
    // Guards the index into lineCounts; an unknown type shows no ratio rows and an empty card
    // name.
    const bool knownType = m_record.QCType >= 0 && m_record.QCType < kQcTypes;
    for (int i = 0; i < kRatioRows; ++i) {
        // Row 0 is T1, so type 0 shows T1 alone and type 3 shows T1..T4.
        const bool shown = knownType && i <= m_record.QCType;
        label_T[i]->setVisible(shown);
        label_TRatio[i]->setVisible(shown);
        if (shown)
            label_TRatio[i]->setText(QString::number(double(ratios[i]), 'f', 2));
    }
    const QString lineCounts[kQcTypes] = {tr("2 lines"), tr("3 lines"), tr("4 lines"), tr("5 lines")};
    label_cardName->setText(knownType ? lineCounts[m_record.QCType] : QString());
    // The name is filled in but the label stays hidden, as its place overlaps the explaining
    // sentence below the headline.
    label_cardName->hide();

    // A check of 0 reads as successful and 1 as failed. The picture names run the other way round,
    // as with the large icon: the failed check takes the positive one.
    const auto verdict = [](QLabel *cell, int32_t check) {
        cell->setText(check == 0 ? tr("Successful") : tr("Failed"));
        cell->setStyleSheet(
            resultMarkStyle(check == 1 ? "resultPositve.png" : "resultNegative.png", cell->layoutDirection()));
    };
    verdict(label_rst1, m_record.TempResult);
    verdict(label_rst2, m_record.RatioResult);

    // The format must match the one evaluate writes. A time that cannot be parsed gives an invalid
    // QDateTime, whose text is empty, so the label stays blank.
    label_testTime->setText(QDateTime::fromString(m_record.TestTime, QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                                .toString(QStringLiteral("dd.MM.yy hh:mm")));
    label_uploadState->setText(m_record.Uploaded != 0 ? tr("Synced") : tr("Out of sync"));
}

void qc_testResultWgt::onLongPress()
{
    // The panel covers the whole page, so the network logo is asked to hide while it is open;
    // on_pushButton_cancel_clicked reverses both steps.
    widget->show();
    emit bHideNetStateLogo(true);
}

void qc_testResultWgt::onUpdateGPRSUploadState()
{
    qCDebug(lcQcResult) << "onUpdateGPRSUploadState";
    // A hidden page needs no update, since updateWgt reads the record again on the next refresh.
    if (!isVisible())
        return;
    // Uploads of other records finish while this page is open; only the one for the record on show
    // matters here.
    if (g_DataEngine.data_lastUploadedID_qc != m_record.id)
        return;
    // Only the state is read again, from the table rather than inferred from the finished upload;
    // the rest of m_record stays as it is.
    int uploaded = 0;
    if (!SqlOperation::selectRecrodState(QStringLiteral("select Uploaded from QCRecord2 where id=?"), {m_record.id},
                                         uploaded))
        return;
    m_record.Uploaded = uploaded;
    if (uploaded != 0)
        label_uploadState->setText(tr("Synced"));
}

void qc_testResultWgt::on_pushButton_back_clicked()
{
    // Goes back to where the user came from: the history list for a record opened there, otherwise
    // the home page.
    emit changeWgt(m_nType == kEntryFromList ? PEMZO_QC_INTERFACE_HISTORY : PEMZO_INTERFACE_HOME, 0, 0);
}

void qc_testResultWgt::on_pushButton_addComment_clicked()
{
    writeCommentWgt dialog;
    dialog.placeOver(*this);
    dialog.setComment(m_record.Comment);
    // Cancelling leaves both the stored comment and the copy in m_record untouched.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The page's own copy is updated as well, because printing hands over m_record without reading
    // the row again.
    m_record.Comment = dialog.comment();
    if (!SqlOperation::updateQCRecordComment_pemzo(m_record.id, m_record.Comment))
        qCWarning(lcQcResult) << "the comment of verification record" << m_record.id << "was not stored";
}

void qc_testResultWgt::on_pushButton_mark_clicked()
{
    // The worker copies nothing itself: the record is handed over before the blocking request.
    if (g_pPrintThread)
        g_pPrintThread->setVerificationRecord(m_record);
    // An empty text means that the request went through; otherwise the text is what the user gets
    // to see.
    const QString failure = printOnRequest(kPrintVerificationReport);
    if (!failure.isEmpty())
        emit errorMsg(0, failure);
}

void qc_testResultWgt::on_pushButton_continue_clicked()
{
    // Reached only after a run, as updateWgt hides this button for a record opened from the list.
    emit changeWgt(PEMZO_INTERFACE_SETTINGS, 0, 0);
}

void qc_testResultWgt::on_pushButton_cancel_clicked()
{
    widget->hide();
    emit bHideNetStateLogo(false);
}

void qc_testResultWgt::readRecord()
{
    // The page gets no id through its entry arguments: onDisResult leaves the new record's id in
    // this shared field.
    const int id = g_DataEngine.g_nCurQCRecordID;
    _QC_pemzo_Result found;
    int count = 0;
    if (SqlOperation::selectQCRecord_pemzo(QStringLiteral("select * from QCRecord2 where id=?"), &found, 1, count,
                                           {id}) &&
        count == 1) {
        m_record = found;
    } else {
        qCWarning(lcQcResult) << "selectQCRecord_pemzo error!";
    }
    // A record without a stored curve shows a flat curve, never the previous record's.
    int32_t points[kCurvePoints] = {};
    if (SqlOperation::selectQCRecordCurve_pemzo(id, points, kCurvePoints))
        std::copy(std::begin(points), std::end(points), std::begin(m_curve));
    else
        qCWarning(lcQcResult) << "selectQCRecordCurve_pemzo error!";
}

void qc_testResultWgt::plotCurve()
{
    QVector<double> x(kCurvePoints);
    QVector<double> y(kCurvePoints);
    for (int i = 0; i < kCurvePoints; ++i) {
        x[i] = i;
        y[i] = m_curve[i];
    }
    // The true tells QCustomPlot that the keys are already ascending, which spares it a sort; x is
    // simply the index of the reading.
    widget_2->graph(0)->setData(x, y, true);

    // Found positions outside the curve mark nothing.
    const int32_t found[kLineColumns] = {m_record.CRealPos, m_record.T1RealPos, m_record.T2RealPos, m_record.T3RealPos,
                                         m_record.T4RealPos};
    QVector<double> markX;
    QVector<double> markY;
    for (int32_t position : found) {
        if (position >= 0 && position < kCurvePoints) {
            markX << position;
            // The height is taken from the curve itself, so each mark sits exactly on the line.
            markY << m_curve[position];
        }
    }
    // Passed without the sorted flag, as the found positions come in the order C, T1..T4 and need
    // not ascend.
    widget_2->graph(1)->setData(markX, markY);

    const auto [low, high] = std::minmax_element(std::begin(m_curve), std::end(m_curve));
    widget_2->xAxis->setRange(0, kCurvePoints);
    // The axis starts at the fixed cap, or lower if the curve dips below it, and ends 1000 above
    // the peak. The peak is widened to double first, because adding 1000 to a reading near the
    // int32 limit would overflow.
    widget_2->yAxis->setRange(std::min(*low, kYAxisFloorCap), double(*high) + 1000);
    // New data and ranges become visible only with this call.
    widget_2->replot();
}

void qc_testResultWgt::fillTable()
{
    // Same row and column order as m_table, so the loop below can copy cell by cell.
    const int32_t rows[3][kLineColumns] = {
        {m_record.CPOS, m_record.T1POS, m_record.T2POS, m_record.T3POS, m_record.T4POS},
        {m_record.CRealPos, m_record.T1RealPos, m_record.T2RealPos, m_record.T3RealPos, m_record.T4RealPos},
        {m_record.CValue, m_record.T1Value, m_record.T2Value, m_record.T3Value, m_record.T4Value}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < kLineColumns; ++column)
            m_table[row][column]->setText(QString::number(rows[row][column]));
    }
    const float ratios[kRatioRows] = {m_record.TCValue1, m_record.TCValue2, m_record.TCValue3, m_record.TCValue4};
    // C is the reference of the ratios and has none of its own, so its cell stays empty.
    m_table[3][0]->clear();
    for (int line = 0; line < kRatioRows; ++line)
        m_table[3][line + 1]->setText(QString::number(double(ratios[line]), 'f', 2));

    // Columns of the lines the card has: C and T1 always, T2..T4 by the verification type.
    const int lines = shownLines(m_record.QCType);
    for (int column = 0; column < kLineColumns; ++column) {
        // Type 1 has 3 lines, so columns 0..2 (C, T1, T2) show and T3 and T4 disappear. Heads and
        // cells are switched together; the grid layout gives hidden columns no room, so C moves
        // next to T2.
        const bool shown = column < lines;
        m_columnHeads[column]->setVisible(shown);
        for (auto &row : m_table)
            row[column]->setVisible(shown);
    }
}

std::optional<QPoint> qc_testResultWgt::statusGroupPlace() const
{
    // Follows the same switch as the comment button in updateWgt, so the status group's place
    // changes along with that button.
    return g_DataEngine.data_commenting ? kStatusCommenting : kStatusHome;
}

QRect qc_testResultWgt::headerPicture() const
{
    // The verdict's mark sits under the header's middle.
    return label_judgeResult->isVisibleTo(this) ? label_judgeResult->geometry() : QRect();
}

void qc_testResultWgt::onEntry(int type1, int)
{
    // The second entry argument is not used.
    setTypeAndRefresh(type1);
}
