#pragma once

// The display backlight: its level goes straight into the backlight's sysfs file (resolved under the root,
// so a desktop or test root holds a plain file in its place). Free functions without shared state,
// callable from any thread.

inline constexpr char kBacklightFile[] = "/sys/class/backlight/backlight/brightness";

constexpr int kMinBrightness = 1;
constexpr int kMaxBrightness = 7;

// A stored brightness outside 1..7 means the brightest level.
int validBrightness(int level);

// Writes `level` (taken through validBrightness) as a line of decimal text into the backlight file; false,
// with a warning in the log, when the file cannot be written.
bool backlight_set_level(int level);

// The brightness page's road to the backlight: "backlight.sh" in the working directory, rewritten with three
// lines whose last echoes `level` (taken through validBrightness) into the backlight file (the root's file on a desktop
// or in a test), then started through the command runner (recorded instead of run outside the instrument) and not
// waited for. False, with nothing started, when the script could not be written whole.
inline constexpr char kBacklightScript[] = "backlight.sh";
bool backlight_run_script(int level);
