/*
 * Builds a page of caption and value rows by hand and fills it from the mirrors in g_DataEngine.
 * The constructor lays out the form, initWidget() writes the first texts, and onShowWidget() then
 * swaps in the network addresses and decides whether the serial edit shows. Texts from the host
 * link or from the serial prompt take one path: mirror first, then the settings key, then a disk
 * sync in the background, then the label. The title is placed separately, again on each resize and
 * show, because its right end depends on how the parents cut the page.
 */
#include "basesettings/about.h"

#include "basesettings/settingsresources.h"
#include "boardlink/iinp.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "core/textcodec.h"
#include "core/version.h"
#include "keyboards/frminput.h"
#include "platform/commandrunner.h"
#include "widgets/ktpushbutton.h"
#include "widgets/screenfonts.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>
#include <thread>

namespace {

QString boardVersion()
{
    return readGbkField(g_DataEngine.data_boardVersionText);
}

// The field may fill its whole array without a closing zero, so the length is bounded by the
// array's size.
QString deviceIdentity()
{
    const char *text = g_DataEngine.data_deviceIdText;
    return QString::fromLatin1(text, int(qstrnlen(text, sizeof g_DataEngine.data_deviceIdText)));
}

// A page's title runs from here to its end, 41 pixels short of an 800-pixel page's right edge.
constexpr int kTitleStart = 48;
constexpr int kTitleEnd = 759;
constexpr int kTitleEndMargin = 800 - kTitleEnd;

// Runs on a detached thread so that the interface does not wait for the disks; nothing here learns
// when the sync ends.
void startSync()
{
    std::thread(platform::syncDisks).detach();
}

} // namespace

About::About(QWidget *parent) : QWidget(parent)
{
    ensureSettingsResources();
    buildForm();
    // onShowWidget() brings back the two address rows and, depending on the access level, the
    // serial edit. Nothing in this class shows the site name again.
    for (QWidget *hidden :
         {static_cast<QWidget *>(m_titleModel), static_cast<QWidget *>(m_model), static_cast<QWidget *>(m_titleSim),
          static_cast<QWidget *>(m_sim), static_cast<QWidget *>(m_snSet), static_cast<QWidget *>(m_hosName)})
        hidden->hide();
    initWidget();
    // The connection is tried only here: a page built while g_pComObject is null gets no product
    // information later.
    if (g_pComObject)
        connect(g_pComObject, &ComObject::recvProductInfo, this, &About::onRecvProductInfo);
}

void About::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeTitle();
}

// A parent can move or change its width without this page being resized, so the title is measured
// again on showing.
void About::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeTitle();
}

void About::placeTitle()
{
    // The settings' stack is narrower than the page on one screen and moved right on the other: what shows of the
    // page's width, cut by each parent, decides where its title may end.
    int shownRight = width();
    // Sums the positions up to each ancestor, so that the ancestor's right edge can be told in
    // page coordinates. Example: an 800-wide page at 0 in a 700-wide stack, itself at 150 in an
    // 800-wide window, gives min(800, 700 - 0) = 700, then min(700, 800 - 150) = 650. The title
    // then ends at min(759, 650 - 41) = 609.
    int offset = 0;
    for (const QWidget *w = this; w->parentWidget(); w = w->parentWidget()) {
        offset += w->x();
        shownRight = std::min(shownRight, w->parentWidget()->width() - offset);
    }
    const int end = std::min(kTitleEnd, shownRight - kTitleEndMargin);
    m_title->setGeometry(kTitleStart, m_title->y(), std::max(0, end - kTitleStart), m_title->height());
}

void About::buildForm()
{
    setObjectName(QStringLiteral("About"));
    resize(800, 480);
    setWindowTitle(QStringLiteral("Form"));
    setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    auto *rows = new QWidget(this);
    rows->setObjectName(QStringLiteral("widget"));
    // The rows end clear of the settings' exit buttons, which start 554 pixels in on the 800 x 480 screen: a
    // right-to-left caption, drawn at its row's right end, would run under them. The settings show 390 pixels of a
    // page's height there: the rows stand higher and closer, so that the serial edit under them shows.
    const int rowHeight = g_bLargeScreen ? 65 : 55;
    rows->setGeometry(120, g_bLargeScreen ? 140 : 116, 561, 321);
    const QString rowStyle = QStringLiteral("background-color: rgb(255, 255, 255);border-bottom:1px solid #D6D6D6;");
    const QFont titleFont = widgets::pageFont(15);
    // The page is not mirrored, and the settings' exit buttons lie right of the rows: a row ends before them, and
    // in a right-to-left language its caption stands at its right end, before its value.
    constexpr int kCaptionWidth = 205;
    constexpr int kValueWidth = 211;
    // Builds one row at height y, hands its value label back through `value` and returns the
    // caption, which is kept only for rows that are hidden and shown later.
    auto row = [&](const char *titleName, const QString &title, const char *valueName, int y, QLabel *&value) {
        auto *pair = new QWidget(rows);
        pair->setObjectName(QLatin1String(titleName) + QStringLiteral("_row"));
        // The row starts 120 + 9 pixels into the page and is 205 + 211 wide, so it ends at 545.
        pair->setGeometry(9, y, kCaptionWidth + kValueWidth, rowHeight);
        auto *t = new QLabel(title, pair);
        t->setObjectName(QLatin1String(titleName));
        t->setFixedWidth(kCaptionWidth);
        value = new QLabel(pair);
        value->setObjectName(QLatin1String(valueName));
        value->setFixedWidth(kValueWidth);
        for (QLabel *l : {t, value}) {
            l->setFont(titleFont);
            l->setStyleSheet(rowStyle);
        }
        layCaptionAndValue(pair, t, value, ValueAt::LineStart);
        return t;
    };
    row("label_titleSoftwareVersion", tr("Software Version:"), "label_softwareVersion", 0, m_version);
    row("label_titleSNCode", tr("Serial Number:"), "label_SNCode", rowHeight, m_sn);
    m_titleModel = row("label_titleModel", tr("LAN MAC Address:"), "label_model", 2 * rowHeight, m_model);
    m_titleSim = row("label_titleSIM", tr("WLAN MAC Address:"), "label_SIM", 3 * rowHeight, m_sim);
    m_snSet = new KtPushButton(rows);
    m_snSet->setObjectName(QStringLiteral("pushButton_Sn_set"));
    m_snSet->setText(tr("Serial Edit"));
    setBlueButtonStyle(m_snSet);
    // Under the values' column, from where the serial number it edits starts; as wide as its caption needs, up to
    // the column's width, where the caption is fitted.
    constexpr int kSerialEditWidth = 110;
    // A caption needing 90 pixels gets 110, one needing 150 gets 150, and one needing 300 is held
    // to 211.
    const int width = std::min(kValueWidth, std::max(kSerialEditWidth, widthHoldingCaption(*m_snSet)));
    constexpr int kSerialEditGap = 10;
    // In a right-to-left language the values stand left of the captions, from 9 to 220, and the
    // button's right edge is set to 220; otherwise it starts at 214. With rows of 55 it spans 230
    // to 270 vertically, with rows of 65 it spans 270 to 310, both inside the 321 pixels of the
    // container.
    m_snSet->setGeometry(isRightToLeft() ? 9 + kValueWidth - width : 9 + kCaptionWidth, 4 * rowHeight + kSerialEditGap,
                         width, 40);
    m_snSet->setMaximumWidth(width);
    m_hosName = new QLabel(rows);
    m_hosName->setObjectName(QStringLiteral("label_hosName"));
    m_hosName->setGeometry(220, 226, 286, 16);

    auto *back = new KtPushButton(this);
    back->setObjectName(QStringLiteral("pushButton_back_2"));
    back->setGeometry(0, 0, 56, 56);
    back->setStyleSheet(QStringLiteral("background: transparent; background-image: url(%1);"
                                       " background-position: center; background-repeat: no-repeat;"
                                       " color: white; border: none;")
                            .arg(alongLinePicture(QStringLiteral("back.png"), back->layoutDirection())));
    m_title = new QLabel(tr("About"), this);
    m_title->setObjectName(QStringLiteral("label"));
    m_title->setGeometry(kTitleStart, 72, kTitleEnd - kTitleStart, 36);
    m_title->setFont(widgets::pageFont(24));
    // QLabel mirrors AlignLeft for right-to-left text, which is why the right edge computed in
    // placeTitle() matters.
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Finds the on_..._clicked slots by object name, so it has to follow the naming of the
    // children. Renaming a button cuts it off from its slot without a compile error.
    QMetaObject::connectSlotsByName(this);
}

QLabel *About::label(const char *objectName) const
{
    return findChild<QLabel *>(QLatin1String(objectName));
}

QString About::pageVersionText()
{
    const QString board = boardVersion();
    // Board text "B2_07_x" gives "v1.5.979_W B2"; text without "_" is taken whole.
    return QLatin1String(kProgramVersion) + QStringLiteral("_W ") + board.section(QLatin1Char('_'), 0, 0);
}

QString About::dialogVersionText()
{
    const QString board = boardVersion();
    const int last = board.lastIndexOf(QLatin1Char('_'));
    // Board text "B2_07_x" gives "v1.5.979 B2_07"; without "_" the index is -1 and the text is
    // taken whole.
    return QLatin1String(kProgramVersion) + QLatin1Char(' ') + (last < 0 ? board : board.left(last));
}

QString About::serialNumberText()
{
    const QString serial = g_DataEngine.data_snCode;
    return serial.isEmpty() ? deviceIdentity() : serial;
}

void About::initWidget()
{
    m_sim->hide();
    m_titleSim->hide();
    m_model->setText(g_DataEngine.data_model.isEmpty() ? QString::fromLatin1(kDefaultModel) : g_DataEngine.data_model);
    m_sn->setText(serialNumberText());
    m_hosName->setText(g_DataEngine.data_hosName);
    // initWidget() runs again for each model received. Qt removes an already installed filter
    // before adding it, so eventFilter() still sees each event once.
    m_version->installEventFilter(this);
    m_version->setText(pageVersionText());
}

bool About::eventFilter(QObject *watched, QEvent *event)
{
    // A double click builds the text anew, so a board version that came in after initWidget() can
    // be brought up.
    if (watched == m_version && event->type() == QEvent::MouseButtonDblClick)
        m_version->setText(pageVersionText());
    return QWidget::eventFilter(watched, event);
}

// Replaces the model text that initWidget() put into m_model with the LAN address and shows the
// WLAN row it hid, so it has to run after initWidget().
void About::onShowWidget()
{
    m_snSet->setVisible(g_DataEngine.g_accessLevel != 0);
    for (QLabel *l : {m_titleModel, m_model, m_titleSim, m_sim})
        l->show();
    m_sn->setText(serialNumberText());
    m_model->setText(g_DataEngine.data_macAddress);
    m_sim->setText(g_DataEngine.data_macAddress2);
}

void About::storeText(const char *key, const QString &text)
{
    writeSettingString(QLatin1String(key), text);
    startSync();
}

void About::onRecvProductInfo(const HostWords &words, int type)
{
    // An unknown type or too few words leaves mirrors, settings and labels untouched. 17 words of
    // 3 bytes make 51, enough for the 50 bytes unpacked below.
    if (type < 0 || type > 2 || words.size() < kProductInfoWords)
        return;
    char bytes[kProductInfoBytes] = {};
    IINP::GetStructDataFromIINPLong(bytes, words.constData(), kProductInfoBytes);
    // Closes the text even when all 50 bytes arrive filled, which leaves at most 49 bytes of text.
    bytes[kProductInfoBytes - 1] = 0;
    const QString text = readGbkField(bytes);
    CDataEngine &engine = g_DataEngine;
    if (type == 0) {
        engine.data_model = text;
        storeText(settingskeys::kInitModel, text);
        initWidget();
    } else if (type == 1) {
        engine.data_snCode = text;
        storeText(settingskeys::kInitSnCode, text);
        // Goes through serialNumberText() rather than `text`: an empty serial number makes the
        // label fall back to the device identity.
        m_sn->setText(serialNumberText());
    } else {
        engine.data_hosName = text;
        storeText(settingskeys::kInitHosName, text);
        m_hosName->setText(text);
    }
}

void About::on_pushButton_Sn_set_clicked()
{
    frmInput prompt(tr("Input the serial number"));
    prompt.setInputText(m_sn->text());
    if (prompt.exec() != QDialog::Accepted)
        return;
    const QString serial = prompt.resultText();
    // An empty entry is accepted and stored as well; the label then shows the device identity.
    g_DataEngine.data_snCode = serial;
    storeText(settingskeys::kInitSnCode, serial);
    m_sn->setText(serialNumberText());
}

void About::on_pushButton_back_clicked()
{
    emit changeWidgetIndex(7);
}

void About::on_pushButton_back_2_clicked()
{
    close();
}
