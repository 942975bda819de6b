/*
 * Builds program-plus-argument lists for bringing up one wired interface and checks the address
 * texts meant for them. The builders insert address, mask and gateway exactly as given, so
 * checking belongs before the build; startDetached then hands the finished list on.
 */
#include "network/ethernet.h"

#include "platform/commandrunner.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace ethernet {

bool isIpv4Address(const QString &text)
{
    // The protocol test turns away IPv6 text, which setAddress parses as well.
    QHostAddress address;
    return address.setAddress(text.trimmed()) && address.protocol() == QAbstractSocket::IPv4Protocol;
}

QString dottedQuadPattern()
{
    return QStringLiteral(
        R"(\b(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.){3}(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\b)");
}

bool isValidIp(const QString &text)
{
    // Compiled once, on the first call. Nothing is trimmed, so a leading blank fails here though
    // isIpv4Address accepts it.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(dottedQuadPattern()));
    return pattern.match(text).hasMatch();
}

Command dhcpCommand()
{
    return {QStringLiteral("udhcpc"), {QStringLiteral("-b"), QStringLiteral("-i"), QString::fromLatin1(kInterface)}};
}

Command staticAddressCommand(const QString &address, const QString &mask)
{
    return {QStringLiteral("ifconfig"), {QString::fromLatin1(kInterface), address, QStringLiteral("netmask"), mask}};
}

Command defaultRouteCommand(const QString &gateway)
{
    return {QStringLiteral("route"), {QStringLiteral("add"), QStringLiteral("default"), QStringLiteral("gw"), gateway}};
}

bool startDetached(const Command &command)
{
    return platform::CommandRunner::startDetached(command.program, command.arguments);
}

} // namespace ethernet
