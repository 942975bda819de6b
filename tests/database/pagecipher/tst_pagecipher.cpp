/*
 * Checks PageCipher against fixed expected values: a master key, page IVs and page keys in hex,
 * and two stored two-page files that must decipher to the same plaintext. The helpers load a
 * stored file, take it through decryptPage page by page and turn raw bytes into hex for
 * comparison. Other tests encipher the plaintext back to the stored bytes, first without and then
 * with a Context shared by both pages and both directions. The rest covers refusals: a wrong
 * password on page 1 and page sizes the format rules out.
 */
#include "testroot.h"

#include "database/pagecipher.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtTest>

// The page format against the worked example of the format note and the two reference files (see
// tests/data/page-cipher/README.txt).
namespace {

constexpr int kPageSize = 4096;
const QByteArray kPassword = "qolvu7391";

// An unreadable file gives an empty array rather than a failure of its own, so callers notice it
// through their checks on size or on an empty plaintext.
QByteArray fixture(const QString &name)
{
    QFile file(readertest::sourceDataPath("data/page-cipher/" + name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QByteArray hex(const uint8_t *data, int length)
{
    return QByteArray(reinterpret_cast<const char *>(data), length).toHex();
}

template <size_t N> QByteArray hex(const std::array<uint8_t, N> &data)
{
    return hex(data.data(), int(N));
}

// The pointer goes into the array's own storage and lasts no longer than the array. With a
// temporary, as in pageSizeReadFromEitherLayout(), that is until the end of the full expression.
const uint8_t *bytes(const QByteArray &data, int offset = 0)
{
    return reinterpret_cast<const uint8_t *>(data.constData()) + offset;
}

// Deciphers a whole file into a new buffer, or returns an empty array as soon as one page is
// refused. The size has to be a multiple of kPageSize, because each pass reads and writes a full
// page.
QByteArray decipherFile(const PageCipher &cipher, const QByteArray &file)
{
    QByteArray plain(file.size(), '\0');
    for (int page = 0; page * kPageSize < file.size(); ++page) {
        // The cipher counts pages from 1 and the loop from 0: the page at byte offset 4096 is loop
        // index 1 and goes in as page 2.
        if (!cipher.decryptPage(uint32_t(page + 1), bytes(file, page * kPageSize),
                                reinterpret_cast<uint8_t *>(plain.data()) + page * kPageSize, kPageSize))
            return QByteArray();
    }
    return plain;
}

} // namespace

class PageCipherTest : public QObject
{
    Q_OBJECT

private slots:
    void derivesWorkedExampleMasterKey();
    void onlyFirst32PasswordBytesCount();
    void pageKeysAndIvsMatchWorkedExample_data();
    void pageKeysAndIvsMatchWorkedExample();
    void bothReferenceFilesDecipherToOnePlaintext();
    void reencipheringPlaintextGivesReferenceFilesBack_data();
    void reencipheringPlaintextGivesReferenceFilesBack();
    void oneContextDeciphersInPlaceAndEnciphersBack_data();
    void oneContextDeciphersInPlaceAndEnciphersBack();
    void wrongPasswordFailsPageOneCheck_data();
    void wrongPasswordFailsPageOneCheck();
    void pageSizeReadFromEitherLayout();
    void rejectsPageSizesTheFormatCannotHave_data();
    void rejectsPageSizesTheFormatCannotHave();
};

void PageCipherTest::derivesWorkedExampleMasterKey()
{
    PageCipher cipher(kPassword);
    QCOMPARE(hex(cipher.masterKey()), QByteArray("68e1e349d52af8ae849c05297e08644cd003f4de9a345422986ce050f7ef9214"));
}

void PageCipherTest::onlyFirst32PasswordBytesCount()
{
    // Exactly 32 characters: ten digits and the letters a to v. Adding characters must not change
    // the key, while dropping the 32nd must, which pins the cut-off from both sides.
    const QByteArray first32 = "0123456789abcdefghijklmnopqrstuv";
    PageCipher cut(first32);
    PageCipher longer(first32 + "wxyz1234");
    PageCipher shorter(first32.left(31));
    QCOMPARE(hex(longer.masterKey()), hex(cut.masterKey()));
    QVERIFY(hex(shorter.masterKey()) != hex(cut.masterKey()));
}

void PageCipherTest::pageKeysAndIvsMatchWorkedExample_data()
{
    QTest::addColumn<uint>("page");
    QTest::addColumn<QByteArray>("iv");
    QTest::addColumn<QByteArray>("key");
    QTest::newRow("page 1") << 1u << QByteArray("20d7420f9c37a35dca6fe92a1c6999a9")
                            << QByteArray("e25454aa4698b348681bc553e11dafa1d287f40862b54eac816ce740635c1ded");
    QTest::newRow("page 2") << 2u << QByteArray("b2547aac5270eef583e1d267a725d988")
                            << QByteArray("40167331cc4a76f4e09bbe84b47bf06efedfd4b943dec9a9b8c556f53089478c");
    // No expected key for page 3: the empty array tells the test to compare the IV and skip the
    // key.
    QTest::newRow("page 3") << 3u << QByteArray("a58ce66f7d76cb8ce976ddb2557499de") << QByteArray();
}

void PageCipherTest::pageKeysAndIvsMatchWorkedExample()
{
    QFETCH(uint, page);
    QFETCH(QByteArray, iv);
    QFETCH(QByteArray, key);
    PageCipher cipher(kPassword);
    // The IV comes from a static call with the page number alone, so it doesn't depend on the
    // password; the key below needs the cipher object.
    QCOMPARE(hex(PageCipher::pageIv(page)), iv);
    if (!key.isEmpty())
        QCOMPARE(hex(cipher.pageKey(page)), key);
}

void PageCipherTest::bothReferenceFilesDecipherToOnePlaintext()
{
    PageCipher cipher(kPassword);
    const QByteArray current = fixture("default-3rows.db");
    const QByteArray legacy = fixture("legacy-3rows.db");
    // Catches a missing file as well, since fixture() would then return 0 bytes instead of 8192.
    QCOMPARE(current.size(), 2 * kPageSize);
    QCOMPARE(legacy.size(), 2 * kPageSize);

    const QByteArray plain = decipherFile(cipher, current);
    QCOMPARE(plain.size(), 2 * kPageSize);
    QCOMPARE(decipherFile(cipher, legacy), plain);
    // Comparing the two plaintexts with each other would miss a mistake common to both, so the
    // shared result is also held against a fixed hash over both pages.
    QCOMPARE(QCryptographicHash::hash(plain, QCryptographicHash::Sha256).toHex(),
             QByteArray("d8f8b04a9b267011ae020b6f5448f331b7f9bd554a1382df6eedf0e3831f63d4"));
    QCOMPARE(hex(bytes(plain), 32), QByteArray("53514c69746520666f726d6174203300100001010040202000000004000000"
                                               "02"));
    QCOMPARE(hex(bytes(plain, kPageSize), 16), QByteArray("0d000000030fd7000ff00fe20fd70000"));
}

void PageCipherTest::reencipheringPlaintextGivesReferenceFilesBack_data()
{
    QTest::addColumn<QString>("file");
    // The layout travels as an int and is cast back to PageOneLayout at the encryptPage call.
    QTest::addColumn<int>("layout");
    QTest::newRow("current layout") << "default-3rows.db" << int(PageCipher::PageOneLayout::Current);
    QTest::newRow("legacy layout") << "legacy-3rows.db" << int(PageCipher::PageOneLayout::Legacy);
}

void PageCipherTest::reencipheringPlaintextGivesReferenceFilesBack()
{
    QFETCH(QString, file);
    QFETCH(int, layout);
    PageCipher cipher(kPassword);
    const QByteArray stored = fixture(file);
    const QByteArray plain = decipherFile(cipher, stored);
    // Without this, a missing file or a refused page would leave an empty plaintext, and the loop
    // below would read two pages from it.
    QVERIFY(!plain.isEmpty());

    QByteArray again(stored.size(), '\0');
    for (int page = 0; page < 2; ++page) {
        QVERIFY(cipher.encryptPage(uint32_t(page + 1), bytes(plain, page * kPageSize),
                                   reinterpret_cast<uint8_t *>(again.data()) + page * kPageSize, kPageSize,
                                   PageCipher::PageOneLayout(layout)));
    }
    QCOMPARE(again.toHex(), stored.toHex());
}

void PageCipherTest::oneContextDeciphersInPlaceAndEnciphersBack_data()
{
    // Fills the current test's table with the same columns and rows, so a change to that table
    // changes both tests.
    reencipheringPlaintextGivesReferenceFilesBack_data();
}

// What the VFS does with a file: one context for every page and both directions, pages deciphered in place.
void PageCipherTest::oneContextDeciphersInPlaceAndEnciphersBack()
{
    QFETCH(QString, file);
    QFETCH(int, layout);
    PageCipher cipher(kPassword);
    PageCipher::Context context;
    const QByteArray stored = fixture(file);
    QCOMPARE(stored.size(), 2 * kPageSize);

    QByteArray plain = stored;
    QByteArray again(stored.size(), '\0');
    // The second round repeats the work on a context that has already served both pages in both
    // directions, so state left over from the first round would show.
    for (int round = 0; round < 2; ++round) {
        plain = stored;
        for (int page = 0; page < 2; ++page) {
            // The non-const data() detaches plain from stored, which share one buffer after the
            // assignment. The in-place write therefore leaves stored intact for the comparison
            // below.
            uint8_t *inPlace = reinterpret_cast<uint8_t *>(plain.data()) + page * kPageSize;
            QVERIFY(cipher.decryptPage(context, uint32_t(page + 1), inPlace, inPlace, kPageSize));
            QVERIFY(cipher.encryptPage(context, uint32_t(page + 1), inPlace,
                                       reinterpret_cast<uint8_t *>(again.data()) + page * kPageSize, kPageSize,
                                       PageCipher::PageOneLayout(layout)));
        }
        QCOMPARE(QCryptographicHash::hash(plain, QCryptographicHash::Sha256).toHex(),
                 QByteArray("d8f8b04a9b267011ae020b6f5448f331b7f9bd554a1382df6eedf0e3831f63d4"));
        QCOMPARE(again.toHex(), stored.toHex());
    }
    // A failed check on the same context leaves it fit for the next page.
    PageCipher wrong("qolvu7392");
    QByteArray page = stored.left(kPageSize);
    // The context comes from the caller and isn't tied to one cipher: here a second object with
    // another password uses it and has to fail on page 1.
    QVERIFY(!wrong.decryptPage(context, 1, bytes(page), reinterpret_cast<uint8_t *>(page.data()), kPageSize));
    // The refused call was given this buffer as its output too, so the enciphered page is copied
    // afresh before the next attempt.
    page = stored.left(kPageSize);
    QVERIFY(cipher.decryptPage(context, 1, bytes(page), reinterpret_cast<uint8_t *>(page.data()), kPageSize));
    QCOMPARE(page, plain.left(kPageSize));
}

void PageCipherTest::wrongPasswordFailsPageOneCheck_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QString>("file");
    // Two passwords for each of two files make four rows; the file name in the tag keeps them
    // apart.
    for (const QString &file : {QStringLiteral("default-3rows.db"), QStringLiteral("legacy-3rows.db")}) {
        QTest::newRow(qPrintable("other password, " + file)) << QByteArray("qolvu7392") << file;
        QTest::newRow(qPrintable("no password, " + file)) << QByteArray() << file;
    }
}

void PageCipherTest::wrongPasswordFailsPageOneCheck()
{
    QFETCH(QByteArray, password);
    QFETCH(QString, file);
    PageCipher cipher(password);
    const QByteArray stored = fixture(file);
    QByteArray out(kPageSize, '\0');
    QVERIFY(!cipher.decryptPage(1, bytes(stored), reinterpret_cast<uint8_t *>(out.data()), kPageSize));
}

void PageCipherTest::pageSizeReadFromEitherLayout()
{
    PageCipher right(kPassword);
    PageCipher wrong("other");
    QCOMPARE(right.pageSizeFromPageOne(bytes(fixture("default-3rows.db"))), kPageSize);
    QCOMPARE(right.pageSizeFromPageOne(bytes(fixture("legacy-3rows.db"))), kPageSize);
    // A password that doesn't fit gives 0 as the page size, not a made-up number.
    QCOMPARE(wrong.pageSizeFromPageOne(bytes(fixture("legacy-3rows.db"))), 0);
}

void PageCipherTest::rejectsPageSizesTheFormatCannotHave_data()
{
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<bool>("valid");
    // The rows lie around the limits: powers of two from 512 to 65536 pass, 256 and 131072 fall
    // just outside, and 1000 is in range but no power of two.
    QTest::newRow("256") << 256 << false;
    QTest::newRow("512") << 512 << true;
    QTest::newRow("1000") << 1000 << false;
    QTest::newRow("65536") << 65536 << true;
    QTest::newRow("131072") << 131072 << false;
}

void PageCipherTest::rejectsPageSizesTheFormatCannotHave()
{
    QFETCH(int, pageSize);
    QFETCH(bool, valid);
    PageCipher cipher(kPassword);
    QByteArray plain(std::max(pageSize, 16), '\x5a');
    QByteArray out(plain.size(), '\0');
    QCOMPARE(PageCipher::isValidPageSize(pageSize), valid);
    // The size check and the cipher call have to agree: encryptPage must refuse exactly the sizes
    // that isValidPageSize rejects.
    QCOMPARE(cipher.encryptPage(2, bytes(plain), reinterpret_cast<uint8_t *>(out.data()), pageSize), valid);
}

// The moc include below has to come after the class, because the generated code needs its full
// definition.
READER_CORE_TEST_MAIN(PageCipherTest)
#include "tst_pagecipher.moc"
