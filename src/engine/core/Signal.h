#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/ListenerMark.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace fennick::inline engine {

/// An event that code listens to: `Died.Add({this, &Squad::OnUnitDied})`. Listeners run in the order they were
/// added, and go with their owners. One added during a raise waits for the next; one removed is not called again.
template <class... Args>
class Signal {
public:
    using Listener = Delegate<void(Args...)>;

    Signal() = default;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    void Add(Listener listener) {
        Entries& entries = Editable();
        std::erase_if(entries, [](const auto& entry) { return !entry->listener; });
        entries.push_back(std::make_shared<Entry>(Entry{std::move(listener)}));
    }

    /// Removes the first equal listener, if there is one.
    void Remove(const Listener& listener) {
        Entries& entries = Editable();
        const auto found =
            std::ranges::find_if(entries, [&](const auto& entry) { return entry->listener == listener; });
        if (found != entries.end()) {
            (*found)->isRemoved = true;
            entries.erase(found);
        }
    }

    void Clear() {
        for (const auto& entry : Editable()) {
            entry->isRemoved = true;
        }
        _entries.reset();
    }

    bool HasListeners() const {
        return _entries && std::ranges::any_of(*_entries, [](const auto& entry) { return !!entry->listener; });
    }

    /// Allocates nothing. A listener's exception ends the raise and reaches the caller.
    void Invoke(const Args&... args) const {
        if (const std::shared_ptr<const Entries> entries = _entries) {
            for (const auto& entry : *entries) {
                // The list in hand keeps the entry, and so its listener, until the call returns.
                if (!entry->isRemoved) {
                    entry->listener.CallKept(args...);
                }
            }
        }
    }

private:
    struct Entry {
        Listener listener;
        bool isRemoved = false;
        ListenerMark mark;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    /// A raise in progress shares the list, and keeps the old one when it has to change.
    Entries& Editable() {
        if (_entries.use_count() != 1) {
            _entries = _entries ? std::make_shared<Entries>(*_entries) : std::make_shared<Entries>();
        }
        return *_entries;
    }

    std::shared_ptr<Entries> _entries;
};

} // namespace fennick::inline engine
