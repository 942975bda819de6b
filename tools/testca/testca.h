#pragma once

#include <QString>

// The PEM files of one test certificate authority.
struct TestCaFiles
{
    QString caCertificate;     // the CA's certificate: what a client trusts
    QString serverCertificate; // "localhost" and 127.0.0.1, signed by the CA
    QString serverKey;         // the server certificate's private key

    bool isValid() const { return !caCertificate.isEmpty(); }
};

// Makes a new certificate authority and a server certificate for the name "localhost" and the address
// 127.0.0.1 (or for `serverName` alone) signed by it (P-256 keys, valid from a day ago for ten days), written as
// "ca.pem", "server.pem" and "server.key" into `folder` (created when missing). Tests and simulated peers call it at
// start, so no key is ever checked in. All paths empty on failure. Any thread.
TestCaFiles makeTestCa(const QString &folder, const QString &serverName = QStringLiteral("localhost"));
