#pragma once

// The program version shown by "-v" and logged at each start of the main window.
inline constexpr const char kProgramVersion[] = "v1.5.979";

// "-f" answers the maker's factory code (kFactoryCode, core/kitorigin.h): the update installer accepts a
// freshly unpacked program only when it prints the same number, and kit codes carry it as their origin.
