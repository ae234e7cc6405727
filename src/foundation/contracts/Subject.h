#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

namespace fennick::foundation {

/// An implementer must be an `Object`, so that its registration can end with it.
class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void Register() = 0;
    virtual void Unregister() = 0;
    virtual void Notify() = 0;
};

class ISubject {
public:
    virtual ~ISubject() = default;
    virtual void Register(IObserver& observer) = 0;
    virtual void Unregister(IObserver& observer) = 0;
    virtual void NotifyObserver(IObserver& observer) = 0;
};

/// Keeps observers, once each and in the order they came. `T` only tells one kind of subject from another.
template <class T>
class Subject : public ISubject {
public:
    void Register(IObserver& observer) override {
        std::erase(_observers, nullptr);
        if (std::ranges::find(_observers, Handle(observer)) == _observers.end()) {
            _observers.emplace_back(observer);
            Attached.Invoke(observer);
        }
    }

    void Unregister(IObserver& observer) override {
        if (std::erase(_observers, Handle(observer)) > 0) {
            Detached.Invoke(observer);
        }
    }

    /// The observer need not be registered.
    void NotifyObserver(IObserver& observer) override {
        observer.Notify();
        Notified.Invoke(observer);
    }

    Signal<IObserver&> Attached;
    Signal<IObserver&> Detached;
    Signal<IObserver&> Notified;

private:
    std::vector<Handle<IObserver>> _observers;
};

} // namespace fennick::foundation
