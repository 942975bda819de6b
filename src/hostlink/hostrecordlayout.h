#pragma once

#include "core/testrecord.h"

#include <array>
#include <cstdint>

// The byte images in which test records travel to and from the host PC program: one result slot (272
// bytes), the record's sample texts and judgement (252 bytes) and a whole record (1616 bytes). Written and
// read field by field, little-endian. Pure functions; any thread.
namespace hostrecord {

constexpr int kItemSize = 272;
constexpr int kAttachSize = 252;
constexpr int kItemsSize = kItemSize * kResultsPerCard;    // 1360
constexpr int kCombineSize = kItemsSize + kAttachSize + 4; // 1616

// Widths of the sample texts in the attachment: GBK, zero-terminated, so a text keeps one byte less. The
// comment has a field of its own; the user, sample and operator texts the short one.
constexpr int kAttachTextBytes = 20;
constexpr int kAttachCommentBytes = 100;

using ItemBytes = std::array<uint8_t, kItemSize>;
using AttachBytes = std::array<uint8_t, kAttachSize>;
using CombineBytes = std::array<uint8_t, kCombineSize>;

// The time word of a record: the packed "yyyy-MM-dd hh:mm:ss" text; a text that does not parse packs its
// fields as 0, so only the year field (0 - 2010) mod 64 remains.
uint32_t timeWord(const QString &testTime);

// One result slot; timeWord is that of the record's result 0.
ItemBytes recordItem(const TestRecordStruct &slot, uint32_t time);
// The sample texts, card name, judgement text and card type of result 0.
AttachBytes recordAttach(const TestRecordStruct &first);
// The five results at 272 * k, each with the time of slot 0.
void recordItems(const TestRecordStruct (&results)[kResultsPerCard], uint8_t *dst /* kItemsSize */);
// A whole record: the five results, the attachment of slot 0, four zero bytes.
CombineBytes recordCombine(const TestRecordStruct (&results)[kResultsPerCard]);

// A slot as the host uploads it: the fields it carries (texts byte for byte, TestTime as text); everything
// else stays as `record` had it. ItemLineNum is taken from the bytes as well; the caller may override it.
void readRecordItem(const uint8_t *src /* kItemSize */, TestRecordStruct &record);

} // namespace hostrecord
