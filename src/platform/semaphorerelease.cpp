// QSemaphore::release as Qt releases after 5.15 make it (see semaphorerelease.h for why this program carries it).
//
// Qt 5.15 keeps a semaphore in one futex word: the available tokens in the low 31 bits and, on a 64-bit system, a
// copy of them with the waiter count in the upper half, whose top bit asks a release to wake every waiter. Its
// own release adds the tokens, then clears that bit with a second atomic write: between the two a waiter may take
// the tokens and return. Here the tokens and the cleared bit go in with one compare-and-swap; after it the
// semaphore is only named to the kernel's wake, which reads the word and at most writes back what it read.

#include "platform/semaphorerelease.h"

#include <QSemaphore>
#include <QtGlobal>

#include <atomic>
#include <climits>
#include <cstring>
#include <dlfcn.h>
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

// Referenced from every program's link line (--undefined), so the definition below is linked in even where the
// program's own code releases no semaphore and only Qt's image code does.
extern "C" {
extern const int readerSemaphoreReleaseAnchor;
const int readerSemaphoreReleaseAnchor = 0;
}

namespace {

static_assert(sizeof(QSemaphore) == sizeof(quintptr), "Qt 5.15's semaphore is one futex word");
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the futex halves are taken little-endian");

constexpr bool kWaiterCountInUpperHalf = sizeof(quintptr) > sizeof(int);
constexpr quintptr kWakeAllBit = quintptr(1) << (sizeof(quintptr) * CHAR_BIT - 1);

std::atomic<platform::SemaphoreReleaseHook> g_hook{nullptr};

using LibraryRelease = void (*)(QSemaphore *, int);

// The library's own release, for a Qt whose semaphore word this file does not know.
LibraryRelease libraryRelease()
{
    static const auto release = reinterpret_cast<LibraryRelease>(dlsym(RTLD_NEXT, "_ZN10QSemaphore7releaseEi"));
    return release;
}

bool knownWordLayout()
{
    static const bool known = std::strncmp(qVersion(), "5.15.", 5) == 0;
    return known;
}

long futex(void *word, int op, int count, long count2, void *word2, int op3)
{
    return ::syscall(SYS_futex, word, op | FUTEX_PRIVATE_FLAG, count, count2, word2, op3);
}

} // namespace

namespace platform {

void setSemaphoreReleaseHook(SemaphoreReleaseHook hook)
{
    g_hook.store(hook);
}

} // namespace platform

// Out of ThreadSanitizer's sight, as Qt's own release is: the waiter's side of the word is in Qt's library, which
// it does not see, so it would take the waiter's next use of its frame for a race with this write.
__attribute__((no_sanitize("thread"))) void QSemaphore::release(int n)
{
    if (!knownWordLayout()) {
        if (const LibraryRelease release = libraryRelease())
            release(this, n);
        return;
    }
    Q_ASSERT_X(n >= 0, "QSemaphore::release", "parameter 'n' must be non-negative");
    auto *word = reinterpret_cast<quintptr *>(this);
    quintptr tokens = unsigned(n);
    if (kWaiterCountInUpperHalf)
        tokens |= quint64(tokens) << 32;
    quintptr before = __atomic_load_n(word, __ATOMIC_RELAXED);
    while (!__atomic_compare_exchange_n(word, &before, (before + tokens) & (kWakeAllBit - 1), true, __ATOMIC_RELEASE,
                                        __ATOMIC_RELAXED)) {
    }
    // From here on the waiter may have taken the tokens and gone.
    if (const platform::SemaphoreReleaseHook hook = g_hook.load())
        hook(this);
    if ((before >> 31) == 0)
        return; // nobody waited
    auto *lower = reinterpret_cast<int *>(word);
    if (kWaiterCountInUpperHalf) {
        // n single-token waiters wait on the lower half, every multi-token waiter on the upper one; the kernel ORs
        // 0 into the upper half (a write of what it holds) and wakes its waiters when it is not 0.
        futex(lower, FUTEX_WAKE_OP, n, INT_MAX, lower + 1, FUTEX_OP(FUTEX_OP_OR, 0, FUTEX_OP_CMP_NE, 0));
    } else {
        futex(lower, FUTEX_WAKE, INT_MAX, 0, nullptr, 0);
    }
}
