/*
 * Measures one thread's heap use by feeding each counted allocation and release into count(),
 * which keeps a running balance and its high-water mark. Under AddressSanitizer the sanitizer's
 * hooks feed it; otherwise the allocation functions are defined here and forward to glibc. A
 * HeapMeter zeroes the counters and switches counting on until it is destroyed. The counters
 * belong to the thread, not the object, so a second meter on the same thread restarts the first
 * one's figures.
 */
#include "heapmeter.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <unistd.h>

// The counters are plain thread-locals of the initial-exec model: reading them allocates nothing, which a hook
// inside malloc needs.
namespace {

__attribute__((tls_model("initial-exec"))) thread_local bool metering = false;
// Can go below zero, when blocks allocated before the meter started are released while it runs.
__attribute__((tls_model("initial-exec"))) thread_local qint64 current = 0;
__attribute__((tls_model("initial-exec"))) thread_local qint64 highest = 0;

// Allocating 100 and 50, releasing 100, then allocating 80 leaves current at 130 and highest at
// 150.
inline void count(qint64 bytes)
{
    if (!metering)
        return;
    current += bytes;
    if (current > highest)
        highest = current;
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
#define READER_HEAPMETER_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define READER_HEAPMETER_HOOKS 1
#endif
#endif

#ifdef READER_HEAPMETER_HOOKS

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void *, size_t),
                                                         void (*free_hook)(const volatile void *));
extern "C" size_t __sanitizer_get_allocated_size(const volatile void *p);

namespace {

void onMalloc(const volatile void *, size_t size)
{
    count(qint64(size));
}

// Called before the block is released, while its size can still be asked for.
void onFree(const volatile void *block)
{
    if (metering && block)
        count(-qint64(__sanitizer_get_allocated_size(block)));
}

// The static local registers the hooks once per process, however many meters are made.
void installHooks()
{
    static const int installed = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);
    if (installed == 0)
        std::abort(); // no free hook slot: the meter would read nothing
}

} // namespace

#else

extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void __libc_free(void *);
void *__libc_memalign(size_t, size_t);
}

namespace {

// Counts the usable size, not the size asked for, because free() can read back only the former;
// the two then cancel exactly.
void *counted(void *block)
{
    if (block)
        count(qint64(malloc_usable_size(block)));
    return block;
}

void installHooks() {}

} // namespace

extern "C" {

void *malloc(size_t size)
{
    return counted(__libc_malloc(size));
}

void *calloc(size_t count, size_t size)
{
    return counted(__libc_calloc(count, size));
}

void free(void *block)
{
    if (block)
        count(-qint64(malloc_usable_size(block)));
    __libc_free(block);
}

// A block that moves was held twice while it was copied; one that grows or shrinks in place was not.
void *realloc(void *block, size_t size)
{
    // Read before the call, since the old block may no longer exist after it.
    const qint64 before = block ? qint64(malloc_usable_size(block)) : 0;
    void *const moved = __libc_realloc(block, size);
    if (!moved)
        return moved;
    if (moved == block) {
        count(qint64(malloc_usable_size(moved)) - before);
    } else {
        // Adding before subtracting lets the peak see both blocks: moving 100 bytes to 200 peaks
        // at 300 and settles at 200.
        count(qint64(malloc_usable_size(moved)));
        count(-before);
    }
    return moved;
}

void *reallocarray(void *block, size_t count, size_t size)
{
    size_t bytes = 0;
    // A product that overflows would wrap to a small size and yield a block too short for the
    // caller.
    if (__builtin_mul_overflow(count, size, &bytes)) {
        errno = ENOMEM;
        return nullptr;
    }
    // Counted inside realloc(), so it must not be counted again here.
    return realloc(block, bytes);
}

void *memalign(size_t alignment, size_t size)
{
    return counted(__libc_memalign(alignment, size));
}

void *aligned_alloc(size_t alignment, size_t size)
{
    return memalign(alignment, size);
}

int posix_memalign(void **result, size_t alignment, size_t size)
{
    // The alignment must be a power of two no smaller than a pointer; a power of two shares no
    // bits with itself minus one.
    if (alignment < sizeof(void *) || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void *const block = memalign(alignment, size);
    if (!block)
        return ENOMEM;
    *result = block;
    return 0;
}

void *valloc(size_t size)
{
    return memalign(size_t(sysconf(_SC_PAGESIZE)), size);
}

} // extern "C"

#endif

namespace readertest {

HeapMeter::HeapMeter()
{
    // Counting is switched on last, so installing the hooks does not show up in the figures.
    installHooks();
    current = 0;
    highest = 0;
    metering = true;
}

HeapMeter::~HeapMeter()
{
    metering = false;
}

qint64 HeapMeter::peak() const
{
    return highest;
}

qint64 HeapMeter::held() const
{
    return current;
}

} // namespace readertest
