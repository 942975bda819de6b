/*
 * Stores and reads two families of QC records with their measured curves, and also keeps group
 * mappings, user accounts, the login row and the tester history. Each QC family is described by a
 * table name, a curve table name and a list that ties columns to record members; the templates
 * build their SQL from it, and the public methods merely choose the family. A store trims old
 * rows, inserts the record and then its curve under the new row id, all in one transaction, and
 * hands the id back after the commit. Account texts pass through fixed-size local 8-bit fields,
 * converted by one pair of helpers.
 */
#include "database/sqloperation.h"

#include "core/testrecord.h"
#include "core/textcodec.h"
#include "database/sqlstatement.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <type_traits>
#include <variant>
#include <vector>

using sqlstatement::FailureLevel;
using sqlstatement::FailureLog;
using sqlstatement::runStatement;
using sqlstatement::selectSingleValue;
using sqlstatement::SqlTransaction;

namespace {

// ---- shared helpers ----

// Texts are stored as empty strings, never NULL, so that a search for '' and the unique columns behave alike.
QString storedText(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// ---- QC record families ----

// One record field and the column of the same name.
template <typename Record> struct Field
{
    // Used as column name in the insert and for the lookup in a result, so it must match the table
    // exactly.
    const char *column;
    // Pointer to the member that holds the column's value. The alternative it holds tells
    // fieldValue and setFieldValue which conversion to use; a member of a further type needs a new
    // alternative here and a look at both functions.
    std::variant<int32_t Record::*, uint32_t Record::*, float Record::*, QString Record::*> member;
};

// Turns one member into a bindable value. Both integer types are widened to 64 bits, so an
// unsigned 4000000000 is stored as that number and not as a negative one.
template <typename Record> QVariant fieldValue(const Record &rec, const Field<Record> &field)
{
    return std::visit(
        [&rec](auto member) -> QVariant {
            using T = std::decay_t<decltype(rec.*member)>;
            if constexpr (std::is_same_v<T, QString>)
                return storedText(rec.*member);
            else if constexpr (std::is_same_v<T, float>)
                return double(rec.*member); // the SQLite driver binds doubles as reals, floats as text
            else
                return qint64(rec.*member);
        },
        field.member);
}

// Reverse of fieldValue. Integers are read with 64 bits and then narrowed to the member's type,
// which brings an unsigned 4000000000 back unchanged. A NULL column becomes 0 or an empty text.
template <typename Record> void setFieldValue(Record &rec, const Field<Record> &field, const QVariant &value)
{
    std::visit(
        [&rec, &value](auto member) {
            using T = std::decay_t<decltype(rec.*member)>;
            if constexpr (std::is_same_v<T, QString>)
                rec.*member = value.toString();
            else if constexpr (std::is_same_v<T, float>)
                rec.*member = float(value.toDouble());
            else
                rec.*member = T(value.toLongLong());
        },
        field.member);
}

// Fields in the table's column order; the first is the row id, which storing leaves to the table.
const Field<_QC_Result> kQCRecordFields[] = {
    {"id", &_QC_Result::id},
    {"BatchID", &_QC_Result::BatchID},
    {"CalMode", &_QC_Result::CalMode},
    {"ExpirationDate", &_QC_Result::ExpirationDate},
    {"CPOS", &_QC_Result::CPOS},
    {"TPOS", &_QC_Result::TPOS},
    {"CValueTarget", &_QC_Result::CValueTarget},
    {"CValueThreshold", &_QC_Result::CValueThreshold},
    {"TCTarget", &_QC_Result::TCTarget},
    {"TCThreshold", &_QC_Result::TCThreshold},
    {"CRealPos", &_QC_Result::CRealPos},
    {"TRealPos", &_QC_Result::TRealPos},
    {"CValue", &_QC_Result::CValue},
    {"TValue", &_QC_Result::TValue},
    {"TCValue", &_QC_Result::TCValue},
    {"TestTime", &_QC_Result::TestTime},
    {"Result", &_QC_Result::Result},
};

// Follows the same rule as the list above: the id stays first, because storeQCRecord skips the
// first entry. A column that is missing here is neither stored nor read back.
const Field<_QC_pemzo_Result> kQCRecord2Fields[] = {
    {"id", &_QC_pemzo_Result::id},
    {"ItemTypeID", &_QC_pemzo_Result::ItemTypeID},
    {"QCType", &_QC_pemzo_Result::QCType},
    {"TargetTemp", &_QC_pemzo_Result::TargetTemp},
    {"MeasureTemp", &_QC_pemzo_Result::MeasureTemp},
    {"CPOS", &_QC_pemzo_Result::CPOS},
    {"T1POS", &_QC_pemzo_Result::T1POS},
    {"T2POS", &_QC_pemzo_Result::T2POS},
    {"T3POS", &_QC_pemzo_Result::T3POS},
    {"T4POS", &_QC_pemzo_Result::T4POS},
    {"TCTarget", &_QC_pemzo_Result::TCTarget},
    {"TCThreshold", &_QC_pemzo_Result::TCThreshold},
    {"CRealPos", &_QC_pemzo_Result::CRealPos},
    {"T1RealPos", &_QC_pemzo_Result::T1RealPos},
    {"T2RealPos", &_QC_pemzo_Result::T2RealPos},
    {"T3RealPos", &_QC_pemzo_Result::T3RealPos},
    {"T4RealPos", &_QC_pemzo_Result::T4RealPos},
    {"CValue", &_QC_pemzo_Result::CValue},
    {"T1Value", &_QC_pemzo_Result::T1Value},
    {"T2Value", &_QC_pemzo_Result::T2Value},
    {"T3Value", &_QC_pemzo_Result::T3Value},
    {"T4Value", &_QC_pemzo_Result::T4Value},
    {"TCValue1", &_QC_pemzo_Result::TCValue1},
    {"TCValue2", &_QC_pemzo_Result::TCValue2},
    {"TCValue3", &_QC_pemzo_Result::TCValue3},
    {"TCValue4", &_QC_pemzo_Result::TCValue4},
    {"TempResult", &_QC_pemzo_Result::TempResult},
    {"RatioResult", &_QC_pemzo_Result::RatioResult},
    {"Result", &_QC_pemzo_Result::Result},
    {"TestTime", &_QC_pemzo_Result::TestTime},
    {"Uploaded", &_QC_pemzo_Result::Uploaded},
    {"TestCount", &_QC_pemzo_Result::TestCount},
    {"Comment", &_QC_pemzo_Result::Comment},
    {"SignalValue", &_QC_pemzo_Result::SignalValue},
};

// Everything that differs between the two kinds of QC record, so that the templates below can
// serve both. The field pointers refer to the constant arrays above, which live as long as the
// program.
template <typename Record> struct QCFamily
{
    QString table;
    QString curveTable;
    const Field<Record> *fieldsBegin;
    const Field<Record> *fieldsEnd;
};

const QCFamily<_QC_Result> kBaseQC = {QStringLiteral("QCRecord"), QStringLiteral("QCRecordCurve"),
                                      std::begin(kQCRecordFields), std::end(kQCRecordFields)};
const QCFamily<_QC_pemzo_Result> kVerificationQC = {QStringLiteral("QCRecord2"), QStringLiteral("QCRecordCurve2"),
                                                    std::begin(kQCRecord2Fields), std::end(kQCRecord2Fields)};

// The statement ends in "where 1 ", so a condition must be empty or begin with "and", for example
// "and Result=?" with one entry in `values`. The condition becomes part of the SQL text; anything
// variable belongs in `values`.
template <typename Record>
bool countQCRecords(const QCFamily<Record> &family, int &count, const QString &condition, const QVariantList &values)
{
    count = 0;
    return sqlstatement::selectCount(QStringLiteral("select count(*) from %1 where 1 ").arg(family.table) + condition,
                                     values, count);
}

// Makes room before a store. The two deletions are independent, and the store goes on whatever they gave, so
// the table may exceed the cap until a later trim succeeds.
template <typename Record> void trimQCRecords(const QCFamily<Record> &family)
{
    int count = 0;
    if (!countQCRecords(family, count, QString(), {}) || count < SqlOperation::kMaxQCRecords)
        return;
    // Offset kQCRecordsTrim in ascending order finds the oldest row to keep, and the rows before
    // it go. With ids 5, 6, 7, 8 and a trim of 2, the inner select gives 7, and 5 and 6 are
    // deleted. Removing several rows at a time means that the next stores needn't trim again.
    if (!SqlOperation::sqlQueryExec(QStringLiteral("delete from %1 where id < (select id from %1 order by id limit 1 "
                                                   "offset %2)")
                                        .arg(family.table)
                                        .arg(SqlOperation::kQCRecordsTrim)))
        qCWarning(lcDatabase) << "删除溢出QC记录失败1";
    // Drops the curves whose record no longer exists. It must follow the deletion above, since it
    // compares with the records that are left.
    if (!SqlOperation::sqlQueryExec(
            QStringLiteral("delete from %1 where id not in(select id from %2)").arg(family.curveTable, family.table)))
        qCWarning(lcDatabase) << "删除溢出QC记录失败2";
}

// Stores a record and, if `points` isn't null, its curve; a record without a curve is valid. The
// id in `rec` is ignored on the way in and set on success only, so after a false result it still
// has its old value.
template <typename Record>
bool storeQCRecord(const QCFamily<Record> &family, Record &rec, const int32_t *points, int pointCount)
{
    // Checked before the transaction opens, because exactly kCurvePoints readings are expected
    // from the array and a shorter one would be read past its end. Surplus readings are no error.
    if (points && pointCount < kCurvePoints) {
        qCWarning(lcDatabase) << "a QC curve needs" << kCurvePoints << "readings, got" << pointCount;
        return false;
    }
    SqlTransaction transaction;
    if (!transaction.isOpen())
        return false;
    // Trimming shares the transaction with the insert, so if the store fails, old records aren't
    // given up for nothing.
    trimQCRecords(family);

    qint64 id = 0;
    {
        QStringList columns;
        QStringList placeholders;
        QVariantList values;
        // Starts at the second field to leave out the id. Names, placeholders and values grow in
        // the same pass, which keeps them matched: three fields give "a,b,c", "?,?,?" and three
        // values.
        for (auto field = family.fieldsBegin + 1; field != family.fieldsEnd; ++field) {
            columns << QLatin1String(field->column);
            placeholders << QStringLiteral("?");
            values << fieldValue(rec, *field);
        }
        // Kept in a named variable because the failure log receives only a pointer into it, which
        // must stay valid until runStatement returns.
        const QByteArray failure = "insert into " + family.table.toLatin1() + ':';
        QSqlQuery insert(SqlOperation::database());
        if (!runStatement(insert,
                          QStringLiteral("insert into %1(%2) values(%3)")
                              .arg(family.table, columns.join(QLatin1Char(',')), placeholders.join(QLatin1Char(','))),
                          values, {failure.constData()}))
            return false;
        // The id links the two tables: the curve row is stored under it, and selectQCCurve finds
        // the curve by it.
        id = insert.lastInsertId().toLongLong();
    }

    if (points) {
        const QByteArray failure = "insert into " + family.curveTable.toLatin1() + ':';
        QSqlQuery curve(SqlOperation::database());
        if (!runStatement(curve, QStringLiteral("insert into %1(id,points) values(?,?)").arg(family.curveTable),
                          {id, sqlstatement::curveToBlob(points)}, {failure.constData()}))
            return false;
    }
    if (!transaction.commit())
        return false;
    // Set after the commit, so the caller never holds the id of a row that was not kept.
    rec.id = int32_t(id);
    return true;
}

// Runs a caller's statement and fills at most `capacity` records. The count is zeroed first, so it
// is valid after every failure. No matching row gives true with a count of 0.
template <typename Record>
bool selectQCRecords(const QCFamily<Record> &family, const QString &statement, const QVariantList &values, Record *recs,
                     int capacity, int &count)
{
    count = 0;
    if (!recs || capacity <= 0) {
        qCWarning(lcDatabase) << "selectQCRecord() without room for a record";
        return false;
    }
    QSqlQuery query(SqlOperation::database());
    if (!runStatement(query, statement, values, {"selectQCRecord()"}))
        return false;

    // Columns found by name, so a caller's select of fewer or reordered columns leaves the others zero.
    const QSqlRecord columns = query.record();
    // One position per field, looked up once instead of for every row; indexOf gives -1 for a
    // column that the statement didn't select.
    std::vector<int> positions;
    for (auto field = family.fieldsBegin; field != family.fieldsEnd; ++field)
        positions.push_back(columns.indexOf(QLatin1String(field->column)));

    // The room is tested before next() is called, so a full array doesn't use up a row. The check
    // after the loop relies on this: its own next() is the first fetch beyond the array.
    while (count < capacity && query.next()) {
        // A fresh record for each row, so nothing from an earlier row or from the caller's array
        // shows through in fields that weren't selected.
        Record rec;
        int i = 0;
        for (auto field = family.fieldsBegin; field != family.fieldsEnd; ++field, ++i) {
            if (positions[i] >= 0)
                setFieldValue(rec, *field, query.value(positions[i]));
        }
        recs[count++] = rec;
    }
    if (count == capacity && query.next())
        qCWarning(lcDatabase) << "selectQCRecord(): more rows than the array holds; kept the first" << capacity;
    return true;
}

// Reads one page, newest records first. The condition follows the same rule as in countQCRecords,
// so one condition with its values can serve both the total and the page.
template <typename Record>
bool selectQCRecordPageOf(const QCFamily<Record> &family, int offset, int limit, int &count, Record *recs, int capacity,
                          const QString &condition, const QVariantList &conditionValues)
{
    // A negative limit asks for as many records as fit, and a larger one is cut to the array. With
    // a capacity of 20, a limit of 50 and an offset of -3, the statement ends in "limit 20 offset
    // 0". The page thus never has more rows than the array holds.
    if (limit < 0 || limit > capacity)
        limit = capacity;
    const QString statement =
        QStringLiteral("select * from %1 where 1 ").arg(family.table) + condition +
        QStringLiteral(" order by id desc limit %1 offset %2").arg(limit).arg(std::max(offset, 0));
    return selectQCRecords(family, statement, conditionValues, recs, capacity, count);
}

template <typename Record> bool selectQCCurve(const QCFamily<Record> &family, int id, int32_t *points, int capacity)
{
    if (!points || capacity <= 0)
        return false;
    // No curve stored is no failure: `points` stays as it was.
    QVariant blob;
    if (!selectSingleValue(QStringLiteral("select points from %1 where id=?").arg(family.curveTable), {id}, blob,
                           sqlstatement::MissingRow::KeepsValue))
        return false;
    sqlstatement::curveFromBlob(blob.toByteArray(), points, capacity);
    return true;
}

// Deletes the record and its curve together, so that neither remains without the other. A failure
// in either statement skips the commit.
template <typename Record> bool deleteQCRecordOf(const QCFamily<Record> &family, int id)
{
    SqlTransaction transaction;
    return transaction.isOpen() &&
           SqlOperation::sqlQueryExec(QStringLiteral("delete from %1 where id=?").arg(family.table), {id}) &&
           SqlOperation::sqlQueryExec(QStringLiteral("delete from %1 where id=?").arg(family.curveTable), {id}) &&
           transaction.commit();
}

// ---- group mappings ----

bool addGroupMapping(const char *table, int groupID, int netGroupID)
{
    // The table name goes into the statement as text and so must be a constant of the program; the
    // two ids are bound.
    qCDebug(lcDatabase) << "GroupID:" << groupID << "NetGroupID:" << netGroupID;
    // A failed mapping logs at debug level only; the caller learns of it from the result.
    const QByteArray failure = QByteArray("insert into ") + table + ':';
    QSqlQuery query(SqlOperation::database());
    return runStatement(query, QStringLiteral("insert or replace into %1 values(?,?)").arg(QLatin1String(table)),
                        {groupID, netGroupID}, {failure.constData(), FailureLevel::Debug});
}

// Writes `netGroupID` only on success, so a caller's default survives a failed lookup.
bool selectGroupMapping(const char *table, int groupID, int &netGroupID)
{
    QVariant result;
    if (!selectSingleValue(QStringLiteral("select NetGroupID from %1 where GroupID=?").arg(QLatin1String(table)),
                           {groupID}, result))
        return false;
    netGroupID = result.toInt();
    return true;
}

// ---- accounts ----

void setUserText(char (&field)[kUserTextSize], const QVariant &value)
{
    QStringToLocal8Bit(value.toString(), field);
}

// Reads a field back in the encoding setUserText wrote. An empty field gives an empty text and not
// a null one, which would be bound as NULL and match no row in "Username = ?".
QString userText(const char (&field)[kUserTextSize])
{
    return storedText(readLocal8BitField(field));
}

// The tester history's own statements log at debug level only: a tester name is not worth a line in the log file.
constexpr FailureLog kTesterFailure{sqlstatement::kStatementFailed, FailureLevel::Debug};

// Compares every byte whatever the first difference, so the time taken tells nothing about the stored password.
bool samePassword(const QByteArray &a, const QByteArray &b)
{
    // Starts with the difference in length: sizes 4 and 6 give 2, which no later step can clear
    // because the loop only sets bits. A text that is merely the beginning of the other is
    // therefore unequal.
    unsigned difference = unsigned(a.size() ^ b.size());
    for (int i = 0; i < std::min(a.size(), b.size()); ++i)
        difference |= unsigned(uint8_t(a[i]) ^ uint8_t(b[i]));
    return difference == 0;
}

} // namespace

// ---- base QC records ----

bool SqlOperation::addQCRecord(_QC_Result &rec, const int32_t *points, int pointCount)
{
    return storeQCRecord(kBaseQC, rec, points, pointCount);
}

// The statement may select a part of the columns, but under their own names, as members are
// matched by column name.
bool SqlOperation::selectQCRecord(const QString &statement, _QC_Result *recs, int capacity, int &count,
                                  const QVariantList &values)
{
    return selectQCRecords(kBaseQC, statement, values, recs, capacity, count);
}

bool SqlOperation::selectQCRecordPage(int offset, int limit, int &count, _QC_Result *recs, int capacity,
                                      const QString &condition, const QVariantList &conditionValues)
{
    return selectQCRecordPageOf(kBaseQC, offset, limit, count, recs, capacity, condition, conditionValues);
}

bool SqlOperation::getQCRecordCount(int &count, const QString &condition, const QVariantList &conditionValues)
{
    return countQCRecords(kBaseQC, count, condition, conditionValues);
}

// A true result doesn't prove that a curve exists, as a record may have been stored without one.
// Fill `points` beforehand if the difference matters.
bool SqlOperation::selectQCRecordCurve(int id, int32_t *points, int capacity)
{
    return selectQCCurve(kBaseQC, id, points, capacity);
}

bool SqlOperation::deleteQCRecord(int id)
{
    return deleteQCRecordOf(kBaseQC, id);
}

// ---- verification records ----

bool SqlOperation::addQCRecord_pemzo(_QC_pemzo_Result &rec, const int32_t *points, int pointCount)
{
    return storeQCRecord(kVerificationQC, rec, points, pointCount);
}

bool SqlOperation::selectQCRecord_pemzo(const QString &statement, _QC_pemzo_Result *recs, int capacity, int &count,
                                        const QVariantList &values)
{
    return selectQCRecords(kVerificationQC, statement, values, recs, capacity, count);
}

bool SqlOperation::selectQCRecordPage_pemzo(int offset, int limit, int &count, _QC_pemzo_Result *recs, int capacity,
                                            const QString &condition, const QVariantList &conditionValues)
{
    return selectQCRecordPageOf(kVerificationQC, offset, limit, count, recs, capacity, condition, conditionValues);
}

bool SqlOperation::getQCRecordCount_pemzo(int &count, const QString &condition, const QVariantList &conditionValues)
{
    return countQCRecords(kVerificationQC, count, condition, conditionValues);
}

bool SqlOperation::selectQCRecordCurve_pemzo(int id, int32_t *points, int capacity)
{
    return selectQCCurve(kVerificationQC, id, points, capacity);
}

bool SqlOperation::deleteQCRecord_pemzo(int id)
{
    return deleteQCRecordOf(kVerificationQC, id);
}

bool SqlOperation::selectQCRecordMaxID_pemzo(int &id)
{
    // An aggregate such as max(id) returns one row even for an empty table, with NULL in it. A
    // failed statement isn't logged here, so the result is the caller's only sign of it.
    QVariant newest;
    if (!selectSingleValue(QStringLiteral("select max(id) from QCRecord2"), {}, newest, sqlstatement::MissingRow::Fails,
                           sqlstatement::kSilentFailure))
        return false;
    id = newest.toInt();
    return true;
}

bool SqlOperation::updateQCRecordComment_pemzo(int id, const QString &comment)
{
    // A null comment is stored as an empty text, the same form that storeQCRecord writes.
    return sqlQueryExec(QStringLiteral("update QCRecord2 set Comment=? where id=?"), {storedText(comment), id});
}

// The queries for pending uploads look for Uploaded = 0, so any other state takes the record out
// of their view, and setting 0 puts it back.
bool SqlOperation::updateRecordUploaded_qc(int id, int state)
{
    return sqlQueryExec(QStringLiteral("update QCRecord2 set Uploaded = ? where id = ?"), {state, id});
}

bool SqlOperation::getNotUploadedRecordCount_qc(int &count)
{
    count = 0;
    return sqlstatement::selectCount(QStringLiteral("select count(*) from QCRecord2 where Uploaded = 0"), {}, count);
}

// Gives the newest pending record first. The caller is expected to change its state with
// updateRecordUploaded_qc before asking again; otherwise the same id comes back. `id` is 0
// whenever the result is false.
bool SqlOperation::getOneNotUploadedRecordId_qc(int &id)
{
    id = 0;
    QVariant result;
    if (!selectSingleValue(
            QStringLiteral("select id from QCRecord2 where Uploaded = 0 order by id desc limit 1 offset 0"), {},
            result))
        return false;
    id = result.toInt();
    return true;
}

// ---- group mappings ----

bool SqlOperation::addGroupID(int groupID, int netGroupID)
{
    return addGroupMapping("GroupIDTable", groupID, netGroupID);
}

bool SqlOperation::addGroupID_qc(int groupID, int netGroupID)
{
    return addGroupMapping("QCGroupIDTable", groupID, netGroupID);
}

bool SqlOperation::selectNetGroupID(int groupID, int &netGroupID)
{
    return selectGroupMapping("GroupIDTable", groupID, netGroupID);
}

bool SqlOperation::selectNetGroupID_qc(int groupID, int &netGroupID)
{
    return selectGroupMapping("QCGroupIDTable", groupID, netGroupID);
}

// ---- accounts and the login row ----

bool SqlOperation::selectLoginTable(UserInfo &info)
{
    // Cleared first, so that after a failure or with no stored row the caller doesn't go on with
    // an old name or password.
    info = UserInfo{};
    QSqlQuery query(database());
    if (!runStatement(query, QStringLiteral("select * from login where id = 1"), {}, {"SelectLoginTable:"}) ||
        !query.next())
        return false;
    setUserText(info.Username, query.value(1));
    setUserText(info.Password, query.value(2));
    info.rempw = uint8_t(query.value(3).toInt());
    info.autologin = uint8_t(query.value(4).toInt());
    return true;
}

// Only updates the row with id 1 and never creates it; without that row nothing is stored. Both
// texts are converted by userText, the counterpart of the reading side.
bool SqlOperation::updateLoginTable(const UserInfo &user)
{
    return sqlQueryExec(
        QStringLiteral("update login set Username = ?, Password = ?, rempw = ?, autologin = ? where id = 1"),
        {userText(user.Username), userText(user.Password), int(user.rempw), int(user.autologin)});
}

// Reads a page of accounts into `users`. The limit is treated as in the QC pages: a negative or
// too large one becomes the capacity. A limit of 0 gives true with no accounts.
bool SqlOperation::selectUser(int limit, int offset, int &count, UserInfo *users, int capacity)
{
    count = 0;
    if (!users || capacity <= 0)
        return false;
    if (limit < 0 || limit > capacity)
        limit = capacity;
    QSqlQuery query(database());
    if (!runStatement(query,
                      QStringLiteral("select * from user limit %1 offset %2").arg(limit).arg(std::max(offset, 0)), {},
                      {"SelectUser:"}))
        return false;
    while (count < limit && query.next()) {
        // Written straight into the caller's slot, which is cleared first so that no text of an
        // earlier account remains. The positions follow the column order of the user table, so
        // they depend on that order.
        UserInfo &user = users[count];
        user = UserInfo{};
        user.id = int32_t(query.value(0).toLongLong());
        setUserText(user.Username, query.value(1));
        setUserText(user.Password, query.value(2));
        user.Privilege = int32_t(query.value(3).toLongLong());
        user.UserConfig = uint32_t(query.value(4).toLongLong());
        user.rempw = uint8_t(query.value(5).toInt());
        user.autologin = uint8_t(query.value(6).toInt());
        user.LoginTime = int32_t(query.value(7).toLongLong());
        ++count;
    }
    return true;
}

// Looks up the account named in `user.Username` and fills id, password, privilege and
// configuration. rempw, autologin and LoginTime aren't touched. When the result is false, nothing
// in `user` has changed.
bool SqlOperation::selectUserByName(UserInfo &user)
{
    QSqlQuery query(database());
    if (!runStatement(query, QStringLiteral("select * from user where Username = ?"), {userText(user.Username)}) ||
        !query.next())
        return false;
    user.id = int32_t(query.value(0).toLongLong());
    setUserText(user.Password, query.value(2));
    user.Privilege = int32_t(query.value(3).toLongLong());
    user.UserConfig = uint32_t(query.value(4).toLongLong());
    return true;
}

// Checks the name and password in `user` and adds id, privilege and configuration when they match.
// An unknown name, a wrong password and a failed statement give the same false and leave `user`
// unchanged, so rights are never filled in before the password has been compared.
bool SqlOperation::checkUserLogin(UserInfo &user)
{
    QSqlQuery query(database());
    if (!runStatement(query, QStringLiteral("select id, Password, Privilege, UserConfig from user where Username = ?"),
                      {userText(user.Username)}) ||
        !query.next())
        return false;
    const QVariant stored = query.value(1);
    // The NULL test is needed because a NULL password reads as an empty text and would equal an
    // empty entry. Both sides are compared as UTF-8, so the same text gives the same bytes.
    if (stored.isNull() || !samePassword(stored.toString().toUtf8(), userText(user.Password).toUtf8()))
        return false;
    user.id = int32_t(query.value(0).toLongLong());
    user.Privilege = int32_t(query.value(2).toLongLong());
    user.UserConfig = uint32_t(query.value(3).toLongLong());
    return true;
}

// The time goes through uint32_t before it is widened, so a value whose top bit is set is stored
// as a positive number: -2147483648 becomes 2147483648. selectUser narrows it back to the same 32
// bits.
bool SqlOperation::updateUserLogin(const UserInfo &user)
{
    return sqlQueryExec(
        QStringLiteral("update user set rempw=?, autologin=?, LoginTime=? where Username=?"),
        {int(user.rempw), int(user.autologin), qint64(uint32_t(user.LoginTime)), userText(user.Username)});
}

// Finds the row by id, not by name, so `user` must first have been filled by one of the reading
// functions or by checkUserLogin.
bool SqlOperation::updateUserConfig(const UserInfo &user)
{
    return sqlQueryExec(QStringLiteral("update user set UserConfig = ? where id = ?"),
                        {qint64(user.UserConfig), user.id});
}

// ---- the tester history ----

bool SqlOperation::addTester(const QString &name)
{
    {
        // The null id makes the new row the newest, which is what the trim below goes by. The
        // block ends the insert before the table is counted.
        QSqlQuery insert(database());
        if (!runStatement(insert, QStringLiteral("insert or replace into TesterTable1 values(NULL, ?)"),
                          {storedText(name)}, kTesterFailure))
            return false;
    }
    int count = 0;
    if (!getTesterCount(count))
        return true; // the name is stored; the next store trims
    qCDebug(lcDatabase) << "SqlOperation::addTester" << count;
    if (count <= kMaxTesters)
        return true;
    // Deletes the newest surplus row and everything older. If kMaxTesters were 3 and the ids 1 to
    // 4, offset 3 in descending order would give 1, and only that row would go.
    const QString trim = QStringLiteral("delete from TesterTable1 where id in (select id from TesterTable1 where id <= "
                                        "(select id from TesterTable1 order by id desc limit 1 offset %1))")
                             .arg(kMaxTesters);
    qCDebug(lcDatabase).noquote() << trim;
    return sqlQueryExec(trim);
}

bool SqlOperation::getTesterCount(int &count)
{
    return sqlstatement::selectCount(QStringLiteral("select count(*) from TesterTable1 "), {}, count, kTesterFailure);
}

// The name takes the same form as in addTester, so a null name finds the row stored as an empty
// text.
bool SqlOperation::deleteTester(const QString &name)
{
    return sqlQueryExec(QStringLiteral("delete from TesterTable1 where tester=?"), {storedText(name)});
}

// Gives the names from oldest to newest. An empty optional means that the read failed, while an
// empty list means that no tester is stored; callers should test the optional before using it.
std::optional<QStringList> SqlOperation::selectTesters()
{
    QSqlQuery query(database());
    if (!runStatement(query, QStringLiteral("select tester from TesterTable1 order by id")))
        return std::nullopt;
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}
