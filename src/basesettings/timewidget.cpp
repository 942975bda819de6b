#include "basesettings/timewidget.h"

#include "core/globals.h"
#include "peripherals/gpiohelpers.h"
#include "platform/readerclock.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

namespace {

constexpr char kDateTimeFormat[] = "yyyy-MM-dd hh:mm:ss";

QFont pointFont(int points)
{
    QFont font;
    font.setPointSize(points);
    return font;
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

constexpr int kClockPoints = 48;
// A touch target: the buttons' text alone would make them a finger's width but only a line high.
constexpr QSize kButtonSize(120, 48);
// Three columns of a field and its separator, centred on the page (350) and clear of the container's exit
// buttons, which lie over the page's right edge from x 583 at 800 x 480: a field of four digits needs no more.
constexpr int kFieldWidth = 120;
constexpr int kSeparatorGap = 5;
constexpr int kSeparatorWidth = 19;
constexpr int kFieldPitch = kFieldWidth + 2 * kSeparatorGap + kSeparatorWidth;
constexpr int kFieldsLeft = 350 - (3 * kFieldPitch - kSeparatorGap) / 2;

int zoneOfCountry(const QString &country)
{
    if (country == QLatin1String("China"))
        return 8;
    if (country == QLatin1String("Russia"))
        return 3;
    if (country == QLatin1String("Spain"))
        return 2;
    if (country == QLatin1String("Japan"))
        return 9;
    return 0;
}

} // namespace

TimeWidget::TimeWidget(QWidget *parent) : QWidget(parent)
{
    buildForm();
    m_clockTimer = new QTimer(this);
    m_clockTimer->setInterval(kClockMs);
    connect(m_clockTimer, &QTimer::timeout, this, &TimeWidget::onTimer);
    m_clockTimer->start();
    // A field's text that the page did not set is the user's: from then on the fields keep it.
    for (KtLineEdit *edit : {m_year, m_month, m_day, m_hour, m_minute, m_second}) {
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (!m_settingFields)
                m_fieldsEdited = true;
        });
    }
    Refresh();
}

void TimeWidget::buildForm()
{
    setObjectName(QStringLiteral("TimeWidget"));
    resize(700, 370);
    setWindowTitle(QStringLiteral("Form"));

    m_nowTime = new QLabel(this);
    m_nowTime->setObjectName(QStringLiteral("lab_nowtime_3"));
    m_nowTime->setGeometry(40, 90, 631, 91);
    m_nowTime->setMinimumWidth(150);
    m_nowTime->setFont(pointFont(kClockPoints));
    m_nowTime->setAlignment(Qt::AlignCenter);
    m_nowTime->setText(QStringLiteral("<html><head/><body><p><span style=\" font-size:28pt;\">%1</span></p>"
                                      "</body></html>")
                           .arg(tr("time")));

    auto field = [this](const char *name, int column, int y) {
        auto *edit = new KtLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setGeometry(kFieldsLeft + column * kFieldPitch, y, kFieldWidth, 34);
        edit->setMinimumHeight(30);
        edit->setFont(pointFont(16));
        edit->useFullKeyboard = 0;
        return edit;
    };
    auto label = [this](const char *name, int column, int y, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(kFieldsLeft + column * kFieldPitch + kFieldWidth + kSeparatorGap, y, kSeparatorWidth, 34);
        l->setFont(pointFont(11));
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    m_year = field("line_year_3", 0, 230);
    m_yearLabel = label("lab_year_3", 0, 230, tr("Y"));
    m_month = field("line_month_3", 1, 230);
    m_monthLabel = label("lab_month_3", 1, 230, tr("M"));
    m_day = field("line_day_3", 2, 230);
    m_dayLabel = label("lab_day_3", 2, 230, tr("D"));
    m_dayLabel->setMaximumWidth(kSeparatorWidth);
    m_hour = field("line_hour_3", 0, 270);
    label("label_15", 0, 270, QStringLiteral(":"));
    m_minute = field("line_min_3", 1, 270);
    label("label_16", 1, 270, QStringLiteral(":"));
    m_second = field("line_sec_3", 2, 270);

    auto *buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("layoutWidget"));
    buttons->setGeometry(220, 316, 2 * kButtonSize.width() + 21, kButtonSize.height());
    auto *layout = new QHBoxLayout(buttons);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    for (const auto &[name, text] : {std::pair{"pushButton_save", tr("保存")}, {"pushButton_back", tr("返回")}}) {
        auto *button = new KtPushButton(buttons);
        button->setObjectName(QLatin1String(name));
        button->setText(text);
        button->setMinimumSize(kButtonSize);
        setBlueButtonStyle(button);
        layout->addWidget(button);
    }
    QMetaObject::connectSlotsByName(this);

    if (g_Language != kLanguageChinese) {
        m_yearLabel->setText(QStringLiteral("-"));
        m_monthLabel->setText(QStringLiteral("-"));
        m_dayLabel->clear();
    }
}

TimeWidget::Fields TimeWidget::clampFields(const Fields &fields)
{
    Fields f;
    f.year = std::clamp(fields.year, kMinYear, kMaxYear);
    f.month = std::clamp(fields.month, 1, 12);
    f.day = std::clamp(fields.day, 1, QDate(f.year, f.month, 1).daysInMonth());
    f.hour = std::clamp(fields.hour, 0, 23);
    f.minute = std::clamp(fields.minute, 0, 59);
    f.second = std::clamp(fields.second, 0, 59);
    return f;
}

void TimeWidget::showFields(const Fields &fields)
{
    m_settingFields = true;
    m_year->setText(QString::number(fields.year));
    m_month->setText(twoDigits(fields.month));
    m_day->setText(twoDigits(fields.day));
    m_hour->setText(twoDigits(fields.hour));
    m_minute->setText(twoDigits(fields.minute));
    m_second->setText(twoDigits(fields.second));
    m_settingFields = false;
}

void TimeWidget::showFieldsOf(const QDateTime &time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    showFields({date.year(), date.month(), date.day(), clock.hour(), clock.minute(), clock.second()});
}

void TimeWidget::followClock()
{
    const QDateTime now = platform::ReaderClock::now();
    showClock(now.toString(QLatin1String(kDateTimeFormat)));
    if (!m_fieldsEdited)
        showFieldsOf(now);
}

void TimeWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window system's own show (a window brought back) is no new visit: an edit in progress stays.
    if (event->spontaneous())
        return;
    m_fieldsEdited = false;
    followClock();
}

void TimeWidget::set_time()
{
    on_pushButton_save_clicked();
}

void TimeWidget::on_pushButton_save_clicked()
{
    // Unedited fields show the last tick's second: the clock is set to the time of the save, not a moment ago.
    if (!m_fieldsEdited)
        showFieldsOf(platform::ReaderClock::now());
    // A text that is no number reads as 0 and is then raised to the field's lowest value.
    Fields typed;
    typed.year = m_year->text().trimmed().toInt();
    typed.month = m_month->text().trimmed().toInt();
    typed.day = m_day->text().trimmed().toInt();
    typed.hour = m_hour->text().trimmed().toInt();
    typed.minute = m_minute->text().trimmed().toInt();
    typed.second = m_second->text().trimmed().toInt();
    const Fields valid = clampFields(typed);
    showFields(valid);
    if (rtc_set_time(valid.hour, valid.minute, valid.second, valid.year, valid.month, valid.day) == 0) {
        // The typed time stays for another try.
        showMessageBox(tr("systime set failed!"), MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain);
        return;
    }
    // The clock now holds the time saved: the fields run on from it.
    m_fieldsEdited = false;
}

void TimeWidget::get_time()
{
    m_lastRead = platform::ReaderClock::now();
    showFieldsOf(m_lastRead);
}

void TimeWidget::changeString(const QString &text)
{
    showClock(text);
}

void TimeWidget::showClock(const QString &text)
{
    // The page lives in a settings container narrower than the screen, and the clock's font family is the
    // container's: the clock is made smaller until it fits whole.
    m_nowTime->setText(text);
    fitLabel(*m_nowTime);
}

int TimeWidget::get_diff_timezoon(const QString &country)
{
    // Seconds of local midnight on 2 January 1970 give 24 hours minus the device's offset.
    const QDateTime probe(QDate(1970, 1, 2), QTime(0, 0));
    const int deviceOffset = 24 - int(probe.toSecsSinceEpoch() / 3600);
    const int difference = deviceOffset - zoneOfCountry(country);
    const int hour = ((platform::ReaderClock::currentTime().hour() - difference) % 24 + 24) % 24;
    m_hour->setText(QString::number(hour));
    return difference;
}

void TimeWidget::Refresh()
{
    showFieldsOf(platform::ReaderClock::now());
}

void TimeWidget::onTimer()
{
    followClock();
}

void TimeWidget::on_pushButton_back_clicked()
{
    emit changeWidgetIndex(7);
}
