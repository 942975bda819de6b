#include "bytelimit.h"

#include <QLineEdit>
#include <QTextCodec>

namespace widgets {

namespace {

QTextCodec *codecFor(StoredEncoding encoding)
{
    switch (encoding) {
    case StoredEncoding::Gbk:
        return QTextCodec::codecForName("GBK");
    case StoredEncoding::Utf8:
        return QTextCodec::codecForName("UTF-8");
    case StoredEncoding::Local8Bit:
        break;
    }
    return QTextCodec::codecForLocale();
}

} // namespace

bool fitsInBytes(const QString &text, StoredEncoding encoding, int maxBytes)
{
    // Without a codec nothing would be stored at all; counting UTF-8 then errs on the short side.
    const QTextCodec *codec = codecFor(encoding);
    const int bytes = codec ? codec->fromUnicode(text).size() : text.toUtf8().size();
    return bytes <= maxBytes;
}

ByteLimitValidator::ByteLimitValidator(StoredEncoding encoding, int maxBytes, QObject *parent)
    : QValidator(parent), m_encoding(encoding), m_maxBytes(maxBytes)
{
}

QValidator::State ByteLimitValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos)
    return fitsInBytes(input, m_encoding, m_maxBytes) ? Acceptable : Invalid;
}

void limitToBytes(QLineEdit &field, StoredEncoding encoding, int maxBytes)
{
    field.setValidator(new ByteLimitValidator(encoding, maxBytes, &field));
}

} // namespace widgets
