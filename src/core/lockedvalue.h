#pragma once

#include <mutex>
#include <utility>

// A value that several threads read and replace: every access copies it in or out under the value's own
// mutex. A Qt text or list assigned in one thread while another copies it can hand the copy a block that the
// assignment frees, which is then freed a second time when the copy dies; copying under the lock rules that
// out, and the copy itself is cheap (implicit sharing, atomic reference counts). A replaced value is released
// after the lock is let go. Two members read one after the other are each whole, not consistent with each
// other: a caller that needs that takes a snapshot of each under a lock of its own. A standard mutex, not a
// QMutex: ThreadSanitizer sees its locking, while Qt's own library (not built with it) hides a QMutex's.
template <typename T> class LockedValue
{
public:
    LockedValue() = default;
    LockedValue(T value) : m_value(std::move(value)) {}
    LockedValue(const LockedValue &other) : m_value(other.get()) {}

    T get() const
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        return m_value;
    }
    void set(T value)
    {
        {
            std::lock_guard<std::mutex> locker(m_mutex);
            std::swap(m_value, value);
        }
    }
    void clear() { set(T()); }
    bool isEmpty() const
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        return m_value.isEmpty();
    }

    LockedValue &operator=(T value)
    {
        set(std::move(value));
        return *this;
    }
    LockedValue &operator=(const LockedValue &other)
    {
        if (this != &other)
            set(other.get());
        return *this;
    }
    operator T() const { return get(); }

private:
    mutable std::mutex m_mutex;
    T m_value;
};
