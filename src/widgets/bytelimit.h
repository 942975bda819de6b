#pragma once

#include "core/fieldfit.h"

#include <QString>
#include <QValidator>

class QLineEdit;

// Fields whose text a record or a peer keeps in a fixed number of bytes. A field stops at what is kept: a
// keystroke (or a picked word) that would take its text past the limit is refused, so what the user sees is
// what is stored, and a multi-byte character is never split. QLineEdit::setMaxLength counts UTF-16 units, which
// says nothing of the bytes a GBK or UTF-8 field takes. User-interface thread only.
namespace widgets {

// The encodings of core/fieldfit.h, which counts the bytes; the screens that refuse a text after entry ask
// there too, so both stop at the same byte.
using StoredEncoding = FieldEncoding;

// True when `text` takes at most `maxBytes` bytes in `encoding` (encodedBytes).
inline bool fitsInBytes(const QString &text, StoredEncoding encoding, int maxBytes)
{
    return encodedBytes(text, encoding) <= maxBytes;
}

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
