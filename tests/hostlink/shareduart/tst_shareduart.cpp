/*
 * Puts each pair of LIS and reader port settings to sharedUartHolder() and hostLinkTransport() and
 * compares both answers with the row. The data slot runs first and fills the columns; the test
 * slot then runs once per row and fetches them by name, so a column's name and type must agree in
 * both. Settings travel as plain int, which lets a row hold numbers outside the named modes.
 */
#include "testroot.h"

#include "hostlink/comobject.h"
#include "hostlink/shareduart.h"
#include "peripherals/listhread.h"

#include <QtTest>

Q_DECLARE_METATYPE(SharedUartHolder)
Q_DECLARE_METATYPE(ComObject::Transport)

// Port 7 between the host and LIS links: which of them opens it, and what the host link talks over, for each
// pair of port settings.
class SharedUartTest : public QObject
{
    Q_OBJECT

private slots:
    void sharedPortGoesToOneLink_data();
    void sharedPortGoesToOneLink();
};

void SharedUartTest::sharedPortGoesToOneLink_data()
{
    using T = ComObject::Transport;
    QTest::addColumn<int>("lisPort");
    QTest::addColumn<int>("readerPort");
    QTest::addColumn<SharedUartHolder>("holder");
    QTest::addColumn<ComObject::Transport>("hostTransport");

    QTest::newRow("serial LIS, serial host: the LIS")
        << int(kLisPortSerial) << int(ComObject::kPortSerial) << SharedUartHolder::LisLink << T::None;
    // A lent host port gives the same outcome as a serial host beside a serial LIS: the host link
    // is left with no transport and does not fall back to the network.
    QTest::newRow("serial LIS, host lent")
        << int(kLisPortSerial) << int(ComObject::kPortLentToLis) << SharedUartHolder::LisLink << T::None;
    QTest::newRow("serial LIS, TCP host")
        << int(kLisPortSerial) << int(ComObject::kPortNetwork) << SharedUartHolder::LisLink << T::Network;
    QTest::newRow("TCP LIS, serial host")
        << int(kLisPortNetwork) << int(ComObject::kPortSerial) << SharedUartHolder::HostLink << T::Serial;
    QTest::newRow("no LIS, serial host") << int(kLisPortNotConfigured) << int(ComObject::kPortSerial)
                                         << SharedUartHolder::HostLink << T::Serial;
    QTest::newRow("no LIS, TCP host") << int(kLisPortNotConfigured) << int(ComObject::kPortNetwork)
                                      << SharedUartHolder::Nobody << T::Network;
    // Lending does not wait for the LIS to take the port: here nobody opens it, and the host link
    // still has no transport.
    QTest::newRow("TCP LIS, host lent") << int(kLisPortNetwork) << int(ComObject::kPortLentToLis)
                                        << SharedUartHolder::Nobody << T::None;
    QTest::newRow("unknown modes") << 7 << 9 << SharedUartHolder::Nobody << T::None;
}

void SharedUartTest::sharedPortGoesToOneLink()
{
    QFETCH(int, lisPort);
    QFETCH(int, readerPort);
    QFETCH(SharedUartHolder, holder);
    QFETCH(ComObject::Transport, hostTransport);
    QCOMPARE(sharedUartHolder(lisPort, readerPort), holder);
    QCOMPARE(hostLinkTransport(lisPort, readerPort), hostTransport);
}

READER_CORE_TEST_MAIN(SharedUartTest)
#include "tst_shareduart.moc"
