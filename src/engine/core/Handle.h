#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <type_traits>
#include <typeinfo>

namespace fennick::inline engine {

namespace detail {
[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);
} // namespace detail

/// A reference to an `Object`, seen as a `T` (its class or one of its interfaces). It reads as empty once the
/// object is destroyed, and `->` and `*` on an empty one throw `NullReferenceError`.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(U* target) : _target(target), _id(IdOf(target)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(U& target) : Handle(&target) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : _target(other.Get()), _id(other.Id()) {}

    /// Null when empty. The pointer is good until the end of the frame; keep the handle instead.
    T* Get() const { return GetObject() ? _target : nullptr; }
    Object* GetObject() const { return Object::Resolve(_id); }

    /// Stays the same after the object is gone, so it serves as a map key.
    ObjectId Id() const { return _id; }

    /// The same object as a `U`; empty when it is not one.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(GetObject());
    }

    explicit operator bool() const { return GetObject() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!GetObject()) {
            detail::ThrowEmptyHandle(typeid(T*));
        }
        return *_target;
    }

    /// All empty handles are equal.
    friend bool operator==(const Handle& a, const Handle& b) { return a.GetObject() == b.GetObject(); }

private:
    template <class U>
    static ObjectId IdOf(const U* target) {
        return target ? dynamic_cast<const Object&>(*target).Id() : ObjectId();
    }

    T* _target = nullptr;
    ObjectId _id;
};

template <class T>
Handle(T*) -> Handle<T>;

template <class T>
    requires std::is_polymorphic_v<T>
Handle(T&) -> Handle<T>;

} // namespace fennick::inline engine
