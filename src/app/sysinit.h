#pragma once

#include "core/dataengine.h"

#include <QString>

#include <cstdint>

// System initialisation: loads the settings file into the settings members of g_DataEngine and the few
// settings globals, once per process, before the log handler is installed and before any main window or
// worker thread exists (main thread only). A missing file or key gives the key's default; nothing is
// reported and no value is logged (the file holds the cloud token and password).

// Customer-cloud resource for test records, used when "INIT_HTTPIP" is empty; the host is the deployment's.
extern const char kDefaultCloudTestRecordsUrl[];

// Cloud application client id used when "INIT_PEMZO_HTTP_CLIENTID" is absent.
extern const char kDefaultCloudClientId[];

// Reads every key with its default into its member, derives the incubation times, fills in the default
// cloud URL (writing its host and port to "SERVER/IP" and "SERVER/PORT") when none is configured, and sets
// the buzzer level. Writes nothing else to the file. The file is made readable by its owner only,
// created so when it does not exist yet.
void SysInit();

// The server address that SysInit writes back for a cloud URL: the URL's host, and its port or, when it
// names none, 443 when the fifth character is "s" ("https") and 80 otherwise.
struct CloudServerAddress
{
    QString host;
    int port = 0;
};
CloudServerAddress cloudServerAddress(const QString &url);
