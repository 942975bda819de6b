// Compiled only into the ThreadSanitizer build (READER_SANITIZE_THREAD), where every program links it.
//
// Debian's Qt is not built with ThreadSanitizer, so it sees none of the locking behind a queued signal, a
// posted meta-call, a QMutex, a QWaitCondition or a QThread's start and end: each value handed between threads
// that way would be reported as a race, and real races in our own code would be lost among them. This file
// tells it those hand-overs, as narrowly as Qt orders them, so that two threads are ordered only where Qt
// really orders them:
// - a meta-call event (a queued or blocking signal, a string invokeMethod) releases, at its own address, what
//   the thread that made it had done when it allocated it, inside the emit or invokeMethod that posts it; its
//   delivery acquires there. An emit that posts nothing releases nothing, and nothing the emitting thread
//   does after the allocation reaches the receiver. A blocking one's receiver releases its work where its
//   waiting poster, and only that thread, acquires it once the emit or invokeMethod has returned.
// - a function handed to invokeMethod or a single-shot timer: its call acquires what the invoking thread did
//   before handing it over, and whichever thread drops it last acquires the call's work before destroying it.
// - a function connected to a signal (a lambda, a member-function pointer): whichever thread drops it last (with
//   its sender, its receiver or the connection) acquires what each of its calls did before destroying it.
// - a QMutex locked or unlocked, or waited on with a QWaitCondition, by our code (calls from inside Qt's own
//   library do not pass through here, as it binds them to itself).
// - a QThread's start and quit acquired by the thread when it emits started or finished; its end (finished and
//   the deferred deletes that follow) acquired by QThread::wait.
// - a function handed to a QThreadPool, acquired by the pool's thread before it runs it.
// - a QReadWriteLock locked or unlocked by our code: readers see the writers before them, not each other.
// - a queued call's copy of an argument whose type our code registered: Qt makes it with our copy constructor
//   after the emit began (or, for an invokeMethod, after the call was released), and the receiver may run
//   before the emit returns. Each such copy is released at its own address once made, and acquired there
//   when delivered: nothing later in the emit is ordered with the receiver.
// Not covered: QSemaphore in our code (none used).

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QMetaType>
#include <QMutex>
#include <QReadWriteLock>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QWaitCondition>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>
#include <unistd.h>

// Qt 5.15's signal spy hooks (qobject_p.h, not installed without Qt's private headers), exported by QtCore.
struct QSignalSpyCallbackSet
{
    using BeginCallback = void (*)(QObject *caller, int signalOrMethodIndex, void **argv);
    using EndCallback = void (*)(QObject *caller, int signalOrMethodIndex);
    BeginCallback signal_begin_callback;
    BeginCallback slot_begin_callback;
    EndCallback signal_end_callback;
    EndCallback slot_end_callback;
};
void qt_register_signal_spy_callbacks(QSignalSpyCallbackSet *callbackSet);

// The sanitizer's allocator, from a header the compiler does not ship: whether this is where a block it handed
// out begins, the size asked for it, and hooks run in the allocating or freeing thread.
extern "C" int __sanitizer_get_ownership(const volatile void *p);
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void *p);
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void *, std::size_t),
                                                         void (*free_hook)(const volatile void *));

// Linked in by name from every program (see the top CMakeLists.txt): nothing else refers to this file.
extern "C" void readerTsanHandoverAnchor() {}

namespace {

// Qt 5.15's QMetaCallEvent, whole: the sender, the semaphore a blocking call's poster waits on (null for a
// queued one), the functor of a connection or an invokeMethod, the arguments, and room for three of them. Its
// size tells the blocks that may become one.
class MetaCallEventLayout : public QEvent
{
public:
    virtual void placeMetaCall(QObject *object) = 0;
    int signalId;
    const QObject *sender;
    void *semaphore;
    QtPrivate::QSlotObjectBase *slotObject;
    void **arguments; // the return value's place, then the arguments; then their types
    void *callFunction;
    int argumentCount;
    ushort methodOffset;
    ushort methodRelative;
    char preallocated[3 * (sizeof(void *) + sizeof(int))];
};
constexpr std::size_t kMetaCallEventSize = sizeof(MetaCallEventLayout);

bool isMetaCallEvent(const QEvent *event)
{
    return __sanitizer_get_ownership(event) && __sanitizer_get_allocated_size(event) == kMetaCallEventSize;
}

// A queued call's copies of the texts and byte arrays it carries are dropped by Qt after delivery, where the
// sanitizer sees neither the reference count nor the order it gives: the thread that drops the last reference
// and frees the data would seem to race with the other thread's reads. Dropped here instead, in sight, each
// leaves an empty value for Qt to destroy.
template <typename T> void dropCopy(void *argument)
{
    *static_cast<T *>(argument) = T();
}

// A queued call carries copies of the emitter's arguments made for it, each given to visit with its type; a
// blocking one hands over the emitter's own.
template <typename Visit> void forEachCopy(const MetaCallEventLayout *call, Visit visit)
{
    if (call->semaphore || !call->arguments || call->argumentCount < 1)
        return;
    const int *types = reinterpret_cast<const int *>(call->arguments + call->argumentCount);
    for (int i = 1; i < call->argumentCount; ++i) {
        if (call->arguments[i])
            visit(call->arguments[i], types[i]);
    }
}

// Released where each was made (see watchedConstruct below); copies Qt makes itself have nothing released.
void acquireCopies(const MetaCallEventLayout *call)
{
    forEachCopy(call, [](void *argument, int) { __tsan_acquire(argument); });
}

void dropSharedCopies(const MetaCallEventLayout *call)
{
    forEachCopy(call, [](void *argument, int type) {
        switch (type) {
        case QMetaType::QByteArray:
            dropCopy<QByteArray>(argument);
            break;
        case QMetaType::QString:
            dropCopy<QString>(argument);
            break;
        case QMetaType::QStringList:
            dropCopy<QStringList>(argument);
            break;
        default:
            break;
        }
    });
}

void *sync(const void *address)
{
    return const_cast<void *>(address);
}

// Sync addresses: distinct bytes of the object concerned, so each dies with it.
// Released by a thread when its finished signal ends and after each deferred delete it runs; acquired by wait().
const void *threadEndKey(const QThread *thread)
{
    return thread;
}
const void *threadControlKey(const QThread *thread)
{
    return reinterpret_cast<const char *>(thread) + 4;
}

// A read-write lock releases its writers at its address and its readers one byte on, so a reader acquires what
// writers released and a writer what both released.
const void *readersKey(const QReadWriteLock *lock)
{
    return reinterpret_cast<const char *>(lock) + 1;
}
// The read-write locks this thread holds for writing, as unlock() does not say which kind it ends.
thread_local std::vector<const QReadWriteLock *> t_writeLocked;

// Where a thread waiting on a blocking meta-call is told it was answered. One per thread, as a thread waits on
// one call at a time; on the heap and never freed, so that no later thread inherits its sync address.
struct AnswerBox
{
    char key = 0;
    // Set by the answering thread before Qt wakes the waiting one, read by that thread once woken: relaxed, as
    // Qt's semaphore orders the two and no ordering of ours may be told to the sanitizer.
    std::atomic<bool> given{false};
};

// The emits and invokeMethod calls a thread is inside: the meta-call events it allocates meanwhile are the ones
// those post. An emit is known by its sender, its signal and the frame of the callback that began it.
struct Emit
{
    const QObject *sender = nullptr;
    int signal = -1;
    std::uintptr_t frame = 0;
};
constexpr int kNestedEmits = 256;
struct Poster
{
    std::array<Emit, kNestedEmits> emits{};
    int emitDepth = 0;
    int invokes = 0;
    AnswerBox *answer = nullptr;

    bool posting() const { return emitDepth > 0 || invokes > 0; }
    AnswerBox *answerBox()
    {
        if (!answer)
            answer = new AnswerBox;
        return answer;
    }
};
thread_local Poster t_poster;

// Qt skips the end callback of an emit whose sender a slot deleted: such an emit has returned once a later
// callback of its thread runs in a frame at or above the one it began in (the stack grows down).
void dropReturnedEmits(Poster &poster, std::uintptr_t frame)
{
    while (poster.emitDepth > 0 && poster.emits[poster.emitDepth - 1].frame <= frame)
        --poster.emitDepth;
}

void beginEmit(const QObject *sender, int signal, std::uintptr_t frame)
{
    Poster &poster = t_poster;
    poster.answerBox();
    dropReturnedEmits(poster, frame);
    if (poster.emitDepth == kNestedEmits)
        qFatal("tsanhandover: more than %d emits nested", kNestedEmits);
    poster.emits[poster.emitDepth++] = Emit{sender, signal, frame};
}

void endEmit(const QObject *sender, int signal)
{
    Poster &poster = t_poster;
    for (int i = poster.emitDepth - 1; i >= 0; --i) {
        if (poster.emits[i].sender == sender && poster.emits[i].signal == signal) {
            poster.emitDepth = i;
            return;
        }
    }
}

// After an emit or invokeMethod: what the receivers of its blocking calls did, if it made any.
void takeAnswer()
{
    AnswerBox *box = t_poster.answer;
    if (box && box->given.exchange(false, std::memory_order_relaxed))
        __tsan_acquire(&box->key);
}

// The meta-call-sized blocks allocated while posting, each with its poster's answer box: a blocking call's
// receiver finds there where its poster waits. An open table of a few probes, claimed and cleared with relaxed
// operations, which the sanitizer takes as no ordering: Qt's posting orders an entry before the receiver's
// look-up, and the allocator a block's free before the address is handed out again.
struct PostedBlock
{
    std::atomic<const volatile void *> block{nullptr};
    std::atomic<AnswerBox *> answer{nullptr};
};
constexpr std::size_t kPostedBlockBits = 16;
constexpr std::size_t kProbes = 8;
PostedBlock g_postedBlocks[std::size_t(1) << kPostedBlockBits];
std::atomic<std::size_t> g_postedBlockCount{0};
std::atomic<bool> g_postedBlocksFull{false};

std::size_t firstProbe(const volatile void *block)
{
    const auto address = reinterpret_cast<std::uintptr_t>(block) >> 4;
    return std::size_t((address * 0x9E3779B97F4A7C15ull) >> (64 - kPostedBlockBits));
}

PostedBlock &probe(const volatile void *block, std::size_t i)
{
    return g_postedBlocks[(firstProbe(block) + i) & ((std::size_t(1) << kPostedBlockBits) - 1)];
}

void rememberPosted(const volatile void *block, AnswerBox *answer)
{
    for (std::size_t i = 0; i < kProbes; ++i) {
        PostedBlock &entry = probe(block, i);
        const volatile void *empty = nullptr;
        if (entry.block.compare_exchange_strong(empty, block, std::memory_order_relaxed)) {
            entry.answer.store(answer, std::memory_order_relaxed);
            g_postedBlockCount.fetch_add(1, std::memory_order_relaxed);
            return;
        }
    }
    // Its blocking call's answer goes untold, so a hand-over may be reported as a race; none is hidden.
    // Written without allocating, as this runs inside the allocator's hook.
    if (!g_postedBlocksFull.exchange(true, std::memory_order_relaxed)) {
        static const char warning[] = "tsanhandover: posted-block table full, a blocking call's answer may be "
                                      "reported as a race\n";
        [[maybe_unused]] const auto written = ::write(STDERR_FILENO, warning, sizeof warning - 1);
    }
}

AnswerBox *posterOf(const void *block)
{
    for (std::size_t i = 0; i < kProbes; ++i) {
        PostedBlock &entry = probe(block, i);
        if (entry.block.load(std::memory_order_relaxed) == block)
            return entry.answer.load(std::memory_order_relaxed);
    }
    return nullptr;
}

void forgetPosted(const volatile void *block)
{
    for (std::size_t i = 0; i < kProbes; ++i) {
        PostedBlock &entry = probe(block, i);
        const volatile void *expected = block;
        if (entry.block.compare_exchange_strong(expected, nullptr, std::memory_order_relaxed)) {
            g_postedBlockCount.fetch_sub(1, std::memory_order_relaxed);
            return;
        }
    }
}

void onAllocated(const volatile void *block, std::size_t size)
{
    if (size != kMetaCallEventSize || !block)
        return;
    Poster &poster = t_poster;
    if (!poster.posting())
        return;
    __tsan_release(const_cast<void *>(block));
    rememberPosted(block, poster.answer);
}

void onFreed(const volatile void *block)
{
    if (!block || g_postedBlockCount.load(std::memory_order_relaxed) == 0 ||
        __sanitizer_get_allocated_size(block) != kMetaCallEventSize)
        return;
    forgetPosted(block);
}

// The event delivered again from the hook, so the hook lets that one delivery through.
thread_local const QEvent *t_redelivered = nullptr;

bool redeliver(QObject *receiver, QEvent *event)
{
    t_redelivered = event;
    return QCoreApplication::sendEvent(receiver, event);
}

bool beforeEvent(void **data)
{
    auto *receiver = static_cast<QObject *>(data[0]);
    auto *event = static_cast<QEvent *>(data[1]);
    if (!receiver || !event || event == t_redelivered) {
        t_redelivered = nullptr;
        return false;
    }
    if (event->type() == QEvent::MetaCall) {
        __tsan_acquire(event);
        // Another kind of meta-call (none of ours) has only the address.
        if (!isMetaCallEvent(event))
            return false;
        const auto *call = static_cast<const MetaCallEventLayout *>(event);
        acquireCopies(call);
        AnswerBox *waiting = call->semaphore ? posterOf(event) : nullptr;
        *static_cast<bool *>(data[2]) = redeliver(receiver, event);
        dropSharedCopies(call);
        // Before Qt's semaphore wakes the poster, as the event is destroyed.
        if (waiting) {
            __tsan_release(&waiting->key);
            waiting->given.store(true, std::memory_order_relaxed);
        }
        return true;
    }
    if (event->type() == QEvent::DeferredDelete) {
        // A finishing thread deletes its objects after finished; wait() returns after that.
        *static_cast<bool *>(data[2]) = redeliver(receiver, event);
        __tsan_release(sync(threadEndKey(QThread::currentThread())));
        return true;
    }
    return false;
}

void signalBegin(QObject *sender, int signal, void **)
{
    if (sender == QThread::currentThread())
        __tsan_acquire(sync(threadControlKey(static_cast<QThread *>(sender))));
    // Just below the frame of the emit in Qt.
    beginEmit(sender, signal, reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));
}

void signalEnd(QObject *sender, int signal)
{
    endEmit(sender, signal);
    takeAnswer();
    // A thread's finished ends with its direct slots run: wait() returns after them.
    if (sender == QThread::currentThread())
        __tsan_release(sync(threadEndKey(static_cast<QThread *>(sender))));
}

QSignalSpyCallbackSet g_spyCallbacks = {signalBegin, nullptr, signalEnd, nullptr};

[[maybe_unused]] const bool g_registered = [] {
    __sanitizer_install_malloc_and_free_hooks(onAllocated, onFreed);
    qt_register_signal_spy_callbacks(&g_spyCallbacks);
    return QInternal::registerCallback(QInternal::EventNotifyCallback, beforeEvent);
}();

// A function handed to Qt, in the wrapper Qt is given instead. Each call releases what it did, and whichever
// thread drops the last reference (Qt's count, out of sight, orders the drops) acquires all of it before
// destroying the function. A function handed to invokeMethod or a single-shot timer is called once, after the
// hand-over: its call acquires what the handing thread did before it; after a blocking call the invoking thread is
// the one that destroys it, so it reads the call's answer after acquiring it. A connected function may be called
// in several threads at once (a direct connection emitted from each), which nothing orders: its calls acquire only
// the connect, which Qt publishes to every thread that sees the connection, never each other.
class HandedFunction : public QtPrivate::QSlotObjectBase
{
public:
    enum class Calls
    {
        AfterHandOver,
        Unordered
    };

    static HandedFunction *wrap(QtPrivate::QSlotObjectBase *function, Calls calls)
    {
        auto *wrapper = new HandedFunction(function, calls);
        __tsan_release(wrapper->connected());
        __tsan_release(wrapper);
        return wrapper;
    }

private:
    // The kind of calls is told by which function Qt calls, as nothing of the wrapper may be read before the
    // acquire.
    HandedFunction(QtPrivate::QSlotObjectBase *function, Calls calls)
        : QSlotObjectBase(calls == Calls::AfterHandOver ? &operate<Calls::AfterHandOver> : &operate<Calls::Unordered>),
          m_function(function)
    {
    }

    template <Calls calls>
    static void operate(int which, QSlotObjectBase *base, QObject *receiver, void **arguments, bool *result)
    {
        auto *self = static_cast<HandedFunction *>(base);
        switch (which) {
        case Call:
            __tsan_acquire(calls == Calls::AfterHandOver ? static_cast<void *>(self) : self->connected());
            self->m_function->call(receiver, arguments);
            __tsan_release(self);
            break;
        case Compare:
            *result = self->m_function->compare(arguments);
            break;
        case Destroy:
            __tsan_acquire(self);
            self->m_function->destroyIfLastRef();
            delete self;
            break;
        default:
            break;
        }
    }

    // Released once, when the wrapper is made; a key of its own, apart from the one each call releases.
    void *connected() { return &m_function; }

    QtPrivate::QSlotObjectBase *m_function;
};

// Qt's own definition of a function this file stands in for, looked up at its first call. Each is held in a
// static made at compile time, not at its first call: the sanitizer takes the guard of a static made at run time
// as a hand-over from the thread that made it to every later caller, which would order threads that Qt does not.
// The look-up may run in two threads at once, each storing the same address.
template <typename Function> class QtCore
{
public:
    explicit constexpr QtCore(const char *symbol) : m_symbol(symbol) {}

    template <typename... Arguments> auto operator()(Arguments &&...arguments)
    {
        Function real = m_real.load(std::memory_order_relaxed);
        if (!real) {
            real = reinterpret_cast<Function>(dlsym(RTLD_NEXT, m_symbol));
            m_real.store(real, std::memory_order_relaxed);
        }
        return real(std::forward<Arguments>(arguments)...);
    }

private:
    const char *const m_symbol;
    std::atomic<Function> m_real{nullptr};
};

} // namespace

void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    static QtCore<void (*)(QMutex *)> real("_ZN6QMutex4lockEv");
    real(this);
    __tsan_acquire(this);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    static QtCore<bool (*)(QMutex *, int)> real("_ZN6QMutex7tryLockEi");
    const bool locked = real(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QMutex::unlock() noexcept
{
    static QtCore<void (*)(QMutex *)> real("_ZN6QMutex6unlockEv");
    __tsan_release(this);
    real(this);
}

bool QWaitCondition::wait(QMutex *lockedMutex, QDeadlineTimer deadline)
{
    static QtCore<bool (*)(QWaitCondition *, QMutex *, QDeadlineTimer)> real(
        "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    __tsan_release(lockedMutex);
    const bool woken = real(this, lockedMutex, deadline);
    __tsan_acquire(lockedMutex);
    __tsan_acquire(this);
    return woken;
}

bool QWaitCondition::wait(QMutex *lockedMutex, unsigned long time)
{
    static QtCore<bool (*)(QWaitCondition *, QMutex *, unsigned long)> real("_ZN14QWaitCondition4waitEP6QMutexm");
    __tsan_release(lockedMutex);
    const bool woken = real(this, lockedMutex, time);
    __tsan_acquire(lockedMutex);
    __tsan_acquire(this);
    return woken;
}

void QWaitCondition::wakeOne()
{
    static QtCore<void (*)(QWaitCondition *)> real("_ZN14QWaitCondition7wakeOneEv");
    __tsan_release(this);
    real(this);
}

void QWaitCondition::wakeAll()
{
    static QtCore<void (*)(QWaitCondition *)> real("_ZN14QWaitCondition7wakeAllEv");
    __tsan_release(this);
    real(this);
}

void QThread::start(Priority priority)
{
    static QtCore<void (*)(QThread *, Priority)> real("_ZN7QThread5startENS_8PriorityE");
    __tsan_release(sync(threadControlKey(this)));
    real(this, priority);
}

void QThread::exit(int returnCode)
{
    static QtCore<void (*)(QThread *, int)> real("_ZN7QThread4exitEi");
    __tsan_release(sync(threadControlKey(this)));
    real(this, returnCode);
}

void QThread::quit()
{
    static QtCore<void (*)(QThread *)> real("_ZN7QThread4quitEv");
    __tsan_release(sync(threadControlKey(this)));
    real(this);
}

bool QThread::wait(QDeadlineTimer deadline)
{
    static QtCore<bool (*)(QThread *, QDeadlineTimer)> real("_ZN7QThread4waitE14QDeadlineTimer");
    const bool ended = real(this, deadline);
    if (ended)
        __tsan_acquire(sync(threadEndKey(this)));
    return ended;
}

bool QThread::wait(unsigned long time)
{
    static QtCore<bool (*)(QThread *, unsigned long)> real("_ZN7QThread4waitEm");
    const bool ended = real(this, time);
    if (ended)
        __tsan_acquire(sync(threadEndKey(this)));
    return ended;
}

bool QMetaObject::invokeMethodImpl(QObject *object, QtPrivate::QSlotObjectBase *slot, Qt::ConnectionType type,
                                   void *ret)
{
    static QtCore<bool (*)(QObject *, QtPrivate::QSlotObjectBase *, Qt::ConnectionType, void *)> real(
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    return real(object, HandedFunction::wrap(slot, HandedFunction::Calls::AfterHandOver), type, ret);
}

void QTimer::singleShotImpl(int msec, Qt::TimerType timerType, const QObject *receiver,
                            QtPrivate::QSlotObjectBase *slotObj)
{
    static QtCore<void (*)(int, Qt::TimerType, const QObject *, QtPrivate::QSlotObjectBase *)> real(
        "_ZN6QTimer14singleShotImplEiN2Qt9TimerTypeEPK7QObjectPN9QtPrivate15QSlotObjectBaseE");
    real(msec, timerType, receiver, HandedFunction::wrap(slotObj, HandedFunction::Calls::AfterHandOver));
}

QMetaObject::Connection QObject::connectImpl(const QObject *sender, void **signal, const QObject *receiver,
                                             void **slotPtr, QtPrivate::QSlotObjectBase *slot, Qt::ConnectionType type,
                                             const int *types, const QMetaObject *senderMetaObject)
{
    using Connect =
        QMetaObject::Connection (*)(const QObject *, void **, const QObject *, void **, QtPrivate::QSlotObjectBase *,
                                    Qt::ConnectionType, const int *, const QMetaObject *);
    static QtCore<Connect> real(
        "_ZN7QObject11connectImplEPKS_PPvS1_S3_PN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPKiPK11QMetaObject");
    return real(sender, signal, receiver, slotPtr,
                slot ? HandedFunction::wrap(slot, HandedFunction::Calls::Unordered) : slot, type, types,
                senderMetaObject);
}

bool QMetaObject::invokeMethod(QObject *object, const char *member, Qt::ConnectionType type, QGenericReturnArgument ret,
                               QGenericArgument val0, QGenericArgument val1, QGenericArgument val2,
                               QGenericArgument val3, QGenericArgument val4, QGenericArgument val5,
                               QGenericArgument val6, QGenericArgument val7, QGenericArgument val8,
                               QGenericArgument val9)
{
    using Invoke = bool (*)(QObject *, const char *, Qt::ConnectionType, QGenericReturnArgument, QGenericArgument,
                            QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument,
                            QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument);
    static QtCore<Invoke> real("_ZN11QMetaObject12invokeMethodEP7QObjectPKcN2Qt14ConnectionTypeE22QGener"
                               "icReturnArgument16QGenericArgumentS7_S7_S7_S7_S7_S7_S7_S7_S7_");
    // Posts its meta-call event as an emit does (see onAllocated).
    Poster &poster = t_poster;
    poster.answerBox();
    ++poster.invokes;
    const bool invoked = real(object, member, type, ret, val0, val1, val2, val3, val4, val5, val6, val7, val8, val9);
    --poster.invokes;
    takeAnswer();
    return invoked;
}

void QReadWriteLock::lockForRead()
{
    static QtCore<void (*)(QReadWriteLock *)> real("_ZN14QReadWriteLock11lockForReadEv");
    real(this);
    __tsan_acquire(this);
}

bool QReadWriteLock::tryLockForRead(int timeout)
{
    static QtCore<bool (*)(QReadWriteLock *, int)> real("_ZN14QReadWriteLock14tryLockForReadEi");
    const bool locked = real(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QReadWriteLock::lockForWrite()
{
    static QtCore<void (*)(QReadWriteLock *)> real("_ZN14QReadWriteLock12lockForWriteEv");
    real(this);
    __tsan_acquire(this);
    __tsan_acquire(sync(readersKey(this)));
    t_writeLocked.push_back(this);
}

bool QReadWriteLock::tryLockForWrite(int timeout)
{
    static QtCore<bool (*)(QReadWriteLock *, int)> real("_ZN14QReadWriteLock15tryLockForWriteEi");
    const bool locked = real(this, timeout);
    if (locked) {
        __tsan_acquire(this);
        __tsan_acquire(sync(readersKey(this)));
        t_writeLocked.push_back(this);
    }
    return locked;
}

void QReadWriteLock::unlock()
{
    static QtCore<void (*)(QReadWriteLock *)> real("_ZN14QReadWriteLock6unlockEv");
    const auto held = std::find(t_writeLocked.begin(), t_writeLocked.end(), this);
    if (held != t_writeLocked.end()) {
        t_writeLocked.erase(held);
        __tsan_release(this);
    } else {
        __tsan_release(sync(readersKey(this)));
    }
    real(this);
}

namespace {

// A function handed to the pool: released at its own address, which stays put while the pool moves the
// std::function holding it, and acquired there by the pool's thread before anything of it is read.
struct PoolTask
{
    std::function<void()> run;
    void operator()()
    {
        __tsan_acquire(this);
        run();
    }
};

} // namespace

void QThreadPool::start(std::function<void()> functionToRun, int priority)
{
    // Qt takes the function by value; the platform's calling convention passes such a class by address.
    static QtCore<void (*)(QThreadPool *, std::function<void()> *, int)> real(
        "_ZN11QThreadPool5startESt8functionIFvvEEi");
    std::function<void()> task = PoolTask{std::move(functionToRun)};
    __tsan_release(task.target<PoolTask>());
    real(this, &task, priority);
}

namespace {

// Qt copies a queued call's arguments with the constructor each type was registered with. For a type our code
// registers, that constructor is ours and the sanitizer sees the copy written, after the emit's release. Qt is
// given it wrapped in a function that releases at the copy once made; as the wrapper is told only the place and
// the original, each registered constructor gets a wrapper of its own from a fixed pool.
using TypeConstructor = QMetaType::Constructor;
constexpr std::size_t kWatchedTypes = 512;
// Stored before Qt hands out the type's id, which Qt's own lock orders: relaxed, so that no ordering of ours
// is told to the sanitizer.
std::atomic<TypeConstructor> g_typeConstructors[kWatchedTypes];
std::atomic<std::size_t> g_watchedTypes{0};

template <std::size_t Slot> void *watchedConstruct(void *where, const void *copy)
{
    void *made = g_typeConstructors[Slot].load(std::memory_order_relaxed)(where, copy);
    // A queued call's copy is made in a block of its own, where a sync address dies with it; one in a value
    // on a stack, say, would outlive it.
    if (copy && made && __sanitizer_get_ownership(made))
        __tsan_release(made);
    return made;
}

template <std::size_t... Slots>
constexpr std::array<TypeConstructor, sizeof...(Slots)> makeWatchedConstructors(std::index_sequence<Slots...>)
{
    return {{&watchedConstruct<Slots>...}};
}
constexpr auto g_watchedConstructors = makeWatchedConstructors(std::make_index_sequence<kWatchedTypes>());

TypeConstructor watched(TypeConstructor constructor)
{
    if (!constructor)
        return constructor;
    // qRegisterMetaType registers a type again wherever it runs: it keeps its first wrapper.
    const std::size_t used = std::min(g_watchedTypes.load(std::memory_order_relaxed), kWatchedTypes);
    for (std::size_t slot = 0; slot < used; ++slot) {
        if (g_typeConstructors[slot].load(std::memory_order_relaxed) == constructor)
            return g_watchedConstructors[slot];
    }
    const std::size_t slot = g_watchedTypes.fetch_add(1, std::memory_order_relaxed);
    if (slot >= kWatchedTypes) {
        if (slot == kWatchedTypes)
            qWarning("tsanhandover: more than %zu types registered, later ones' queued copies go unseen",
                     kWatchedTypes);
        return constructor;
    }
    g_typeConstructors[slot].store(constructor, std::memory_order_relaxed);
    return g_watchedConstructors[slot];
}

} // namespace

// QMetaType names its type ids after the classes, hence ::QByteArray.
int QMetaType::registerNormalizedType(const ::QByteArray &normalizedTypeName, Destructor destructor,
                                      Constructor constructor, int size, TypeFlags flags, const QMetaObject *metaObject)
{
    using Register = int (*)(const ::QByteArray &, Destructor, Constructor, int, TypeFlags, const QMetaObject *);
    static QtCore<Register> real(
        "_ZN9QMetaType22registerNormalizedTypeERK10QByteArrayPFvPvEPFS3_S3_PKvEi6QFlagsINS_8TypeFlagEEPK11QMetaObject");
    return real(normalizedTypeName, destructor, watched(constructor), size, flags, metaObject);
}
