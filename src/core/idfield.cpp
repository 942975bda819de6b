#include "idfield.h"

#include "core/fieldfit.h"
#include "core/generalfunctions.h"
#include "core/textcodec.h"

#include <QCoreApplication>
#include <QStringList>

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

QString notEncodedMessage(const QString &characters)
{
    // Apart from each other, and a combining mark on a dotted circle, so that each reads as the letter it is.
    QStringList shown;
    for (const uint character : characters.toUcs4()) {
        QString one = QString::fromUcs4(&character, 1);
        if (QChar::isMark(character))
            one.prepend(QChar(0x25CC));
        shown << one;
    }
    return QCoreApplication::translate("IdField", "记录无法保存的字符：%1")
        .arg(embeddedBetweenMarks(shown.join(QLatin1Char(' '))));
}

QString notCharactersMessage(const QByteArray &bytes)
{
    QStringList named;
    for (const char byte : bytes)
        named << QStringLiteral("0x") + QString::number(uchar(byte), 16).toUpper().rightJustified(2, QLatin1Char('0'));
    return QCoreApplication::translate("IdField", "不构成字符的字节：%1")
        .arg(embeddedBetweenMarks(named.join(QLatin1Char(' '))));
}

QString refusal(const QString &id, const QStringList &otherTexts)
{
    // Both at once when both hold: a text that is too long even with a one-byte letter in place of each
    // character the record lacks.
    QStringList why;
    if (encodedBytes(id, FieldEncoding::Gbk) > kMaxBytes)
        why << tooLongMessage();
    const QString lacking = charactersNotEncoded(id + otherTexts.join(QString()), FieldEncoding::Gbk);
    if (!lacking.isEmpty())
        why << notEncodedMessage(lacking);
    return why.join(QLatin1Char('\n'));
}

QString refusalOfRead(const QString &id, const QByteArray &read)
{
    const QByteArray notCharacters = gbkNonCharacterBytes(read);
    if (notCharacters.isEmpty())
        return refusal(id);
    // Read as GBK, the ID lacks no other character.
    QStringList why;
    if (encodedBytes(id, FieldEncoding::Gbk) > kMaxBytes)
        why << tooLongMessage();
    why << notCharactersMessage(notCharacters);
    return why.join(QLatin1Char('\n'));
}

} // namespace idfield
