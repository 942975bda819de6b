#include "testroot.h"

#include "hostlink/comobject.h"
#include "hostlink/shareduart.h"
#include "peripherals/listhread.h"

#include <QtTest>

Q_DECLARE_METATYPE(SharedUartHolder)

// Port 7 between the host and LIS links: which of them opens it for each pair of port settings.
class SharedUartTest : public QObject
{
    Q_OBJECT

private slots:
    void sharedPortGoesToOneLink_data();
    void sharedPortGoesToOneLink();
};

void SharedUartTest::sharedPortGoesToOneLink_data()
{
    QTest::addColumn<int>("lisPort");
    QTest::addColumn<int>("readerPort");
    QTest::addColumn<SharedUartHolder>("holder");

    QTest::newRow("serial LIS, serial host: the LIS")
        << int(kLisPortSerial) << int(ComObject::kPortSerial) << SharedUartHolder::LisLink;
    QTest::newRow("serial LIS, host lent")
        << int(kLisPortSerial) << int(ComObject::kPortLentToLis) << SharedUartHolder::LisLink;
    QTest::newRow("serial LIS, TCP host")
        << int(kLisPortSerial) << int(ComObject::kPortNetwork) << SharedUartHolder::LisLink;
    QTest::newRow("TCP LIS, serial host")
        << int(kLisPortNetwork) << int(ComObject::kPortSerial) << SharedUartHolder::HostLink;
    QTest::newRow("no LIS, serial host") << int(kLisPortNotConfigured) << int(ComObject::kPortSerial)
                                         << SharedUartHolder::HostLink;
    QTest::newRow("no LIS, TCP host") << int(kLisPortNotConfigured) << int(ComObject::kPortNetwork)
                                      << SharedUartHolder::Nobody;
    QTest::newRow("TCP LIS, host lent") << int(kLisPortNetwork) << int(ComObject::kPortLentToLis)
                                        << SharedUartHolder::Nobody;
    QTest::newRow("unknown modes") << 7 << 9 << SharedUartHolder::Nobody;
}

void SharedUartTest::sharedPortGoesToOneLink()
{
    QFETCH(int, lisPort);
    QFETCH(int, readerPort);
    QFETCH(SharedUartHolder, holder);
    QCOMPARE(sharedUartHolder(lisPort, readerPort), holder);
}

READER_CORE_TEST_MAIN(SharedUartTest)
#include "tst_shareduart.moc"
