#pragma once

#include <QString>

// Whether a text a user gives is kept whole by a fixed-width, zero-terminated field of a record or a peer:
// such a field keeps at most its width - 1 bytes of the text in the field's encoding, and its writers
// (textcodec.h) cut a longer text before the first character that would cross that limit. A screen asks
// here before it takes a text, so that it can refuse it and say why instead of letting a writer cut it.
//
// Stateless; any thread.

enum class FieldEncoding
{
    Gbk,       // the board, the host PC, the printer and the fixed-width records
    Local8Bit, // user names (UTF-8 from start-up on)
    Utf8       // card names, the LIS line
};

// The bytes `text` takes in `encoding` (a character the encoding cannot hold takes the one byte of its "?").
int encodedBytes(const QString &text, FieldEncoding encoding);

// True when a field of `fieldWidth` bytes, its terminating zero included, keeps `text` whole.
bool fitsField(const QString &text, int fieldWidth, FieldEncoding encoding);
