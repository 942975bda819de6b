#pragma once

// Every program of the tree (crashstacks.cpp, linked into each one) prints the stack of each of its threads to
// standard error when it dies by SIGSEGV, SIGBUS, SIGFPE, SIGILL or SIGABRT, and then dies by that signal as it
// would have without (same status, same core dump). gdb prints them when it is on PATH and may attach; without it
// each thread writes its own backtrace (module and offset of each frame, the function where the module's dynamic
// symbols name it; `addr2line -f -e <module> <offset>` names the rest). The handler is put in place before main,
// only for a signal whose handler is still the default: a sanitizer's own handler keeps its signals and its
// report, and Qt Test, which sets its own only where it finds the default, leaves these signals to this one.
namespace platform {

// What the program adds to a crash's report before the stacks (a test program: the test function that ran),
// written to `fd` from inside the signal handler: it may only read what is there and write it with
// writeCrashText. Set from any thread; nullptr for none.
using CrashNote = void (*)(int fd);
void setCrashNote(CrashNote note);

// Writes `text` whole to `fd`; safe inside a signal handler.
void writeCrashText(int fd, const char *text);

} // namespace platform
