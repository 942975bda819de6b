#include "customerscreens/searchconditiondlg.h"

#include "customerscreens/exportselectdlg.h"
#include "customerscreens/pemzopage.h"
#include "customerscreens/selectdatetimedialog.h"
#include "database/sqloperation.h"
#include "platform/readerclock.h"
#include "widgets/ktcheckbox.h"
#include "widgets/ktlabel.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/screenfonts.h"
#include "widgets/sharedlooks.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString kLabelDateFormat = QStringLiteral("dd-MM-yyyy");
const QString kPickerFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
constexpr int kButtonPitch = 40;
constexpr int kButtonHeight = 30;
// The dates' row: its captions' width and the gaps beside a caption and between the two dates.
constexpr int kDateCaptionWidth = 80;
constexpr int kCaptionGap = 10;
constexpr int kDatesGap = 20;
const QRect kDatesRow(40, 140, 500, 30);
// The name list starts under its check box's text and ends with the dates' row.
constexpr int kListLeft = 60;
constexpr int kListTop = 220;
constexpr int kListHeight = 161;

} // namespace

searchConditionDlg::searchConditionDlg() : StackDialog(QStringLiteral("searchConditionDlg"), QSize(600, 480))
{
    buildForm();
    PemzoPage::prepareTouchList(scrollArea);
    connect(label_time1, &KtLabel::labRelease, this, &searchConditionDlg::onTimeLabelClicked);
    connect(label_time2, &KtLabel::labRelease, this, &searchConditionDlg::onTimeLabelClicked);
    const QString today = platform::ReaderClock::currentDate().toString(kLabelDateFormat);
    label_time1->setText(today);
    label_time2->setText(today);
    // A failed read leaves the list empty, and no button shows.
    SqlOperation::selectRecordCardNames(m_itemList);
    clearBtns();
    addItemToBtns(m_itemList);
}

searchConditionDlg::~searchConditionDlg() = default;

void searchConditionDlg::buildForm()
{
    pushButton_back = new KtPushButton(this);
    pushButton_back->setObjectName(QStringLiteral("pushButton_back"));
    pushButton_back->setGeometry(0, 0, 56, 71);
    pushButton_back->setFont(formFont(14));
    pushButton_back->setStyleSheet(
        QStringLiteral("QPushButton{background-color:transparent;border:none;image:url(%1);}")
            .arg(alongLinePicture(QStringLiteral("back.png"), pushButton_back->layoutDirection())));

    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(70, 17, 500, 42);
    label->setFont(formFont(24));
    label->setText(tr("Select data"));

    const QString checkBoxSheet =
        QStringLiteral("QCheckBox:focus{outline:none;}QCheckBox::indicator{width:36px;height:36px;}"
                       "QCheckBox::indicator:unchecked{image:url(:/res/checkbox-unchecked.png);}"
                       "QCheckBox::indicator:checked{image:url(:/res/checkbox-checked.png);}");
    auto addCheckBox = [&](const QString &name, int y, const QString &text) {
        auto *box = new KtCheckBox(this);
        box->setObjectName(name);
        box->setGeometry(20, y, 150, 30);
        box->setFont(formFont(13));
        box->setStyleSheet(checkBoxSheet);
        box->setText(text);
        return box;
    };
    auto addLabel = [&](auto *label, const QString &name) {
        label->setObjectName(name);
        label->setFixedHeight(kDatesRow.height());
        label->setFont(formFont(11));
        return label;
    };
    const QString dateBox = QStringLiteral("border: 1px solid #595959;\n");

    checkBox_time = addCheckBox(QStringLiteral("checkBox_time"), 100, tr("Date"));
    // "From", its date, "to", its date: the row's layout gives each date what the captions leave, and a
    // right-to-left language reads the row from its right end.
    datesRow = new QWidget(this);
    datesRow->setObjectName(QStringLiteral("datesRow"));
    datesRow->setGeometry(kDatesRow);
    auto *dates = new QHBoxLayout(datesRow);
    dates->setContentsMargins(0, 0, 0, 0);
    dates->setSpacing(0);
    label_2 = addLabel(new QLabel(datesRow), QStringLiteral("label_2"));
    label_2->setText(tr("From"));
    label_time1 = addLabel(new KtLabel(datesRow), QStringLiteral("label_time1"));
    label_4 = addLabel(new QLabel(datesRow), QStringLiteral("label_4"));
    label_4->setText(tr("To"));
    label_time2 = addLabel(new KtLabel(datesRow), QStringLiteral("label_time2"));
    for (QLabel *caption : {label_2, label_4}) {
        caption->setFixedWidth(kDateCaptionWidth);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (KtLabel *date : {label_time1, label_time2}) {
        date->setAlignment(Qt::AlignCenter);
        date->setStyleSheet(dateBox);
    }
    dates->addWidget(label_2);
    dates->addSpacing(kCaptionGap);
    dates->addWidget(label_time1, 1);
    dates->addSpacing(kDatesGap);
    dates->addWidget(label_4);
    dates->addSpacing(kCaptionGap);
    dates->addWidget(label_time2, 1);
    checkBox_itemName = addCheckBox(QStringLiteral("checkBox_itemName"), 180, tr("Test"));

    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setGeometry(QRect(QPoint(kListLeft, kListTop), QPoint(kDatesRow.right(), kListTop + kListHeight - 1)));
    scrollArea->setStyleSheet(QStringLiteral("QScrollArea{background-color:#FFFFFF;border:none;}"));
    // The names take the list's width, so a kit's name of the 29 bytes it holds shows whole.
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget;
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setStyleSheet(QStringLiteral("#scrollAreaWidgetContents{background-color:#FFFFFF;}"));
    auto *contents = new QVBoxLayout(scrollAreaWidgetContents);
    contents->setContentsMargins(0, 0, 0, 0);
    widget = new QWidget(scrollAreaWidgetContents);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setFont(formFont(11));
    contents->addWidget(widget);
    contents->addStretch(1);
    // A button on each pitch: the gap after each, the last's too; a pixel clear of the list's sides.
    m_names = new QVBoxLayout(widget);
    m_names->setContentsMargins(1, 0, 1, kButtonPitch - kButtonHeight);
    m_names->setSpacing(kButtonPitch - kButtonHeight);
    // A name starts as far in from its box's border as a field's text. The mark sits in the padding at the end of the
    // reading, so a long name is cut short of it instead of running under it; aligned to the start, a cut name still
    // shows how it begins. A right-to-left language turns the alignment and the paddings about, not the picture's
    // place.
    const QString markSide = layoutDirection() == Qt::RightToLeft ? QStringLiteral("left") : QStringLiteral("right");
    widget->setStyleSheet(
        QStringLiteral("QPushButton{outline:none;color:#000000;background-color:transparent;border:1px solid #000000;"
                       "text-align:left;padding-left:%2px;padding-right:24px;}"
                       "QPushButton:checked{border:1px solid #0085F2;color:#0085F2;"
                       "background-image:url(:/res/itemSelected.png);background-position:%1 center;"
                       "background-repeat:no-repeat;}")
            .arg(markSide)
            .arg(KtLineEdit::kTextMargin));
    scrollArea->setWidget(scrollAreaWidgetContents);
    // The places above are fixed, which Qt does not turn about: a right-to-left language starts each check box
    // and the dates' row at the right edge (the row's layout reads "from", its date, "to", its date from right to
    // left, each caption right of its date), and the name list under its check box.
    mirrorPlaces({checkBox_time, datesRow, checkBox_itemName, scrollArea}, width(), layoutDirection());

    label_3 = new QLabel(this);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setGeometry(1, 398, 598, 80);
    label_3->setStyleSheet(
        QStringLiteral("background-color:qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F4F4F4, stop:1 #FFFFFF);"));

    const QString blue = QStringLiteral("QPushButton{color:#FFFFFF;background-color:#0085F2;border:none;}");
    pushButton_export = new KtPushButton(this);
    pushButton_export->setObjectName(QStringLiteral("pushButton_export"));
    pushButton_export->setGeometry(20, 410, 270, 56);
    pushButton_export->setText(tr(" Excel"));
    pushButton_dataManager = new KtPushButton(this);
    pushButton_dataManager->setObjectName(QStringLiteral("pushButton_dataManager"));
    pushButton_dataManager->setGeometry(309, 410, 270, 56);
    pushButton_dataManager->setText(tr(" CSV"));
    for (KtPushButton *button : {pushButton_export, pushButton_dataManager}) {
        button->setFont(formFont(14));
        button->setStyleSheet(blue);
    }

    connect(pushButton_back, &QPushButton::clicked, this, &searchConditionDlg::on_pushButton_back_clicked);
    connect(pushButton_export, &QPushButton::clicked, this, &searchConditionDlg::on_pushButton_export_clicked);
    connect(pushButton_dataManager, &QPushButton::clicked, this,
            &searchConditionDlg::on_pushButton_dataManager_clicked);
}

void searchConditionDlg::addItemToBtns(const QStringList &names)
{
    clearBtns();
    for (int i = 0; i < names.size(); ++i) {
        auto *button = new KtPushButton(widget);
        button->moveCancelsClick = true; // a drag over the list scrolls it
        button->captionInOwnDirection = true;
        button->setText(names.at(i));
        button->setObjectName(QStringLiteral("pushButton%1").arg(i + 1));
        // The list's width, not the name's: a long name is cut short of the mark.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        button->setFixedHeight(kButtonHeight);
        button->setCheckable(true);
        m_names->addWidget(button);
        m_btnList << button;
    }
    // The buttons in their places now, not at the next turn of the event loop: their captions are fitted to the
    // room they have when the dialog shows.
    scrollAreaWidgetContents->layout()->activate();
    m_names->activate();
    scrollArea->show();
}

void searchConditionDlg::clearBtns()
{
    while (!m_btnList.isEmpty())
        delete m_btnList.takeFirst();
    scrollArea->hide();
}

void searchConditionDlg::buildCondition()
{
    // Every press starts from nothing: a filter left from an earlier search is never extended.
    g_searchFilter = RecordFilter();
    if (checkBox_itemName->isChecked()) {
        for (const KtPushButton *button : qAsConst(m_btnList)) {
            if (button->isChecked())
                g_searchFilter.cardNames << button->text();
        }
    }
    if (checkBox_time->isChecked()) {
        // The whole first and the whole last day; a start after the end takes no test.
        g_searchFilter.testTimeFrom =
            QDateTime(QDate::fromString(label_time1->text(), kLabelDateFormat), QTime(0, 0, 0));
        g_searchFilter.testTimeTo =
            QDateTime(QDate::fromString(label_time2->text(), kLabelDateFormat), QTime(23, 59, 59));
    }
}

void searchConditionDlg::onTimeLabelClicked()
{
    auto *tapped = qobject_cast<KtLabel *>(sender());
    if (tapped != label_time1 && tapped != label_time2)
        return;
    selectDateTimeDialog picker;
    // The picker opens on today, whatever the label shows.
    picker.setDateTime(platform::ReaderClock::now().toString(kPickerFormat));
    picker.exec();
    if (!picker.dateTimeStr().isEmpty())
        tapped->setText(picker.dateTimeStr());
}

void searchConditionDlg::finish(int exportType)
{
    buildCondition();
    g_nExportType = exportType;
    accept();
}

void searchConditionDlg::on_pushButton_export_clicked()
{
    finish(kExportExcel);
}

void searchConditionDlg::on_pushButton_dataManager_clicked()
{
    finish(kExportCsv);
}

void searchConditionDlg::on_pushButton_back_clicked()
{
    g_searchFilter = RecordFilter();
    g_nExportType = kExportNoFormat;
    reject();
}
