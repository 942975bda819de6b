#pragma once

#include <QString>
#include <QStringList>

// The bookkeeping of a preset board firmware image that start-up offers to the board: how many starts in a
// row tried it without success, and setting aside an image that will not be offered again. The count lives in
// the settings file, under the image's SHA-256 (a new image under the same name starts over): start-up can
// write there even when the image's folder is read-only. It is written before the board is asked, so that a
// start cut short by a power cut counts too. An image that cannot be moved out of the way is withdrawn there
// instead, with the reason: it stays where it is and start-up passes it by, saying why each time. Start-up
// (user-interface thread) only.
namespace presetfirmware {

// Starts in a row that may try an image before it is set aside.
inline constexpr int kMaxFailedStarts = 3;
// The folder beside the images where set-aside ones go; start-up looks at plain files only.
inline constexpr char kRejectedFolder[] = "rejected";

// Starts that tried `image` and did not install it, as recorded (0 without a record, or when the record
// belongs to other bytes). Earlier versions kept the count beside the image ("<image>.failed-starts": the
// count and the SHA-256); such a record still counts.
int failedStarts(const QString &image);
// Records one more start trying `image`; false when the settings file could not be written.
bool recordStart(const QString &image);
// Drops the record and the withdrawal (the image was installed or set aside).
void forget(const QString &image);
// Moves `image` into kRejectedFolder beside it under a name not taken there, drops its record and returns
// the new path; empty when it could not be moved.
QString setAside(const QString &image);
// Keeps `image` from being offered again where it lies, with why (`reason`); false when the settings file could
// not be written.
bool withdraw(const QString &image, const QString &reason);
bool isWithdrawn(const QString &image);
// Why `image` was withdrawn; empty when the settings file holds no reason (an earlier version withdrew it).
QString withdrawalReason(const QString &image);
// Drops what the settings file holds on images other than `images` (the ones start-up still finds).
void forgetAllBut(const QStringList &images);

} // namespace presetfirmware
