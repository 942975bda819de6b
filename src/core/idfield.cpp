#include "idfield.h"

#include "core/fieldfit.h"
#include "core/generalfunctions.h"
#include "core/textcodec.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVector>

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

namespace {

// Each value as "0x7F", apart from each other.
QString namedByValue(const QVector<uint> &values)
{
    QStringList named;
    for (const uint value : values)
        named << QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    return embeddedBetweenMarks(named.join(QLatin1Char(' ')));
}

// The control characters of `text` (C0, DEL and C1), each once, in the order they first come.
QString controlCharacters(const QString &text)
{
    QString controls;
    for (const QChar character : text) {
        if (character.category() == QChar::Other_Control && !controls.contains(character))
            controls += character;
    }
    return controls;
}

} // namespace

QString notCharactersMessage(const QByteArray &bytes)
{
    QVector<uint> values;
    for (const char byte : bytes)
        values << uchar(byte);
    return QCoreApplication::translate("IdField", "不构成字符的字节：%1").arg(namedByValue(values));
}

QString controlCharactersMessage(const QString &controls)
{
    return QCoreApplication::translate("IdField", "不显示的控制字符：%1").arg(namedByValue(controls.toUcs4()));
}

QString refusal(const QString &id, const QStringList &otherTexts, const QString &tooLong)
{
    // Both at once when both hold: a text that is too long even with a one-byte letter in place of each
    // character the record lacks.
    QStringList why;
    if (encodedBytes(id, FieldEncoding::Gbk) > kMaxBytes)
        why << (tooLong.isEmpty() ? tooLongMessage() : tooLong);
    const QString lacking = charactersNotEncoded(id + otherTexts.join(QString()), FieldEncoding::Gbk);
    if (!lacking.isEmpty())
        why << notEncodedMessage(lacking);
    return why.join(QLatin1Char('\n'));
}

QString refusalOfRead(const QString &id, const QByteArray &read)
{
    QStringList why;
    const QByteArray notCharacters = gbkNonCharacterBytes(read);
    if (notCharacters.isEmpty()) {
        const QString refused = refusal(id);
        if (refused.isEmpty())
            return refused;
        why << refused;
    } else {
        // Read as GBK, the ID lacks no other character.
        if (encodedBytes(id, FieldEncoding::Gbk) > kMaxBytes)
            why << tooLongMessage();
        why << notCharactersMessage(notCharacters);
    }
    // The record would keep them, but the ID's line gives no sign of them (81 7F reads as U+FFFD and DEL).
    if (const QString controls = controlCharacters(id); !controls.isEmpty())
        why << controlCharactersMessage(controls);
    return why.join(QLatin1Char('\n'));
}

} // namespace idfield
