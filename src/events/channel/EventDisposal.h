#pragma once

#include <functional>
#include <list>
#include <memory>

namespace fennick::events {

class EventDisposal;

/// Undoes one registration, once. Its copies are the same container, and dropping them undoes nothing.
class DisposeContainer {
public:
    explicit DisposeContainer(std::function<void()> disposeAction = {});

    void Invoke() const;

    /// `EventManager::Add(key, listener).AddTo(_disposal);`
    DisposeContainer AddTo(EventDisposal& disposal) const;

private:
    std::shared_ptr<std::function<void()>> _disposeAction;
};

/// A listener's registrations, to be undone together: by `Dispose`, or at the latest with this object.
class EventDisposal {
public:
    EventDisposal() = default;
    ~EventDisposal() { Dispose(); }
    EventDisposal(const EventDisposal&) = delete;
    EventDisposal& operator=(const EventDisposal&) = delete;

    void Add(DisposeContainer container) { _disposeActions.push_back(std::move(container)); }

    /// First in, first out, and with them any that are added meanwhile. The list can then collect again.
    void Dispose();

private:
    std::list<DisposeContainer> _disposeActions;
};

} // namespace fennick::events
