#include "faults.h"
#include "testroot.h"

#include <QtTest>

// A Qt Test program that dies in its test function, run a row at a time ("faultsOnPurpose:<row>") or hangs in it
// ("hangsOnPurpose") for tst_crashstacks: Qt Test's own handler must leave the fatal signals to the one every
// program carries.
class FaultingTest : public QObject
{
    Q_OBJECT

private slots:
    void faultsOnPurpose_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<bool>("inWorker");
        for (const char *kind : {"segv", "bus", "fpe", "ill", "abrt"})
            QTest::newRow(kind) << QByteArray(kind) << false;
        QTest::newRow("segv in a worker") << QByteArray("segv") << true;
    }
    void faultsOnPurpose()
    {
        QFETCH(QByteArray, kind);
        QFETCH(bool, inWorker);
        faults::faultBesideABlockedThread(kind.constData(), inWorker);
        QFAIL("no fault was made");
    }
    // Ended by Qt Test's watchdog (QTEST_FUNCTION_TIMEOUT).
    void hangsOnPurpose() { faults::hangBesideABlockedThread(); }
};

READER_CORE_TEST_MAIN(FaultingTest)

#include "faultingtestprogram.moc"
