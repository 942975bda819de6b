#pragma once

#include <QByteArray>
#include <QString>

class ServerCommunication;

// What the module road's calls share (modulecloud.cpp, modulecloud_upload.cpp). Wi-Fi worker's thread.
namespace modulecloud {

enum class Headers
{
    None,
    Bearer,     // "Authorization:Bearer " and the token
    BearerJson, // and "Content-Type:application/json"
};

// Points data_moduleUrl at `url` and opens the module's link to its host; true when the link is open.
bool openLink(const QString &url);
// One exchange on the open link: true when a complete answer of at most maxBody body bytes arrived, with its
// body in `reply` and its status in `status`; the answer is logged with its secrets hidden.
bool exchange(const char *method, const QString &url, Headers headers, const QByteArray &body, int timeout, int maxBody,
              QByteArray &reply, int &status);
// Logs whether a token is held, never the token.
void logToken();
// A complete answer with an empty body: true, with the not-JSON message.
bool replyIsEmpty(const QByteArray &reply, QString &message);
// The hub the results are reported to; null (logged) when there is none.
ServerCommunication *hub();

} // namespace modulecloud
