/*
 * Runs the cassette code check with calibration records built byte by byte and codes stored in a
 * database, both set up through one fixture that is begun and ended around every test row. Each
 * row stores a code if it names one, loads a record of the wanted layout, compares the verdict and
 * then makes sure that the check has stored nothing. A second test reads the item's id straight
 * from such records and tries the matching rule without the database.
 */
#include "flowfixture.h"

#include "core/calibrationrecord.h"
#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "database/sqloperation.h"
#include "screens/cassetteqrcheck.h"

#include <QtTest>

#include <memory>

using readertest::CalibrationBuilder;
using readertest::FlowFixture;

// Lets the verdict travel through a QTest data column, which keeps its values as meta types. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(CassetteQrVerdict)

namespace {

// A record of `layout` for item 11 whose bytes at the QR id's place hold `qrId` (zero-terminated).
CalibrationBuilder recordWithQrId(uint16_t layout, const QByteArray &qrId)
{
    // The typical record supplies all other fields, so the tests differ only in the layout and the
    // id bytes.
    CalibrationBuilder builder = CalibrationBuilder::typical(layout);
    builder.item(11);
    // Writes the field over its full width: "AB" becomes A, B and zeros to the end, so nothing of
    // the typical record remains behind it. A longer id is cut at the width, and the bytes after
    // the field stay untouched.
    for (int i = 0; i < calrecord::v85::kItemQrIdWidth; ++i)
        builder.setU8(calrecord::v85::kItemQrId + i, i < qrId.size() ? uint8_t(qrId.at(i)) : 0);
    return builder;
}

} // namespace

// The cassette QR check against a real database: stored codes, the item part's two places and the layouts
// that carry no QR id.
class CassetteQrTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_flow = std::make_unique<FlowFixture>(); }
    // Qt Test calls init and cleanup around each data row, so a code stored by one row is not
    // there for the next.
    void init() { m_flow->begin(); }
    void cleanup() { m_flow->end(); }
    void cleanupTestCase() { m_flow.reset(); }

    void checkAcceptsOnlyUnusedCodesOfTheItem_data();
    void checkAcceptsOnlyUnusedCodesOfTheItem();
    void itemQrIdIsTheZeroTerminatedTextOfTheNewestLayout();

private:
    std::unique_ptr<FlowFixture> m_flow;
};

void CassetteQrTest::checkAcceptsOnlyUnusedCodesOfTheItem_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("storedCode");
    QTest::addColumn<CassetteQrVerdict>("verdict");

    const int v5 = calrecord::kLayout0508;
    // An empty stored code stands for a row that puts nothing into the database.
    const QString none;
    QTest::newRow("item part first") << v5 << "AB0123456789012345" << none << CassetteQrVerdict::Accepted;
    // The item part may stand at the start or directly after a capital B. Here the id AB is found
    // from the second character on.
    QTest::newRow("item part after B") << v5 << "BAB012345678901234" << none << CassetteQrVerdict::Accepted;
    QTest::newRow("lower-case b prefix") << v5 << "bAB012345678901234" << none << CassetteQrVerdict::WrongItem;
    QTest::newRow("other item") << v5 << "AC0123456789012345" << none << CassetteQrVerdict::WrongItem;
    QTest::newRow("B and other item") << v5 << "BAC012345678901234" << none << CassetteQrVerdict::WrongItem;
    QTest::newRow("item part cut short") << v5 << "A" << none << CassetteQrVerdict::WrongItem;
    QTest::newRow("empty code") << v5 << "" << none << CassetteQrVerdict::WrongItem;
    QTest::newRow("stored before") << v5 << "AB0123456789012345"
                                   << "AB0123456789012345" << CassetteQrVerdict::UsedBefore;
    QTest::newRow("other code stored") << v5 << "AB0123456789012345"
                                       << "AB9999999999999999" << CassetteQrVerdict::Accepted;
    // A code is scanned text and may contain SQL characters. This row and the next two show that
    // it is stored and looked up literally: it matches itself and nothing else.
    QTest::newRow("quotes and semicolons are text") << v5 << "AB' or '1'='1';--" << none << CassetteQrVerdict::Accepted;
    QTest::newRow("quotes stored before") << v5 << "AB' or '1'='1';--"
                                          << "AB' or '1'='1';--" << CassetteQrVerdict::UsedBefore;
    QTest::newRow("quote does not match others") << v5 << "AB0123456789012345"
                                                 << "x' or '1'='1" << CassetteQrVerdict::Accepted;
    // The records of these layouts carry the same bytes, but no id is read from them. Even a code
    // that fits under the newest layout is therefore for the wrong item.
    for (const int layout : {int(calrecord::kLayout0308), int(calrecord::kLayout0408)}) {
        const QByteArray name = QByteArray::number(layout, 16);
        QTest::newRow(("layout " + name + " item part first").constData())
            << layout << "AB0123456789012345" << none << CassetteQrVerdict::WrongItem;
        QTest::newRow(("layout " + name + " item part after B").constData())
            << layout << "BAB012345678901234" << none << CassetteQrVerdict::WrongItem;
        QTest::newRow(("layout " + name + " empty code").constData())
            << layout << "" << none << CassetteQrVerdict::WrongItem;
    }
}

void CassetteQrTest::checkAcceptsOnlyUnusedCodesOfTheItem()
{
    QFETCH(int, layout);
    QFETCH(QString, code);
    QFETCH(QString, storedCode);
    QFETCH(CassetteQrVerdict, verdict);

    // Stored before the check, since the look-up has to find it there.
    if (!storedCode.isEmpty())
        QVERIFY(SqlOperation::addQRString(storedCode));
    // The same bytes at the QR id's place in every layout: only 0x0508 reads them as the id.
    QVERIFY(g_EntireParams.setCalibrationStruct(recordWithQrId(uint16_t(layout), "AB").bytes(), false));
    // Confirms that the record was taken with the intended layout; otherwise the verdict would say
    // nothing about it.
    QCOMPARE(int(g_EntireParams.version()), layout);

    QCOMPARE(checkCassetteQr(code), verdict);
    // The look-up changed nothing: the stored code is still there, alone.
    int count = -1;
    // The count starts at -1, so a look-up that sets nothing cannot pass for 0. A checked code
    // must not be recorded by the check itself, and a stored one must not be doubled.
    QVERIFY(SqlOperation::getQRStringCount(count, storedCode));
    QCOMPARE(count, storedCode.isEmpty() ? 0 : 1);
}

void CassetteQrTest::itemQrIdIsTheZeroTerminatedTextOfTheNewestLayout()
{
    QCOMPARE(getItemQRIdText(recordWithQrId(calrecord::kLayout0508, "AB").record()), QStringLiteral("AB"));
    // The id is decoded as UTF-8: the first three bytes are one character, so four bytes give a
    // text of two.
    QCOMPARE(getItemQRIdText(recordWithQrId(calrecord::kLayout0508, "\xe5\x93\x81Z").record()),
             QString::fromUtf8("\xe5\x93\x81Z"));
    // A field filled to its end stays inside it.
    QCOMPARE(getItemQRIdText(recordWithQrId(calrecord::kLayout0508, QByteArray(40, 'Q')).record()),
             QString(calrecord::v85::kItemQrIdWidth, QLatin1Char('Q')));
    // The older layouts give an empty id although the bytes are there, which together with the
    // rule below rejects every code.
    QCOMPARE(getItemQRIdText(recordWithQrId(calrecord::kLayout0408, "AB").record()), QString());
    QCOMPARE(getItemQRIdText(recordWithQrId(calrecord::kLayout0308, "AB").record()), QString());
    // An empty id matches no code, not even an empty one.
    QVERIFY(!cassetteQrMatchesItem(QString(), QString()));
    // At the start the code reads BA, which is not the id. Only after the leading B does AB
    // follow.
    QVERIFY(cassetteQrMatchesItem(QStringLiteral("BAB"), QStringLiteral("AB")));
}

READER_TEST_MAIN(CassetteQrTest)
#include "tst_cassetteqr.moc"
