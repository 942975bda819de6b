#include "fieldfit.h"

#include <QTextCodec>

int encodedBytes(const QString &text, FieldEncoding encoding)
{
    switch (encoding) {
    case FieldEncoding::Gbk: {
        static QTextCodec *const gbk = QTextCodec::codecForName("GBK");
        // Without the codec the GBK writers store nothing; count as UTF-8, which is never shorter.
        return gbk ? gbk->fromUnicode(text).size() : text.toUtf8().size();
    }
    case FieldEncoding::Local8Bit:
        return text.toLocal8Bit().size();
    case FieldEncoding::Utf8:
        return text.toUtf8().size();
    }
    return text.toUtf8().size();
}

bool fitsField(const QString &text, int fieldWidth, FieldEncoding encoding)
{
    return encodedBytes(text, encoding) <= fieldWidth - 1;
}
