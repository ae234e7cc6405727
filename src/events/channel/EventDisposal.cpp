/*
 * Runs the undo actions that registrations hand out, one at a time through a container or in order
 * through a list that empties itself.
 */
#include "events/channel/EventDisposal.h"

#include <utility>

namespace fennick::events {

DisposeContainer::DisposeContainer(std::function<void()> disposeAction)
    : _disposeAction(std::make_shared<std::function<void()>>(std::move(disposeAction))) {}

void DisposeContainer::Invoke() const {
    if (_disposeAction && *_disposeAction) {
        // The shared function is emptied before it runs, so a second call, through another copy or
        // from within the action itself, finds nothing to do.
        std::exchange(*_disposeAction, nullptr)();
    }
}

DisposeContainer DisposeContainer::AddTo(EventDisposal& disposal) const {
    disposal.Add(*this);
    return *this;
}

void EventDisposal::Dispose() {
    while (!_disposeActions.empty()) {
        const DisposeContainer first = std::move(_disposeActions.front());
        _disposeActions.pop_front();
        first.Invoke();
    }
}

} // namespace fennick::events
