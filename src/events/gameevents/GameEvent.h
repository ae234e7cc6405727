#pragma once

#include "engine/data/DataAsset.h"
#include "engine/data/TypeBuilder.h"
#include "engine/data/WiredEvent.h"
#include "events/gameevents/ListenerSet.h"

// Channel assets that scene authors connect senders and listeners through, without code.

namespace fennick::events {

/// What an event without a payload carries.
struct Void {
    bool operator==(const Void&) const = default;
};

/// A response that data wires up, for an event without a payload.
using VoidResponseEvent = WiredEvent<>;

template <class T>
class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;

    virtual void OnEventInvoked(const T& item) = 0;
};

/// A channel asset: raising it tells every listener registered with it.
template <class T>
class GameEventBase : public DataAsset {
public:
    static void Describe(TypeBuilder<GameEventBase>& type) { type.Abstract(); }

    void Invoke(const T& item) const {
        _listeners.ForEach(Name(), [&](IGameEventListener<T>& listener) { listener.OnEventInvoked(item); });
    }

    void RegisterListener(IGameEventListener<T>& listener) { _listeners.Add(listener); }
    void UnregisterListener(IGameEventListener<T>& listener) { _listeners.Remove(listener); }
    bool IsRegistered(const IGameEventListener<T>& listener) const { return _listeners.Contains(listener); }

protected:
    GameEventBase() = default;

private:
    ListenerSet<IGameEventListener<T>> _listeners;
};

class VoidEvent final : public GameEventBase<Void> {
public:
    static void Describe(TypeBuilder<VoidEvent>& type);

    using GameEventBase::Invoke;
    void Invoke() const { Invoke(Void()); }
};

/// Raised with the number that data gave it.
class IntEvent final : public GameEventBase<int> {
public:
    static void Describe(TypeBuilder<IntEvent>& type);

    using GameEventBase::Invoke;
    void Invoke() const { Invoke(_value); }

private:
    int _value = 0;
};

/// Raised with the flag that data gave it.
class BoolEvent final : public GameEventBase<bool> {
public:
    static void Describe(TypeBuilder<BoolEvent>& type);

    using GameEventBase::Invoke;
    void Invoke() const { Invoke(_value); }

private:
    bool _value = false;
};

/// A value that data keeps in an asset of its own.
template <class T>
class GameVariableBase : public DataAsset {
public:
    static void Describe(TypeBuilder<GameVariableBase>& type) {
        type.Abstract().Field("Value", &GameVariableBase::Value);
    }

    T Value{};

protected:
    GameVariableBase() = default;
};

class IntVariable final : public GameVariableBase<int> {};
class FloatVariable final : public GameVariableBase<float> {};

} // namespace fennick::events
