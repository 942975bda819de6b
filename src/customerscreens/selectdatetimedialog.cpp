/*
 * Lets the user pick one date on a small frameless dialog and hands it back as text. The labels
 * themselves hold the working value: setDateTime() fills them, the Ok of a drum panel overwrites
 * one of them, and the dialog's Ok copies the date label into m_dateTimeStr. A panel's Cancel
 * changes no label. The panels lie over the form and are shown one at a time, so the form has to
 * be built before the drums that live in them.
 */
#include "customerscreens/selectdatetimedialog.h"

#include "platform/readerclock.h"
#include "widgets/ktlabel.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/rollingboxhms.h"
#include "widgets/rollingboxymd.h"
#include "widgets/sharedlooks.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

namespace {

// Also the form in which the result is returned. searchConditionDlg parses that text with its own
// copy of this format, so the two must change together.
const QString kDateFormat = QStringLiteral("dd-MM-yyyy");
const QString kTimeFormat = QStringLiteral("hh:mm");
// The form setDateTime() accepts; the caller's kPickerFormat has to be the same.
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
// Within its 331-wide panel a drum box runs from 20 pixels left of the edge to x 300. It ends at y
// 150 while the button row starts at y 140, so the two overlap by 10 pixels.
const QRect kDrums(-20, 0, 320, 150);

void addSpacer(QHBoxLayout *layout)
{
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

} // namespace

selectDateTimeDialog::selectDateTimeDialog() : StackDialog(QStringLiteral("selectDateTimeDialog"), QSize(350, 250))
{
    buildForm();
    placeOnDesktop(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    connect(label_date, &KtLabel::labRelease, this, &selectDateTimeDialog::onLabelClicked);
    connect(label_time, &KtLabel::labRelease, this, &selectDateTimeDialog::onLabelClicked);
    m_ymd = new RollingBoxYMD(widget_date);
    m_ymd->setGeometry(kDrums);
    m_hms = new RollingBoxhms(widget_time);
    m_hms->setGeometry(kDrums);
    // The panels' button rows lie over the drums' lower edge.
    widget_3->raise();
    // Both raises are needed because the drums were created after the rows, and a later sibling is
    // stacked on top.
    widget_5->raise();
    widget_date->hide();
    widget_time->hide();
    label_time->hide();
    label_2->hide();
}

// Row and buttons go back through the reference parameters, so the caller can name the buttons and
// connect them, and the constructor can raise the row.
QWidget *selectDateTimeDialog::addPanel(const QString &name, int x, const QString &rowName, QWidget *&row,
                                        KtPushButton *&cancel, KtPushButton *&ok)
{
    auto *panel = new QWidget(this);
    panel->setObjectName(name);
    panel->setGeometry(x, 50, 331, 190);
    panel->setAttribute(Qt::WA_StyledBackground, true);
    // The selector by object name keeps the white to the panel itself; a bare rule would reach its
    // child widgets too.
    panel->setStyleSheet(QStringLiteral("#%1{background-color:#FFFFFF;}").arg(name));
    row = new QWidget(panel);
    row->setObjectName(rowName);
    // Two buttons of 100 in a row of 241 leave 41 pixels for the margins and both spacers, which
    // therefore shrink below their preferred 40.
    row->setGeometry(80, 140, 241, 41);
    auto *layout = new QHBoxLayout(row);
    cancel = new KtPushButton(row);
    cancel->setText(tr("Cancel"));
    setCancelButtonStyle(cancel);
    ok = new KtPushButton(row);
    ok->setText(tr("Ok"));
    setBlueButtonStyle(ok);
    addSpacer(layout);
    layout->addWidget(cancel);
    addSpacer(layout);
    layout->addWidget(ok);
    // As wide as the row lets them be: "Cancel" is a long word in many languages.
    for (KtPushButton *button : {cancel, ok})
        button->setFixedSize(100, 30);
    return panel;
}

void selectDateTimeDialog::buildForm()
{
    pushButton_close = new KtPushButton(this);
    pushButton_close->setObjectName(QStringLiteral("pushButton_close"));
    pushButton_close->setGeometry(0, 0, 60, 51);
    pushButton_close->setFont(formFont(18));
    pushButton_close->setStyleSheet(
        QStringLiteral("QPushButton{background-color:transparent;border:none;image:url(%1);}")
            .arg(alongLinePicture(QStringLiteral("back.png"), pushButton_close->layoutDirection())));

    label_title = new QLabel(this);
    label_title->setObjectName(QStringLiteral("label_title"));
    // Centred in the room the back button leaves it.
    label_title->setGeometry(60, 7, 230, 40);
    label_title->setFont(formFont(17));
    label_title->setAlignment(Qt::AlignCenter);
    label_title->setText(tr("Please select a date"));

    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    // The field leaves its caption room for a long word ("ημερομηνία:") at a readable size.
    label->setGeometry(20, 100, 86, 40);
    label->setFont(formFont(12));
    label->setText(tr("date:"));

    label_date = new KtLabel(this);
    label_date->setObjectName(QStringLiteral("label_date"));
    label_date->setGeometry(110, 100, 221, 40);
    label_date->setFont(formFont(12));
    label_date->setStyleSheet(QStringLiteral("border: 1px solid #595959;\ncolor:#595959"));
    KtLineEdit::keepTextOffBorder(*label_date);

    // The time row starts at y 110 and the date row at y 100, each 40 high, so they overlap and
    // cannot be shown together. The constructor hides this one.
    label_2 = new QLabel(this);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(20, 110, 41, 40);
    label_2->setFont(formFont(12));
    label_2->setText(QStringLiteral("时间:"));

    label_time = new KtLabel(this);
    label_time->setObjectName(QStringLiteral("label_time"));
    label_time->setGeometry(110, 110, 221, 40);
    label_time->setFont(formFont(12));
    label_time->setStyleSheet(QStringLiteral("background-color: rgb(237, 241, 255);"));

    // The places above are fixed, which Qt does not turn about: a right-to-left language reads each caption right of
    // its date or time, at the side it is read from whatever the script of its text.
    for (QLabel *caption : {label, label_2})
        alignToReadingEdge(caption);
    mirrorPlaces({label, label_date, label_2, label_time}, width(), layoutDirection());

    widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setGeometry(90, 190, 251, 61);
    auto *layout = new QHBoxLayout(widget);
    pushButton_ok = new KtPushButton(widget);
    pushButton_ok->setObjectName(QStringLiteral("pushButton_ok"));
    pushButton_ok->setText(tr("Ok"));
    pushButton_ok->setFixedSize(100, 40);
    pushButton_ok->setFont(formFont(14));
    setBlueButtonStyle(pushButton_ok);
    addSpacer(layout);
    layout->addWidget(pushButton_ok);
    addSpacer(layout);

    // The panels are made after the labels and the dialog's Ok, so they are stacked above them. An
    // open panel reaches from y 50 to y 240 and covers both the date field and that Ok until it is
    // hidden again.
    widget_date = addPanel(QStringLiteral("widget_date"), 10, QStringLiteral("widget_3"), widget_3, pushButton_cancel_2,
                           pushButton_ok_2);
    pushButton_cancel_2->setObjectName(QStringLiteral("pushButton_cancel_2"));
    pushButton_ok_2->setObjectName(QStringLiteral("pushButton_ok_2"));
    widget_time = addPanel(QStringLiteral("widget_time"), 9, QStringLiteral("widget_5"), widget_5, pushButton_cancel_3,
                           pushButton_ok_3);
    pushButton_cancel_3->setObjectName(QStringLiteral("pushButton_cancel_3"));
    pushButton_ok_3->setObjectName(QStringLiteral("pushButton_ok_3"));

    connect(pushButton_ok, &QPushButton::clicked, this, &selectDateTimeDialog::on_pushButton_ok_clicked);
    connect(pushButton_cancel_2, &QPushButton::clicked, this, &selectDateTimeDialog::on_pushButton_cancel_2_clicked);
    connect(pushButton_ok_2, &QPushButton::clicked, this, &selectDateTimeDialog::on_pushButton_ok_2_clicked);
    connect(pushButton_cancel_3, &QPushButton::clicked, this, &selectDateTimeDialog::on_pushButton_cancel_3_clicked);
    connect(pushButton_ok_3, &QPushButton::clicked, this, &selectDateTimeDialog::on_pushButton_ok_3_clicked);
    connect(pushButton_close, &QPushButton::clicked, this, &selectDateTimeDialog::on_pushButton_close_clicked);
}

// A text in another format gives an invalid date-time, which prints as empty text and blanks both
// labels; Ok would then return an empty result. Seconds are dropped: 14:07:09 shows as 14:07. The
// drums are not moved to the given date here.
void selectDateTimeDialog::setDateTime(const QString &dateTime)
{
    const QDateTime when =
        dateTime.isEmpty() ? platform::ReaderClock::now() : QDateTime::fromString(dateTime, kDateTimeFormat);
    label_date->setText(when.toString(kDateFormat));
    label_time->setText(when.toString(kTimeFormat));
}

// Works only as a slot, since sender() is null in a direct call and then neither panel changes.
// Opening one panel hides the other because they occupy almost the same place.
void selectDateTimeDialog::onLabelClicked()
{
    if (sender() == label_date) {
        widget_date->show();
        widget_time->hide();
    } else if (sender() == label_time) {
        widget_date->hide();
        widget_time->show();
    }
}

void selectDateTimeDialog::on_pushButton_ok_clicked()
{
    // Taken from the label and not from m_date, which stays null until the date panel's Ok is
    // pressed. Ok without opening the drums thus returns the date given to setDateTime().
    m_dateTimeStr = label_date->text();
    close();
}

void selectDateTimeDialog::on_pushButton_cancel_2_clicked()
{
    widget_date->hide();
}

void selectDateTimeDialog::on_pushButton_ok_2_clicked()
{
    // The drums are read only at this moment, so rolling them has no effect on the label before.
    // Should the three numbers not form a real date, such as day 31 of month 2, the label goes
    // blank and the dialog's Ok returns empty text.
    m_date = QDate(m_ymd->year, m_ymd->month, m_ymd->day);
    label_date->setText(m_date.toString(kDateFormat));
    widget_date->hide();
}

void selectDateTimeDialog::on_pushButton_cancel_3_clicked()
{
    widget_time->hide();
}

void selectDateTimeDialog::on_pushButton_ok_3_clicked()
{
    // The drums supply no seconds, so they are set to 0. The time goes no further than its label,
    // as the dialog returns the date alone.
    m_time = QTime(m_hms->hour, m_hms->minute, 0);
    label_time->setText(m_time.toString(kTimeFormat));
    widget_time->hide();
}

void selectDateTimeDialog::on_pushButton_close_clicked()
{
    // Empties the result of an earlier Ok as well, so a dialog object that is run twice cannot
    // hand back the first choice after the second run was left by back.
    m_dateTimeStr.clear();
    close();
}
