/*
 * Shows the date and the time in two labels that follow the reader's clock, and edits one of them
 * at a time in a picker panel. Whether a panel is hidden is the state that steers everything: the
 * timer refreshes a label only while its own panel is hidden, and taps and Back decide by the same
 * test. Opening a panel loads the picker from the label's text. Saving combines the picked half
 * with the other half taken fresh from the clock and passes both to setClock through m_date and
 * m_time. Cancel and Back hide panels without touching the clock.
 */
#include "timesetwgt.h"

#include "peripherals/gpiohelpers.h"
#include "platform/readerclock.h"
#include "widgets/ktlabel.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/rollingboxhms.h"
#include "widgets/rollingboxymd.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace {

const QString kPanelButtonLook = QStringLiteral("QPushButton{background-color:transparent;border:1px solid #000000;}");
const QString kPanelSaveLook = QStringLiteral("QPushButton{color:#FFFFFF;background-color:#0085F2;border:none;}");
const QString kClockLabelLook = QStringLiteral("border: 1px solid #595959;\ncolor:#595959");

} // namespace

timeSetWgt::timeSetWgt(QWidget *parent) : PemzoPage(kNoPage, parent), m_timer(new QTimer)
{
    // The form has to exist before anything else here: the hide calls and the timer's slot use the
    // panels and labels it creates.
    buildForm();
    widget_time->hide();
    widget_date->hide();
    // Without a parent, as the window is: the clock keeps running while the window is hidden.
    m_timer->setInterval(kClockTickMs);
    // The labels stay empty until the first timeout, one interval after the start, because nothing
    // else writes their text.
    connect(m_timer, &QTimer::timeout, this, &timeSetWgt::onTimer);
    m_timer->start();
}

timeSetWgt::~timeSetWgt()
{
    // The timer has no parent that would delete it, so it is deleted here.
    delete m_timer;
}

void timeSetWgt::buildForm()
{
    prepareForm();
    setWindowTitle(QStringLiteral("Form"));
    pushButton_back = addBackButton();
    pushButton_back->setFont(pageFont(14));
    label = addTitle(tr("Date & Time Setup"));

    // Each caption spans its field, so it starts where the field's text starts, at the right in a right-to-left
    // language.
    label_5 = named<QLabel>(this, QStringLiteral("label_5"));
    label_5->setGeometry(232, 140, 336, 30);
    label_5->setFont(pageFont(12));
    label_5->setText(tr("Date"));
    label_date = named<KtLabel>(this, QStringLiteral("label_date"));
    label_date->setGeometry(232, 170, 336, 64);
    label_6 = named<QLabel>(this, QStringLiteral("label_6"));
    label_6->setGeometry(232, 234, 336, 30);
    label_6->setFont(pageFont(12));
    label_6->setText(tr("Time"));
    label_time = named<KtLabel>(this, QStringLiteral("label_time"));
    label_time->setGeometry(232, 264, 336, 64);
    // Both labels share one slot, and onLabelClicked tells them apart by the sender.
    for (KtLabel *clock : {label_date, label_time}) {
        clock->setFont(pageFont(16));
        clock->setStyleSheet(kClockLabelLook);
        connect(clock, &KtLabel::labRelease, this, &timeSetWgt::onLabelClicked);
    }

    // Each panel starts at its own field's top and is 190 high. The time panel covers y 264 to 454
    // and leaves the date field in reach, while the date panel covers 170 to 360 and so lies over
    // both fields.
    widget_time = addPanel({"widget_time", "widget_5", "horizontalLayout_3", "pushButton_cancel_3", "pushButton_ok_3"},
                           264, &pushButton_cancel_3, &pushButton_ok_3);
    m_timePicker = new RollingBoxhms(widget_time);
    m_timePicker->setGeometry(-20, 0, 320, 150);
    widget_date = addPanel({"widget_date", "widget_3", "horizontalLayout_2", "pushButton_cancel_2", "pushButton_ok_2"},
                           170, &pushButton_cancel_2, &pushButton_ok_2);
    m_datePicker = new RollingBoxYMD(widget_date);
    m_datePicker->setGeometry(-20, 0, 320, 150);
    // The buttons lie over the pickers' lower edge.
    pushButton_ok_3->parentWidget()->raise();
    // The parent is the strip addPanel made for both buttons, so raising it lifts Cancel together
    // with Save. The picker ends at y 150 and the strip starts at 140, and the picker, created
    // later, would otherwise cover those 10 pixels.
    pushButton_ok_2->parentWidget()->raise();

    connect(pushButton_back, &QPushButton::clicked, this, &timeSetWgt::on_pushButton_back_clicked);
    connect(pushButton_cancel_2, &QPushButton::clicked, this, &timeSetWgt::on_pushButton_cancel_2_clicked);
    connect(pushButton_ok_2, &QPushButton::clicked, this, &timeSetWgt::on_pushButton_ok_2_clicked);
    connect(pushButton_cancel_3, &QPushButton::clicked, this, &timeSetWgt::on_pushButton_cancel_3_clicked);
    connect(pushButton_ok_3, &QPushButton::clicked, this, &timeSetWgt::on_pushButton_ok_3_clicked);
}

// Builds the panel, its button strip and the two buttons, and returns the buttons through `cancel`
// and `save`, which must not be null. The picker is left to the caller, which is why the stacking
// order is corrected there.
QWidget *timeSetWgt::addPanel(const PanelNames &names, int y, KtPushButton **cancel, KtPushButton **save)
{
    const QString name = QString::fromLatin1(names.panel);
    auto *panel = named<QWidget>(this, name);
    panel->setGeometry(232, y, 336, 190);
    panel->setAttribute(Qt::WA_StyledBackground, true);
    // The rule is bound to the panel's object name so that the border and background do not spread
    // to the buttons and the picker inside it.
    panel->setStyleSheet(QStringLiteral("#%1{\nbackground-color: rgb(255, 255, 255);\nborder: 1px solid #595959;\n"
                                        "color:#595959;\n}")
                             .arg(name));
    auto *buttons = named<QWidget>(panel, QString::fromLatin1(names.buttons));
    buttons->setGeometry(34, 140, 241, 41);
    auto *row = new QHBoxLayout(buttons);
    row->setObjectName(QString::fromLatin1(names.layout));
    *cancel = named<KtPushButton>(buttons, QString::fromLatin1(names.cancel));
    (*cancel)->setText(tr("Cancel"));
    (*cancel)->setStyleSheet(kPanelButtonLook);
    *save = named<KtPushButton>(buttons, QString::fromLatin1(names.save));
    (*save)->setText(tr("Save"));
    (*save)->setStyleSheet(kPanelSaveLook);
    row->addStretch();
    row->addWidget(*cancel);
    row->addStretch();
    row->addWidget(*save);
    for (KtPushButton *button : {*cancel, *save}) {
        button->setFixedSize(80, 30);
        button->setFont(pageFont(11));
    }
    return panel;
}

void timeSetWgt::onTimer()
{
    // One reading serves both labels, so date and time belong together even when a tick falls at
    // midnight.
    const QDateTime now = platform::ReaderClock::now();
    // isHidden() tells whether the panel itself was hidden, not whether it can be seen. With the
    // whole window hidden a closed panel still counts as hidden, and its label keeps running. An
    // open panel freezes its label at the value the picker started from.
    if (widget_date->isHidden())
        label_date->setText(now.date().toString(QLatin1String(kDateFormat)));
    if (widget_time->isHidden())
        label_time->setText(now.time().toString(QLatin1String(kTimeFormat)));
}

// A tap while the other field's panel is open only closes that panel, and a second tap is needed
// to open this one. A tap on a field whose own panel is open changes nothing, so the picker keeps
// what the user has turned so far.
void timeSetWgt::onLabelClicked()
{
    if (sender() == label_date) {
        if (!widget_time->isHidden()) {
            widget_time->hide();
        } else if (widget_date->isHidden()) {
            // The text is read back with the format onTimer wrote it in, so both places must keep
            // using the same constant: "05-03-2024" gives year 2024, month 3, day 5.
            const QDate shown = QDate::fromString(label_date->text(), QLatin1String(kDateFormat));
            m_datePicker->setDate(shown.year(), shown.month(), shown.day());
            m_datePicker->update();
            widget_date->show();
            widget_time->hide();
        }
    } else if (sender() == label_time) {
        if (!widget_date->isHidden()) {
            widget_date->hide();
        } else if (widget_time->isHidden()) {
            const QTime shown = QTime::fromString(label_time->text(), QLatin1String(kTimeFormat));
            m_timePicker->setTime(shown.hour(), shown.minute(), shown.second());
            m_timePicker->update();
            widget_date->hide();
            widget_time->show();
        }
    }
}

// Expects m_date and m_time to be filled by the caller just before, since both are always written
// together. A return of 0 from rtc_set_time counts as a refusal.
void timeSetWgt::setClock()
{
    if (rtc_set_time(m_time.hour(), m_time.minute(), m_time.second(), m_date.year(), m_date.month(), m_date.day()) == 0)
        showMessageBox(tr("systime set failed!"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
}

void timeSetWgt::on_pushButton_ok_2_clicked()
{
    // The picker pulls a day past the month's end back at its next read-out; a save just before it takes
    // the month's last day, as the picker will.
    const int year = m_datePicker->year;
    const int month = m_datePicker->month;
    // With April and day 31 on the picker, qMin(31, 30) gives the 30th. Without the limit QDate
    // would be invalid and its parts useless to setClock.
    m_date = QDate(year, month, qMin(int(m_datePicker->day), RollingBoxYMD::monthLength(year, month)));
    // The time of day is read at the moment of saving, so the time spent in the panel is not lost
    // from the clock.
    m_time = platform::ReaderClock::currentTime();
    setClock();
    // The panel closes after a refusal too. Its label is then released, and the next tick shows
    // what the clock really holds.
    widget_date->hide();
}

void timeSetWgt::on_pushButton_ok_3_clicked()
{
    m_time = QTime(m_timePicker->hour, m_timePicker->minute, m_timePicker->second, 0);
    // The date label may be up to a tick old, so today's date comes from the clock itself.
    m_date = platform::ReaderClock::currentDate();
    setClock();
    widget_time->hide();
}

void timeSetWgt::on_pushButton_cancel_2_clicked()
{
    widget_date->hide();
}

void timeSetWgt::on_pushButton_cancel_3_clicked()
{
    widget_time->hide();
}

void timeSetWgt::on_pushButton_back_clicked()
{
    // Back leaves the window only when both panels are closed. Otherwise it acts as a cancel for
    // the open one, and a second press closes the window.
    if (widget_date->isHidden() && widget_time->isHidden()) {
        close();
        return;
    }
    widget_date->hide();
    widget_time->hide();
}
