/*
 * Checks the driver from above, through Qt SQL, and from below, through the raw bytes it leaves on
 * disk. A test makes a TestRoot, opens Connection objects on a file in it, and reads the file back
 * with readFile when no transaction is changing it. PageCipher and referencedecoder then turn
 * those bytes into plaintext or back, so that the driver is not judged by its own answers alone.
 * The two journal tests share copyWithHotJournal, which leaves a database and its journal as a
 * writer that died in mid-transaction would.
 */
#include "referencedecoder.h"
#include "testroot.h"

#include "database/ciphersqldriver.h"
#include "database/pagecipher.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// The "SQLITECIPHER" driver and the VFS under it, against the reference files of the page format
// (tests/data/page-cipher/README.txt) and files written through them.
namespace {

// decipherFile has the same number built in, so the two must change together.
constexpr int kPageSize = 4096;
const QString kPassword = QStringLiteral("qolvu7391");

// A file that cannot be opened gives the same empty array as a file of zero bytes.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where a SQLite file's header holds the version number of the SQLite that wrote it last, big-endian.
constexpr int kVersionAt = 96;

// The counterpart of the decoder's le32 for SQLite's header fields: 3040001 gives 00 2e 63 01.
QByteArray bigEndian32(quint32 value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

// SQLite's number for a version such as "3.46.1": 3046001.
quint32 versionNumber(const QString &version)
{
    // value() gives an empty string past the end of the list, which converts to 0, so "3.46"
    // becomes 3046000.
    const QStringList parts = version.split(QLatin1Char('.'));
    return parts.value(0).toUInt() * 1000000 + parts.value(1).toUInt() * 1000 + parts.value(2).toUInt();
}

// Copies a reference file into the test root, writable.
QString copyFixture(const readertest::TestRoot &root, const QString &name)
{
    const QString target = root.file(name);
    // QFile::copy does not overwrite, so a target left from before would make it fail.
    QFile::remove(target);
    if (!QFile::copy(readertest::sourceDataPath("data/page-cipher/" + name), target))
        return QString();
    // The copy takes over the permissions of its source; from a read-only source tree it could not
    // be written to.
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

// One named connection through the driver, removed again when the test is done with it.
class Connection
{
public:
    // Only sets the connection up; open() is a call of its own so that a test can watch it fail.
    // The counter gives each object its own name, since addDatabase with a name in use would
    // replace the earlier connection, and several tests hold two at once.
    Connection(const QString &path, const QString &password) : m_name(QStringLiteral("tst-cipher-%1").arg(++s_counter))
    {
        // Has to come before addDatabase, which looks the driver up by its name.
        CipherSqlDriver::registerDriver();
        m_db = QSqlDatabase::addDatabase(QString::fromLatin1(CipherSqlDriver::kDriverName), m_name);
        m_db.setDatabaseName(path);
        m_db.setPassword(password);
    }
    ~Connection()
    {
        m_db.close();
        // Drops the handle before the name is removed: removeDatabase expects that no QSqlDatabase
        // still refers to the connection.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase &db() { return m_db; }
    bool open() { return m_db.open(); }

    bool exec(const QString &statement)
    {
        // The query lives only for this call, so no open statement stays behind to hold a lock or
        // block a later commit or close. A refused statement is logged even where the test expects
        // the refusal.
        QSqlQuery query(m_db);
        if (query.exec(statement))
            return true;
        qWarning() << statement << query.lastError().text();
        return false;
    }
    QVariant value(const QString &statement)
    {
        QSqlQuery query(m_db);
        // First column of the first row. A failed statement and an empty result both give an
        // invalid QVariant, so a caller that must tell an answer from a failure checks isValid().
        return query.exec(statement) && query.next() ? query.value(0) : QVariant();
    }

private:
    static int s_counter;
    QString m_name;
    QSqlDatabase m_db;
};

int Connection::s_counter = 0;

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds each slot from the one
// of the same name ending in _data, once per row. The two helpers are not slots, so they do not
// run as tests.
class CipherSqlDriverTest : public QObject
{
    Q_OBJECT

private slots:
    void readsReferenceFilesWithDefaultPassword_data();
    void readsReferenceFilesWithDefaultPassword();
    void wrongPasswordFailsAtOpenAndLeavesFile_data();
    void wrongPasswordFailsAtOpenAndLeavesFile();
    void writesTheReferenceFileByteForByte();
    void writtenFileHoldsNoPlaintext();
    void legacyFileTurnsCurrentAtNextWrite();
    void interruptedTransactionRollsBackFromEncipheredJournal();
    void journalOfStoredPagesPlaysBackIntoAFileOtherReadersRead();
    void refusesWalMode();
    void scanningReaderSeesWhatAnotherConnectionCommitted_data();
    void scanningReaderSeesWhatAnotherConnectionCommitted();
    void transactionsOfQtApiReachSqlite();

private:
    void fillLikeReferenceFile(Connection &connection);
    // The committed bytes come back through a reference because QVERIFY returns without a value
    // and so needs a void function.
    void copyWithHotJournal(const QString &path, const QString &copyPath, QByteArray &committed);
};

void CipherSqlDriverTest::readsReferenceFilesWithDefaultPassword_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("current layout") << "default-3rows.db";
    QTest::newRow("legacy layout") << "legacy-3rows.db";
}

void CipherSqlDriverTest::readsReferenceFilesWithDefaultPassword()
{
    QFETCH(QString, file);
    readertest::TestRoot root;
    const QString path = copyFixture(root, file);
    QVERIFY(!path.isEmpty());

    Connection connection(path, kPassword);
    QVERIFY2(connection.open(), qPrintable(connection.db().lastError().text()));
    QSqlQuery query(connection.db());
    QVERIFY(query.exec("select id, name, data from t order by id"));
    // The third row holds NULL, for which toByteArray() gives an empty array just as for an empty
    // blob; that is why the loop compares isNull() separately.
    const QList<QVariantList> expected = {{1, "alpha", QByteArray::fromHex("0001020304")},
                                          {2, "beta", QByteArray::fromHex("DEADBEEF")},
                                          {3, "gamma", QVariant()}};
    for (const QVariantList &row : expected) {
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), row[0].toInt());
        QCOMPARE(query.value(1).toString(), row[1].toString());
        QCOMPARE(query.value(2).isNull(), row[2].isNull());
        QCOMPARE(query.value(2).toByteArray(), row[2].toByteArray());
    }
    // No fourth row may follow; the loop alone would not notice one.
    QVERIFY(!query.next());
    // Goes through the structure of the whole database, not just the pages the select needed.
    QCOMPARE(connection.value("pragma integrity_check").toString(), QStringLiteral("ok"));
}

void CipherSqlDriverTest::wrongPasswordFailsAtOpenAndLeavesFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("password");
    // Three passwords for each of the two layouts make six rows. The one with a tail shows that
    // the characters after a correct beginning count too.
    for (const QString &file : {QStringLiteral("default-3rows.db"), QStringLiteral("legacy-3rows.db")}) {
        QTest::newRow(qPrintable("other password, " + file)) << file << "qolvu7392";
        QTest::newRow(qPrintable("no password, " + file)) << file << "";
        QTest::newRow(qPrintable("default with a tail, " + file)) << file << "qolvu7391x";
    }
}

void CipherSqlDriverTest::wrongPasswordFailsAtOpenAndLeavesFile()
{
    QFETCH(QString, file);
    QFETCH(QString, password);
    readertest::TestRoot root;
    const QString path = copyFixture(root, file);
    const QByteArray before = readFile(path);

    {
        // The block closes the connection before the file is compared, so a write delayed until
        // close would show up as well.
        Connection connection(path, password);
        QVERIFY(!connection.open());
        QVERIFY(!connection.db().isOpen());
        // SQLite's own text for a file it cannot recognise. Plain SQLite reads nothing until the
        // first statement, so a failure in open() itself means that the file's content has been
        // looked at by then.
        QCOMPARE(connection.db().lastError().databaseText(), QStringLiteral("file is not a database"));
        QVERIFY(!connection.exec("create table x(a)"));
    }
    QCOMPARE(readFile(path), before);
    QVERIFY(!QFile::exists(path + "-journal"));
}

// The wording and the number of statements are part of the result. SQLite keeps the table's
// definition as text in the schema, and its header counts the committed changes, so one INSERT
// with three rows would give other bytes than these three.
void CipherSqlDriverTest::fillLikeReferenceFile(Connection &connection)
{
    // Has to come before the first table, since the page size is settled once the database has
    // content.
    QVERIFY(connection.exec("PRAGMA page_size=4096"));
    QVERIFY(connection.exec("CREATE TABLE t(id integer primary key, name text, data blob)"));
    QVERIFY(connection.exec("INSERT INTO t(id,name,data) VALUES (1,'alpha',X'0001020304')"));
    QVERIFY(connection.exec("INSERT INTO t(id,name,data) VALUES (2,'beta',X'DEADBEEF')"));
    QVERIFY(connection.exec("INSERT INTO t(id,name,data) VALUES (3,'gamma',NULL)"));
}

void CipherSqlDriverTest::writesTheReferenceFileByteForByte()
{
    readertest::TestRoot root;
    const QString path = root.file("written.db");
    QString sqliteVersion;
    {
        // Closed at the end of the block, so the file is complete when it is read.
        Connection connection(path, kPassword);
        QVERIFY(connection.open());
        fillLikeReferenceFile(connection);
        sqliteVersion = connection.value("select sqlite_version()").toString();
    }
    const QByteArray written = readFile(path);
    // Page 1 holds the header and the schema, page 2 the rows of t.
    QCOMPARE(written.size(), 2 * kPageSize);
    // The worked example: the enciphered magic, the clear header bytes, the first ciphertext of page 2.
    QCOMPARE(written.left(8).toHex(), QByteArray("a2384a70721b1cab"));
    // In SQLite's header layout 10 00 is the page size 4096, 01 01 the write and read versions for
    // a rollback journal, 00 the reserved bytes per page, and 40 20 20 the fixed payload
    // fractions.
    QCOMPARE(written.mid(16, 8).toHex(), QByteArray("1000010100402020"));
    QCOMPARE(written.mid(kPageSize, 16).toHex(), QByteArray("53655301895d20a522973b5253552261"));

    // Same plaintext, same password: the whole file is the reference file. SQLite writes its own version into the
    // header (bytes 96..99), the reference file 3.40.1's: the file written is its plaintext enciphered, and with the
    // reference's version in its header that plaintext is the reference's, which enciphered is the reference file.
    const QByteArray reference = readFile(readertest::sourceDataPath("data/page-cipher/default-3rows.db"));
    const QByteArray referencePlain = referencedecoder::decipherFile(reference, kPassword.toUtf8());
    QCOMPARE(referencePlain.mid(kVersionAt, 4).toHex(), bigEndian32(3040001).toHex());
    const QByteArray plain = referencedecoder::decipherFile(written, kPassword.toUtf8());
    QCOMPARE(plain.mid(kVersionAt, 4).toHex(), bigEndian32(versionNumber(sqliteVersion)).toHex());
    // Works on a copy, because plain is still needed with its own version below. Four bytes
    // replace four, so no offset moves.
    const QByteArray asReference = QByteArray(plain).replace(kVersionAt, 4, referencePlain.mid(kVersionAt, 4));
    QCOMPARE(asReference.toHex(), referencePlain.toHex());
    const PageCipher cipher(kPassword.toUtf8());
    // Reads only the first kPageSize bytes of what it is given. One page is enough, since the
    // version at 96..99 lies in page 1.
    const auto pageOne = [&](const QByteArray &plainFile) {
        QByteArray page(kPageSize, '\0');
        const bool enciphered = cipher.encryptPage(1, reinterpret_cast<const uint8_t *>(plainFile.constData()),
                                                   reinterpret_cast<uint8_t *>(page.data()), kPageSize);
        return enciphered ? page : QByteArray();
    };
    QCOMPARE(pageOne(plain).toHex(), written.left(kPageSize).toHex());
    // Page 2 is taken as the driver wrote it: each page is enciphered on its own, so the changed
    // version in page 1 does not reach it.
    QCOMPARE((pageOne(asReference) + written.mid(kPageSize)).toHex(), reference.toHex());
}

void CipherSqlDriverTest::writtenFileHoldsNoPlaintext()
{
    readertest::TestRoot root;
    const QString path = root.file("plain-check.db");
    {
        Connection connection(path, kPassword);
        QVERIFY(connection.open());
        QVERIFY(connection.exec("create table TestRecord(id integer primary key, SampleID text)"));
        // The index stores the SampleID values a second time, in pages of another kind, which must
        // be enciphered as well.
        QVERIFY(connection.exec("create index recordid_index on TestRecord(SampleID)"));
        // Ids start at 1 and the texts at 0, so the row with id 200 holds Sample199.
        for (int i = 0; i < 200; ++i)
            QVERIFY(connection.exec(QStringLiteral("insert into TestRecord(SampleID) values('Sample%1')").arg(i)));
    }
    const QByteArray written = readFile(path);
    QVERIFY(written.size() > kPageSize);
    for (const char *text : {"SQLite format 3", "TestRecord", "recordid_index", "SampleID", "Sample1", "CREATE"})
        QVERIFY2(!written.contains(text), text);

    // The names must be missing from the file because they are enciphered, not because they were
    // lost: a new connection finds all the rows.
    Connection reopened(path, kPassword);
    QVERIFY(reopened.open());
    QCOMPARE(reopened.value("select count(*) from TestRecord").toInt(), 200);
    QCOMPARE(reopened.value("select SampleID from TestRecord where id = 200").toString(), QStringLiteral("Sample199"));
}

void CipherSqlDriverTest::legacyFileTurnsCurrentAtNextWrite()
{
    readertest::TestRoot root;
    const QString path = copyFixture(root, "legacy-3rows.db");
    // Makes sure of the starting point; with a file already in the current layout the test would
    // show nothing. The temporary array lives until the call has returned, so the pointer into it
    // stays valid.
    QVERIFY(!PageCipher::hasCurrentLayout(reinterpret_cast<const uint8_t *>(readFile(path).constData())));
    {
        Connection connection(path, kPassword);
        QVERIFY(connection.open());
        // The insert changes a page of t, but the commit also updates the change counter in the
        // header, so page 1 is written again and takes the current layout.
        QVERIFY(connection.exec("insert into t(id, name) values(4, 'delta')"));
    }
    const QByteArray written = readFile(path);
    // The legacy layout has ciphertext here; the current one shows the header bytes.
    QCOMPARE(written.mid(16, 8).toHex(), QByteArray("1000010100402020"));

    Connection reopened(path, kPassword);
    QVERIFY(reopened.open());
    QCOMPARE(reopened.value("select group_concat(name) from t").toString(), QStringLiteral("alpha,beta,gamma,delta"));
    QCOMPARE(reopened.value("pragma integrity_check").toString(), QStringLiteral("ok"));
}

// Commits 300 rows "committed-row-text-N" to a new file at `path` (its bytes then in `committed`), then copies
// it to `copyPath` in the middle of a transaction that spilled changed pages into the file: a file whose
// writer died, with a hot journal beside it.
void CipherSqlDriverTest::copyWithHotJournal(const QString &path, const QString &copyPath, QByteArray &committed)
{
    Connection writer(path, kPassword);
    QVERIFY(writer.open());
    QVERIFY(writer.exec("create table r(id integer primary key, note text, fill blob)"));
    // One transaction for all the rows, so there is one commit instead of 300.
    QVERIFY(writer.exec("begin"));
    // With 900 bytes of filler about four rows fit a page, so the table takes some 75 pages, far
    // more than the small cache set below can hold.
    for (int i = 0; i < 300; ++i)
        QVERIFY(writer.exec(
            QStringLiteral("insert into r(note, fill) values('committed-row-text-%1', zeroblob(900))").arg(i)));
    QVERIFY(writer.exec("commit"));
    // Taken between transactions: the commit has put the pages into the file, and the next change
    // has not begun.
    committed = readFile(path);

    // A tiny page cache makes the transaction spill changed pages into the file before it ends.
    QVERIFY(writer.exec("pragma cache_size = 2"));
    QVERIFY(writer.exec("begin"));
    // Changes each row, so each page holding rows goes into the journal with its old content
    // before the new one may reach the file.
    QVERIFY(writer.exec("update r set note = 'changed', fill = zeroblob(800)"));
    // Both files are copied while the transaction is open. No process holds a lock on the copy, so
    // SQLite will take the journal beside it for the remains of a dead writer, provided it keeps
    // the name of its database plus "-journal".
    QVERIFY(QFile::copy(path, copyPath));
    QVERIFY(QFile::copy(path + "-journal", copyPath + "-journal"));
    QVERIFY(writer.exec("rollback"));
    // Had the changes stayed in the cache, the copy would equal the committed file and there would
    // be nothing to roll back.
    QVERIFY2(readFile(copyPath) != committed, "the transaction did not spill; the test proves nothing");
}

void CipherSqlDriverTest::interruptedTransactionRollsBackFromEncipheredJournal()
{
    readertest::TestRoot root;
    const QString path = root.file("busy.db");
    const QString copyPath = root.file("crashed.db");
    const QByteArray marker = "committed-row-text";
    QByteArray committed;
    copyWithHotJournal(path, copyPath, committed);
    // A failed check in the helper returns from the helper only, so the caller has to ask and stop
    // by itself.
    if (QTest::currentTestFailed())
        return;
    const QByteArray journal = readFile(copyPath + "-journal");
    QVERIFY(journal.size() > 10 * kPageSize);
    // The journal keeps the old page images, which are the ones holding the committed notes;
    // stored as plaintext they would show this marker.
    QVERIFY(!journal.contains(marker));
    QVERIFY(!journal.contains("SQLite format 3"));

    // Its first record: page number, the page image enciphered as in the database file, and a checksum over
    // the enciphered image, as the format's own writers store it.
    const auto be32 = [&journal](int offset) {
        // Without uchar a byte such as d9 would be negative where char is signed and would fill
        // the upper bits with ones. The offset must leave four bytes inside the journal.
        return uint32_t(uchar(journal[offset])) << 24 | uint32_t(uchar(journal[offset + 1])) << 16 |
               uint32_t(uchar(journal[offset + 2])) << 8 | uint32_t(uchar(journal[offset + 3]));
    };
    // The magic of SQLite's rollback journal. The journal's header stays in the clear; it holds
    // the record count at 8, the checksum's start value at 12, the sector size at 20 and the page
    // size at 24.
    QCOMPARE(journal.left(8).toHex(), QByteArray("d9d505f920a163d7"));
    QCOMPARE(int(be32(24)), kPageSize);
    const int record = int(be32(20)); // records start one sector in
    const uint32_t pageNumber = be32(record);
    // Page numbers start at 1, and the page must lie inside the committed file, from which it is
    // read below.
    QVERIFY(pageNumber >= 1 && int(pageNumber) * kPageSize <= committed.size());
    const QByteArray image = journal.mid(record + 4, kPageSize);
    // SQLite adds every 200th byte to the start value, going down from 4096 - 200 = 3896 to 96,
    // which makes 20 bytes. The sum may wrap around, so it is unsigned.
    uint32_t sum = be32(12);
    for (int i = kPageSize - 200; i > 0; i -= 200)
        sum += uchar(image[i]);
    QCOMPARE(be32(record + 4 + kPageSize), sum);
    PageCipher cipher(kPassword.toUtf8());
    QByteArray fromJournal(kPageSize, '\0');
    QByteArray fromFile(kPageSize, '\0');
    QVERIFY(cipher.decryptPage(pageNumber, reinterpret_cast<const uint8_t *>(image.constData()),
                               reinterpret_cast<uint8_t *>(fromJournal.data()), kPageSize));
    QVERIFY(cipher.decryptPage(pageNumber,
                               reinterpret_cast<const uint8_t *>(committed.constData()) + (pageNumber - 1) * kPageSize,
                               reinterpret_cast<uint8_t *>(fromFile.data()), kPageSize));
    // Equal plaintext shows that the record holds the page as it was before the transaction,
    // enciphered under the same page number.
    QCOMPARE(fromJournal, fromFile);

    // A wrong password must leave the hot journal and the file alone, not play garbage back.
    const QByteArray crashedFile = readFile(copyPath);
    {
        // SQLite plays a hot journal back as soon as it first reads a database, so the password
        // has to be refused before that step.
        Connection wrong(copyPath, "not the password");
        QVERIFY(!wrong.open());
        QCOMPARE(wrong.db().lastError().databaseText(), QStringLiteral("file is not a database"));
    }
    QCOMPARE(readFile(copyPath), crashedFile);
    // Journal and file are both needed untouched, since the next connection recovers from them.
    QCOMPARE(readFile(copyPath + "-journal"), journal);

    Connection recovered(copyPath, kPassword);
    QVERIFY2(recovered.open(), qPrintable(recovered.db().lastError().text()));
    // Counts the old notes and then the new ones: a partial rollback would leave some rows in the
    // second count.
    QCOMPARE(recovered.value("select count(*) from r where note like 'committed-row-text-%'").toInt(), 300);
    QCOMPARE(recovered.value("select count(*) from r where note = 'changed'").toInt(), 0);
    QCOMPARE(recovered.value("pragma integrity_check").toString(), QStringLiteral("ok"));
    // A rollback ends by deleting the journal or emptying it; in either form it is no longer hot.
    QVERIFY(!QFile::exists(copyPath + "-journal") || readFile(copyPath + "-journal").isEmpty());
}

void CipherSqlDriverTest::journalOfStoredPagesPlaysBackIntoAFileOtherReadersRead()
{
    readertest::TestRoot root;
    const QString path = root.file("busy.db");
    const QString copyPath = root.file("crashed.db");
    QByteArray committed;
    copyWithHotJournal(path, copyPath, committed);
    if (QTest::currentTestFailed())
        return;

    // Every record of every segment holds the page exactly as the committed file stores it, and a checksum over
    // those stored bytes.
    const QByteArray journal = readFile(copyPath + "-journal");
    const auto be32 = [&journal](int offset) {
        return uint32_t(uchar(journal[offset])) << 24 | uint32_t(uchar(journal[offset + 1])) << 16 |
               uint32_t(uchar(journal[offset + 2])) << 8 | uint32_t(uchar(journal[offset + 3]));
    };
    // The header takes up a whole sector, so the first record starts at this offset.
    const int sector = int(be32(20));
    QVERIFY(sector >= 512);
    // Page number, image and checksum: 4 + 4096 + 4 = 4104 bytes.
    const int recordSize = 4 + kPageSize + 4;
    int records = 0;
    // A transaction that spills more than once can leave several segments, each with a header of
    // its own. The loop ends at the first place where no magic stands.
    for (int header = 0; header + sector <= journal.size() && journal.mid(header, 8).toHex() == "d9d505f920a163d7";) {
        // A count of 0 belongs to a segment whose header has not been completed yet; the number
        // then follows from the bytes left, and the division drops an incomplete last record.
        const int segmentRecords =
            be32(header + 8) ? int(be32(header + 8)) : (journal.size() - header - sector) / recordSize;
        // Each segment has its own start value, so the one from the first header would not fit
        // later records.
        const uint32_t nonce = be32(header + 12);
        for (int r = 0; r < segmentRecords; ++r) {
            const int at = header + sector + r * recordSize;
            QVERIFY(at + recordSize <= journal.size());
            const uint32_t pageNumber = be32(at);
            QVERIFY(pageNumber >= 1 && int(pageNumber) * kPageSize <= committed.size());
            const QByteArray image = journal.mid(at + 4, kPageSize);
            // Compares the stored bytes without deciphering them, which is stricter than equal
            // plaintext: playback can then restore the file byte for byte.
            QVERIFY2(image == committed.mid(int(pageNumber - 1) * kPageSize, kPageSize),
                     qPrintable(QString::number(pageNumber)));
            uint32_t sum = nonce;
            for (int i = kPageSize - 200; i > 0; i -= 200)
                sum += uchar(image[i]);
            QCOMPARE(be32(at + 4 + kPageSize), sum);
            ++records;
        }
        const int end = header + sector + segmentRecords * recordSize;
        // Rounds up to the next sector, where a new header may start. With 512-byte sectors, three
        // records from header 0 end at 512 + 3 * 4104 = 12824, and the next header is looked for
        // at 13312.
        header = (end + sector - 1) / sector * sector;
    }
    // Keeps the test from passing on a loop that found no segment or stopped early.
    QVERIFY(records >= 10);

    // Played back by the driver, the file is the committed one again, and a reader of the format that shares
    // no code with ours gives a plain SQLite file with the committed rows.
    {
        Connection recovered(copyPath, kPassword);
        QVERIFY2(recovered.open(), qPrintable(recovered.db().lastError().text()));
        QCOMPARE(recovered.value("select count(*) from r").toInt(), 300);
    }
    // Covers the length too: the rollback also has to undo any growth of the file.
    QCOMPARE(readFile(copyPath), committed);
    const QByteArray plain = referencedecoder::decipherFile(readFile(copyPath), kPassword.toUtf8());
    // decipherFile gives an empty array if any page fails, which this comparison catches.
    QCOMPARE(plain.size(), committed.size());
    const QString plainPath = root.file("plain.db");
    {
        QFile out(plainPath);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(plain), plain.size());
    }
    {
        // Qt's stock SQLite driver knows nothing of the cipher, so it can open the file only if it
        // is plain SQLite. The block ends the handle's life before the name is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain-reader"));
        db.setDatabaseName(plainPath);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec("pragma integrity_check") && query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("ok"));
        // LIKE yields 1 or 0, so the sum counts the matching rows; equal to the count, it leaves
        // no row with another note.
        QVERIFY(query.exec("select count(*), sum(note like 'committed-row-text-%') from r") && query.next());
        QCOMPARE(query.value(0).toInt(), 300);
        QCOMPARE(query.value(1).toInt(), 300);
        // Lets go of the statement first, so that close() finds none open.
        query = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("plain-reader"));
}

void CipherSqlDriverTest::scanningReaderSeesWhatAnotherConnectionCommitted_data()
{
    // The four changes differ in what happens to the file: a few pages rewritten, new pages added
    // for 60 more rows, the table's pages rewritten with smaller rows, and pages set free by
    // deleting 250 rows.
    QTest::addColumn<QString>("change");
    QTest::newRow("last row rewritten") << QStringLiteral("update r set note = 'changed' where id = 400");
    QTest::newRow("rows appended") << QStringLiteral(
        "insert into r(note, fill) select 'changed', zeroblob(700) from r where id <= 60");
    QTest::newRow("every row rewritten") << QStringLiteral("update r set note = 'changed', fill = zeroblob(500)");
    QTest::newRow("rows deleted") << QStringLiteral("delete from r where id > 150");
}

// A connection that has just read the file from end to end (a scan, as the history's export does) answers from
// the file as another connection left it afterwards, never from pages it read before that commit.
void CipherSqlDriverTest::scanningReaderSeesWhatAnotherConnectionCommitted()
{
    QFETCH(QString, change);
    readertest::TestRoot root;
    const QString path = root.file("shared.db");
    Connection writer(path, kPassword);
    QVERIFY(writer.open());
    QVERIFY(writer.exec("create table r(id integer primary key, note text, fill blob)"));
    QVERIFY(writer.exec("begin"));
    for (int i = 1; i <= 400; ++i)
        QVERIFY(writer.exec(QStringLiteral("insert into r(id, note, fill) values(%1, 'first', zeroblob(900))").arg(i)));
    QVERIFY(writer.exec("commit"));

    // Both connections stay open to the end; a reader opened after the change would have no old
    // pages to answer from.
    Connection reader(path, kPassword);
    QVERIFY(reader.open());
    // The condition on note makes the scan visit each row, and so the table's pages, before the
    // change. value() hands back only the count.
    QCOMPARE(reader.value("select count(*), sum(length(fill)) from r where note = 'first'").toInt(), 400);
    // Outside a transaction the statement commits at once. SQLite tells from the change counter in
    // page 1 that its cached pages are out of date, so the reader must get that page fresh from
    // the file.
    QVERIFY(writer.exec(change));

    // After the delete there is no row 400, and coalesce turns the NULL of max into an empty
    // string. total() gives 0.0 where sum() would give NULL.
    const char *const questions[] = {"select coalesce(max(note), '') from r where id = 400",
                                     "select count(*) from r where note = 'changed'",
                                     "select total(length(fill)) from r", "select count(*) from r"};
    for (const char *question : questions) {
        const QVariant expected = writer.value(question);
        // Two failed queries would both give an invalid QVariant and compare equal.
        QVERIFY(expected.isValid());
        QCOMPARE(reader.value(question), expected);
    }
    QCOMPARE(reader.value("pragma integrity_check").toString(), QStringLiteral("ok"));
}

void CipherSqlDriverTest::refusesWalMode()
{
    readertest::TestRoot root;
    Connection connection(root.file("wal.db"), kPassword);
    QVERIFY(connection.open());
    QVERIFY(connection.exec("create table a(b)"));
    QVERIFY(!connection.exec("pragma journal_mode = WAL"));
    QCOMPARE(connection.value("pragma journal_mode").toString(), QStringLiteral("delete"));
    QVERIFY(connection.exec("insert into a values(1)"));
    QVERIFY(!QFile::exists(root.file("wal.db-wal")));
}

void CipherSqlDriverTest::transactionsOfQtApiReachSqlite()
{
    readertest::TestRoot root;
    Connection connection(root.file("tx.db"), kPassword);
    QVERIFY(connection.open());
    // QSqlDatabase::transaction() asks for this feature first and returns false without reaching
    // the driver if it is absent.
    QVERIFY(connection.db().driver()->hasFeature(QSqlDriver::Transactions));
    QVERIFY(connection.exec("create table a(b)"));
    QVERIFY(connection.db().transaction());
    QVERIFY(connection.exec("insert into a values(1)"));
    QVERIFY(connection.db().rollback());
    // Had transaction() not reached SQLite, the insert would have committed by itself and the
    // count would be 1.
    QCOMPARE(connection.value("select count(*) from a").toInt(), 0);
    QVERIFY(connection.db().transaction());
    QVERIFY(connection.exec("insert into a values(2)"));
    QVERIFY(connection.db().commit());
    // Reads 2, the only row left, as the row with 1 was rolled back.
    QCOMPARE(connection.value("select b from a").toInt(), 2);
    // The transaction has already ended, so SQLite refuses a second commit, and the error has to
    // come through to lastError().
    QVERIFY(!connection.db().commit());
    QVERIFY(connection.db().lastError().isValid());
    QCOMPARE(connection.db().tables(), QStringList{"a"});
}

READER_CORE_TEST_MAIN(CipherSqlDriverTest)
#include "tst_ciphersqldriver.moc"
