#include "generalfunctions.h"

#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "platform/readerclock.h"
#include "platform/rootpath.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QObject>
#include <QVector>

#include <algorithm>
#include <atomic>

namespace {

constexpr int kFirstSleepSeconds = 3600;
constexpr int kSleepStepSeconds = 1800;
constexpr int kSampleIdDigits = 4;

const char kUsbMountFolder[] = "/run/media";

// Buttons and mode of the message box that findUDisk shows: an Ok button, a plain box.
constexpr int kMessageBoxOk = 0x400;
constexpr int kMessageBoxPlain = -1;

// Translation context of the stored words, as the translation files hold them.
const char kWordContext[] = "QObject";

const char *const kAnnotationWords[] = {
    QT_TRANSLATE_NOOP("QObject", "1st confirmation"), QT_TRANSLATE_NOOP("QObject", "2nd confirmation"),
    QT_TRANSLATE_NOOP("QObject", "Rejected"),         QT_TRANSLATE_NOOP("QObject", "Original"),
    QT_TRANSLATE_NOOP("QObject", "Positive control"), QT_TRANSLATE_NOOP("QObject", "Animal control"),
};

const char *const kJudgementWords[] = {
    QT_TRANSLATE_NOOP("QObject", "Negative"),
    QT_TRANSLATE_NOOP("QObject", "WeakPositive"),
    QT_TRANSLATE_NOOP("QObject", "Positive"),
    QT_TRANSLATE_NOOP("QObject", "Invalid"),
};

template <size_t N> QString translateKnownWord(const char *const (&words)[N], const QString &word)
{
    for (const char *known : words) {
        if (word == QLatin1String(known))
            return QCoreApplication::translate(kWordContext, known);
    }
    return word;
}

// The settings file has no transaction: one lock around read, count and write keeps two callers of this
// process from taking the same number.
QBasicMutex g_sampleIdMutex;

std::atomic<ShowMessageBoxFunction> g_showMessageBox{nullptr};

} // namespace

const char kCheckBoxQss[] = "QCheckBox{spacing:0px;}QCheckBox::indicator{width:44px;height:44px;}"
                            "QCheckBox::indicator::unchecked{image:url(:/res/unchecked3.bmp);}"
                            "QCheckBox::indicator::checked{image:url(:/res/checked3.bmp);}"
                            "QCheckBox:focus{outline:none;}";

int getIncubationSleepTime_sec(int index)
{
    if (index < 0 || index >= kIncubationSleepChoices) {
        qWarning() << "[getIncubationSleepTime_sec] 无效 index：" << index << "，合法范围：0~"
                   << kIncubationSleepChoices - 1 << "，返回默认值7200秒（2.0小时）";
        return kDefaultIncubationSleepSeconds;
    }
    const int seconds = kFirstSleepSeconds + kSleepStepSeconds * index;
    qDebug() << "[getIncubationSleepTime_sec] index" << index << "→ 睡眠时间：" << seconds << "秒（" << seconds / 3600.0
             << "小时）";
    return seconds;
}

QTime getIncubationStartTime(int index)
{
    if (index < 0 || index >= kIncubationStartChoices) {
        qWarning() << "[getIncubationStartTime] 无效 index：" << index << "，合法范围：0~"
                   << kIncubationStartChoices - 1 << "，返回空时间";
        return QTime();
    }
    return QTime(index / 2, 30 * (index % 2));
}

bool isAllDigits(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

QString trAnnotation(const QString &word)
{
    return translateKnownWord(kAnnotationWords, word);
}

QString trJudgement(const QString &word)
{
    return translateKnownWord(kJudgementWords, word);
}

bool translationIsRightToLeft()
{
    return QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION",
                                       "Translate this string to the string 'LTR' in left-to-right languages or to "
                                       "'RTL' in right-to-left languages (such as Hebrew and Arabic) to get proper "
                                       "widget layout.") == QLatin1String("RTL");
}

Qt::LayoutDirection ownDirection(const QString &text, Qt::LayoutDirection otherwise)
{
    // Code points, not code units: a letter or symbol beyond the basic plane is one character of its own direction.
    int isolates = 0;
    bool digits = false;
    for (const uint c : text.toUcs4()) {
        switch (QChar::direction(c)) {
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
            ++isolates;
            break;
        case QChar::DirPDI:
            isolates = std::max(isolates - 1, 0);
            break;
        case QChar::DirL:
            if (isolates == 0)
                return Qt::LeftToRight;
            break;
        case QChar::DirR:
        case QChar::DirAL:
            if (isolates == 0)
                return Qt::RightToLeft;
            break;
        case QChar::DirEN:
        case QChar::DirAN:
            digits = digits || isolates == 0;
            break;
        default:
            break;
        }
    }
    return digits ? Qt::LeftToRight : otherwise;
}

QString embeddedIn(const QString &text, Qt::LayoutDirection direction)
{
    constexpr QChar kLeftToRightEmbedding(0x202A);
    constexpr QChar kRightToLeftEmbedding(0x202B);
    constexpr QChar kPopDirectionalFormatting(0x202C);
    return (direction == Qt::RightToLeft ? kRightToLeftEmbedding : kLeftToRightEmbedding) + text +
           kPopDirectionalFormatting;
}

QString embeddedBetweenMarks(const QString &value)
{
    constexpr QChar kRightToLeftMark(0x200F);
    if (value.isEmpty() || !translationIsRightToLeft())
        return value;
    // The embedding gives the value a level of its own, as a first-strong isolate does. To the sentence around it an
    // embedding is a letter of that direction where an isolate is a neutral: the marks outside it show the sentence
    // its own direction, so a space between two values keeps the sentence's order and a label that starts with a
    // value still reads from the right.
    return kRightToLeftMark + embeddedIn(value, ownDirection(value, Qt::LeftToRight)) + kRightToLeftMark;
}

QString withoutDirectionMarks(const QString &text)
{
    // Every mark lies in the basic plane: a surrogate half is never one, so code units can be looked at alone.
    QString plain;
    plain.reserve(text.size());
    for (const QChar unit : text) {
        const char16_t c = unit.unicode();
        if (c != 0x200E && c != 0x200F && (c < 0x202A || c > 0x202E) && (c < 0x2066 || c > 0x2069))
            plain += unit;
    }
    return plain;
}

QString embeddedBetweenMarksWithin(const QString &text, const QString &value)
{
    const QString apart = embeddedBetweenMarks(value);
    if (apart == value)
        return text;
    return QString(text).replace(value, apart);
}

QString getAutoSampleID()
{
    return getAutoSampleID(platform::ReaderClock::currentDate());
}

QString getAutoSampleID(const QDate &today)
{
    const QString date = today.toString(QStringLiteral("yyyyMMdd"));
    QMutexLocker lock(&g_sampleIdMutex);
    int number = 1;
    if (readSettingString(QLatin1String(settingskeys::kInitIdDate)) == date)
        number = readSettingString(QLatin1String(settingskeys::kInitIdNum)).toInt() + 1;
    const QString formatted = QStringLiteral("%1").arg(number, kSampleIdDigits, 10, QLatin1Char('0'));
    writeSettingString(QLatin1String(settingskeys::kInitIdNum), formatted);
    writeSettingString(QLatin1String(settingskeys::kInitIdDate), date);
    return date + formatted;
}

void setShowMessageBoxFunction(ShowMessageBoxFunction function)
{
    g_showMessageBox.store(function);
}

bool findUsbStick(QString &path)
{
    const QDir media(platform::resolvePath(QLatin1String(kUsbMountFolder)));
    QString found;
    for (const QFileInfo &entry : media.entryInfoList()) {
        if (entry.fileName() != QLatin1String(".") && entry.fileName() != QLatin1String(".."))
            found = entry.filePath();
    }
    if (found.isEmpty())
        return false;
    path = found;
    return true;
}

bool findUDisk(QString &path)
{
    if (findUsbStick(path))
        return true;
    qWarning() << "findUDisk error";
    if (const ShowMessageBoxFunction show = g_showMessageBox.load())
        show(QObject::tr("U disk not found!"), kMessageBoxOk, kMessageBoxPlain);
    return false;
}

void setCheckBoxQss(QObject *widget)
{
    if (widget)
        widget->setProperty("styleSheet", QString::fromLatin1(kCheckBoxQss));
}
