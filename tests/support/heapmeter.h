#pragma once

#include <QtGlobal>

// The heap a piece of code takes at its peak, counted on the thread that meters it: every allocation and
// release of that thread while a meter lives, in the sizes the allocator gives (glibc's usable size, or the
// size asked for under AddressSanitizer, whose hooks it uses there). Other threads' allocations do not count, so
// a loaded machine changes nothing. Only programs that link the heapmeter library have it: without
// AddressSanitizer that library stands in for malloc and its kin, passing each call on to glibc.
namespace readertest {

class HeapMeter
{
public:
    HeapMeter();
    ~HeapMeter();
    HeapMeter(const HeapMeter &) = delete;
    HeapMeter &operator=(const HeapMeter &) = delete;

    // The most this thread held at once since the meter started, above what it held then.
    qint64 peak() const;
    // What it holds now above what it held then.
    qint64 held() const;
};

} // namespace readertest
