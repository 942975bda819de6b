/*
 * Builds the search form in code and turns its entries into an SQL condition with a separate list
 * of values. The constructor creates and names the widgets, connects the slots by those names and
 * presets the two date rows. A press of search reads the rows back as text, checks them as dates,
 * fills m_searchCondition and m_searchValues side by side and accepts; cancel only rejects. The
 * record list calls resetWidget() before each run and reads the results only after an accepted
 * one.
 */
#include "qcrecordsearchwidget.h"

#include "platform/readerclock.h"
#include "qcscreens/qcresources.h"
#include "widgets/ktcheckbox.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QComboBox>
#include <QDateTime>
#include <QDebug>
#include <QLabel>

namespace {

// Must match the layout rowText() puts together, seconds included, or the validity check would
// refuse every range.
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
constexpr int kFieldHeight = 45;
constexpr int kFontPoints = 14;

// Both ends are included: twoDigits(0, 23) gives 24 items, "00" to "23". The padding makes the
// joined text fit the two-digit fields of kTimeFormat.
QStringList twoDigits(int first, int last)
{
    QStringList items;
    for (int n = first; n <= last; ++n)
        items << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return items;
}

} // namespace

QCRecordSearchWidget::QCRecordSearchWidget(QWidget *parent) : QDialog(parent)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    ensureQCScreenResources();
    buildForm();
    // Finds the children by object name, so it has to follow buildForm(); the search and cancel
    // clicks reach their slots only through this match.
    QMetaObject::connectSlotsByName(this);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(200, 200, 200));
    setPalette(background);
    setAutoFillBackground(true);
    setQCheckboxQss(checkBox);
    checkBox_3->hide();
    setStyleSheet(QStringLiteral(
        "QPushButton{background-color:rgb(255,255,255);border-radius:2px;} QPushButton:focus{outline: none;}"));

    // The range offered first: today 00:00 to tomorrow 00:00.
    const QDateTime now = platform::ReaderClock::now();
    showDate(comboBox, comboBox_2, comboBox_3, now.date());
    // Adding a day to the date carries over month and year ends: 31 December gives 1 January,
    // which is in the list because the years run one past the current one. The hour and minute
    // boxes stay on their first item, 00.
    showDate(comboBox_6, comboBox_7, comboBox_8, now.addDays(1).date());
    for (QWidget *hidden :
         {static_cast<QWidget *>(pushButton_monthdata), static_cast<QWidget *>(pushButton_quarterdata),
          static_cast<QWidget *>(pushButton_yeardata), static_cast<QWidget *>(label), static_cast<QWidget *>(lineEdit)})
        hidden->hide();
    centreOnDesktop(this);
    m_timeChecked = false;
    resetWidget();
}

QCRecordSearchWidget::~QCRecordSearchWidget() = default;

void QCRecordSearchWidget::buildForm()
{
    setObjectName(QStringLiteral("QCRecordSearchWidget"));
    setWindowTitle(QStringLiteral("Dialog"));
    resize(800, 480);
    QFont font = this->font();
    font.setPointSize(kFontPoints);

    checkBox = named<KtCheckBox>(this, "checkBox");
    checkBox->setGeometry(60, 30, 160, kFieldHeight);
    checkBox->setText(QStringLiteral("时间"));
    checkBox->setFont(font);

    // Years from the first year of records to the next year, so a clock past any fixed list still finds its own.
    QStringList years;
    for (int year = kFirstYear; year <= platform::ReaderClock::currentDate().year() + 1; ++year)
        years << QString::number(year);
    // One list per field, shared by both rows. The day list runs to 31 for every month, so 30
    // February can be picked and is caught only at the press of search.
    const QStringList lists[] = {years, twoDigits(1, 12), twoDigits(1, 31), twoDigits(0, 23), twoDigits(0, 59)};
    const char *const units[] = {"年", "月", "日", "时", "分"};
    const char *const boxNames[2][5] = {{"comboBox", "comboBox_2", "comboBox_3", "comboBox_4", "comboBox_5"},
                                        {"comboBox_6", "comboBox_7", "comboBox_8", "comboBox_9", "comboBox_10"}};
    const char *const unitNames[2][5] = {{"label_3", "label_4", "label_5", "label_6", "label_7"},
                                         {"label_8", "label_9", "label_10", "label_11", "label_12"}};
    // Addresses of the members, so that the loop can store each new box in its own pointer. Names
    // and pointers must keep the same order, or a box would answer to another one's name.
    QComboBox **const boxes[2][5] = {{&comboBox, &comboBox_2, &comboBox_3, &comboBox_4, &comboBox_5},
                                     {&comboBox_6, &comboBox_7, &comboBox_8, &comboBox_9, &comboBox_10}};
    for (int row = 0; row < 2; ++row) {
        int x = 60;
        const int y = 95 + row * 75;
        for (int field = 0; field < 5; ++field) {
            QComboBox *box = named<QComboBox>(this, boxNames[row][field]);
            // The year box is wider for its four digits. In each row it starts at 60, its unit at
            // 60 + 110 + 5 = 175 and the month box at 215.
            const int width = field == 0 ? 110 : 85;
            box->setGeometry(x, y, width, kFieldHeight);
            box->setFont(font);
            box->setEditable(false);
            box->addItems(lists[field]);
            *boxes[row][field] = box;
            x += width + 5;
            QLabel *unit = named<QLabel>(this, unitNames[row][field]);
            unit->setGeometry(x, y, 35, kFieldHeight);
            unit->setFont(font);
            unit->setText(QString::fromUtf8(units[field]));
            x += 40;
        }
    }

    label_2 = named<QLabel>(this, "label_2");
    label_2->setGeometry(60, 250, 120, kFieldHeight);
    label_2->setFont(font);
    label_2->setText(QStringLiteral("质检结果"));
    lineEdit_2 = named<KtLineEdit>(this, "lineEdit_2");
    lineEdit_2->setGeometry(190, 250, 400, kFieldHeight);
    lineEdit_2->setFont(font);

    pushButton_2 = named<KtPushButton>(this, "pushButton_2");
    pushButton_2->setGeometry(200, 380, 150, 50);
    pushButton_2->setText(QStringLiteral("搜索"));
    pushButton = named<KtPushButton>(this, "pushButton");
    pushButton->setGeometry(450, 380, 150, 50);
    pushButton->setText(QStringLiteral("取消"));
    for (KtPushButton *button : {pushButton_2, pushButton})
        button->setFont(font);

    // Out of use: hidden at once and never shown.
    checkBox_3 = named<KtCheckBox>(this, "checkBox_3");
    checkBox_3->setText(QStringLiteral("项目名称"));
    lineEdit = named<KtLineEdit>(this, "lineEdit");
    label = named<QLabel>(this, "label");
    label->setText(QStringLiteral("质检批次"));
    pushButton_monthdata = named<KtPushButton>(this, "pushButton_monthdata");
    pushButton_monthdata->setText(QStringLiteral("本月数据"));
    pushButton_quarterdata = named<KtPushButton>(this, "pushButton_quarterdata");
    pushButton_quarterdata->setText(QStringLiteral("季度数据"));
    pushButton_yeardata = named<KtPushButton>(this, "pushButton_yeardata");
    pushButton_yeardata->setText(QStringLiteral("半年数据"));
}

// The month and day lists start at 1, so the index is the value less one; the year is looked up by
// its text, because its list starts at kFirstYear.
void QCRecordSearchWidget::showDate(QComboBox *year, QComboBox *month, QComboBox *day, const QDate &date)
{
    const int yearIndex = year->findText(QString::number(date.year()));
    if (yearIndex >= 0)
        year->setCurrentIndex(yearIndex);
    month->setCurrentIndex(date.month() - 1);
    day->setCurrentIndex(date.day() - 1);
}

QString QCRecordSearchWidget::rowText(QComboBox *year, QComboBox *month, QComboBox *day, QComboBox *hour,
                                      QComboBox *minute)
{
    return year->currentText() + QLatin1Char('-') + month->currentText() + QLatin1Char('-') + day->currentText() +
           QLatin1Char(' ') + hour->currentText() + QLatin1Char(':') + minute->currentText() + QStringLiteral(":00");
}

void QCRecordSearchWidget::resetWidget()
{
    pushButton_2->setFocus(Qt::OtherFocusReason);
    // Takes back a tick changed in a run that was then cancelled, as only a press of search
    // records the box's state.
    checkBox->setChecked(m_timeChecked);
}

void QCRecordSearchWidget::setQCheckboxQss(QCheckBox *box)
{
    box->setStyleSheet(QStringLiteral(
        "QCheckBox{spacing:0px;}QCheckBox::indicator{width:33px;height:33px;}QCheckBox::indicator::unchecked{image:"
        "url(:/res/unchecked3.bmp);}QCheckBox::indicator::checked{image:url(:/res/checked3.bmp);}QCheckBox:focus{"
        "outline:none;}"));
}

void QCRecordSearchWidget::on_pushButton_clicked()
{
    reject();
}

// Rebuilds both results from nothing at each press, so parts of an earlier search do not pile up.
// With both criteria set, the condition holds three "?" and the list holds from, to and the result
// text in that order. With neither, an empty condition is accepted, which stands for the whole
// list.
void QCRecordSearchWidget::on_pushButton_2_clicked()
{
    m_searchCondition.clear();
    m_searchValues.clear();
    m_timeChecked = false;
    if (checkBox->isChecked()) {
        m_timeChecked = true;
        const QString from = rowText(comboBox, comboBox_2, comboBox_3, comboBox_4, comboBox_5);
        const QString to = rowText(comboBox_6, comboBox_7, comboBox_8, comboBox_9, comboBox_10);
        // Catches days the chosen month does not have, such as 2024-02-30. The dialog stays open
        // with its results already emptied; the record list works on its own copies and is not
        // affected.
        if (!QDateTime::fromString(from, kTimeFormat).isValid() || !QDateTime::fromString(to, kTimeFormat).isValid()) {
            qDebug() << "时间输入错误，请检查";
            return;
        }
        m_searchCondition = QStringLiteral(" and TestTime between datetime(?) and datetime(?)");
        m_searchValues << from << to;
    }
    if (!lineEdit_2->text().isEmpty()) {
        m_searchCondition += QStringLiteral(" and Result = ? collate nocase");
        m_searchValues << lineEdit_2->text();
    }
    accept();
}
