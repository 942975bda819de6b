#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

// Fields whose text a record or a peer keeps in a fixed number of bytes. A field stops at what is kept: a
// keystroke (or a picked word) that would take its text past the limit is refused, so what the user sees is
// what is stored, and a multi-byte character is never split. QLineEdit::setMaxLength counts UTF-16 units, which
// says nothing of the bytes a GBK or UTF-8 field takes. User-interface thread only.
namespace widgets {

enum class StoredEncoding
{
    Gbk,      // the host PC's and the printer's fixed-width texts
    Utf8,     // the cloud, the Wi-Fi module
    Local8Bit // the account table (UTF-8 from start-up on)
};

// True when `text` takes at most `maxBytes` bytes in `encoding`. A character the encoding lacks counts as the
// one byte its replacement takes.
bool fitsInBytes(const QString &text, StoredEncoding encoding, int maxBytes);

// Accepts a text exactly when it fits; anything longer is Invalid, so a line edit keeps its text as it was.
class ByteLimitValidator : public QValidator
{
    Q_OBJECT

public:
    ByteLimitValidator(StoredEncoding encoding, int maxBytes, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

    StoredEncoding encoding() const { return m_encoding; }
    int maxBytes() const { return m_maxBytes; }

private:
    StoredEncoding m_encoding;
    int m_maxBytes;
};

// Gives `field` a ByteLimitValidator of its own. The keyboards copy a bound field's validator to their input
// line, so the on-screen keys stop at the same place as a physical keyboard.
void limitToBytes(QLineEdit &field, StoredEncoding encoding, int maxBytes);

} // namespace widgets
