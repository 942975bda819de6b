#pragma once

#include "cloud-sim/cloudsim.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "platform/networkprobe.h"

#include <QString>

// Header-only, for tests that link cloudsim and the network library.
namespace readertest {

// The desktop root's cloud settings as scripts/start writes them for the test cloud `cloud` (whose CA is `ca`), and
// its demo account saved and signed in without a token, so the first upload signs in again; the loopback interface
// counts as a network, as scripts/start lets it.
inline void signInToTestCloud(const CloudSim &cloud, const TestCaFiles &ca)
{
    writeSettingString(QLatin1String(settingskeys::kTopInitPemzoIdentityHost), cloud.host());
    writeSettingString(QLatin1String(settingskeys::kTopInitPemzoTenant), QLatin1String(CloudSim::kTenant));
    writeSettingString(QLatin1String(settingskeys::kTopInitPemzoCaFile), ca.caCertificate);
    CDataEngine &e = g_DataEngine;
    e.data_httpURL = cloud.testRecordsUrl();
    e.data_loginSuccess = 1;
    e.data_cloudUserName = QLatin1String(CloudSim::kDemoUser);
    e.data_cloudPassword = QLatin1String(CloudSim::kDemoPassword);
    e.data_cloudClientID = QStringLiteral("8b1e04ac-59d2-4f7a-b3c6-72d9e1f0a485");
    e.data_AccessToken.clear();
    platform::NetworkProbe::setInterfaces(platform::NetworkProbe::Interfaces::Up);
}

} // namespace readertest
