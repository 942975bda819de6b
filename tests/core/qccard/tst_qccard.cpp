/*
 * Drives the QC card decoder with built images cut at chosen lengths and with random bytes. Each
 * case starts from the same marked record, decodes into it and compares it with a freshly marked
 * one, so a partial write by a refused image shows up. The returned status decides which outcome
 * is expected: an unchanged record for the two errors, an image of sufficient length for an
 * import.
 */
#include "fuzzbudget.h"
#include "qccardimage.h"
#include "testroot.h"

#include "core/qccard.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cstring>

namespace {

bool sameInfo(const _QC_Info &a, const _QC_Info &b)
{
    // The scalar fields are compared by value; the slots follow one by one, up to the full
    // capacity and not just up to SlotNum, so a write into an unused slot is noticed too.
    if (a.Version != b.Version || a.ExpirationDate != b.ExpirationDate || a.BatchID != b.BatchID ||
        a.SlotNum != b.SlotNum)
        return false;
    for (int i = 0; i < kQcSlotCapacity; ++i) {
        const _QC_SlotInfo &x = a.Slot[i];
        const _QC_SlotInfo &y = b.Slot[i];
        // The floats are compared by their bytes because random images can produce NaN, which is
        // unequal to itself under !=.
        if (x.CalMode != y.CalMode || x.CPOS != y.CPOS || x.TPOS != y.TPOS || x.CValueTarget != y.CValueTarget ||
            std::memcmp(&x.CValueThreshold, &y.CValueThreshold, sizeof(float)) != 0 ||
            std::memcmp(&x.TCTarget, &y.TCTarget, sizeof(float)) != 0 ||
            std::memcmp(&x.TCThreshold, &y.TCThreshold, sizeof(float)) != 0)
            return false;
    }
    return true;
}

_QC_Info marked()
{
    // Two calls must give equal records, since the tests compare a decoded record with a second
    // call's result. The marks are values that a reset or an overwrite would disturb.
    _QC_Info info;
    info.BatchID = 77;
    info.SlotNum = 4;
    info.Slot[3].CPOS = 99;
    return info;
}

} // namespace

// The QC ID card decoder: images cut short, and random images, never read beyond their bytes and never change
// the QC information unless magic, version and sum are right.
class QcCardTest : public QObject
{
    Q_OBJECT

private slots:
    void shortImagesAreRefused_data();
    void shortImagesAreRefused();
    void randomImagesLeaveInfoUnlessValid();
};

void QcCardTest::shortImagesAreRefused_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("status");
    const readertest::QcCardSlot slots5[5] = {};
    const QByteArray v1 = readertest::QcCardImage::version1(5, 6, slots5[0]).bytes();
    const QByteArray v2 = readertest::QcCardImage::version2(5, 6, 2, slots5).bytes();
    QTest::newRow("empty") << QByteArray() << int(qccard::Status::VersionError);
    QTest::newRow("magic only") << QByteArray("QC") << int(qccard::Status::VersionError);
    // One byte decides: 76 bytes are enough for version 1 and 652 for version 2. A shorter image
    // whose header is intact fails as CheckError, not VersionError.
    QTest::newRow("version 1, 75 bytes") << v1.left(75) << int(qccard::Status::CheckError);
    QTest::newRow("version 1, 76 bytes") << v1.left(76) << int(qccard::Status::Imported1);
    QTest::newRow("version 2, 651 bytes") << v2.left(651) << int(qccard::Status::CheckError);
    QTest::newRow("version 2, 652 bytes") << v2.left(652) << int(qccard::Status::Imported2);
    QTest::newRow("calibration magic") << QByteArray("QZ\x08\x05", 4) << int(qccard::Status::VersionError);
}

void QcCardTest::shortImagesAreRefused()
{
    QFETCH(QByteArray, image);
    QFETCH(int, status);
    _QC_Info info = marked();
    QCOMPARE(int(qccard::decode(image, info)), status);
    const bool imported = status == int(qccard::Status::Imported1) || status == int(qccard::Status::Imported2);
    // Checks both directions at once: a refused image must leave the marks, and an imported one
    // must replace something.
    QCOMPARE(sameInfo(info, marked()), !imported);
}

void QcCardTest::randomImagesLeaveInfoUnlessValid()
{
    QRandomGenerator random(readertest::fuzzSeed(8901));
    readertest::FuzzBudget budget(20000);
    for (int round = 0; budget.keepGoing(round); ++round) {
        // Lengths run from 0 to 699, so they fall on both sides of 76 and 652.
        QByteArray image(int(random.bounded(700)), '\0');
        for (char &byte : image)
            byte = char(random.bounded(256));
        // About three images in four get a valid header, with 1 or 2 in the fourth byte (the upper
        // bound 3 is excluded). Purely random bytes would hardly ever get past the header to the
        // later checks.
        if (image.size() >= 4 && random.bounded(4) != 0) {
            image[0] = 'Q';
            image[1] = 'C';
            image[2] = 0;
            image[3] = char(random.bounded(1, 3));
        }
        _QC_Info info = marked();
        const qccard::Status status = qccard::decode(image, info);
        // A status other than the two errors counts as an import, and then the image must have at
        // least the length its version needs.
        if (status == qccard::Status::VersionError || status == qccard::Status::CheckError)
            QVERIFY2(sameInfo(info, marked()), qPrintable(QString::number(round)));
        else
            QVERIFY(image.size() >= (status == qccard::Status::Imported1 ? 76 : 652));
    }
}

READER_CORE_TEST_MAIN(QcCardTest)
#include "tst_qccard.moc"
