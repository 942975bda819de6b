#include "idfield.h"

#include "core/fieldfit.h"
#include "core/generalfunctions.h"

#include <QCoreApplication>

namespace idfield {

bool fits(const QString &id)
{
    return fitsField(id, kFieldBytes, FieldEncoding::Gbk);
}

QString tooLongMessage()
{
    // GBK takes one byte for A-Z, 0-9 and the signs, two for a Chinese, Greek or Cyrillic character.
    return QCoreApplication::translate("IdField", "ID过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。")
        .arg(embeddedBetweenMarks(QString::number(kMaxBytes)));
}

} // namespace idfield
