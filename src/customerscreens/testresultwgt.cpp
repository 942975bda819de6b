#include "testresultwgt.h"

#include "boardlink/canobject.h"
#include "core/boardcommand.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/uploadslot.h"
#include "customerscreens/markcheckdlg.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/verificationtestdlg.h"
#include "customerscreens/writecommentwgt.h"
#include "database/sqloperation.h"
#include "hostlink/comobject.h"
#include "network/http_pemzo.h"
#include "printing/printthread.h"
#include "widgets/ktlabel.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <mutex>

namespace {

Q_LOGGING_CATEGORY(lcResult, "reader.result")

const QString kItemStyle = QStringLiteral("background-color:#F3F3F3;padding-left:10px;color:rgb(0,0,0);");
const QString kValueStyle = QStringLiteral("background-color:#F3F3F3;color:rgb(0,0,0);");

const QString kNeutralStyle = PemzoPage::resultMarkStyle(nullptr);

const QString kNegativeIcon = QStringLiteral("border-image: url(:/res/negative.png);");
const QString kPositiveIcon = QStringLiteral("border-image: url(:/res/positive.png);");
const QString kWeakPositiveIcon = QStringLiteral("border-image: url(:/res/weakpositive.png);");
// An invalid test is neither negative nor positive: it never carries the positive mark.
const QString kInvalidIcon = QStringLiteral("border-image: url(:/res/invalid.png);");
// A quantitative test has no judgement: its mark says only that it was measured.
const QString kMeasuredIcon = QStringLiteral("border-image: url(:/res/checkIcon.png);");

// The roles of a chain's tests, stored untranslated in Nation.
const QString kRoleOriginal = QStringLiteral("Original");
const QString kRoleFirstConfirmation = QStringLiteral("1st confirmation");
const QString kRoleSecondConfirmation = QStringLiteral("2nd confirmation");

constexpr uint32_t kSignalFloor = 100; // a stored line value below this on every line means no signal

// The page's changes to the current test's head record, which the host PC and LIS links copy from their
// threads under the current-test lock.
template <typename Change> void changeCurrentHead(Change change)
{
    std::lock_guard<std::mutex> lock(g_DataEngine.data_currentTestMutex);
    change(g_CurRecordInfo[0][0]);
}

// The header rows on the left: a caption and its value.
constexpr int kHeaderLeft = 48;
constexpr int kCaptionWidth = 120;
constexpr int kHeaderValueWidth = 204;
// The column of the result lines on the right, each line a row of its name, its value and its verdict (a
// quantitative line's concentration in the value's place and the verdict's), from under the header's separator to
// the footer band, or to the QR row where that shows.
constexpr int kLinesLeft = 384;
constexpr int kLinesTop = 192;
constexpr int kLinesWidth = 377;
constexpr int kFooterTop = 400;
constexpr int kQrRowTop = 360;
constexpr int kLineHeight = 30;
// The size of the header rows and the lines.
constexpr int kLineFontPt = 11;
constexpr int kValueWidth = 54;
// A name keeps at least this much of the row for the verdict's sake.
constexpr int kNarrowestName = 110;
// A name that wraps onto more lines keeps this much of the row above and below them.
constexpr int kWrappedNameMargin = 2;

QLabel *dataLabel(QWidget *parent, const QString &name, const QRect &place, const QFont &font,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(alignment);
    return label;
}

QLabel *fixedLabel(QWidget *parent, const QString &name, const QSize &size, const QFont &font,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    QLabel *label = dataLabel(parent, name, QRect(QPoint(), size), font, alignment);
    label->setFixedSize(size);
    return label;
}

// The width a verdict label takes for the longest of the language's verdicts in its font and style: the text, the
// label's border and padding (its mark's room), the indent the label gives its text and as much again for the
// letters' bearings; no more than leaves a name its narrowest room.
int verdictRoom(QLabel &verdict)
{
    verdict.ensurePolished();
    const QFontMetrics metrics(verdict.font());
    int widest = 0;
    for (const uint8_t summary : {kSummaryNegative, kSummaryPositive, kSummaryWeakPositive, kSummaryInvalid})
        widest = std::max(widest, metrics.horizontalAdvance(trJudgement(recordSummaryText(summary))));
    const int markRoom = verdict.width() - verdict.contentsRect().width();
    const int needed = widest + markRoom + 2 * labelIndent(verdict);
    return std::min(needed, kLinesWidth - kValueWidth - kNarrowestName);
}

// The height of the row of a line whose name `name` shows: one line's, or the lines a longer name wraps onto with
// a margin above and below, each in its row's size `font`.
int lineRowHeight(const QLabel &name, const QFont &font)
{
    name.ensurePolished();
    const QFontMetrics metrics(font);
    // The text's place: inside the padding, less the indent the label gives it in that font.
    const int room = std::max(name.contentsRect().width() - labelIndent(name, font), 1);
    const int lines = metrics.boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, name.text()).height();
    return lines <= metrics.height() ? kLineHeight : std::max(kLineHeight, lines + 2 * kWrappedNameMargin);
}

bool isInvalidConcentration(const ShownLine &line)
{
    return line.concentration == QLatin1String("Invalid");
}

QString concentrationText(const ShownLine &line)
{
    return concentrationWithUnit(line.concentration, line.itemUnit, line.dispIndex);
}

} // namespace

testResultWgt::testResultWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_TEST_RESULT, parent)
{
    buildForm();
    label_curve->longPressEnabled = true;
    connect(label_curve, &KtLabel::longPress, this, &testResultWgt::onLongPress);
    m_printedNotice = new QTimer(this);
    m_printedNotice->setSingleShot(true);
    m_printedNotice->setInterval(kPrintedNoticeMs);
    connect(m_printedNotice, &QTimer::timeout, this, &testResultWgt::endPrintedNotice);
}

void testResultWgt::buildForm()
{
    prepareForm();
    setWindowTitle(QStringLiteral("Form"));
    const QFont f11 = pageFont(kLineFontPt);
    const QFont f14 = pageFont(14);
    const QFont f24 = pageFont(24);
    constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

    pushButton_back = addBackButton();
    pushButton_back->setFont(f14);
    pushButton_back->setStyleSheet(imageButtonStyle("home.png"));
    pushButton_addComment = addCommentButton(tr("Add comment"));

    label_judgeResult = dataLabel(this, QStringLiteral("label_judgeResult"), QRect(376, 50, 48, 48), f11);
    label_judgeResult->setStyleSheet(kPositiveIcon);
    label_curve = named<KtLabel>(this, QStringLiteral("label_curve"));
    label_curve->setGeometry(290, 30, 221, 151);
    label_curve->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 0);"));
    label = dataLabel(this, QStringLiteral("label"), QRect(48, 103, 704, 42), f24, Qt::AlignCenter);
    label_cardName = dataLabel(this, QStringLiteral("label_cardName"), QRect(48, 146, 704, 24), f14, Qt::AlignCenter);
    label_cardName->setStyleSheet(QStringLiteral("color:#595959;"));
    line = named<QFrame>(this, QStringLiteral("line"));
    line->setGeometry(48, 184, 704, 2);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setStyleSheet(QStringLiteral("border-color:#D6D6D6;background-color:#D6D6D6;"));

    const auto headerRow = [&](const char *captionName, const QString &caption, QLabel *&value, const char *valueName,
                               int y) {
        auto *row = named<QWidget>(this, QString::fromLatin1(captionName) + QStringLiteral("_row"));
        row->setGeometry(kHeaderLeft, y, kCaptionWidth + kHeaderValueWidth, 30);
        QLabel *title = fixedLabel(row, QString::fromLatin1(captionName), QSize(kCaptionWidth, 30), f11);
        title->setText(caption);
        value = fixedLabel(row, QString::fromLatin1(valueName), QSize(kHeaderValueWidth, 30), f11, kRight);
        layCaptionAndValue(row, title, value, ValueAt::LineEnd);
        return title;
    };
    label_4 = headerRow("label_4", tr("Date and time:"), label_testTime, "label_testTime", 200);
    label_5 = headerRow("label_5", tr("User:"), label_user, "label_user", 232);
    label_6 = headerRow("label_6", tr("Operator ID:"), label_operatorID, "label_operatorID", 264);
    label_7 = headerRow("label_7", tr("Sample ID:"), label_testRelated, "label_testRelated", 296);
    label_8 = headerRow("label_8", tr("Upload status:"), label_uploadState, "label_uploadState", 328);
    label_9 = headerRow("label_9", tr("Annotation:"), label_annotation, "label_annotation", 360);
    auto *qrRow = named<QWidget>(this, QStringLiteral("label_qr_row"));
    qrRow->setGeometry(415, kQrRowTop, 345, 30);
    label_qr_title = fixedLabel(qrRow, QStringLiteral("label_qr_title"), QSize(50, 30), f11);
    label_qr_title->setText(tr("QR:"));
    label_qr = fixedLabel(qrRow, QStringLiteral("label_qr"), QSize(295, 30), f11, kRight);
    label_qr->setStyleSheet(QStringLiteral("padding-right: 10px;"));
    layCaptionAndValue(qrRow, label_qr_title, label_qr, ValueAt::LineEnd);

    layoutWidget = named<QWidget>(this, QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(kLinesLeft, kLinesTop, kLinesWidth, kFooterTop - kLinesTop);
    auto *column = new QVBoxLayout(layoutWidget);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto *quantityRows = new QVBoxLayout;
    quantityRows->setObjectName(QStringLiteral("verticalLayout_2"));
    const auto quantityRow = [&](const char *layoutName, QLabel *&caption, const char *captionName, const QString &text,
                                 QLabel *&value, const char *valueName) {
        auto *row = new QHBoxLayout;
        row->setObjectName(QString::fromLatin1(layoutName));
        // The caption takes what the value, as wide as a header row's, leaves of the column.
        caption =
            fixedLabel(layoutWidget, QString::fromLatin1(captionName), QSize(kLinesWidth - kHeaderValueWidth, 30), f11);
        caption->setText(text);
        value = fixedLabel(layoutWidget, QString::fromLatin1(valueName), QSize(kHeaderValueWidth, 30), f11, kRight);
        value->setStyleSheet(QStringLiteral("padding-right: 5px;"));
        row->addWidget(caption);
        row->addWidget(value);
        alignCaptionAndValue(caption, value, ValueAt::LineEnd);
        quantityRows->addLayout(row);
    };
    quantityRow("horizontalLayout_6", label_10, "label_10", tr("Batch number:"), label_batchID, "label_batchID");
    quantityRow("horizontalLayout_7", label_11, "label_11", tr("Concentration:"), label_con, "label_con");
    column->addLayout(quantityRows);

    auto *lines = new QVBoxLayout;
    lines->setObjectName(QStringLiteral("verticalLayout"));
    for (int i = 0; i < kLines; ++i) {
        auto *row = new QHBoxLayout;
        row->setObjectName(i == 0 ? QStringLiteral("horizontalLayout")
                                  : QStringLiteral("horizontalLayout_%1").arg(i + 1));
        // The verdict has the room the language's longest verdict takes; a name the rest, on as many lines as it
        // needs (showLine), so neither is drawn smaller than the page's rows.
        m_itemLabels[i] = fixedLabel(layoutWidget, QStringLiteral("label_item%1").arg(i + 1),
                                     QSize(kNarrowestName, kLineHeight), f11);
        m_itemLabels[i]->setStyleSheet(kItemStyle);
        m_itemLabels[i]->setWordWrap(true);
        m_valueLabels[i] = fixedLabel(layoutWidget, QStringLiteral("label_con%1").arg(i + 1),
                                      QSize(kValueWidth, kLineHeight), f11, Qt::AlignCenter);
        m_valueLabels[i]->setStyleSheet(kValueStyle);
        m_resultLabels[i] = fixedLabel(layoutWidget, QStringLiteral("label_rst%1").arg(i + 1),
                                       QSize(kLinesWidth - kValueWidth - kNarrowestName, kLineHeight), f11, kRight);
        m_resultLabels[i]->setStyleSheet(resultMarkStyle("resultPositve.png", m_resultLabels[i]->layoutDirection()));
        row->addWidget(m_itemLabels[i]);
        row->addWidget(m_valueLabels[i]);
        row->addWidget(m_resultLabels[i]);
        row->addStretch();
        lines->addLayout(row);
    }
    column->addLayout(lines);
    column->addStretch();
    const int verdictWidth = verdictRoom(*m_resultLabels[0]);
    // A line's name where the page's lines start and its verdict or concentration where they end: a plain label
    // aligns by its text's own direction, which would bring a Latin name and its value together in the middle of a
    // right-to-left row.
    const bool rightToLeft = layoutWidget->layoutDirection() == Qt::RightToLeft;
    const Qt::Alignment lineStart = Qt::AlignAbsolute | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    const Qt::Alignment lineEnd = Qt::AlignAbsolute | (rightToLeft ? Qt::AlignLeft : Qt::AlignRight);
    for (int i = 0; i < kLines; ++i) {
        m_itemLabels[i]->setFixedWidth(kLinesWidth - kValueWidth - verdictWidth);
        m_resultLabels[i]->setFixedWidth(verdictWidth);
        m_itemLabels[i]->setAlignment(lineStart | Qt::AlignVCenter);
        m_resultLabels[i]->setAlignment(lineEnd | Qt::AlignVCenter);
    }
    // The column ends above the QR row where that shows (showHeader); the page stack's style sheet paints it white.
    qrRow->raise();
    // The transparent curve area takes the presses over the title and the card name it lies on.
    label_curve->raise();

    label_2 = addFooterBand(QStringLiteral("label_2"));
    pushButton_mark = addSecondaryFooterButton(QStringLiteral("pushButton_mark"), tr("Mark as positive control"));
    pushButton_continue = addFooterButton(tr("Re-read test"));
    QMetaObject::connectSlotsByName(this);
}

std::optional<QPoint> testResultWgt::statusGroupPlace() const
{
    return g_DataEngine.data_commenting ? kStatusCommenting : kStatusHome;
}

QRect testResultWgt::headerPicture() const
{
    // The verdict's mark sits under the header's middle.
    return label_judgeResult->isVisibleTo(this) ? label_judgeResult->geometry() : QRect();
}

void testResultWgt::onEntry(int type1, int)
{
    setTypeAndRefresh(type1);
}

void testResultWgt::updateWgt()
{
    CDataEngine &engine = g_DataEngine;
    if (m_nType == 0)
        setImageButtonStyle(pushButton_back, "home.png");
    else if (m_nType == 1 || m_nType == 2)
        setImageButtonStyle(pushButton_back, "back.png");
    pushButton_addComment->setVisible(engine.data_commenting != 0);
    dispResult(m_nType);
    if (m_nType == 0 && engine.data_lowSignal) {
        emit errorMsg(0, lowSignalText());
    }
    m_bHeld = m_nType == 0 && g_CurRecordInfo[0][0].RecordEx[kRecordExHoldBack] == 1;
    noteRefresh("updateWgt");
}

void testResultWgt::onLongPress()
{
    if (m_nType == 0) {
        if (g_CurRecordInfo[0][0].RecordEx[kRecordExHoldBack] == 1)
            m_curveDlg.showCurRecord();
        else
            m_curveDlg.showNewestRecord();
    } else if (m_nType == 1) {
        m_curveDlg.showHistoryRecord(m_records);
    } else {
        return;
    }
    m_curveDlg.showFullScreen();
}

void testResultWgt::dispResult(int type)
{
    m_printedNotice->stop();
    hideLinesAndQuantityRows();
    if (type == 0)
        showCurrentTest();
    else if (type == 1 || type == 2)
        showStoredRecord();
    qCDebug(lcResult) << "void testResultWgt::dispResult(int)" << type << ">>>>>>>>>>>>>>>>>>>>>>end";
}

void testResultWgt::hideLinesAndQuantityRows()
{
    for (int i = 0; i < kLines; ++i) {
        m_itemLabels[i]->hide();
        m_valueLabels[i]->hide();
        m_resultLabels[i]->hide();
    }
    for (QLabel *row : {label_10, label_11, label_batchID, label_con})
        row->hide();
}

void testResultWgt::showHeader(const ShownRecord &record, bool stored)
{
    label_testTime->setText(QDateTime::fromString(record.testTime, QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                                .toString(QStringLiteral("dd.MM.yy hh:mm")));
    label_user->setText(record.user);
    label_cardName->setText(record.cardName);
    label_operatorID->setText(record.operatorId);
    label_testRelated->setText(record.sampleId);
    label_uploadState->setText(isSynced(record.uploaded) ? tr("Synced") : tr("Out of sync"));
    label_annotation->setText(trAnnotation(record.role));
    // A reading that was not stored is no record: it has no upload state and no role in a chain; only a
    // judged card takes a role.
    label_8->setVisible(stored);
    label_uploadState->setVisible(stored);
    label_9->setVisible(stored && !record.quantitative());
    label_annotation->setVisible(stored && !record.quantitative());

    const bool showQr = record.cardType == kQrCard && !record.qrText.isEmpty();
    label_qr_title->setVisible(showQr);
    label_qr->setVisible(showQr);
    label_qr->setText(showQr ? record.qrText : QString());
    layoutWidget->resize(kLinesWidth, (showQr ? kQrRowTop : kFooterTop) - kLinesTop);
    setQuantitativeLayout(record.quantitative());
    if (!record.quantitative())
        return;
    label_batchID->setText(record.batch);
    label_con->setText(concentrationText(record.first));
    if (record.first.dispIndex & kDispNoConcentration) {
        label_11->hide();
        label_con->hide();
    }
}

void testResultWgt::setQuantitativeLayout(bool quantitative)
{
    // Every card has its verdict at the top (a quantitative one its concentration, showConcentrationVerdict).
    label_judgeResult->show();
    label->show();
    for (QLabel *quantityRow : {label_10, label_11, label_batchID, label_con})
        quantityRow->setVisible(quantitative);
}

void testResultWgt::showConcentrationVerdict(const ShownRecord &record)
{
    label->setStyleSheet(QStringLiteral("color:rgb(0,0,0);"));
    if (isInvalidConcentration(record.first) || record.isPositive == kSummaryInvalid) {
        label_judgeResult->setStyleSheet(kInvalidIcon);
        label->setText(tr("Test is invalid"));
        return;
    }
    const QString concentration = concentrationText(record.first);
    label_judgeResult->setStyleSheet(kMeasuredIcon);
    label->setText(concentration);
    // A concentration the item's calibration hides leaves no verdict to show: no mark over an empty title.
    label_judgeResult->setVisible(!concentration.isEmpty());
    label->setVisible(!concentration.isEmpty());
}

bool testResultWgt::showLine(int i, const ShownLine &shown, bool quantitative)
{
    QLabel *item = m_itemLabels[i];
    QLabel *value = m_valueLabels[i];
    QLabel *result = m_resultLabels[i];
    item->setText(shown.itemName);
    // A quantitative line's result is its concentration, in the place of a judgement; it has no value of its own
    // to show beside it.
    value->setText(quantitative ? QString() : shown.valueText());
    result->setText(quantitative ? concentrationText(shown) : trJudgement(shown.judgeResult));
    const bool hidden = quantitative && (shown.dispIndex & kDispNoJudgement);
    item->setVisible(!hidden);
    value->setVisible(!hidden && !quantitative);
    result->setVisible(!hidden);
    // A quantitative line has no value of its own: its concentration takes the value's place too.
    result->setFixedWidth(kLinesWidth - item->width() - (quantitative ? 0 : kValueWidth));

    const bool negative = shown.judgeResult == QLatin1String("Negative");
    item->setStyleSheet(kItemStyle);
    value->setStyleSheet(kValueStyle);
    // A long name wraps between its words: its row takes the lines it needs at the row's size.
    const int height = lineRowHeight(*item, pageFont(kLineFontPt));
    for (QLabel *label : {item, value, result})
        label->setFixedHeight(height);
    if (quantitative || (shown.dispIndex & kDispNoJudgement))
        result->setStyleSheet(kNeutralStyle);
    else
        result->setStyleSheet(
            resultMarkStyle(negative ? "resultNegative.png" : "resultPositve.png", result->layoutDirection()));
    return !quantitative && !negative;
}

void testResultWgt::clearLines()
{
    for (int i = 0; i < kLines; ++i) {
        for (QLabel *label : {m_itemLabels[i], m_valueLabels[i], m_resultLabels[i]}) {
            label->clear();
            label->setFixedHeight(kLineHeight);
        }
        m_itemLabels[i]->setStyleSheet(kItemStyle);
        m_valueLabels[i]->setStyleSheet(kValueStyle);
        m_resultLabels[i]->setStyleSheet(kNeutralStyle);
    }
}

void testResultWgt::showVerdict(bool positive, uint8_t isPositive)
{
    if (!positive) {
        label_judgeResult->setStyleSheet(kNegativeIcon);
        label->setText(tr("Test is negative"));
        label->setStyleSheet(QStringLiteral("color:rgb(0,129,77);"));
        return;
    }
    label_judgeResult->setStyleSheet(kPositiveIcon);
    label->setText(tr("Test is positive"));
    switch (isPositive) {
    case kSummaryInvalid:
        label_judgeResult->setStyleSheet(kInvalidIcon);
        label->setText(tr("Test is invalid"));
        label->setStyleSheet(QStringLiteral("color:rgb(0,0,0);"));
        break;
    case kSummaryWeakPositive:
        label_judgeResult->setStyleSheet(kWeakPositiveIcon);
        label->setText(tr("Test is weak positive"));
        label->setStyleSheet(QStringLiteral("color:rgb(247,177,0);"));
        break;
    case kSummaryPositive:
        label->setText(tr("Test is positive"));
        label->setStyleSheet(QStringLiteral("color:rgb(215,38,33);"));
        break;
    default:
        break;
    }
}

void testResultWgt::setButtons(const QString &continueText, const QString &markText)
{
    pushButton_continue->setText(continueText);
    pushButton_mark->setText(markText);
    pushButton_continue->show();
    pushButton_mark->show();
}

void testResultWgt::endChain()
{
    CDataEngine &engine = g_DataEngine;
    engine.g_nConfirmStep = -1;
    engine.data_incubatedTest = 0;
    engine.data_bReRead = 0;
    engine.data_newGroupPending = 1;
}

bool testResultWgt::roleOfStep(int step, bool positive, QString &role)
{
    switch (step) {
    case 1:
        role = positive ? kRoleOriginal : QStringLiteral("");
        return true;
    case 2:
        role = kRoleFirstConfirmation;
        return true;
    case 3:
        role = kRoleSecondConfirmation;
        return true;
    default:
        return false;
    }
}

void testResultWgt::showCurrentTest()
{
    CDataEngine &engine = g_DataEngine;
    const TestRecordStruct &first = g_CurRecordInfo[0][0];
    const ShownRecord record = shownRecord(first);
    const bool quantitative = record.quantitative();
    const bool provisional = first.RecordEx[kRecordExHoldBack] == 1;
    // The store gave the test its id; a provisional reading was not stored, and a failed store or a card
    // without result left -1.
    const bool stored = !provisional && first.id > 0;
    // A qualitative card the judgement gave no line failed (the test engine marks it invalid): it is shown
    // invalid, never negative. A quantitative one shows its invalid concentration, as a quantitative invalid
    // card does.
    const bool failed = !quantitative && record.retNum == 0 && record.isPositive == kSummaryInvalid;
    showHeader(record, stored);

    m_bPositive = false;
    bool invalidLine = false;
    for (int i = 0; i < kLines; ++i) {
        const TestRecordStruct &result = g_CurRecordInfo[0][i];
        if (result.TestResult.RetValid != 1)
            continue;
        const ShownLine shown = shownLine(result);
        if (!quantitative && shown.code == kJudgeInvalid)
            invalidLine = true;
        if (showLine(i, shown, quantitative))
            m_bPositive = true;
    }

    const int step = engine.g_nConfirmStep == -1 ? 1 : engine.g_nConfirmStep + 1;
    engine.g_nConfirmStep = step;
    QString role;
    const bool hasRole = roleOfStep(step, m_bPositive, role);
    if (hasRole) {
        changeCurrentHead([&role](TestRecordStruct &head) { head.CusInfo.Nation = role; });
        engine.g_strCurRole = role;
    }
    Outcome outcome = Outcome::None;
    if (!m_bPositive && !failed) {
        m_nMarkedRecordID = -1;
        engine.data_bReRead = 0;
        if (hasRole && stored)
            SqlOperation::updateRecordRole(first.id, role);
        showVerdict(false, record.isPositive);
        if (step == 2) {
            setButtons(tr("Run second confirmation test"), tr("Print result"));
        } else {
            endChain();
            setButtons(tr("Run new test"), tr("Print result"));
        }
        label_annotation->setText(trAnnotation(first.CusInfo.Nation));
    } else {
        if (hasRole && stored) {
            // The chain's first positive test waits for its confirmations before it may go to the cloud.
            if (step == 1)
                SqlOperation::updateRecordUploaded(first.id, SqlOperation::kUploadHeldBack);
            SqlOperation::updateRecordRole(first.id, role);
        }
        label_annotation->setText(trAnnotation(first.CusInfo.Nation));
        showVerdict(true, record.isPositive);
        switch (record.isPositive) {
        case kSummaryInvalid:
            outcome = Outcome::Invalid;
            engine.data_bReRead = provisional ? 1 : 0;
            break;
        case kSummaryWeakPositive:
        case kSummaryPositive:
            outcome = Outcome::Positive;
            engine.data_bReRead = provisional ? 1 : 0;
            break;
        default:
            break;
        }
        const int now = engine.g_nConfirmStep;
        if (now >= 1 && now <= 3) {
            if (engine.data_bReRead) {
                pushButton_continue->setText(tr("Re-read test"));
                pushButton_continue->show();
                pushButton_mark->hide();
                pushButton_addComment->hide();
            } else if (outcome == Outcome::Invalid || now == 3) {
                setButtons(tr("Run new test"), tr("Print result"));
                endChain();
            } else if (now == 1) {
                setButtons(tr("Run confirmation test"), tr("Mark it as"));
            } else {
                setButtons(tr("Run second confirmation test"), tr("Print result"));
            }
        }
    }

    if (quantitative)
        showConcentrationVerdict(record);

    // No record to print: none was stored.
    if (!stored && marksPrint())
        pushButton_mark->hide();

    if (!quantitative && invalidLine)
        clearLines();

    if (g_pComObject)
        emit g_pComObject->PostMessage(ComObject::kMsgTestData, 1, 0);

    if (mayUpload(first, provisional))
        startUpload(first.id);

    if (outcome == Outcome::None)
        return;
    if (engine.data_bReRead) {
        engine.g_nConfirmStep = engine.g_nConfirmStep == 1 ? -1 : engine.g_nConfirmStep - 1;
        if (engine.data_incubatedTest && !engine.data_confirmRetest) {
            postToBoard(CanObject::kMsgAction, boardcmd::kActionTakeCardIn, boardcmd::kParamsRunningTest);
            emit errorMsg(MessageBoxDlg::ModeCassetteCountdown,
                          tr("The test has not been fully developed; It requires extra incubation. Results will be "
                             "displayed soon."));
        }
    } else if (outcome == Outcome::Invalid) {
        emit errorMsg(0, tr("The test is invalid. For further guidance, reach out to your manager."));
    }
}

bool testResultWgt::mayUpload(const TestRecordStruct &first, bool provisional) const
{
    const CDataEngine &engine = g_DataEngine;
    const bool firstOfChain = engine.g_nConfirmStep == 0 || engine.g_nConfirmStep == 1;
    return engine.data_loginSuccess && !(m_bPositive && firstOfChain) &&
           first.CusInfo.PetType <= kSummaryWeakPositive && !provisional && first.id > 0;
}

void testResultWgt::startUpload(int64_t recordId)
{
    // The record goes as the database holds it: its lines (each with the sample data), RetNum = the lines
    // read, and its curve.
    sqlTestRecordStruct rows[kLines];
    int count = 0;
    if (!SqlOperation::selectRecordLines(recordId, rows, kLines, count) || count == 0) {
        qCWarning(lcResult) << "the stored test" << recordId << "could not be read back for its upload";
        return;
    }
    rows[0].RetNum = uint8_t(count);
    TestRecordStruct lines[kLines];
    for (int i = 0; i < count; ++i)
        sqlRecordToTestRecord(rows[i], &lines[i]);
    int32_t curve[kCurvePoints] = {};
    SqlOperation::selectRecordCurve(recordId, curve);
    if (cloudupload::startRecordUpload(0, lines, curve))
        qCWarning(lcResult) << "void testResultWgt::dispResult(int)"
                            << "upload record id:" << recordId;
}

void testResultWgt::showStoredRecord()
{
    CDataEngine &engine = g_DataEngine;
    std::fill(std::begin(m_records), std::end(m_records), sqlTestRecordStruct());
    int count = 0;
    if (!SqlOperation::selectRecordLines(engine.g_nHistoryRecordID, m_records, kLines, count) || count == 0) {
        qCWarning(lcResult) << "the stored test" << engine.g_nHistoryRecordID << "was not found";
        count = 0;
    }
    // An id that finds nothing shows an empty page, never the record shown before.
    const ShownRecord record = count > 0 ? shownRecord(m_records[0]) : ShownRecord();
    showHeader(record);
    if (count == 0) {
        label_uploadState->clear();
        label->clear();
        label_judgeResult->hide();
        label_qr_title->hide();
        label_qr->hide();
        pushButton_mark->hide();
        pushButton_continue->hide();
        return;
    }
    const bool quantitative = record.quantitative();
    const int lines = std::min<int>(record.retNum, count);
    bool noSignal = true;
    m_bPositive = false;
    if (!quantitative) {
        const int32_t(&values)[kLinePositions] = m_records[0].CTValue;
        for (int k = 1; k <= std::min<int>(record.retNum, kLinePositions - 1) && noSignal; ++k) {
            if (uint32_t(values[0]) >= kSignalFloor || uint32_t(values[k]) >= kSignalFloor)
                noSignal = false;
        }
    }
    for (int i = 0; i < lines; ++i) {
        if (showLine(i, shownLine(m_records[i]), quantitative))
            m_bPositive = true;
    }
    showVerdict(m_bPositive, record.isPositive);
    if (quantitative)
        showConcentrationVerdict(record);
    pushButton_mark->setText(tr("Print result"));
    pushButton_mark->show();
    pushButton_continue->hide();
    if (!quantitative && noSignal)
        clearLines();
}

int64_t testResultWgt::shownRecordId() const
{
    if (m_nType == 0) {
        const TestRecordStruct &first = g_CurRecordInfo[0][0];
        return first.RecordEx[kRecordExHoldBack] == 1 || first.id <= 0 ? -1 : first.id;
    }
    return m_records[0].id > 0 ? m_records[0].id : -1;
}

void testResultWgt::releaseChainStart()
{
    const int64_t id = shownRecordId();
    if (g_DataEngine.g_nConfirmStep == 1 && !m_bHeld && id > 0)
        SqlOperation::updateRecordUploaded(id, 0);
}

void testResultWgt::on_pushButton_back_clicked()
{
    if (m_nType != 0) {
        emit changeWgt(PEMZO_INTERFACE_TEST_RECORDS, 0, 0);
        m_nMarkedRecordID = -1;
        return;
    }
    const int step = g_DataEngine.g_nConfirmStep;
    if (step >= 0 && step <= 2) {
        if (showMessageBox(tr("Are you sure you want to return without finishing the confirmation flow?"),
                           MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain) != 1)
            return;
        releaseChainStart();
    }
    endChain();
    emit changeWgt(PEMZO_INTERFACE_HOME, 0, 0);
    verificationTestDlg::recommendFrom(*this, PEMZO_INTERFACE_HOME);
    m_nMarkedRecordID = -1;
}

void testResultWgt::on_pushButton_continue_clicked()
{
    if (m_nType != 0)
        return;
    CDataEngine &engine = g_DataEngine;
    if (engine.data_bReRead) {
        emit changeWgt(PEMZO_INTERFACE_READY_TEST, 0, 0);
        return;
    }
    engine.data_incubatedTest = 0;
    switch (engine.g_nConfirmStep) {
    case -1:
        emit changeWgt(PEMZO_INTERFACE_CHOOSE_ITEM, 0, 0);
        verificationTestDlg::recommendFrom(*this, PEMZO_INTERFACE_CHOOSE_ITEM);
        break;
    case 0: {
        const QString role = QStringLiteral("Rejected");
        engine.g_strCurRole = role;
        const int64_t id = shownRecordId();
        if (!m_bHeld && id > 0)
            SqlOperation::updateRecordRole(id, role);
        engine.g_nReadyTestType = 2;
        label_annotation->setText(trAnnotation(role));
        emit changeWgt(PEMZO_INTERFACE_READY_TEST, 0, 0);
        break;
    }
    case 1:
    case 2:
        runConfirmation();
        break;
    default:
        break;
    }
}

void testResultWgt::runConfirmation()
{
    CDataEngine &engine = g_DataEngine;
    const int kind = g_EntireParams.isQuantitative();
    if (kind >= 2) {
        engine.g_nReadyTestType = 2;
        emit changeWgt(PEMZO_INTERFACE_READY_TEST, 0, 0);
        return;
    }
    engine.g_nReadyTestType = kind == 1 ? 1 : 0;
    qCDebug(lcResult) << "g_DataEngine.data_pemzo_qrActive_out:" << engine.data_pemzo_qrActive_out;
    if (engine.data_pemzo_qrActive_out && !engine.data_innerQRCodeMode) {
        emit changeWgt(PEMZO_INTERFACE_SCAN_QR, 0, 0);
        return;
    }
    engine.g_nReadyTestType = kind == 1 ? 2 : 3;
    emit changeWgt(PEMZO_INTERFACE_READY_TEST, 0, 0);
}

bool testResultWgt::marksPrint() const
{
    if (m_nType == 1)
        return true;
    const int step = g_DataEngine.g_nConfirmStep;
    return m_nType == 0 && (step == -1 || step == 2 || (step == 1 && !m_bPositive));
}

void testResultWgt::on_pushButton_mark_clicked()
{
    if (marksPrint()) {
        printRecord(shownRecordId());
        return;
    }
    if (m_nType != 0)
        return;
    const int step = g_DataEngine.g_nConfirmStep;
    if (step == 0 || step == 1 || step == 3)
        markShownRecord();
}

void testResultWgt::printRecord(int64_t recordId)
{
    if (recordId <= 0)
        return;
    std::fill(std::begin(m_records), std::end(m_records), sqlTestRecordStruct());
    int count = 0;
    if (!SqlOperation::selectRecordLines(recordId, m_records, kLines, count) || count == 0) {
        qCWarning(lcResult) << "the record" << recordId << "to print was not found";
        return;
    }
    if (g_pPrintThread)
        g_pPrintThread->setPrintRecord(m_records);
    // Told as the automatic printout of a new test tells it.
    const QString failure = printOnRequest(kPrintTestReport);
    if (!failure.isEmpty()) {
        emit errorMsg(0, failure);
        return;
    }
    // The printer worker has written the whole receipt: the button says so for a moment, where the user looks.
    pushButton_mark->setText(tr("Result printed"));
    m_printedNotice->start();
}

void testResultWgt::endPrintedNotice()
{
    if (pushButton_mark->text() == tr("Result printed"))
        pushButton_mark->setText(tr("Print result"));
}

void testResultWgt::markShownRecord()
{
    markCheckDlg dialog;
    dialog.setMsgText(tr("Are you sure you want to mark test as one of the following?"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    CDataEngine &engine = g_DataEngine;
    const QString role = dialog.m_nType == markCheckDlg::kAnimalControl ? QStringLiteral("Animal control")
                                                                        : QStringLiteral("Positive control");
    engine.g_strCurRole = role;
    changeCurrentHead([&role](TestRecordStruct &head) { head.CusInfo.Nation = role; });
    const int64_t id = shownRecordId();
    if (id > 0) {
        SqlOperation::updateRecordRole(id, role);
        m_nMarkedRecordID = int(id);
        qCDebug(lcResult) << "max record id:" << id;
        // A running upload of this record must leave its Uploaded alone: it goes again with the new role.
        UploadSlot slot = UploadSlot::records();
        {
            QMutexLocker lock(&slot.mutex);
            const int32_t held = slot.id.load();
            if (held == -1 || held == id)
                slot.id.store(cloudupload::kChangedWhileUploading);
        }
        SqlOperation::updateRecordUploaded(id, 0);
    }
    changeCurrentHead([](TestRecordStruct &head) { head.Uploaded = 0; });
    label_uploadState->setText(tr("Out of sync"));
    endChain();
    setButtons(tr("Run new test"), tr("Print result"));
    label_annotation->setText(trAnnotation(role));
}

void testResultWgt::on_pushButton_addComment_clicked()
{
    // The test just read keeps its comment with its sample data, where the store took it from.
    const QString shown = m_nType != 0 ? m_records[0].CusInfo.Address : g_CurRecordInfo[0][0].CusInfo.Address;
    writeCommentWgt dialog;
    dialog.placeOver(*this);
    dialog.setComment(shown);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString comment = dialog.comment();
    if (m_nType != 0)
        m_records[0].CusInfo.Address = comment;
    else
        changeCurrentHead([&comment](TestRecordStruct &head) { head.CusInfo.Address = comment; });
    const int64_t id = shownRecordId();
    if (id > 0)
        SqlOperation::updateRecordComment(id, comment);
}

bool testResultWgt::refreshUploadState(int64_t recordId, int32_t &uploaded)
{
    int value = 0;
    if (recordId <= 0 ||
        !SqlOperation::selectRecrodState(QStringLiteral("select Uploaded from TestRecord where id = ?"),
                                         {qlonglong(recordId)}, value))
        return false;
    uploaded = value;
    if (isSynced(value))
        label_uploadState->setText(tr("Synced"));
    return true;
}

void testResultWgt::onUpdateGPRSUploadState()
{
    if (!isVisible())
        return;
    CDataEngine &engine = g_DataEngine;
    const int32_t last = engine.data_lastUploadedID;
    const int64_t shown = shownRecordId();
    if (m_nType == 0) {
        const bool current = last == -1 || (last == m_nMarkedRecordID && engine.g_nConfirmStep == -1);
        int32_t uploaded = 0;
        if (((last != -1 && last == shown) || (current && !m_bHeld)) && refreshUploadState(shown, uploaded))
            changeCurrentHead([uploaded](TestRecordStruct &head) { head.Uploaded = uploaded; });
    } else if (m_nType == 1 && last != -1 && last == shown) {
        refreshUploadState(shown, m_records[0].Uploaded);
    }
}

void testResultWgt::slot_onCardRemove()
{
    if (m_nType != 0) {
        emit changeWgt(PEMZO_INTERFACE_TEST_RECORDS, 0, 0);
    } else {
        releaseChainStart();
        endChain();
        emit changeWgt(PEMZO_INTERFACE_HOME, 0, 0);
    }
    m_nMarkedRecordID = -1;
}
