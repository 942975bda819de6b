#pragma once

#include <QString>

// The identifiers of a test as its record keeps them: the sample ID (the record's SampleID) and the operator
// and sample IDs of the sample data (IDNumber and Tester, 20 bytes each in the host PC's record), all GBK in
// 20 bytes with a terminating zero. A longer ID would be cut, and IDs differing only in their last
// characters would become one; the ID screens refuse such an ID with tooLongMessage() instead.
//
// Stateless; any thread.
namespace idfield {

constexpr int kFieldBytes = 20;
constexpr int kMaxBytes = kFieldBytes - 1;

// True when the record keeps `id` whole.
bool fits(const QString &id);

// The message of an ID the record cannot keep whole, in the screen's language.
QString tooLongMessage();

} // namespace idfield
