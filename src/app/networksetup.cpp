/*
 * Applies one set of backlight and wired-network values and then rewrites the resolver file.
 * fromSettings gathers the values, and runNetworkSetup works from them without reading the
 * settings again. Static texts must be non-empty in runNetworkSetup and then valid in
 * configureStaticAddress. An invalid address or an unwritable file is logged, and the remaining
 * steps still run.
 */
#include "networksetup.h"

#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "network/ethernet.h"
#include "platform/rootpath.h"

#include <QDebug>
#include <QFile>
#include <QList>

namespace {

QByteArray ourResolverLine()
{
    return QByteArray("nameserver ") + kPublicDnsResolver;
}

void writeResolverFile(bool onlyOurs)
{
    const QString path = platform::resolvePath(QString::fromLatin1(kResolverFile));
    QByteArray existing;
    QFile file(path);
    // A missing or unreadable file leaves `existing` empty, so the new file holds just our line.
    if (!onlyOurs && file.open(QIODevice::ReadOnly)) {
        existing = file.readAll();
        // Needed because the same QFile is opened again for writing, which Qt refuses while it is
        // open.
        file.close();
    }
    // Written in place rather than replaced: on the instrument the file may be a link the DHCP client's
    // script also writes through.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning() << "cannot write" << path;
        return;
    }
    file.write(resolverFileContent(existing, onlyOurs));
}

void configureStaticAddress(const NetworkSetup &setup)
{
    using ethernet::isIpv4Address;
    // Address and mask share one command, so one bad text holds back both; the gateway is judged
    // separately.
    if (isIpv4Address(setup.address) && isIpv4Address(setup.mask)) {
        ethernet::startDetached(ethernet::staticAddressCommand(setup.address.trimmed(), setup.mask.trimmed()));
    } else {
        qWarning() << "static network address or mask is not an IPv4 address; eth1 left as it is";
    }
    if (isIpv4Address(setup.gateway)) {
        ethernet::startDetached(ethernet::defaultRouteCommand(setup.gateway.trimmed()));
    } else {
        qWarning() << "static network gateway is not an IPv4 address; no default route set";
    }
}

} // namespace

NetworkSetup NetworkSetup::fromSettings(int brightness)
{
    NetworkSetup setup;
    setup.brightness = validBrightness(brightness);
    // Any value but 0 selects DHCP.
    setup.dhcp = readSettingInt(QString::fromLatin1(settingskeys::kInitLocalIpDhcp), 1) != 0;
    setup.address = readSettingString(QString::fromLatin1(settingskeys::kInitLocalIpAddress));
    setup.mask = readSettingString(QString::fromLatin1(settingskeys::kInitLocalIpMask));
    setup.gateway = readSettingString(QString::fromLatin1(settingskeys::kInitLocalIpGateway));
    return setup;
}

QByteArray resolverFileContent(const QByteArray &existing, bool onlyOurs)
{
    QByteArray content;
    if (!onlyOurs) {
        const QList<QByteArray> lines = existing.split('\n');
        for (const QByteArray &line : lines) {
            const QList<QByteArray> words = line.simplified().split(' ');
            const bool namesOurs = words.size() >= 2 && words[0] == "nameserver" && words[1] == kPublicDnsResolver;
            // The blank check also drops the empty piece that split leaves after the last newline.
            if (!namesOurs && !line.trimmed().isEmpty())
                content += line + '\n';
        }
    }
    return content + ourResolverLine() + '\n';
}

void runNetworkSetup(const NetworkSetup &setup)
{
    backlight_set_level(setup.brightness);

    qDebug() << "IP: " << setup.address << setup.mask << setup.gateway << (setup.dhcp ? "true" : "false");
    bool staticAddress = false;
    // With DHCP off and any of the three texts empty, neither branch runs: the interface stays as
    // it is and only the resolver file is updated.
    if (setup.dhcp) {
        ethernet::startDetached(ethernet::dhcpCommand());
    } else if (!setup.address.isEmpty() && !setup.mask.isEmpty() && !setup.gateway.isEmpty()) {
        configureStaticAddress(setup);
        staticAddress = true;
    }
    writeResolverFile(staticAddress);
}
