/*
 * Makes and names the fields of the board-constant forms, turns values into text and text into
 * checked values, and posts the read and write requests to the link. A ConstentInput is meant for
 * one pass over a form: its readers trim the text, test it, and on failure return 0 and note the
 * caption, so the caller can read everything first and ask once at the end.
 */
#include "constentform.h"

#include "boardlink/canobject.h"
#include "core/constentfields.h"
#include "widgets/ktlineedit.h"

#include <limits>

KtLineEdit *constentField(QWidget *parent, const QString &name, bool numericKeypad)
{
    auto *field = new KtLineEdit(parent);
    field->setObjectName(name);
    field->useFullKeyboard = numericKeypad ? 0 : 1;
    return field;
}

// Serves both to name a field and to find it again, so the two sides cannot drift apart.
QString constentGainFieldName(const char *kind, int channel)
{
    return QStringLiteral("lineEdit_%1%2").arg(QLatin1String(kind)).arg(channel);
}

// Very small gains come out in exponent form, 0.00001 as "1e-05", which the reader of gains
// accepts again.
QString constentGainText(float gain)
{
    return QStringLiteral("%1").arg(double(gain));
}

QString widestConstentText(ConstentValue kind)
{
    switch (kind) {
    case ConstentValue::Byte:
        return QString::number(std::numeric_limits<uint8_t>::max());
    case ConstentValue::Unsigned32:
        return QString::number(std::numeric_limits<uint32_t>::max());
    }
    return QString();
}

void requestConstents(CanObject *link)
{
    if (link)
        link->PostMessage(CanObject::kMsgRequestConstentParams, 0, 0);
}

// The message carries no values, so the caller must have stored the new ones in the engine's block
// beforehand.
void writeConstents(CanObject *link)
{
    if (link)
        link->PostMessage(CanObject::kMsgConstentParams, 0, 0);
}

// fail() returns false, so the condition holds only for a valid number and a refused text yields
// 0.
float ConstentInput::gain(const KtLineEdit *field, const QString &caption)
{
    bool valid = false;
    const float value = field->text().trimmed().toFloat(&valid);
    return valid || fail(caption) ? value : 0.0f;
}

uint8_t ConstentInput::byte(const KtLineEdit *field, const QString &caption)
{
    bool valid = false;
    const int value = field->text().trimmed().toInt(&valid);
    return valid && value >= 0 && value <= 255 ? uint8_t(value) : (fail(caption), uint8_t(0));
}

// The range is tested before the cast, on the untruncated number: "255.9" gives 255, while "256"
// and "-0.5" are refused.
uint8_t ConstentInput::byteOfNumber(const KtLineEdit *field, const QString &caption)
{
    bool valid = false;
    const double value = field->text().trimmed().toDouble(&valid);
    return valid && value >= 0.0 && value < 256.0 ? uint8_t(value) : (fail(caption), uint8_t(0));
}

int16_t ConstentInput::signed16(const KtLineEdit *field, const QString &caption)
{
    bool valid = false;
    const int value = field->text().trimmed().toInt(&valid);
    // "40000" parses as an int but is refused here instead of wrapping to a negative number.
    const bool fits = value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max();
    return valid && fits ? int16_t(value) : (fail(caption), int16_t(0));
}

int32_t ConstentInput::signed32(const KtLineEdit *field, const QString &caption)
{
    bool valid = false;
    const int value = field->text().trimmed().toInt(&valid);
    return valid ? int32_t(value) : (fail(caption), 0);
}

uint32_t ConstentInput::unsigned32(const KtLineEdit *field, const QString &caption)
{
    bool valid = false;
    const uint value = field->text().trimmed().toUInt(&valid);
    return valid ? uint32_t(value) : (fail(caption), 0u);
}

// The parsed float serves only as a test; the coding is made from the text itself.
uint32_t ConstentInput::divisor(const KtLineEdit *field, const QString &caption)
{
    const QString text = field->text().trimmed();
    bool valid = text.isEmpty();
    if (!valid)
        text.toFloat(&valid);
    return valid ? encodeCtDivisor(text) : (fail(caption), 0u);
}

QString ConstentInput::refusal() const
{
    return tr("输入有误,请检查!") + QLatin1Char('\n') + m_failed;
}

// Keeps the first caption only. The caption must not be empty, because ok() takes an empty one for
// success.
bool ConstentInput::fail(const QString &caption)
{
    if (m_failed.isEmpty())
        m_failed = caption;
    return false;
}
