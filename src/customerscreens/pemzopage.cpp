#include "customerscreens/pemzopage.h"

#include "boardlink/canobject.h"
#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/screenresources.h"
#include "widgets/busyanimation.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/screenfonts.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QLoggingCategory>
#include <QScrollArea>
#include <QScroller>
#include <QScrollerProperties>
#include <QStackedWidget>
#include <QVariant>

namespace {
Q_LOGGING_CATEGORY(lcPages, "reader.pages")
}

PemzoPage::PemzoPage(int pageId, QWidget *parent) : QWidget(parent), m_pageId(pageId)
{
    setProperty("pageId", pageId);
}

namespace {
constexpr int kQuantitativeItem = 2; // the record's item kind of a quantitative item
}

bool PemzoPage::selectedItemIsQuantitative()
{
    return g_EntireParams.isQuantitative() == kQuantitativeItem;
}

void PemzoPage::updateWgt()
{
    noteRefresh("updateWgt");
}

bool PemzoPage::refreshedBehind(int, int) const
{
    return false;
}

std::optional<QPoint> PemzoPage::statusGroupPlace() const
{
    return std::nullopt;
}

QRect PemzoPage::headerPicture() const
{
    return QRect();
}

void PemzoPage::onEntry(int, int) {}

void PemzoPage::onRaised() {}

void PemzoPage::setTypeAndRefresh(int type)
{
    setType(type);
    updateWgt();
}

void PemzoPage::noteRefresh(const char *operation)
{
    ++m_refreshCount;
    m_lastRefresh = QString::fromLatin1(operation);
    m_lastRefreshType = m_nType;
    m_lastRefreshRaised = isCurrentPage();
    qCDebug(lcPages) << metaObject()->className() << operation << m_nType;
}

void PemzoPage::prepareForm()
{
    ensureScreenResources();
    resize(800, 480);
    setAttribute(Qt::WA_StyledBackground, true);
    const QString name = QString::fromLatin1(metaObject()->className());
    // The main window names its pages; a window of its own names itself, so its style finds it.
    if (objectName().isEmpty())
        setObjectName(name);
    setStyleSheet(QStringLiteral("#%1{background-color:#FFFFFF;}").arg(name));
}

void PemzoPage::prepareTouchList(QScrollArea *area)
{
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFrameShape(QFrame::NoFrame);
    QScroller::grabGesture(area, QScroller::TouchGesture);
    QScroller *scroller = QScroller::scroller(area);
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOn));
    scroller->setScrollerProperties(properties);
}

QFont PemzoPage::pageFont(int points)
{
    return widgets::pageFont(points);
}

KtPushButton *PemzoPage::addBackButton()
{
    return addBackButton(this);
}

KtPushButton *PemzoPage::addBackButton(QWidget *form)
{
    auto *button = named<KtPushButton>(form, QStringLiteral("pushButton_back"));
    button->setGeometry(0, 0, 56, 56);
    button->setStyleSheet(QStringLiteral("QPushButton{background-color:transparent;border:none;image:url(%1);}")
                              .arg(alongLinePicture(QStringLiteral("back.png"), button->layoutDirection())));
    return button;
}

KtPushButton *PemzoPage::addHelpButton()
{
    auto *button = named<KtPushButton>(this, QStringLiteral("pushButton_help"));
    button->setGeometry(744, 0, 56, 56);
    button->setFont(pageFont(14));
    button->setStyleSheet(
        QStringLiteral("QPushButton{background-color:transparent;border:none;image:url(:/res/help.png);}"));
    return button;
}

QLabel *PemzoPage::addTitle(const QString &text)
{
    return addTitle(this, text);
}

QLabel *PemzoPage::addTitle(QWidget *form, const QString &text)
{
    auto *label = named<QLabel>(form, QStringLiteral("label"));
    label->setGeometry(48, 69, 711, 42);
    label->setFont(pageFont(24));
    label->setText(text);
    return label;
}

KtPushButton *PemzoPage::addFooterButton(const QString &text)
{
    return addFooterButton(this, text);
}

KtPushButton *PemzoPage::addFooterButton(QWidget *form, const QString &text)
{
    auto *button = named<KtPushButton>(form, QStringLiteral("pushButton_continue"));
    button->setGeometry(408, 412, 368, 56);
    button->setFont(pageFont(14));
    button->setText(text);
    button->setStyleSheet(QStringLiteral("QPushButton{color:#FFFFFF;background-color:#0085F2;border:none;}"
                                         "QPushButton:disabled{color:#ACACAC;background-color:#E8E8E8;}"));
    return button;
}

KtPushButton *PemzoPage::addSecondaryFooterButton(const QString &name, const QString &text)
{
    auto *button = named<KtPushButton>(this, name);
    button->setGeometry(24, 412, 368, 56);
    button->setFont(pageFont(14));
    button->setText(text);
    button->setStyleSheet(
        QStringLiteral("QPushButton{background-color:transparent;border:1px solid #595959;color:#000000;}"));
    return button;
}

KtPushButton *PemzoPage::addCommentButton(const QString &text)
{
    auto *button = named<KtPushButton>(this, QStringLiteral("pushButton_addComment"));
    button->setGeometry(600, 0, 200, 56);
    button->setFont(pageFont(14));
    button->setText(text);
    // The chevron sits in the padding at the end of the line, out of the text's way, and the margin keeps it off
    // what lies beyond: the screen's edge, or on a right-to-left screen the status group. Qt lays the text out in
    // the box mirrored but draws the picture where it is written: at the left on such a screen.
    const bool rightToLeft = button->layoutDirection() == Qt::RightToLeft;
    button->setStyleSheet(
        QStringLiteral("QPushButton{text-align:left;background-color:#FFFFFF;color:#0085F2;border:none;"
                       "background-image:url(%2);background-position:%1;background-repeat:no-repeat;"
                       "background-origin:padding;margin-%1:20px;padding-left:24px;padding-right:24px;}"
                       "QPushButton:disabled{background-color:#E8E8E8;color:#ACACAC;"
                       "background-image:url(%3);}")
            .arg(rightToLeft ? QLatin1String("left") : QLatin1String("right"),
                 alongLinePicture(QStringLiteral("goto.png"), button->layoutDirection()),
                 alongLinePicture(QStringLiteral("rightDisabled.png"), button->layoutDirection())));
    return button;
}

QString PemzoPage::imageButtonStyle(const char *image, Qt::LayoutDirection direction)
{
    // A background picture, not "image": Qt makes a new icon of an "image" at every parse of a style sheet and
    // keeps each one it drew in its pixmap cache, while a background picture is loaded once per file. The
    // pictures are smaller than the button, so both draw them alike: unscaled, in the middle.
    return QStringLiteral("QPushButton{background-color:transparent;border:none;background-image:url(%1);"
                          "background-position:center;background-repeat:no-repeat;}")
        .arg(alongLinePicture(QLatin1String(image), direction));
}

void PemzoPage::setImageButtonStyle(QWidget *button, const char *image)
{
    const QString style = imageButtonStyle(image, button->layoutDirection());
    if (button->styleSheet() != style)
        button->setStyleSheet(style);
}

QString PemzoPage::lowSignalText()
{
    return g_DataEngine.data_microSwitch2
               ? tr("Reader Lens is polluted, please reach out your manager!")
               : tr("The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this "
                    "message comes back, contact your manager!");
}

QString PemzoPage::resultMarkStyle(const char *mark, Qt::LayoutDirection direction)
{
    QString style = QStringLiteral("QLabel{background-color:#F3F3F3;border:none;");
    // The mark lies in the padding, 6 pixels in from the cell's end, and keeps 8 from the text, which never reaches
    // it. A right-to-left label turns its border and padding about for its text but draws its background where the
    // sheet puts it: there the mark stands at the left and the text's room is written as if it ended at the right.
    if (mark && direction == Qt::RightToLeft)
        style += QStringLiteral("background-image:url(:/res/%1);border-left:6px solid #F3F3F3;padding-right:30px;"
                                "background-origin:padding;background-position:left;")
                     .arg(QLatin1String(mark));
    else if (mark)
        style += QStringLiteral("background-image:url(:/res/%1);border-right:6px solid #F3F3F3;padding-right:24px;"
                                "background-origin:padding;background-position:right;")
                     .arg(QLatin1String(mark));
    else
        style += QStringLiteral("padding-right:10px;background-position:right;");
    return style + QStringLiteral("background-repeat:no-repeat;color:rgb(0,0,0);}");
}

QLabel *PemzoPage::addBusyIndicator()
{
    return addBusyIndicator(QStringLiteral("label_2"), QPoint(384, 199));
}

QLabel *PemzoPage::addBusyIndicator(const QString &name, QPoint at)
{
    auto *label = named<QLabel>(this, name);
    label->setGeometry(at.x(), at.y(), 32, 32);
    label->setFixedSize(32, 32);
    label->setScaledContents(true);
    playWhileShown(label, QStringLiteral(":/res/loading.gif"));
    return label;
}

QString PemzoPage::footerBandStyle()
{
    return QStringLiteral("background-color:qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, "
                          "stop:0 rgba(0, 0, 0, 0.12),stop:0.05 #FFFFFF ,stop:1 #FFFFFF);");
}

QLabel *PemzoPage::addFooterBand(const QString &name)
{
    return addFooterBand(this, name);
}

QLabel *PemzoPage::addFooterBand(QWidget *form, const QString &name)
{
    auto *label = named<QLabel>(form, name);
    label->setGeometry(0, 400, 800, 80);
    label->setStyleSheet(footerBandStyle());
    return label;
}

namespace {

// The message pill: the page's size, one line's height with its ends rounded to half circles, and, on each side, the
// room its text keeps off those ends (white on the page's white would not show there).
constexpr int kPillPt = 11;
constexpr int kPillLineHeight = 36;
constexpr int kPillRadius = kPillLineHeight / 2;
constexpr int kPillSideRoom = kPillRadius;
// Pixels to spare beside the text's advance: a letter's ink leans out of it, and a wrapped label breaks its lines where
// they were measured.
constexpr int kPillSpare = 4;
// The width the pill was built with, its least.
constexpr char kPillLeastWidth[] = "pillLeastWidth";

// The lines of `text` wrapped between its words at `width` in `font` that fit `height`, the last ending in an
// ellipsis (as does a word wider than a line).
QString linesThatFit(const QString &text, const QFont &font, int width, int height)
{
    const QFontMetrics metrics(font);
    const int shown = std::max(1, (height - metrics.height()) / metrics.lineSpacing() + 1);
    const QStringList words = text.simplified().split(QLatin1Char(' '));
    QStringList lines;
    QString line;
    int word = 0;
    for (; word < words.size() && lines.size() + 1 < shown; ++word) {
        const QString longer = line.isEmpty() ? words.at(word) : line + QLatin1Char(' ') + words.at(word);
        if (metrics.horizontalAdvance(longer) <= width || line.isEmpty()) {
            line = longer;
            continue;
        }
        lines << metrics.elidedText(line, Qt::ElideRight, width);
        line = words.at(word);
    }
    const QString rest = QStringList(words.mid(word)).join(QLatin1Char(' '));
    lines << metrics.elidedText(line.isEmpty() ? rest : line + QLatin1Char(' ') + rest, Qt::ElideRight, width);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QLabel *PemzoPage::addErrorPill(const QString &name, const QRect &place)
{
    auto *pill = named<QLabel>(this, name);
    pill->setGeometry(place.x(), place.y(), place.width(), kPillLineHeight);
    pill->setProperty(kPillLeastWidth, place.width());
    pill->setFont(pageFont(kPillPt));
    pill->setAlignment(Qt::AlignCenter);
    pill->setContentsMargins(kPillSideRoom, 0, kPillSideRoom, 0);
    pill->setStyleSheet(QStringLiteral("color:#FFFFFF;background-color:#C80021;border-radius:%1px;").arg(kPillRadius));
    pill->hide();
    return pill;
}

void PemzoPage::showErrorPill(QLabel &pill, const QString &text, const QRect &room)
{
    const int textRoom = room.width() - 2 * kPillSideRoom - kPillSpare;
    // In a family holding every letter of the text, which may be a server's in another script; measured as the pill
    // draws it, with what it takes from its page's font.
    pill.setFont(widgets::fontHolding(text, pageFont(kPillPt)));
    QFont font = pill.font();
    QString shown = text;
    QSize textSize;
    bool wrapped = false;
    for (const int points : {kPillPt, kCustomerSmallestPt}) {
        font.setPointSize(points);
        const QFontMetrics metrics(font);
        if (!text.contains(QLatin1Char('\n')) && metrics.horizontalAdvance(text) <= textRoom) {
            textSize = QSize(metrics.horizontalAdvance(text), metrics.height());
            wrapped = false;
            break;
        }
        const QRect lines = metrics.boundingRect(QRect(0, 0, textRoom, 1 << 20), Qt::TextWordWrap, text);
        wrapped = true;
        if (lines.width() <= textRoom && lines.height() + kPillLineHeight - metrics.height() <= room.height()) {
            textSize = lines.size();
            break;
        }
    }
    if (textSize.isEmpty()) {
        qCInfo(lcPages).noquote() << pill.objectName() << "shows the first lines of:" << text;
        // The ellipsis may need a family of its own, which then draws the whole text.
        font = widgets::fontHolding(text + QChar(0x2026), font);
        const int textHeight = room.height() - (kPillLineHeight - QFontMetrics(font).height());
        shown = linesThatFit(text, font, textRoom, textHeight);
        textSize = QFontMetrics(font).boundingRect(QRect(0, 0, textRoom, 1 << 20), Qt::TextWordWrap, shown).size();
    }
    const int width =
        std::max(pill.property(kPillLeastWidth).toInt(), textSize.width() + 2 * kPillSideRoom + kPillSpare);
    const int height = textSize.height() + kPillLineHeight - QFontMetrics(font).height();
    pill.setWordWrap(wrapped);
    pill.setFont(font);
    pill.setText(shown);
    pill.setGeometry(room.left() + (room.width() - width) / 2, room.top(), width, std::max(height, kPillLineHeight));
    // Changed on a shown page: fitted here, as the showing would.
    if (pill.isVisible())
        fitLabel(pill);
    pill.show();
}

QComboBox *PemzoPage::addChoiceComboBox()
{
    auto *combo = named<QComboBox>(this, QStringLiteral("comboBox"));
    combo->setGeometry(300, 180, 200, 64);
    combo->setFont(pageFont(14));
    // A plain drop-down list with a scroll bar a finger can drag: the menu-like pop-up some styles use scrolls only
    // on hover, and its view keeps the scroll bar switched off.
    combo->setStyleSheet(
        QStringLiteral("QComboBox{border:1px solid #595959;color:#595959;combobox-popup:0;}"
                       "QComboBox::drop-down{width:64px;border:none;}"
                       "QComboBox::down-arrow{image:url(:/res/arrow3.png);}"
                       "QComboBox QAbstractItemView{background-color:#EEEEEE;selection-background-color:#0085F2;"
                       "selection-color:#FFFFFF;}"
                       "QComboBox QAbstractItemView::item{min-height:40px;}"
                       "QScrollBar:vertical{width:30px;background:#EEEEEE;}"
                       "QScrollBar::handle:vertical{background:#BFBFBF;min-height:30px;}"
                       "QScrollBar::sub-line:vertical{height:20px;image:url(:/res/scrollBar_top.png);}"
                       "QScrollBar::add-line:vertical{height:20px;image:url(:/res/scrollBar_bottom.png);}"));
    KtLineEdit::keepTextOffBorder(*combo);
    combo->setView(new QListView(combo));
    combo->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return combo;
}

QLabel *PemzoPage::addExplanation(const QString &text)
{
    auto *label = named<QLabel>(this, QStringLiteral("label_3"));
    label->setGeometry(48, 116, 711, 20);
    label->setFont(pageFont(12));
    label->setStyleSheet(QStringLiteral("color:#595959;"));
    label->setText(text);
    return label;
}

KtPushButton *PemzoPage::makeMenuRow(QWidget *parent, const QString &name, const QString &text)
{
    auto *row = named<KtPushButton>(parent, name);
    row->setFixedHeight(65);
    row->setFont(pageFont(14));
    // On the rows alone: a style on the page would also move the back arrow.
    row->setStyleSheet(QStringLiteral("QPushButton{text-align:left;color:#000000;background-color:transparent;"
                                      "border:none;border-bottom:1px solid #D6D6D6;"
                                      "image:url(%1);image-position:right;padding:5px;}")
                           .arg(alongLinePicture(QStringLiteral("rightDisabled.png"), row->layoutDirection())));
    row->setText(text);
    return row;
}

bool PemzoPage::backToResultPage()
{
    int32_t &step = g_DataEngine.g_nConfirmStep;
    if (step != 1 && step != 2)
        return false;
    step = step == 1 ? -1 : 1;
    emit changeWgt(PEMZO_INTERFACE_TEST_RESULT, 0, 0);
    return true;
}

void PemzoPage::goToIdentifierStep()
{
    CDataEngine &engine = g_DataEngine;
    if (engine.data_enableOperatorID) {
        emit changeWgt(PEMZO_INTERFACE_SCAN_TEST_INFO, 0, 0);
        return;
    }
    engine.g_strOperatorID.clear();
    if (engine.data_enableSampleID) {
        emit changeWgt(PEMZO_INTERFACE_SCAN_TEST_INFO, 1, 0);
        return;
    }
    engine.g_strSampleID.clear();
    emit changeWgt(PEMZO_INTERFACE_READY_TEST, 0, 0);
}

void PemzoPage::routeAfterCassetteQr(bool identifiersNext)
{
    CDataEngine &engine = g_DataEngine;
    switch (engine.g_nConfirmStep) {
    case -1:
        if (identifiersNext)
            goToIdentifierStep();
        else
            emit changeWgt(PEMZO_INTERFACE_READY_TEST, 0, 0);
        break;
    case 1:
    case 2:
        engine.g_nReadyTestType = selectedItemIsQuantitative() ? 2 : 3;
        emit changeWgt(PEMZO_INTERFACE_READY_TEST, 0, 0);
        break;
    default:
        break;
    }
}

bool PemzoPage::isCurrentPage() const
{
    const auto *stack = qobject_cast<const QStackedWidget *>(parentWidget());
    return stack && stack->currentWidget() == this;
}

void PemzoPage::postToBoard(int msg, int wparam, int lparam)
{
    if (g_pCanObject)
        emit g_pCanObject->PostMessage(msg, wparam, lparam);
}

bool PemzoPage::wakeHeating()
{
    CDataEngine &engine = g_DataEngine;
    if (!engine.g_bHeatingAsleep)
        return false;
    engine.g_bHeatingAsleep = 0;
    postToBoard(CanObject::kMsgTempCtrl, 0, 0);
    emit showTemperature(engine.data_tempCtrl != 0);
    return true;
}
