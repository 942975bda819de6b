// The fatal-signal handler every program carries (see crashstacks.h). Inside the handler it makes system calls and
// reads memory, nothing that takes a lock or the heap, but for the stack walk itself: backtrace() and
// backtrace_symbols_fd() read the loaded modules' tables, and the first walk loads the unwinder, so one is made before
// main.

#include "platform/crashstacks.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <sys/auxv.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// Referenced from every program's link line (--undefined), so the handler below is linked in and put in place
// although nothing in the program calls it.
extern "C" {
extern const int readerCrashStacksAnchor;
const int readerCrashStacksAnchor = 0;
}

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kMaxFrames = 128;
// gdb reads the whole program's symbols before it prints: seconds for a window test on a loaded machine. Past this
// the threads write their own stacks, still within a test's time limit.
constexpr int kGdbMs = 60000;
// How long a thread is given to write its own stack once asked.
constexpr int kAnswerMs = 5000;

char g_gdb[PATH_MAX];
std::atomic<platform::CrashNote> g_note{nullptr};
// The thread that writes the report, and the signal it died by.
std::atomic<pid_t> g_reporter{0};
std::atomic<int> g_reportedSignal{0};
// The thread asked for its stack, and the last thread that has written it.
std::atomic<pid_t> g_asked{0};
std::atomic<pid_t> g_answered{0};

pid_t threadId()
{
    return pid_t(::syscall(SYS_gettid));
}

// A line put together without the heap, to be written in one piece.
class Text
{
public:
    Text &operator<<(const char *text)
    {
        while (*text && m_size < sizeof m_text - 1)
            m_text[m_size++] = *text++;
        return *this;
    }
    Text &operator<<(long number)
    {
        if (number < 0)
            *this << "-";
        return digits(number < 0 ? 0UL - static_cast<unsigned long>(number) : static_cast<unsigned long>(number), 10);
    }
    Text &hex(std::uintptr_t number)
    {
        *this << "0x";
        return digits(number, 16);
    }
    const char *text()
    {
        m_text[m_size] = '\0';
        return m_text;
    }

private:
    Text &digits(std::uintptr_t number, unsigned base)
    {
        char reversed[8 * sizeof number];
        int count = 0;
        do {
            reversed[count++] = "0123456789abcdef"[number % base];
            number /= base;
        } while (number);
        while (count && m_size < sizeof m_text - 1)
            m_text[m_size++] = reversed[--count];
        return *this;
    }

    char m_text[512];
    std::size_t m_size = 0;
};

const char *signalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV (segmentation fault)";
    case SIGBUS:
        return "SIGBUS (bus error)";
    case SIGFPE:
        return "SIGFPE (arithmetic exception)";
    case SIGILL:
        return "SIGILL (illegal instruction)";
    case SIGABRT:
        return "SIGABRT (aborted)";
    default:
        return "a fatal signal";
    }
}

// The thread's name as the kernel keeps it (/proc/self/task/<tid>/comm), without its line end.
void readThreadName(pid_t tid, char *name, std::size_t size)
{
    name[0] = '\0';
    Text path;
    path << "/proc/self/task/" << long(tid) << "/comm";
    const int fd = ::open(path.text(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    const ssize_t length = ::read(fd, name, size - 1);
    ::close(fd);
    name[length > 0 ? length : 0] = '\0';
    if (char *end = std::strchr(name, '\n'))
        *end = '\0';
}

void sleepMs(long ms)
{
    timespec pause{ms / 1000, (ms % 1000) * 1000000};
    while (::nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

long nowMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return long(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// gdb's "thread apply all bt" on this process, on standard error; false when gdb is missing, may not attach (a
// ptrace_scope that forbids it, a tracer already attached) or does not finish in time.
bool printStacksWithGdb()
{
    if (!g_gdb[0])
        return false;
    // Under Yama's ptrace_scope 1 only an ancestor may attach, or whom the process names: gdb is its child.
    ::prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
    Text pid;
    pid << long(::getpid());
    // "detach" fails when gdb never attached, and gdb's status is its last command's.
    const char *const arguments[] = {
        g_gdb, "-nx",    "-batch", "-p", pid.text(), "-ex", "set pagination off", "-ex", "thread apply all bt",
        "-ex", "detach", nullptr};
    // The bare system call, not fork: fork runs the atfork handlers, and malloc's takes the heap's locks, which a
    // crash inside the heap leaves held. Not vfork: a sanitizer's vfork clears the shadow of the stack it thinks the
    // thread runs on, and the handler runs on another. The child only makes system calls.
    const pid_t child = pid_t(::syscall(SYS_clone, SIGCHLD, nullptr, nullptr, nullptr, nullptr));
    if (child == 0) {
        const int nothing = ::open("/dev/null", O_RDONLY);
        if (nothing >= 0)
            ::dup2(nothing, STDIN_FILENO);
        ::dup2(STDERR_FILENO, STDOUT_FILENO);
        ::execve(g_gdb, const_cast<char *const *>(arguments), environ);
        ::_exit(127);
    }
    if (child < 0)
        return false;
    const long deadline = nowMs() + kGdbMs;
    int status = 0;
    for (;;) {
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (ended < 0 && errno != EINTR)
            return false;
        if (nowMs() > deadline) {
            platform::writeCrashText(STDERR_FILENO, "gdb did not finish in time\n");
            ::kill(child, SIGKILL);
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            return false;
        }
        sleepMs(20);
    }
}

// The program's own symbol table (.symtab of /proc/self/exe, which a program that is not stripped keeps), mapped
// on the first stack a thread writes itself: the module's dynamic symbols that backtrace_symbols_fd reads name none of
// the program's own functions, and the tree's libraries are linked into each program.
struct ProgramSymbols
{
    const ElfW(Sym) *symbols = nullptr;
    std::size_t count = 0;
    const char *names = nullptr;
    std::size_t namesSize = 0;
    // Where the program was loaded, less the addresses its symbols are given at.
    std::uintptr_t bias = 0;
};
ProgramSymbols g_programSymbols;
std::atomic<bool> g_programSymbolsMapped{false};

void mapProgramSymbols()
{
    ProgramSymbols found;
    const auto *programHeaders = reinterpret_cast<const ElfW(Phdr) *>(::getauxval(AT_PHDR));
    const std::size_t programHeaderCount = ::getauxval(AT_PHNUM);
    for (std::size_t i = 0; programHeaders && i < programHeaderCount; ++i) {
        if (programHeaders[i].p_type == PT_PHDR)
            found.bias = reinterpret_cast<std::uintptr_t>(programHeaders) - programHeaders[i].p_vaddr;
    }
    const int fd = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat status = {};
    void *file = MAP_FAILED;
    if (::fstat(fd, &status) == 0 && std::size_t(status.st_size) > sizeof(ElfW(Ehdr)))
        file = ::mmap(nullptr, std::size_t(status.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (file == MAP_FAILED)
        return;
    const auto *bytes = static_cast<const char *>(file);
    const std::size_t size = std::size_t(status.st_size);
    const auto *header = reinterpret_cast<const ElfW(Ehdr) *>(bytes);
    if (std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 || header->e_shentsize != sizeof(ElfW(Shdr)) ||
        header->e_shoff > size || header->e_shnum > (size - header->e_shoff) / sizeof(ElfW(Shdr)))
        return;
    const auto *sections = reinterpret_cast<const ElfW(Shdr) *>(bytes + header->e_shoff);
    for (std::size_t i = 0; i < header->e_shnum; ++i) {
        const ElfW(Shdr) &table = sections[i];
        if (table.sh_type != SHT_SYMTAB || table.sh_link >= header->e_shnum)
            continue;
        const ElfW(Shdr) &names = sections[table.sh_link];
        if (table.sh_offset > size || table.sh_size > size - table.sh_offset || names.sh_offset > size ||
            names.sh_size > size - names.sh_offset || names.sh_size == 0)
            continue;
        found.symbols = reinterpret_cast<const ElfW(Sym) *>(bytes + table.sh_offset);
        found.count = table.sh_size / sizeof(ElfW(Sym));
        found.names = bytes + names.sh_offset;
        found.namesSize = names.sh_size;
    }
    g_programSymbols = found;
}

// The program's function that holds `address`, and where in it; false for an address outside the program's own.
// (ELF64_ST_TYPE reads a 32-bit symbol alike.)
bool nameProgramAddress(std::uintptr_t address, const char **name, std::uintptr_t *offset)
{
    const ProgramSymbols &table = g_programSymbols;
    const std::uintptr_t value = address - table.bias;
    for (std::size_t i = 0; i < table.count; ++i) {
        const ElfW(Sym) &symbol = table.symbols[i];
        if (ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || symbol.st_name >= table.namesSize || value < symbol.st_value ||
            value - symbol.st_value >= symbol.st_size)
            continue;
        *name = table.names + symbol.st_name;
        *offset = value - symbol.st_value;
        return true;
    }
    return false;
}

void printOwnStack(pid_t tid, const char *remark)
{
    char name[32];
    readThreadName(tid, name, sizeof name);
    Text heading;
    heading << "\nThread " << long(tid) << " \"" << name << "\"" << remark << ":\n";
    platform::writeCrashText(STDERR_FILENO, heading.text());
    if (!g_programSymbolsMapped.exchange(true))
        mapProgramSymbols();
    void *frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    for (int i = 0; i < count; ++i) {
        const auto address = reinterpret_cast<std::uintptr_t>(frames[i]);
        const char *function = nullptr;
        std::uintptr_t offset = 0;
        // A return address may lie past the end of a call that never returns: the call is one byte before.
        if (!nameProgramAddress(address - 1, &function, &offset)) {
            ::backtrace_symbols_fd(&frames[i], 1, STDERR_FILENO);
            continue;
        }
        // The name apart: a template's may be longer than a line's room.
        Text module;
        module << program_invocation_name << "(";
        platform::writeCrashText(STDERR_FILENO, module.text());
        platform::writeCrashText(STDERR_FILENO, function);
        Text place;
        (place << "+").hex(offset + 1) << ")[";
        place.hex(address) << "]\n";
        platform::writeCrashText(STDERR_FILENO, place.text());
    }
}

void onStackAsked(int)
{
    const int savedErrno = errno;
    const pid_t self = threadId();
    if (g_asked.load() == self) {
        printOwnStack(self, "");
        g_answered.store(self);
    }
    errno = savedErrno;
}

// A real-time signal nobody handles, to ask the other threads with; 0 when there is none.
int unusedSignal()
{
    for (int candidate = SIGRTMAX; candidate >= SIGRTMIN; --candidate) {
        struct sigaction current = {};
        if (::sigaction(candidate, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
            current.sa_handler == SIG_DFL)
            return candidate;
    }
    return 0;
}

// Whether thread `tid` blocks `signal`, from the mask the kernel shows ("SigBlk:" in /proc/self/task/<tid>/status,
// in hexadecimal, signal n at bit n - 1).
bool blocksSignal(pid_t tid, int signal)
{
    Text path;
    path << "/proc/self/task/" << long(tid) << "/status";
    const int fd = ::open(path.text(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char status[2048];
    const ssize_t length = ::read(fd, status, sizeof status - 1);
    ::close(fd);
    status[length > 0 ? length : 0] = '\0';
    const char *mask = std::strstr(status, "SigBlk:");
    if (!mask)
        return false;
    mask += std::strlen("SigBlk:");
    while (*mask == '\t' || *mask == ' ')
        ++mask;
    const char *end = mask;
    while ((*end >= '0' && *end <= '9') || ((*end | 0x20) >= 'a' && (*end | 0x20) <= 'f'))
        ++end;
    const long digit = long(end - mask) - 1 - (signal - 1) / 4;
    if (digit < 0)
        return false;
    const char hex = mask[digit];
    const int value = hex <= '9' ? hex - '0' : (hex | 0x20) - 'a' + 10;
    return (value >> ((signal - 1) % 4)) & 1;
}

void askForStack(pid_t tid, int ask)
{
    if (blocksSignal(tid, ask)) {
        char name[32];
        readThreadName(tid, name, sizeof name);
        Text line;
        line << "\nThread " << long(tid) << " \"" << name << "\" blocks the signal that asks for its stack\n";
        platform::writeCrashText(STDERR_FILENO, line.text());
        return;
    }
    g_answered.store(0);
    g_asked.store(tid);
    // A thread that ended meanwhile is no longer there to ask.
    if (::syscall(SYS_tgkill, ::getpid(), tid, ask) == 0) {
        const long deadline = nowMs() + kAnswerMs;
        while (g_answered.load() != tid) {
            if (nowMs() > deadline) {
                Text line;
                line << "\nThread " << long(tid) << " wrote no stack in time\n";
                platform::writeCrashText(STDERR_FILENO, line.text());
                break;
            }
            sleepMs(5);
        }
    }
    g_asked.store(0);
}

// Without gdb: this thread's stack, then each other thread's, written by that thread in a handler of its own.
void printEachThreadsStack(pid_t self)
{
    printOwnStack(self, " (the one the signal hit)");
    const int ask = unusedSignal();
    struct sigaction action = {};
    action.sa_handler = onStackAsked;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (ask == 0 || ::sigaction(ask, &action, nullptr) != 0) {
        platform::writeCrashText(STDERR_FILENO, "no free signal to ask the other threads for their stacks\n");
        return;
    }
    const int tasks = ::open("/proc/self/task", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (tasks < 0)
        return;
    alignas(struct dirent64) char entries[1024];
    for (;;) {
        const long size = ::syscall(SYS_getdents64, tasks, entries, sizeof entries);
        if (size <= 0)
            break;
        for (long at = 0; at < size;) {
            const auto *entry = reinterpret_cast<const struct dirent64 *>(entries + at);
            at += entry->d_reclen;
            long tid = 0;
            for (const char *digit = entry->d_name; *digit >= '0' && *digit <= '9'; ++digit)
                tid = tid * 10 + (*digit - '0');
            if (tid > 0 && tid != self)
                askForStack(pid_t(tid), ask);
        }
    }
    ::close(tasks);
}

void restoreDefault(int signal)
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

// Writing the report faulted in turn: the process dies by the signal it was reporting, now.
void dieNowBy(int signal)
{
    restoreDefault(signal);
    ::syscall(SYS_tgkill, ::getpid(), threadId(), signal);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
}

void onFatalSignal(int signal, siginfo_t *info, void *)
{
    const int savedErrno = errno;
    const pid_t self = threadId();
    pid_t reporter = 0;
    if (!g_reporter.compare_exchange_strong(reporter, self)) {
        if (reporter == self) {
            dieNowBy(g_reportedSignal.load());
            return;
        }
        // Another thread reports, asks this one for its stack too, and ends the process.
        for (;;)
            ::pause();
    }
    g_reportedSignal.store(signal);

    char name[32];
    readThreadName(self, name, sizeof name);
    Text heading;
    heading << "\n=== " << program_invocation_short_name << " (pid " << long(::getpid()) << ") received "
            << signalName(signal) << " in thread " << long(self) << " \"" << name << "\"";
    if (info->si_code > 0 && (signal == SIGSEGV || signal == SIGBUS))
        (heading << " at address ").hex(reinterpret_cast<std::uintptr_t>(info->si_addr));
    heading << "; the stack of each thread follows ===\n";
    platform::writeCrashText(STDERR_FILENO, heading.text());
    if (const platform::CrashNote note = g_note.load())
        note(STDERR_FILENO);
    if (!printStacksWithGdb())
        printEachThreadsStack(self);
    platform::writeCrashText(STDERR_FILENO, "=== end of the stacks ===\n");

    restoreDefault(signal);
    // A fault comes again when the handler returns to the instruction that made it, now with the default action,
    // so a core dump shows the fault itself; a signal that someone sent (kill, raise, abort) is sent again.
    if (info->si_code <= 0 || signal == SIGABRT)
        ::syscall(SYS_tgkill, ::getpid(), self, signal);
    errno = savedErrno;
}

void findGdb()
{
    const char *path = std::getenv("PATH");
    while (path && *path) {
        const char *end = std::strchr(path, ':');
        const std::size_t length = end ? std::size_t(end - path) : std::strlen(path);
        if (length > 0 && length + sizeof "/gdb" <= sizeof g_gdb) {
            std::memcpy(g_gdb, path, length);
            std::memcpy(g_gdb + length, "/gdb", sizeof "/gdb");
            if (::access(g_gdb, X_OK) == 0)
                return;
        }
        path = end ? end + 1 : nullptr;
    }
    g_gdb[0] = '\0';
}

// The main thread's stack may be the one that overflowed; the handler then runs on a stack of its own.
void giveMainThreadASignalStack()
{
    static char signalStack[64 * 1024];
    stack_t current = {};
    if (::sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE))
        return;
    stack_t own = {};
    own.ss_sp = signalStack;
    own.ss_size = sizeof signalStack;
    ::sigaltstack(&own, nullptr);
}

[[maybe_unused]] const bool g_installed = [] {
    findGdb();
    // The first backtrace loads the unwinder, which allocates: never inside the handler.
    void *frame = nullptr;
    ::backtrace(&frame, 1);
    giveMainThreadASignalStack();
    struct sigaction action = {};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int signal : kFatalSignals) {
        struct sigaction current = {};
        if (::sigaction(signal, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
            current.sa_handler == SIG_DFL)
            ::sigaction(signal, &action, nullptr);
    }
    return true;
}();

} // namespace

namespace platform {

void setCrashNote(CrashNote note)
{
    g_note.store(note);
}

void writeCrashText(int fd, const char *text)
{
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = ::write(fd, text, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text += written;
        left -= std::size_t(written);
    }
}

} // namespace platform
