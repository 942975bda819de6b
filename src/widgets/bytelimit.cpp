/*
 * Turns the encoded byte count of a text into the verdict a line edit asks for on each edit.
 */
#include "bytelimit.h"

#include <QLineEdit>

namespace widgets {

ByteLimitValidator::ByteLimitValidator(StoredEncoding encoding, int maxBytes, QObject *parent)
    : QValidator(parent), m_encoding(encoding), m_maxBytes(maxBytes)
{
}

QValidator::State ByteLimitValidator::validate(QString &input, int &pos) const
{
    // With UTF-8 and a limit of 5, one 3-byte character is accepted and a second, making 6, is
    // refused.
    Q_UNUSED(pos)
    return fitsInBytes(input, m_encoding, m_maxBytes) ? Acceptable : Invalid;
}

void limitToBytes(QLineEdit &field, StoredEncoding encoding, int maxBytes)
{
    field.setValidator(new ByteLimitValidator(encoding, maxBytes, &field));
}

} // namespace widgets
