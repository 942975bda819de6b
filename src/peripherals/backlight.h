#pragma once

// The display backlight: its level goes straight into the backlight's sysfs file (resolved under the root,
// so a desktop or test root holds a plain file in its place). Free functions without shared state,
// callable from any thread.

inline constexpr char kBacklightFile[] = "/sys/class/backlight/backlight/brightness";

constexpr int kMinBrightness = 1;
constexpr int kMaxBrightness = 7;

// A stored brightness outside 1..7 means the brightest level.
int validBrightness(int level);

// Writes `level` (taken through validBrightness) as a line of decimal text into the backlight file and reads it
// back: true once the file holds the level; false, with a warning in the log, when it cannot be written or
// holds something else afterwards.
bool backlight_set_level(int level);
