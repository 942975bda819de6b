// The imports of the worker beyond calibration items: the preset list and sample information from
// workbooks, reference ranges and the configuration file from INI files, and language packs.
#include "exportimport/importthread.h"

#include "core/generalfunctions.h"
#include "core/idfield.h"
#include "core/languagepacks.h"
#include "core/refrangeexparams.h"
#include "core/testrecord.h"
#include "database/sqloperation.h"
#include "platform/commandrunner.h"
#include "platform/rootpath.h"
#include "workbook/workbook.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QVector>

#include <algorithm>
#include <iterator>

namespace {

const char kNoStickText[] = "未找到U盘";
const char kNoSampleInfoText[] = "未找到/Update/sampleinfo.xls";
const char kRefRangeGroup[] = "REFRANGE";
const char kConfigGroup[] = "INIT";
// The type of the import's messages: 0 is never taken for a repeat of the box on screen.
constexpr int kMessageType = 0;

// Upper bounds of a reference-range key's item, sample type and card, each counted from 1.
constexpr int kMaxItem = 255;
constexpr int kMaxSampleType = 9;
constexpr int kMaxCard = 5;

// The path as the local 8-bit bytes the workbook opens.
bool loadWorkbook(YExcel::Workbook &book, const QString &path)
{
    return book.load(path.toLocal8Bit()) && book.sheet(0);
}

bool isFilled(const YExcel::Cell *cell)
{
    return cell && cell->type() != YExcel::CellType::Empty;
}

// Sample information's columns: sample id, owner name, ID number.
constexpr int kSampleInfoColumns = 3;

// Whether a cell of the sample-information columns holds anything in `row` or a row below it: a row the import did
// not read.
bool holdsRowsFrom(const YExcel::Worksheet &sheet, int row)
{
    for (; row < sheet.rowCount(); ++row) {
        for (int column = 0; column < kSampleInfoColumns; ++column) {
            if (isFilled(sheet.existingCell(row, column)))
                return true;
        }
    }
    return false;
}

// A reference-range key "item@sampletype@card" as its row's identity; false when it is not one.
bool parseRefRangeKey(const QString &key, RefRangeExParams &row)
{
    const QStringList parts = key.split(QLatin1Char('@'), Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return false;
    const int item = parts.at(0).toInt();
    const int sampleType = parts.at(1).toInt();
    const int card = parts.at(2).toInt();
    if (item < 1 || item > kMaxItem || sampleType < 1 || sampleType > kMaxSampleType || card < 1 || card > kMaxCard)
        return false;
    row.ItemID = uint8_t(item);
    row.SampleType = uint8_t(sampleType - 1);
    row.CardID = uint8_t(card - 1);
    return true;
}

// The value's "#"-separated ranges, "@" standing for ";"; false for more ranges than a card has results.
bool parseRefRanges(const QString &value, RefRangeExParams &row)
{
    const QStringList ranges = value.split(QLatin1Char('#'));
    if (ranges.size() > RefRangeExParams::kRangeCount)
        return false;
    QString *fields[RefRangeExParams::kRangeCount] = {&row.RefRange1, &row.RefRange2, &row.RefRange3, &row.RefRange4,
                                                      &row.RefRange5};
    for (int i = 0; i < ranges.size(); ++i)
        *fields[i] = QString(ranges.at(i)).replace(QLatin1Char('@'), QLatin1Char(';'));
    row.RetNum = uint8_t(ranges.size());
    return true;
}

} // namespace

// ---- preset concentrations ----

bool importThread::findUDisk_PreCon(QString &path)
{
    const QDir media(platform::resolvePath(QStringLiteral("/run/media")));
    bool found = false;
    for (const QFileInfo &stick :
         media.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name | QDir::IgnoreCase)) {
        const QStringList names = QDir(stick.filePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
        if (names.contains(QLatin1String(kPresetFileName), Qt::CaseSensitive)) {
            path = QDir(stick.filePath()).filePath(QLatin1String(kPresetFileName));
            found = true;
        }
    }
    return found;
}

bool importThread::importPreCon()
{
    QString path;
    if (!findUDisk_PreCon(path))
        return false;
    return importData_preCon(path);
}

bool importThread::importData_preCon(const QString &path)
{
    YExcel::Workbook book;
    if (!loadWorkbook(book, path)) {
        qDebug() << "preset workbook not read:" << path;
        return false;
    }
    const YExcel::Worksheet *sheet = book.sheet(0);
    // Row by row, each row up to its first empty cell; a row whose column A is empty ends the list.
    QVector<float> values;
    values.reserve(kMaxPresets);
    int row = 0;
    int column = 0;
    while (values.size() < kMaxPresets) {
        const YExcel::Cell *cell = sheet->existingCell(row, column);
        if (isFilled(cell)) {
            values.append(float(cell->number()));
            ++column;
        } else if (column > 0) {
            ++row;
            column = 0;
        } else {
            break;
        }
    }
    // An empty sheet is no list: the stored one stays.
    if (values.isEmpty())
        return false;
    qDebug() << "preset values:" << values.size();
    return SqlOperation::addPresetRecordTable(values.constData(), values.size(), SqlOperation::PresetWrite::ReplaceAll);
}

// ---- sample information ----

QString importThread::excelCellToString(const YExcel::Cell *cell)
{
    if (!cell)
        return QString();
    switch (cell->type()) {
    case YExcel::CellType::NarrowText:
        return QString::fromLatin1(cell->narrowText());
    case YExcel::CellType::WideText:
        return QString::fromUcs4(reinterpret_cast<const uint *>(cell->wideText()));
    default:
        return QString();
    }
}

bool importThread::importSampleInfo()
{
    QString stick;
    if (!findUsbStick(stick)) {
        emit errorMsg(kMessageType, QString::fromUtf8(kNoStickText));
        return false;
    }
    const QString path = stick + QLatin1String(kSampleInfoFile);
    if (!QFileInfo::exists(path)) {
        emit errorMsg(kMessageType, QString::fromUtf8(kNoSampleInfoText));
        return false;
    }
    return importData_sampleInfo(path);
}

bool importThread::importData_sampleInfo(const QString &path)
{
    YExcel::Workbook book;
    if (!loadWorkbook(book, path)) {
        qDebug() << "sample workbook not read:" << path;
        return false;
    }
    const YExcel::Worksheet *sheet = book.sheet(0);
    CustomerInfo info;
    info.clear();
    QStringList refused;
    // Row 1 is the header.
    int row = 1;
    for (; row < kLastSampleInfoRow; ++row) {
        QString cells[kSampleInfoColumns];
        for (int column = 0; column < kSampleInfoColumns; ++column)
            cells[column] = excelCellToString(sheet->existingCell(row, column));
        const auto empty =
            std::find_if(std::begin(cells), std::end(cells), [](const QString &cell) { return cell.isEmpty(); });
        if (empty != std::end(cells)) {
            if (holdsRowsFrom(*sheet, row))
                refused << stoppedAtLine(row + 1, int(empty - std::begin(cells)));
            break;
        }
        const QString &sampleId = cells[0];
        const QString &owner = cells[1];
        const QString &idNumber = cells[2];
        // The record would keep such a row cut or changed (an ID number or a name too long, a character it lacks
        // in either): it is left out, and the user told which and why. The name is held to what the sample forms
        // let a user type, which the host PC's record keeps whole.
        QStringList why;
        if (const QString idWhy = idfield::refusal(idNumber, {owner}, idNumberTooLongMessage()); !idWhy.isEmpty())
            why << idWhy;
        if (!hostRecordKeepsSampleText(owner))
            why << nameTooLongMessage();
        if (!why.isEmpty()) {
            qDebug() << "sample information row" << row + 1 << "not imported:" << sampleId;
            refused << refusedRowLine(row + 1, sampleId, why.join(QLatin1Char('\n')));
            continue;
        }
        info.OwnerName = owner;
        info.IDNumber = idNumber;
        SqlOperation::updateRecordAttachBySampleID(sampleId, info);
    }
    if (row == kLastSampleInfoRow && holdsRowsFrom(*sheet, row))
        refused << rowsPastLastLine();
    if (!refused.isEmpty())
        emit errorMsg(kMessageType, refused.join(QLatin1Char('\n')));
    pause(m_pauses.sampleInfoMs);
    m_sounds.beep(kSuccessBeepMs);
    return true;
}

QString importThread::refusedRowLine(int sheetRow, const QString &sampleId, const QString &why)
{
    return tr("第%1行未导入（样本编号%2）：%3")
        .arg(embeddedBetweenMarks(QString::number(sheetRow)), embeddedBetweenMarks(sampleId), why);
}

QString importThread::stoppedAtLine(int sheetRow, int emptyColumn)
{
    const QString cell = QLatin1Char(char('A' + emptyColumn)) + QString::number(sheetRow);
    return tr("读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。")
        .arg(embeddedBetweenMarks(QString::number(sheetRow)), embeddedBetweenMarks(cell));
}

QString importThread::rowsPastLastLine()
{
    return tr("第%1行以下各行未读取：一次最多读取%2行样本信息。")
        .arg(embeddedBetweenMarks(QString::number(kLastSampleInfoRow)),
             embeddedBetweenMarks(QString::number(kLastSampleInfoRow - 1)));
}

QString importThread::idNumberTooLongMessage()
{
    // GBK takes one byte for A-Z, 0-9 and the signs, two for a Chinese, Greek or Cyrillic character.
    return tr("身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。")
        .arg(embeddedBetweenMarks(QString::number(idfield::kMaxBytes)));
}

QString importThread::nameTooLongMessage()
{
    // The host PC's record keeps the name in GBK, as an ID.
    return tr("姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。")
        .arg(embeddedBetweenMarks(QString::number(kSampleTextMaxBytes)));
}

// ---- reference ranges and configuration ----

bool importThread::importRefRange()
{
    QString stick;
    if (!findUsbStick(stick))
        return false;
    QString path = stick + QLatin1String(kRefRangeFile);
    if (!QFileInfo::exists(path)) {
        path = stick + QLatin1String(kRefRangeFallbackFile);
        if (!QFileInfo::exists(path))
            return false;
    }
    const bool stored = importData_refRange(path);
    if (stored)
        m_sounds.beep(kSuccessBeepMs);
    return stored;
}

bool importThread::importData_refRange(const QString &path)
{
    QSettings ini(path, QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    bool stored = false;
    // The group's case counts: "refrange" is another group.
    ini.beginGroup(QLatin1String(kRefRangeGroup));
    for (const QString &key : ini.childKeys()) {
        RefRangeExParams row;
        if (!parseRefRangeKey(key, row) || !parseRefRanges(ini.value(key).toString(), row)) {
            qDebug() << "reference range skipped:" << key;
            continue;
        }
        if (SqlOperation::addCaliDataExRefRange(row))
            stored = true;
    }
    return stored;
}

bool importThread::importConfig()
{
    QString stick;
    if (!findUsbStick(stick))
        return false;
    const QString path = stick + QLatin1String(kConfigFile);
    if (!QFileInfo::exists(path))
        return false;
    QSettings ini(path, QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    ini.beginGroup(QLatin1String(kConfigGroup));
    qDebug() << "config.ini keys:" << ini.childKeys();
    return true;
}

// ---- language packs ----

bool importThread::importLanguagePackage()
{
    QString stick;
    if (!findUsbStick(stick))
        return false;
    const LanguagePackImport result =
        importLanguagePacks(stick + QLatin1String(kLanguageFolder), translationDirectory());
    if (result.copied == 0)
        return false;
    platform::syncDisks();
    emit importDone(CMD_IMPORT_LANGUAGE);
    return true;
}
