#pragma once

#include <atomic>
#include <functional>
#include <mutex>

namespace fennick::inline engine {

/// Destroys the value of every `Static`, latest first. The engine calls it as it shuts down.
void ResetStatics();

namespace detail {
void OnStaticsReset(std::function<void()> reset);
} // namespace detail

/// Process-wide state that starts afresh with each run of the engine: `static inline Static<Table> _table;`.
/// Every mutable static is one of these, which is what lets a test restart the application.
/// The value is made on first use, from any thread; guarding the value itself is up to its user. Each value is made
/// under a lock of its own, so that making one never waits for the making of another, nor for a lock that its maker
/// may hold while it uses this one.
template <class T>
class Static {
public:
    T* operator->() { return &**this; }

    T& operator*() {
        T* value = _value.load(std::memory_order_acquire);
        return value ? *value : Create();
    }

    /// Null until the value has been made.
    T* Find() const { return _value.load(std::memory_order_acquire); }

private:
    T& Create() {
        const std::scoped_lock lock(_createLock);
        if (!_value) {
            T* const value = new T();
            detail::OnStaticsReset([this] { delete _value.exchange(nullptr); });
            _value = value;
        }
        return *_value;
    }

    std::atomic<T*> _value = nullptr;
    std::mutex _createLock;
};

} // namespace fennick::inline engine
