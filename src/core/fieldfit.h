#pragma once

#include <QString>

// Whether a text a user gives is kept whole by a fixed-width, zero-terminated field of a record or a peer:
// such a field keeps at most its width - 1 bytes of the text in the field's encoding, and its writers
// (textcodec.h) cut a longer text before the first character that would cross that limit and put a "?" in
// place of a character the encoding lacks. A screen asks here before it takes a text, so that it can refuse
// it and say why instead of letting a writer cut or change it.
//
// Stateless; any thread.

enum class FieldEncoding
{
    Gbk,       // the board, the host PC, the printer and the fixed-width records
    Local8Bit, // user names (UTF-8 from start-up on)
    Utf8       // card names, the LIS line
};

// How a field keeps a text.
enum class FieldFit
{
    Whole,
    TooLong,    // every character is held, but the text takes more bytes than the field keeps
    NotEncoded, // a character of the text is one the encoding lacks, so it would be stored as "?" (for GBK also
                // U+F8F5, which Qt's codec reads a byte 0xFF as: no GBK character has that byte)
};

// The bytes `text` takes in `encoding`; a character the encoding lacks counts as the one byte of the "?" its
// writers put in its place.
int encodedBytes(const QString &text, FieldEncoding encoding);

// The characters of `text` that `encoding` lacks, each once, in the order they first come (a character outside
// the basic plane whole); empty when the encoding holds every one.
QString charactersNotEncoded(const QString &text, FieldEncoding encoding);

// How a field of `fieldWidth` bytes, its terminating zero included, keeps `text`. A text that has a character the
// encoding lacks is NotEncoded whatever its length: no shortening would keep it.
FieldFit fieldFit(const QString &text, int fieldWidth, FieldEncoding encoding);

// True when a field of `fieldWidth` bytes keeps `text` whole: every character held, and within the width.
bool fitsField(const QString &text, int fieldWidth, FieldEncoding encoding);
