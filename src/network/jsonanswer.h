#pragma once

#include <QByteArray>
#include <QJsonDocument>

#include <vector>

// The one way outside JSON (the cloud's answers, the data server's push info) reaches Qt's JSON reader.
// Qt 5.15's QJsonDocument::fromJson keeps the memory of an earlier value for good when a key repeats in one
// object and that value is a non-empty array or object; a peer could grow the process by repeating a key.
// So the text is scanned first, and an answer whose objects repeat a key, or that nests deeper than Qt's
// reader goes, never reaches it. Any thread; no state.
namespace jsonanswer {

// Qt's reader refuses anything nested deeper; the scan stops there too, so its memory stays bounded.
constexpr int kMaxDepth = 1024;

enum class Scan
{
    Readable,    // no repeated key in any object (the text may still be no JSON: Qt's reader judges that)
    RepeatedKey, // some object names one key twice (escapes decoded, keys compared as Qt compares them)
    TooDeep,     // arrays and objects nested deeper than kMaxDepth
    // A string holds an escape JSON does not define, or a key a control character JSON allows only escaped:
    // no JSON, but Qt's reader takes both and reads them its own way (a backslash before a byte of 0x80 or
    // above as two UTF-16 units, keys without escapes as equal up to a zero byte).
    NotJson,
};

// `keysPerObject`, when given, receives the number of keys of each object the scan passed, in the order the
// objects open: what the tests hold against the objects Qt's reader returns.
Scan scan(const QByteArray &text, std::vector<int> *keysPerObject = nullptr);

// The text as a JSON document, or a null document when it is no JSON, repeats a key or nests too deep.
QJsonDocument read(const QByteArray &text);

} // namespace jsonanswer
