#pragma once

#include "engine/data/WiredEvent.h"

namespace fennick::foundation {

class IAction {
public:
    virtual ~IAction() = default;
    virtual void Fire() = 0;
};

/// `ICommand<>` takes no argument, and `ICommand<T>` one.
template <class... T>
class ICommand {
    static_assert(sizeof...(T) <= 1);

public:
    virtual ~ICommand() = default;
    virtual void Execute(T... argument) = 0;
};

/// `T` only tells one kind of condition from another.
template <class T = void>
class ICondition {
public:
    virtual ~ICondition() = default;
    virtual bool IsMet() const = 0;
};

template <class T>
class ILibrary {
public:
    virtual ~ILibrary() = default;
    virtual std::vector<T> GetAll() const = 0;
};

template <class T>
class IRepository {
public:
    virtual ~IRepository() = default;
    virtual void Add(T element) = 0;
    virtual void Remove(const T& element) = 0;
    virtual void Clear() = 0;
    virtual std::vector<T> GetAll() const = 0;
};

class IMiniGame {
public:
    virtual ~IMiniGame() = default;

    virtual WiredEvent<>& Started() = 0;
    virtual WiredEvent<>& Completed() = 0;
    virtual float Value() const = 0;
    virtual bool IsActive() const = 0;

    virtual void Activate(Callback started, Callback completed) = 0;
    virtual void Deactivate() = 0;

    /// In a component, the one override serves as the frame hook too.
    virtual void OnUpdate() = 0;
};

} // namespace fennick::foundation
