#pragma once

#include <cstdio>

// Answers the one-word queries "-v", "-f" and "-V". Returns true when the process must end now (exactly
// one argument was given, whatever it was); the answer, if any, has been written to `out`.
bool answerCommandLineQuery(int argc, const char *const *argv, std::FILE *out);
