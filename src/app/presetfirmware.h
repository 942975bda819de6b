#pragma once

#include <QString>

// The bookkeeping of a preset board firmware image that start-up offers to the board: how many starts in a
// row tried it without success, and setting aside an image that will not be offered again. The count is kept
// in a small record beside the image ("<image>.failed-starts": the count and the image's SHA-256, so a new
// image under the same name starts over), written before the board is asked, so that a start cut short by
// a power cut counts too. Start-up (user-interface thread) only.
namespace presetfirmware {

// Starts in a row that may try an image before it is set aside.
inline constexpr int kMaxFailedStarts = 3;
// The folder beside the images where set-aside ones go; start-up looks at plain files only.
inline constexpr char kRejectedFolder[] = "rejected";

// Starts that tried `image` and did not install it, as recorded (0 without a record, or when the record
// belongs to other bytes).
int failedStarts(const QString &image);
// Records one more start trying `image`; false when the record could not be written.
bool recordStart(const QString &image);
// Drops the record (the image was installed or set aside).
void forget(const QString &image);
// Moves `image` into kRejectedFolder beside it under a name not taken there, drops its record and returns
// the new path; empty when it could not be moved.
QString setAside(const QString &image);

} // namespace presetfirmware
