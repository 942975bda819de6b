#pragma once

// The program version shown by "-v" and logged at each start of the main window.
inline constexpr const char kProgramVersion[] = "v1.5.979";

// The self-test number: "-f" prints it, and the update installer accepts a freshly unpacked program
// only when that program prints the same number.
inline constexpr int kSelfTestNumber = 229;
