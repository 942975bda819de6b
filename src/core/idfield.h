#pragma once

#include <QString>
#include <QStringList>

// The identifiers of a test as its record keeps them: the sample ID (the record's SampleID) and the operator
// and sample IDs of the sample data (IDNumber and Tester, 20 bytes each in the host PC's record), all GBK in
// 20 bytes with a terminating zero. A longer ID would be cut, and a character GBK lacks would become "?": IDs
// differing only there would become one. The ID screens refuse such an ID with refusal() instead.
//
// Stateless; any thread.
namespace idfield {

constexpr int kFieldBytes = 20;
constexpr int kMaxBytes = kFieldBytes - 1;

// True when the record keeps `id` whole.
bool fits(const QString &id);

// The message of an ID the record cannot keep whole by its length, in the screen's language.
QString tooLongMessage();

// The message of a text with characters the record cannot hold (a GBK field of a record: an ID, a name, a
// tester), naming `characters`, in the screen's language.
QString notEncodedMessage(const QString &characters);

// The message of bytes read for an ID (a scanner's GBK) that are no character, naming each by its value ("0xFF"), in
// the screen's language.
QString notCharactersMessage(const QByteArray &bytes);

// The message of control characters in an ID shown to its reader, which draw nothing there, naming each by its value
// ("0x7F"), in the screen's language.
QString controlCharactersMessage(const QString &controls);

// Why the record cannot keep `id` whole, in the screen's language; empty when it can. `otherTexts` are texts
// of the same record in GBK fields whose length is looked after elsewhere (a name, a tester): their characters
// are judged with the ID's, in one message. `tooLong` tells an ID too long where the ID must be named among the
// record's texts (an import's column); tooLongMessage() where it is empty.
QString refusal(const QString &id, const QStringList &otherTexts = {}, const QString &tooLong = QString());

// refusal() of an ID read as the GBK bytes `read` (a scanner's line, whose blanks around it the ID leaves out): a
// byte that is no GBK character is named by its value, which the character the ID holds for it would not tell, and
// so is a control character in the refused ID, which its line shows as nothing.
QString refusalOfRead(const QString &id, const QByteArray &read);

} // namespace idfield
