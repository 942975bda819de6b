/*
 * Runs an import worker against workbooks, INI files and translation packs laid out on fake sticks
 * in a test root, then compares what the database, the translation folder, the beeps and the
 * worker's signals show. The helpers at the top build sheet cells and read stored rows back as
 * plain lists, so that a test compares whole results at once. Data functions describe a stick's
 * content next to the expected outcome, and the test of the same name writes that content, starts
 * the import and checks. Records, sticks and signal spies must be in place before the import
 * starts, because the checks follow directly on the call.
 */
#include "../workbook/xlstool.h"
#include "stickfixture.h"
#include "testroot.h"

#include "core/globals.h"
#include "core/languagepacks.h"
#include "database/sqloperation.h"
#include "exportimport/importthread.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <unistd.h>

#include <memory>

namespace {

// One sheet row of cells from column A.
QJsonArray row(int index, const QJsonArray &values)
{
    // A cell is a triple of row, column and value, both indexes counted from 0: row(1, {"S1",
    // "Ann"}) gives [1,0,"S1"] and [1,1,"Ann"], which are A2 and B2 of the sheet.
    QJsonArray cells;
    for (int column = 0; column < values.size(); ++column)
        cells.append(QJsonArray{index, column, values.at(column)});
    return cells;
}

// Joins the parts into one flat cell list by copying the cell triples, not by nesting the arrays.
// The parts keep their own row indexes, so a row that no part mentions stays blank in the sheet.
QJsonArray rows(std::initializer_list<QJsonArray> parts)
{
    QJsonArray all;
    for (const QJsonArray &part : parts)
        for (const QJsonValue &cell : part)
            all.append(cell);
    return all;
}

// One sheet row of count consecutive numbers: numbers(1, 11, 5) puts 11 to 15 into A2 to E2.
QJsonArray numbers(int row, int from, int count)
{
    QJsonArray values;
    for (int i = 0; i < count; ++i)
        values.append(from + i);
    // The parameter hides the function of the same name, so the call needs the leading colons.
    return ::row(row, values);
}

// The stored counterpart of numbers(): sequence(1, 15) is the list expected after rows holding 1
// to 10 and 11 to 15 were imported.
QList<double> sequence(int from, int count)
{
    QList<double> values;
    for (int i = 0; i < count; ++i)
        values << from + i;
    return values;
}

// The stored list; the ids must run 1, 2, 3 ... in reading order.
QList<double> presetList()
{
    QList<double> values;
    QSqlQuery query(SqlOperation::database());
    // A failed query yields -1 and a gap in the ids yields -2, each as a one-element list that no
    // expected list here equals, so the comparison fails and its output tells which of the two
    // happened.
    if (!query.exec(QStringLiteral("select id, Concentration from PresetRecord order by id")))
        return {-1};
    while (query.next()) {
        // The size before appending is the number of rows already read, so the first row must have
        // id 1 and the second id 2. A list stored behind leftover ids is caught here even when its
        // values are right.
        if (query.value(0).toInt() != values.size() + 1)
            return {-2};
        values << query.value(1).toDouble();
    }
    return values;
}

// Must hold the same numbers as the array that presetListReplacesStoredOne() stores before the
// import; a refused import is recognised by this list still being there.
const QList<double> kEarlierList{7, 8, 9};
// The explicit length counts the 28 characters and the terminating zero. Tests write these bytes
// under a workbook's name to get a file that is found but cannot be read as one.
const QByteArray kCorrupt("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 no workbook follows", 29);

struct SampleOwner
{
    QString owner;
    QString idNumber;
};

// Looks up by the record's id, not by its sample ID, since several records may share a sample ID.
// Tests insert their records in a known order and count on ids 1, 2, 3 and so on.
SampleOwner ownerOf(int recordId)
{
    QSqlQuery query(SqlOperation::database());
    query.prepare(QStringLiteral("select OwnerName, IDNumber from TestRecordAttach where id = ?"));
    query.addBindValue(recordId);
    // A missing row gives a marker instead of empty text, so it cannot be mistaken for a record
    // whose owner is blank.
    if (!query.exec() || !query.next())
        return {QStringLiteral("<none>"), QString()};
    return {query.value(0).toString(), query.value(1).toString()};
}

// Reference-range rows as "item|sampletype|card|count|range1|...|range5".
QStringList refRangeRows()
{
    QStringList found;
    QSqlQuery query(SqlOperation::database());
    // The order by clause makes the result independent of the order in which the import inserted
    // its rows, so the expected lists are written sorted by item, sample type and card.
    query.exec(QStringLiteral("select ItemID, SampleType, CardID, RetNum, RefRange1, RefRange2, RefRange3, "
                              "RefRange4, RefRange5 from CaliDataExRefRange order by ItemID, SampleType, CardID"));
    while (query.next()) {
        QStringList fields;
        // Nine columns give nine fields even where ranges are unset, which read as empty text: one
        // range 0-10 under key 3@2@1 becomes "3|1|0|1|0-10||||", with four empty fields at the
        // end.
        for (int i = 0; i < 9; ++i)
            fields << query.value(i).toString();
        found << fields.join(QLatin1Char('|'));
    }
    return found;
}

// Gives a real translation padded to the wanted size. It does not shorten: a size below the real
// file's length returns the whole file, so the sizes in languagePacks_data() must be at least that
// length for the stored sizes to match.
QByteArray packBytes(int size)
{
    QFile qm(QStringLiteral(LANGUAGE_PACK_QM));
    // An unreadable source file gives an empty array rather than padding, so a pack made of zeros
    // alone is not passed off as a translation.
    if (!qm.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray bytes = qm.readAll();
    // Zero bytes after the last block end the translation's reading.
    if (size > bytes.size())
        bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

} // namespace

// The worker's stick imports beyond calibration items: the preset list and sample information from
// workbooks written by an independent writer, reference ranges and language packs, in a test root with
// sticks under its "/run/media".
class StickImportsTest : public QObject, readertest::StickFixture
{
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after every data row, not just once per test function,
    // so each row starts with its own root and worker. A slot whose name ends in _data supplies
    // the rows for the slot named without that ending.
    void init();
    void cleanup();

    void presetListReplacesStoredOne_data();
    void presetListReplacesStoredOne();
    void refRangeMessageImportsPresetsForTheUserBit_data();
    void refRangeMessageImportsPresetsForTheUserBit();
    void sampleInfoUpdatesNewestRecordOfEachId();
    void sampleInfoRowsTheRecordCannotKeepAreLeftOutAndNamed();
    void sampleInfoReportNamesEveryRowLeftOut();
    void sampleInfoReadsRowsTwoToThousand();
    void sampleInfoReportTellsWhereReadingStopped_data();
    void sampleInfoReportTellsWhereReadingStopped();
    void sampleInfoReportsMissingStickOrFile_data();
    void sampleInfoReportsMissingStickOrFile();
    void refRangeKeysAndValues_data();
    void refRangeKeysAndValues();
    void refRangeFilePrecedence();
    void languagePacks_data();
    void languagePacks();
};

// The user is a global that outlives a single test, and one test below sets its UserConfig;
// resetting it here keeps that setting from reaching the tests after it.
void StickImportsTest::init()
{
    startRoot();
    g_curUser = UserInfo{};
    makeWorker();
}

void StickImportsTest::cleanup()
{
    stopRoot();
}

// Files and books are matched by index, so both lists need the same length. An empty stored list
// means the import is refused, which makes the test expect the earlier list and the failure sound.
void StickImportsTest::presetListReplacesStoredOne_data()
{
    QTest::addColumn<QStringList>("files");       // "stick/name" of each workbook
    QTest::addColumn<QList<QJsonArray>>("books"); // its cells; an empty array writes a damaged file
    QTest::addColumn<QList<double>>("stored");    // the list afterwards; empty: the earlier list stays

    QTest::newRow("ten and five numbers")
        << QStringList{"sda1/qz001.xls"} << QList<QJsonArray>{rows({numbers(0, 1, 10), numbers(1, 11, 5)})}
        << sequence(1, 15);
    // Twelve rows of 100 numbers, row r starting at 1 + 100 * r, count from 1 to 1200 in reading
    // order. The expected 1 to 1000 shows that the surplus is cut off and the import still
    // succeeds.
    QJsonArray many;
    for (int r = 0; r < 12; ++r)
        many = rows({many, numbers(r, 1 + 100 * r, 100)});
    QTest::newRow("1200 numbers store 1000")
        << QStringList{"sda1/qz001.xls"} << QList<QJsonArray>{many} << sequence(1, 1000);
    // Cells without a plain number keep their place in the list as 0, so the 4 in the fourth cell
    // still becomes the fourth preset.
    QTest::newRow("text and formula cells store 0")
        << QStringList{"sda1/qz001.xls"}
        << QList<QJsonArray>{row(0, {1, QStringLiteral("abc"), QJsonObject{{"formula", "A1+1"}}, 4})}
        << QList<double>{1, 0, 0, 4};
    // The second row has a value in B2 but none in A2. That ends the reading, so neither this 5
    // nor the 9 in A3 is stored.
    QTest::newRow("empty column A ends the list")
        << QStringList{"sda1/qz001.xls"}
        << QList<QJsonArray>{rows({numbers(0, 1, 2), QJsonArray{QJsonArray{1, 1, 5}}, numbers(2, 9, 1)})}
        << QList<double>{1, 2};
    // 12.3456789 is stored as 12.3457, while 0.1, 2000000 and -3 fit in six digits and come back
    // unchanged.
    QTest::newRow("six significant digits")
        << QStringList{"sda1/qz001.xls"} << QList<QJsonArray>{row(0, {0.1, 2000000, 12.3456789, -3})}
        << QList<double>{0.1, 2e6, 12.3457, -3};
    QTest::newRow("name in capitals is not found")
        << QStringList{"sda1/QZ001.XLS"} << QList<QJsonArray>{numbers(0, 1, 3)} << QList<double>{};
    QTest::newRow("file in a subfolder is not found")
        << QStringList{"sda1/Update/qz001.xls"} << QList<QJsonArray>{numbers(0, 1, 3)} << QList<double>{};
    // The last stick holding the file decides, not the last stick: sdc1 has just another workbook,
    // so the two numbers from SDB1 are stored and the three from sda1 are not.
    QTest::newRow("later stick wins") << QStringList{"sda1/qz001.xls", "SDB1/qz001.xls", "sdc1/other.xls"}
                                      << QList<QJsonArray>{numbers(0, 1, 3), numbers(0, 40, 2), numbers(0, 1, 9)}
                                      << QList<double>{40, 41};
    QTest::newRow("damaged workbook") << QStringList{"sda1/qz001.xls"} << QList<QJsonArray>{QJsonArray()}
                                      << QList<double>{};
    // B1 and A2 hold numbers, yet with A1 empty nothing counts as a list. The import is refused
    // and does not replace the stored list with an empty one.
    QTest::newRow("empty A1") << QStringList{"sda1/qz001.xls"}
                              << QList<QJsonArray>{QJsonArray{QJsonArray{0, 1, 5}, QJsonArray{1, 0, 6}}}
                              << QList<double>{};
    QTest::newRow("no stick") << QStringList{} << QList<QJsonArray>{} << QList<double>{};
}

void StickImportsTest::presetListReplacesStoredOne()
{
    QFETCH(QStringList, files);
    QFETCH(QList<QJsonArray>, books);
    QFETCH(QList<double>, stored);

    for (int i = 0; i < files.size(); ++i) {
        // The text before the first slash names the stick, the rest is the path on it:
        // "sda1/Update/qz001.xls" is split into sda1 and Update/qz001.xls.
        const QString path = mkStick(files.at(i).section(QLatin1Char('/'), 0, 0)) + QLatin1Char('/') +
                             files.at(i).section(QLatin1Char('/'), 1);
        QDir().mkpath(QFileInfo(path).path());
        // The empty array marks the damaged workbook; the other cases go through the workbook
        // writer, whose failure ends the test here instead of showing up later as a failed import.
        if (books.at(i).isEmpty())
            write(path, kCorrupt);
        else
            QVERIFY(xlstool::cells(path, books.at(i)));
    }
    // Stored before the import so that a refused one can be told from one that emptied the table.
    const float earlier[] = {7, 8, 9};
    QVERIFY(SqlOperation::addPresetRecordTable(earlier, 3));

    worker->onThreadMessage(importThread::CMD_IMPORT_PRECON, 0, 0);

    // Success and failure sound through different lists: a finished import leaves 500 in beeps and
    // nothing in beepTimes, a refused one leaves beeps empty and 3 in beepTimes.
    const bool ok = !stored.isEmpty();
    QCOMPARE(presetList(), ok ? stored : kEarlierList);
    QCOMPARE(beeps, ok ? QList<int>{500} : QList<int>{});
    QCOMPARE(beepTimes, ok ? QList<int>{} : QList<int>{3});
    // The worker must be free again after a refused import too.
    QVERIFY(!worker->isBusy());
}

void StickImportsTest::refRangeMessageImportsPresetsForTheUserBit_data()
{
    QTest::addColumn<uint>("userConfig");
    QTest::addColumn<QList<double>>("presets");
    QTest::addColumn<QList<int>>("beeps");

    // The two values are complements within the low byte: 0x40 has just bit 6 set, and 0xBF has
    // the other seven set. The second row therefore shows that no other bit of that byte switches
    // the preset import on.
    QTest::newRow("preset function on") << 0x40u << QList<double>{5, 6} << QList<int>{500, 500};
    QTest::newRow("other functions only") << 0xBFu << QList<double>{} << QList<int>{500};
}

void StickImportsTest::refRangeMessageImportsPresetsForTheUserBit()
{
    QFETCH(uint, userConfig);
    QFETCH(QList<double>, presets);
    QFETCH(QList<int>, beeps);

    // The stick carries presets and reference ranges together, so one message can bring in both;
    // whether the presets are taken depends on the user's bit alone.
    const QString stick = mkStick(QStringLiteral("sda1"));
    QVERIFY(xlstool::cells(stick + "/qz001.xls", numbers(0, 5, 2)));
    write(stick + "/Update/conf/calidataex.ini", "[REFRANGE]\n3@2@1=0-10\n");
    write(stick + "/Update/conf/config.ini", "[INIT]\nLANGUAGE=3\n");
    g_curUser.UserConfig = userConfig;

    // Posted as the screens post it, handled here.
    connect(worker.get(), &importThread::PostMessage, worker.get(), &importThread::onThreadMessage);
    // The connection above has to exist before this call. The checks follow without a turn of an
    // event loop, so they rely on the message having been handled when the call returns.
    worker->postThreadMessage(importThread::CMD_IMPORT_REFRANGE);

    // No earlier list is stored in this test, so an import that leaves the presets out shows as an
    // empty table.
    QCOMPARE(presetList(), presets);
    // The reference range is expected for both users, since the bit holds back the presets and not
    // the ranges.
    QCOMPARE(refRangeRows(), QStringList{"3|1|0|1|0-10||||"});
    QCOMPARE(beeps, beeps);
    QVERIFY(beepTimes.isEmpty());
}

// Of the two records for S1, ids 1 and 2, the one with the higher id gets the new owner and the
// older one keeps "old". The sheet also holds a header naming S3 and a row for S3 below the end of
// reading, so record 4 would change if either were imported.
void StickImportsTest::sampleInfoUpdatesNewestRecordOfEachId()
{
    // Records 1..4: S1 twice, S2, S3.
    for (const char *sampleId : {"S1", "S1", "S2", "S3"}) {
        QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("insert into TestRecord(SampleID) values(?)"),
                                           {QString::fromLatin1(sampleId)}));
        QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("insert into TestRecordAttach(id, OwnerName, IDNumber) "
                                                          "values((select max(id) from TestRecord), 'old', 'old')")));
    }
    // Both texts contain quote characters that would end an SQL literal early. They must come back
    // from the record character for character.
    const QString quoted = QStringLiteral("O'Brien \"Jr\"");
    const QString sqlText = QStringLiteral("';drop table user--");
    const QString path = mkStick(QStringLiteral("sda1")) + "/Update/sampleinfo.xls";
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(
        xlstool::cells(path, rows({row(0, {"S3", "header", "header"}), // not read
                                   row(1, {"S1", QString::fromUtf8("王五"), "110101"}), row(2, {"S2", sqlText, quoted}),
                                   row(3, {"S9", "nobody", "0"}), // no record: nothing changes
                                   row(4, {1001, "number", "1"}), // a numeric sample id ends the import
                                   row(5, {"S3", "late", "1"})})));

    QVERIFY(worker->importSampleInfo());

    // Record 1 shares its sample ID with record 2, so this value shows that the update picks one
    // record by id and does not touch them both.
    QCOMPARE(ownerOf(1).owner, QStringLiteral("old"));
    QCOMPARE(ownerOf(2).owner, QString::fromUtf8("王五"));
    QCOMPARE(ownerOf(2).idNumber, QStringLiteral("110101"));
    QCOMPARE(ownerOf(3).owner, sqlText);
    QCOMPARE(ownerOf(3).idNumber, quoted);
    // S3 stands in the header row and below the numeric sample ID, and neither place may reach its
    // record.
    QCOMPARE(ownerOf(4).owner, QStringLiteral("old"));
    QCOMPARE(beeps, QList<int>{500});

    // A damaged workbook: false and no sound.
    write(path, kCorrupt);
    QVERIFY(!worker->importSampleInfo());
    // The list still holds the 500 of the first import; a second entry would mean that the damaged
    // workbook had sounded as well.
    QCOMPARE(beeps, QList<int>{500});
    QVERIFY(beepTimes.isEmpty());
}

// A row the record would keep cut or changed is left out and named in the import's message: an ID number too long
// for the record or with a character it lacks (it would be stored as "?"), a name with such a character, a name
// longer than the sample forms take (the host PC's record keeps 19 bytes of it, a Chinese character taking two). The
// rows around it are imported.
void StickImportsTest::sampleInfoRowsTheRecordCannotKeepAreLeftOutAndNamed()
{
    // Record n gets sample ID Sn and stands in sheet row n + 1, so the same number serves as
    // record id, as sample ID and, raised by one, as the row named in the message.
    for (int record = 1; record <= 9; ++record) {
        QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("insert into TestRecord(SampleID) values(?)"),
                                           {QStringLiteral("S%1").arg(record)}));
        QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("insert into TestRecordAttach(id, OwnerName, IDNumber) "
                                                          "values((select max(id) from TestRecord), 'old', 'old')")));
    }
    // Seventeen single-byte characters, spaces included, plus one Chinese character of two bytes
    // make 19, the longest name still taken. One more Chinese character, as in the row for S8,
    // makes 21.
    const QString longestName = QStringLiteral("Maria Anna Josefa王"); // 19 bytes
    const QString path = mkStick(QStringLiteral("sda1")) + "/Update/sampleinfo.xls";
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(xlstool::cells(path, rows({row(0, {"sample", "owner", "ID number"}),
                                       row(1, {"S1", "Ann", "OP-2024-0317-000099"}), // 19 bytes: kept
                                       row(2, {"S2", "Bob", "OP-2024-0317-0000099"}), row(3, {"S3", "Jörg", "OP-1"}),
                                       row(4, {"S4", "Eve", "NÄYTE-Ö-42"}), row(5, {"S5", longestName, "OP-5"}),
                                       row(6, {"S6", "Ω", "OP-6"}), // GBK holds Greek
                                       row(7, {"S7", "سارة", "OP-2024-0317-0000099Ä"}),
                                       row(8, {"S8", "Maria Anna Josefa王五", "OP-8"}),    // 21 bytes
                                       row(9, {"S9", "欧阳娜娜欧阳娜娜欧阳", "OP-9"})}))); // 10 characters, 20 bytes
    // The spy records signals from its creation on, so it has to be set up before the import.
    QSignalSpy reported(worker.get(), &importThread::errorMsg);

    // Leaving rows out does not fail the import: it returns true and makes the success sound, and
    // the message alone tells what is missing.
    QVERIFY(worker->importSampleInfo());

    QCOMPARE(ownerOf(1).idNumber, QStringLiteral("OP-2024-0317-000099"));
    QCOMPARE(ownerOf(5).owner, longestName);
    QCOMPARE(ownerOf(6).owner, QStringLiteral("Ω"));
    // Both fields are checked because a refused row is dropped whole. S3 has a valid ID number and
    // S4 a valid name, and neither may be stored without its partner.
    for (const int leftOut : {2, 3, 4, 7, 8, 9}) {
        QCOMPARE(ownerOf(leftOut).owner, QStringLiteral("old"));
        QCOMPARE(ownerOf(leftOut).idNumber, QStringLiteral("old"));
    }
    // The messages' source texts: no translation is loaded here. The ID number is named as its column.
    const QString tooLong = QStringLiteral("身份证号过长：最多19个字符，一个汉字、希腊字母或西里尔字母占两个字符。");
    const QString nameTooLong = QStringLiteral("姓名过长：最多19个字符，一个汉字、希腊字母或西里尔字母占两个字符。");
    const QString notKept = QStringLiteral("记录无法保存的字符：");
    // Six rows are left out but one signal is expected, its lines separated by line breaks. The
    // sheet row is the index plus one: row(2, ...) is reported as row 3. S7 breaks two rules and
    // takes two lines, the second without the row prefix, listing the ID number's character before
    // those of the name.
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(0).toInt(), 0);
    QCOMPARE(
        reported.at(0).at(1).toString().split(QLatin1Char('\n')),
        QStringList({QStringLiteral("第3行未导入（样本编号S2）：") + tooLong,
                     QStringLiteral("第4行未导入（样本编号S3）：") + notKept + QStringLiteral("ö"),
                     QStringLiteral("第5行未导入（样本编号S4）：") + notKept + QStringLiteral("Ä Ö"),
                     QStringLiteral("第8行未导入（样本编号S7）：") + tooLong, notKept + QStringLiteral("Ä س ا ر ة"),
                     QStringLiteral("第9行未导入（样本编号S8）：") + nameTooLong,
                     QStringLiteral("第10行未导入（样本编号S9）：") + nameTooLong}));
    QCOMPARE(beeps, QList<int>{500});
}

// Every row left out is named with its sample ID and why, a whole sheet of them too, in one message.
void StickImportsTest::sampleInfoReportNamesEveryRowLeftOut()
{
    // Index r is sheet row r + 1, so the loop fills the sheet from row 2 to row
    // kLastSampleInfoRow, the last one read. The ID numbers of 20 digits are one too long, and no
    // records are inserted: a row is refused for its content whether or not a record matches it.
    QJsonArray cells;
    for (int r = 1; r < importThread::kLastSampleInfoRow; ++r) {
        for (const QJsonValue &cell : row(r, {QStringLiteral("S%1").arg(r), "owner", QString(20, QLatin1Char('7'))}))
            cells.append(cell);
    }
    const QString path = mkStick(QStringLiteral("sda1")) + "/Update/sampleinfo.xls";
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(xlstool::cells(path, cells));
    QSignalSpy reported(worker.get(), &importThread::errorMsg);

    QVERIFY(worker->importSampleInfo());

    QCOMPARE(reported.count(), 1);
    const QStringList lines = reported.at(0).at(1).toString().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), importThread::kLastSampleInfoRow - 1);
    const QString tooLong = QStringLiteral("身份证号过长：最多19个字符，一个汉字、希腊字母或西里尔字母占两个字符。");
    // The line at index r - 1 belongs to sheet row r + 1 with sample ID Sr: the first line names
    // row 2 and S1.
    for (int r = 1; r < importThread::kLastSampleInfoRow; ++r)
        QCOMPARE(lines.at(r - 1), QStringLiteral("第%1行未导入（样本编号S%2）：").arg(r + 1).arg(r) + tooLong);
}

void StickImportsTest::sampleInfoReadsRowsTwoToThousand()
{
    // Records for the sample ids of sheet rows 2, 1000 and 1001.
    for (int sheetRow : {2, 1000, 1001}) {
        QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("insert into TestRecord(SampleID) values(?)"),
                                           {QStringLiteral("R%1").arg(sheetRow)}));
        QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("insert into TestRecordAttach(id, OwnerName, IDNumber) "
                                                          "values((select max(id) from TestRecord), 'old', 'old')")));
    }
    QJsonArray cells;
    // Fills sheet rows 2 to 1500, with sample IDs numbered by sheet row. Reading 999 rows from row
    // 2 ends at row 1000, so R1000 is imported and R1001 is not.
    for (int r = 1; r < 1500; ++r) {
        for (const QJsonValue &cell :
             row(r, {QStringLiteral("R%1").arg(r + 1), QStringLiteral("owner %1").arg(r + 1), "x"}))
            cells.append(cell);
    }
    const QString path = mkStick(QStringLiteral("sda1")) + "/Update/sampleinfo.xls";
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(xlstool::cells(path, cells));

    QSignalSpy reported(worker.get(), &importThread::errorMsg);

    worker->onThreadMessage(importThread::CMD_IMPORT_SAMPLEINFO, 0, 0);

    QCOMPARE(ownerOf(1).owner, QStringLiteral("owner 2"));
    QCOMPARE(ownerOf(2).owner, QStringLiteral("owner 1000"));
    QCOMPARE(ownerOf(3).owner, QStringLiteral("old"));
    // The rows past the last one read are not left out without a word.
    QCOMPARE(reported.count(), 1);
    // The text is compared whole, so it also shows that rows whose sample ID has no record, such
    // as R3, are passed over without a line of their own.
    QCOMPARE(reported.at(0).at(1).toString(), QStringLiteral("第1000行以下各行未读取：一次最多读取999行样本信息。"));
}

// Reading stops at the first row with a cell of the three that gives no text (empty, or a number); where it or a row
// below it holds anything, the report's last line names the row and that cell, and says that neither it nor the rows
// below were read. A sheet read to its end, or to a row left wholly empty with nothing below it, says nothing.
void StickImportsTest::sampleInfoReportTellsWhereReadingStopped_data()
{
    QTest::addColumn<QJsonArray>("below"); // cells from sheet row 4 on; rows 2 and 3 are read
    QTest::addColumn<QStringList>("report");

    // Builds the one-line report for a stop at the given sheet row, counted from 1, and cell name,
    // so that the data rows below state just where reading ended.
    const auto stopped = [](int sheetRow, const char *cell) {
        return QStringList{QStringLiteral("读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。")
                               .arg(sheetRow)
                               .arg(QLatin1String(cell))};
    };
    QTest::newRow("read to the end") << QJsonArray() << QStringList();
    // The note sits in D6, outside columns A to C, and therefore does not count as a row left
    // unread.
    QTest::newRow("only a note beside the columns below") << QJsonArray{QJsonArray{5, 3, "a note"}} << QStringList();
    QTest::newRow("an empty ID number") << rows({row(3, {"S4", "Dan"}), row(4, {"S5", "Eve", "OP-5"})})
                                        << stopped(4, "C4");
    QTest::newRow("an empty ID number, nothing below") << row(3, {"S4", "Dan"}) << stopped(4, "C4");
    // A4 and C4 are filled and B4 is not, so the report must name the gap itself, not the row's
    // first cell or its last.
    QTest::newRow("an empty name") << rows({row(3, {"S4"}), QJsonArray{QJsonArray{3, 2, "OP-4"}}}) << stopped(4, "B4");
    QTest::newRow("a sample ID that is a number") << row(3, {4004, "Dan", "OP-4"}) << stopped(4, "A4");
    // Sheet row 4 is blank but row 5 is filled. The blank row alone would end the sheet without a
    // word; the filled one below it makes the stop worth reporting, at A4.
    QTest::newRow("a blank row, rows below") << rows({row(4, {"S5", "Eve", "OP-5"})}) << stopped(4, "A4");
    // A row left out does not stop the reading: row 4 is refused for its 20 digits, reading goes
    // on and stops at the blank row 5. The stop comes last in the report, after the refused row.
    QTest::newRow("after a row left out")
        << rows({row(3, {"S4", "Dan", QString(20, QLatin1Char('7'))}), row(5, {"S6", "Fay", "OP-6"})})
        << QStringList{QStringLiteral("第4行未导入（样本编号S4）：身份证号过长：最多19个字符，一个汉字、希腊字母或"
                                      "西里尔字母占两个字符。")} +
               stopped(5, "A5");
}

void StickImportsTest::sampleInfoReportTellsWhereReadingStopped()
{
    QFETCH(QJsonArray, below);
    QFETCH(QStringList, report);
    // Sample IDs S2 to S6 get record ids 1 to 5, so records 1 and 2 belong to the two rows that
    // are read in each case, and records 3 to 5 to the rows under test.
    for (const char *sampleId : {"S2", "S3", "S4", "S5", "S6"}) {
        QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("insert into TestRecord(SampleID) values(?)"),
                                           {QString::fromLatin1(sampleId)}));
        QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("insert into TestRecordAttach(id, OwnerName, IDNumber) "
                                                          "values((select max(id) from TestRecord), 'old', 'old')")));
    }
    const QString path = mkStick(QStringLiteral("sda1")) + "/Update/sampleinfo.xls";
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(xlstool::cells(path, rows({row(0, {"sample", "owner", "ID number"}), row(1, {"S2", "Ann", "OP-2"}),
                                       row(2, {"S3", "Bob", "OP-3"}), below})));
    QSignalSpy reported(worker.get(), &importThread::errorMsg);

    QVERIFY(worker->importSampleInfo());

    QCOMPARE(ownerOf(1).owner, QStringLiteral("Ann"));
    QCOMPARE(ownerOf(2).owner, QStringLiteral("Bob"));
    // Nothing from the row it stopped at on.
    for (int record = 3; record <= 5; ++record)
        QCOMPARE(ownerOf(record).owner, QStringLiteral("old"));
    // Gathers the lines of whatever messages came, which leaves an empty list to compare when no
    // report is expected.
    QStringList lines;
    for (const QList<QVariant> &message : reported)
        lines << message.at(1).toString().split(QLatin1Char('\n'));
    QCOMPARE(reported.count(), report.isEmpty() ? 0 : 1);
    QCOMPARE(lines, report);
}

void StickImportsTest::sampleInfoReportsMissingStickOrFile_data()
{
    QTest::addColumn<bool>("stick");
    QTest::addColumn<QString>("message");
    QTest::newRow("no stick") << false << QString::fromUtf8("未找到U盘");
    QTest::newRow("no file") << true << QString::fromUtf8("未找到/Update/sampleinfo.xls");
}

void StickImportsTest::sampleInfoReportsMissingStickOrFile()
{
    QFETCH(bool, stick);
    QFETCH(QString, message);
    // The name in capitals must not be taken for the workbook, so the case with a stick still
    // reports the file as not found. This needs a file system that tells upper from lower case.
    if (stick)
        write(mkStick(QStringLiteral("sda1")) + "/Update/SAMPLEINFO.XLS", "not this one");
    QSignalSpy reported(worker.get(), &importThread::errorMsg);
    worker->onThreadMessage(importThread::CMD_IMPORT_SAMPLEINFO, 0, 0);
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(1).toString(), message);
    // A missing stick or file is told by message alone, unlike the refused preset import, which
    // sounds the failure beep.
    QVERIFY(beeps.isEmpty());
    QVERIFY(beepTimes.isEmpty());
}

// A key reads item@sampletype@card, counted from 1, while the stored sample type and card count
// from 0: 3@2@1 becomes 3|1|0. The value is split at # into one to five ranges, and their number
// is stored in front of them.
void StickImportsTest::refRangeKeysAndValues_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QStringList>("stored");

    QTest::newRow("two ranges") << QByteArray("[REFRANGE]\n3@2@1=0-10#10-20\n") << QStringList{"3|1|0|2|0-10|10-20|||"};
    // Empty parts of a key are dropped, so 3@@2@1 counts as the three parts 3, 2 and 1.
    QTest::newRow("double separator") << QByteArray("[REFRANGE]\n3@@2@1=5\n") << QStringList{"3|1|0|1|5||||"};
    // The first seven keys each break one rule: item 0 or 256, sample type 10, card 6, two parts,
    // four parts, and a part that is no number. The last key uses the highest values accepted,
    // 255, 9 and 5.
    QTest::newRow("keys out of range or shape")
        << QByteArray("[REFRANGE]\n0@1@1=a\n256@1@1=a\n3@10@1=a\n3@1@6=a\n3@1=a\n3@1@1@1=a\nx@1@1=a\n"
                      "255@9@5=top\n")
        << QStringList{"255|8|4|1|top||||"};
    // Within a value @ is turned into a semicolon, although it separates the parts in a key.
    QTest::newRow("@ stands for ;") << QByteArray("[REFRANGE]\n4@1@1=1-2@3-4\n") << QStringList{"4|0|0|1|1-2;3-4||||"};
    // Six ranges do not fit the five columns. That key is skipped as a whole, not cut to five, and
    // the key beside it is still imported.
    QTest::newRow("five ranges, six skipped")
        << QByteArray("[REFRANGE]\n5@1@1=a#b#c#d#e\n5@1@2=a#b#c#d#e#f\n") << QStringList{"5|0|0|5|a|b|c|d|e"};
    QTest::newRow("trailing # keeps an empty range")
        << QByteArray("[REFRANGE]\n6@1@1=a#\n") << QStringList{"6|0|0|2|a||||"};
    // An empty value is still stored as a row, with a count of 1 and an empty first range.
    QTest::newRow("empty value") << QByteArray("[REFRANGE]\n7@1@1=\n") << QStringList{"7|0|0|1|||||"};
    QTest::newRow("unquoted comma reads as empty")
        << QByteArray("[REFRANGE]\n8@1@1=1,2\n") << QStringList{"8|0|0|1|||||"};
    QTest::newRow("UTF-8 text") << QByteArray("[REFRANGE]\n9@1@1=阴性\n")
                                << QStringList{QString::fromUtf8("9|0|0|1|阴性||||")};
    QTest::newRow("group in lower case") << QByteArray("[refrange]\n3@2@1=0-10\n") << QStringList{};
    QTest::newRow("other group") << QByteArray("[INIT]\n3@2@1=0-10\n") << QStringList{};
}

void StickImportsTest::refRangeKeysAndValues()
{
    QFETCH(QByteArray, ini);
    QFETCH(QStringList, stored);
    write(mkStick(QStringLiteral("sda1")) + "/Update/conf/refrange.ini", ini);

    // The result depends on whether a row was stored: an import with some keys skipped still
    // returns true, one with nothing stored returns false and makes no sound.
    QCOMPARE(worker->importRefRange(), !stored.isEmpty());

    QCOMPARE(refRangeRows(), stored);
    QCOMPARE(beeps, stored.isEmpty() ? QList<int>{} : QList<int>{500});
}

// With both files on the stick, calidataex.ini is read and refrange.ini ignored; the two are not
// merged, or item 2 would show up as well.
void StickImportsTest::refRangeFilePrecedence()
{
    const QString conf = mkStick(QStringLiteral("sda1")) + "/Update/conf/";
    write(conf + "calidataex.ini", "[REFRANGE]\n1@1@1=first\n");
    write(conf + "refrange.ini", "[REFRANGE]\n2@1@1=second\n");
    QVERIFY(worker->importRefRange());
    QCOMPARE(refRangeRows(), QStringList{"1|0|0|1|first||||"});

    // A row the database refuses: no beep.
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral(
        "create trigger refuse before insert on CaliDataExRefRange begin select raise(abort, 'refused'); end")));
    write(conf + "calidataex.ini", "[REFRANGE]\n3@1@1=third range\n");
    QVERIFY(!worker->importRefRange());
    // The single 500 comes from the first import; the refused one adds nothing.
    QCOMPARE(beeps, QList<int>{500});
}

void StickImportsTest::languagePacks_data()
{
    QTest::addColumn<QStringList>("packs");  // stick files: name=size of a translation, =-size not one, =@ a link
    QTest::addColumn<bool>("older");         // the folder holds a one-byte "lumo_it.qm" before
    QTest::addColumn<QStringList>("stored"); // the translation folder afterwards: name=size
    QTest::addColumn<bool>("done");

    // 524287 is 512 * 1024 - 1. This row and the next enclose the limit: one byte less than 512
    // KiB is stored, exactly 512 KiB is refused.
    QTest::newRow("below the limit") << QStringList{"lumo_de.qm=524287"} << false << QStringList{"lumo_de.qm=524287"}
                                     << true;
    QTest::newRow("at the limit") << QStringList{"lumo_de.qm=524288"} << false << QStringList{} << false;
    // The stored name takes the loader's spelling, not the stick's. In the expected list
    // lumo_Ivro.qm comes first because the folder is listed by name with capitals ahead of small
    // letters.
    QTest::newRow("stored under the loader's name") << QStringList{"LUMO_EN.QM=2000", "Lumo_ivro.Qm=3000"} << false
                                                    << QStringList{"lumo_Ivro.qm=3000", "lumo_en.qm=2000"} << true;
    QTest::newRow("unknown code") << QStringList{"lumo_xx.qm=2000", "lumo_.qm=2000"} << false << QStringList{} << false;
    QTest::newRow("no translation") << QStringList{"lumo_fr.qm=-2000"} << false << QStringList{} << false;
    QTest::newRow("symbolic link") << QStringList{"lumo_ru.qm=@"} << false << QStringList{} << false;
    QTest::newRow("replaces the old pack")
        << QStringList{"lumo_it.qm=4000"} << true << QStringList{"lumo_it.qm=4000"} << true;
    // The old pack of one byte must survive, so a new file may replace it only once it has been
    // accepted.
    QTest::newRow("refused pack keeps the old one")
        << QStringList{"lumo_it.qm=-4000"} << true << QStringList{"lumo_it.qm=1"} << false;
}

void StickImportsTest::languagePacks()
{
    QFETCH(QStringList, packs);
    QFETCH(bool, older);
    QFETCH(QStringList, stored);
    QFETCH(bool, done);

    const QString source = mkStick(QStringLiteral("sda1")) + "/Update/lang/";
    QDir().mkpath(source);
    // The link's target is a real translation of an accepted size outside the stick, so that pack
    // is refused for being a link and not for its content.
    const QString outside = root->file(QStringLiteral("/outside.qm"));
    write(outside, packBytes(2000));
    for (const QString &pack : packs) {
        const QString name = pack.section(QLatin1Char('='), 0, 0);
        const QString size = pack.section(QLatin1Char('='), 1);
        if (size == QLatin1String("@"))
            QVERIFY(QFile::link(outside, source + name));
        else if (size.startsWith(QLatin1Char('-')))
            write(source + name, QByteArray(-size.toInt(), 'n'));
        else
            write(source + name, packBytes(size.toInt()));
    }
    if (older)
        write(translationDirectory() + "/lumo_it.qm", "o");
    // Set up before the import, since importDone is emitted while the message is being handled.
    QSignalSpy announced(worker.get(), &importThread::importDone);

    worker->onThreadMessage(importThread::CMD_IMPORT_LANGUAGE, 0, 0);

    QStringList found;
    // Hidden files are listed too, so a leftover under a dot name would also appear here and break
    // the comparison.
    for (const QFileInfo &file : QDir(translationDirectory()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
        found << QStringLiteral("%1=%2").arg(file.fileName()).arg(file.size());
    QCOMPARE(found, stored); // no staged file left behind either
    // One signal is expected per import, not per pack: the case with two packs announces once,
    // with the command's number as argument.
    QCOMPARE(announced.count(), done ? 1 : 0);
    if (done)
        QCOMPARE(announced.at(0).at(0).toInt(), int(importThread::CMD_IMPORT_LANGUAGE));
    QVERIFY(!worker->isBusy());
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included at the
// end, after the class is complete.
READER_CORE_TEST_MAIN(StickImportsTest)

#include "tst_stickimports.moc"
