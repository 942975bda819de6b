// cloud-sim: the loopback HTTPS test cloud of a desktop run.
//
//   cloud-sim --ca-dir <folder> [--port N] [--reader-settings <file>] [--received <file>]
//
// Makes a new test CA and server certificate in <folder> ("ca.pem", "server.pem", "server.key"), serves on
// 127.0.0.1, prints its address and the demo account, and with --reader-settings writes the reader's cloud
// settings (record URL, identity host, tenant, CA file) into that settings file where it has none of its
// own. With --received it appends each sign-in and each record it is sent to that file, one JSON object a line,
// and prints a line for each. Ends on SIGINT or SIGTERM.

#include "cloudsim.h"
#include "stopsignals.h"

#include "core/settingskeys.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

namespace {

void writeMissing(QSettings &settings, const char *key, const QString &value)
{
    if (!settings.contains(QLatin1String(key)))
        settings.setValue(QLatin1String(key), value);
}

} // namespace

int main(int argc, char *argv[])
{
    const sigset_t stopSignals = blockStopSignals();

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Loopback HTTPS test cloud"));
    parser.addHelpOption();
    const QCommandLineOption caOption(QStringLiteral("ca-dir"), QStringLiteral("Folder for the test CA."),
                                      QStringLiteral("folder"));
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1."),
                                        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption settingsOption(QStringLiteral("reader-settings"),
                                            QStringLiteral("Reader settings file to point at this cloud."),
                                            QStringLiteral("file"));
    const QCommandLineOption receivedOption(QStringLiteral("received"),
                                            QStringLiteral("File to append sign-ins and records to (JSON lines)."),
                                            QStringLiteral("file"));
    parser.addOptions({caOption, portOption, settingsOption, receivedOption});
    parser.process(app);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!parser.isSet(caOption) || !portOk || port > 65535) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.helpText()));
        return 2;
    }
    const TestCaFiles tls = makeTestCa(QDir(parser.value(caOption)).absolutePath());
    CloudSim cloud(tls, quint16(port));
    if (!tls.isValid() || !cloud.isListening()) {
        std::fprintf(stderr, "cloud-sim: cannot serve on 127.0.0.1:%u\n", port);
        return 1;
    }
    if (parser.isSet(settingsOption)) {
        QSettings settings(parser.value(settingsOption), QSettings::IniFormat);
        writeMissing(settings, settingskeys::kTopInitHttpIp, cloud.testRecordsUrl());
        writeMissing(settings, settingskeys::kTopInitPemzoIdentityHost, cloud.host());
        writeMissing(settings, settingskeys::kTopInitPemzoTenant, QLatin1String(CloudSim::kTenant));
        writeMissing(settings, settingskeys::kTopInitPemzoCaFile, tls.caCertificate);
        settings.sync();
    }
    if (parser.isSet(receivedOption)) {
        cloud.keepReceived(QFileInfo(parser.value(receivedOption)).absoluteFilePath(),
                           [](const QString &line) { std::fprintf(stderr, "cloud-sim: %s\n", qPrintable(line)); });
    }
    std::fprintf(stderr, "cloud-sim: https://%s (CA %s), demo account %s / %s\n", qPrintable(cloud.host()),
                 qPrintable(tls.caCertificate), CloudSim::kDemoUser, CloudSim::kDemoPassword);

    waitForStopSignal(stopSignals);
    return 0;
}
