#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>

class CanObject;
class KtLineEdit;
class QWidget;

// What the two board-constant dialogs share: their fields, how a gain is shown, the request, and the
// checked reading of the form. User-interface thread only.

// A line edit named `name` on the numeric keypad (or the full keyboard), placed by the caller.
KtLineEdit *constentField(QWidget *parent, const QString &name, bool numericKeypad);
// The name of the gain field of `kind` ("goldGain", "fluGain", "goldConsisGain", "fluConsisGain") for the
// channel counted from 1: "lineEdit_goldGain1".
QString constentGainFieldName(const char *kind, int channel);
// A gain as the forms show it: six significant digits, 1.0 as "1".
QString constentGainText(float gain);
// The kinds of board value a form sizes its field for, and the widest text each may take as a form shows it (a byte:
// "255"; an unsigned 32-bit number: "4294967295"): a field as wide as its kind's widest text shows any value the board
// sends whole.
enum class ConstentValue
{
    Byte,
    Unsigned32,
};
QString widestConstentText(ConstentValue kind);
// Asks the board for the whole block (parts 0..2 follow); no link: nothing.
void requestConstents(CanObject *link);
// Hands the block, as it now stands, to the board link for the write (40 words, channels 1..5).
void writeConstents(CanObject *link);

// Reads fields into values; the first field that does not hold an acceptable number is remembered under
// its caption, and later reads of a failed reader change nothing. The caller writes the block only when
// ok(), else shows refusal().
class ConstentInput
{
    Q_DECLARE_TR_FUNCTIONS(ConstentInput)

public:
    float gain(const KtLineEdit *field, const QString &caption);
    uint8_t byte(const KtLineEdit *field, const QString &caption);
    // A byte typed as a decimal number (the fraction is dropped).
    uint8_t byteOfNumber(const KtLineEdit *field, const QString &caption);
    int16_t signed16(const KtLineEdit *field, const QString &caption);
    int32_t signed32(const KtLineEdit *field, const QString &caption);
    uint32_t unsigned32(const KtLineEdit *field, const QString &caption);
    // A C/T divisor in its stored coding; an empty field is the divisor 1.0.
    uint32_t divisor(const KtLineEdit *field, const QString &caption);

    bool ok() const { return m_failed.isEmpty(); }
    QString refusal() const;

private:
    bool fail(const QString &caption);
    QString m_failed;
};
