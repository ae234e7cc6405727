#pragma once

#include "engine/core/Object.h"

#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

namespace fennick::inline engine {

namespace detail {

/// What makes two delegates the same listener.
struct DelegateIdentity {
    const void* target = nullptr;
    std::array<std::uintptr_t, 2> code = {};

    bool operator==(const DelegateIdentity&) const = default;

    template <class Pointer>
    static DelegateIdentity Of(const void* target, Pointer pointer) {
        static_assert(sizeof(Pointer) <= sizeof(code));
        DelegateIdentity identity{target};
        std::memcpy(identity.code.data(), static_cast<const void*>(&pointer), sizeof(Pointer));
        return identity;
    }

    static DelegateIdentity Unique() {
        static std::atomic<std::uintptr_t> last = 0;
        return {&last, {++last}};
    }
};

} // namespace detail

template <class Signature>
class Delegate;

/// A callback that can be compared, and that falls silent when its owner is destroyed. Its copies share their captures.
///
///     {this, &Door::Open}        equal to any other delegate of that method on that object
///     {this, [this] { ... }}     equal to its own copies only
///     [] { ... }                 has no owner: whatever it captures must outlive it
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;

    template <class Function>
        requires(!std::is_same_v<Function, Delegate> && std::is_invocable_r_v<Result, Function&, Args...>)
    Delegate(Function function) {
        if constexpr (std::is_pointer_v<Function>) {
            _identity = detail::DelegateIdentity::Of(nullptr, function);
        } else {
            _identity = detail::DelegateIdentity::Unique();
        }
        if (Code code = std::move(function)) {
            _code = std::make_shared<Code>(std::move(code));
        }
    }

    template <class Function>
        requires(!std::is_member_pointer_v<Function> && std::is_invocable_r_v<Result, Function&, Args...>)
    Delegate(const Object* owner, Function function) : Delegate(std::move(function)) {
        _owner = owner->Id();
    }

    /// `target` is the owner when it is an `Object`.
    template <class Target, class Method>
        requires(std::is_member_function_pointer_v<Method> && std::is_invocable_v<Method, Target*, Args...>)
    Delegate(Target* target, Method method)
        : _code(std::make_shared<Code>(
              // NOLINTNEXTLINE(performance-unnecessary-value-param): takes exactly the signature's types, and forwards
              [=](Args... args) { return static_cast<Result>((target->*method)(std::forward<Args>(args)...)); })),
          _identity(detail::DelegateIdentity::Of(target, method)) {
        if constexpr (std::is_polymorphic_v<Target>) {
            if (const auto* owner = dynamic_cast<const Object*>(target)) {
                _owner = owner->Id();
            }
        }
    }

    /// False when there is nothing to call, or the owner is gone.
    explicit operator bool() const { return _code && (_owner == ObjectId() || Object::Resolve(_owner)); }

    /// Does nothing, and gives the default result, when there is nothing to call.
    // NOLINTBEGIN(performance-unnecessary-value-param): calls take exactly the signature's types, and forward them
    Result operator()(Args... args) const {
        // The call may replace or destroy this delegate, and its captures have to outlast that.
        const std::shared_ptr<Code> code = *this ? _code : nullptr;
        return code ? (*code)(std::forward<Args>(args)...) : Result();
    }

    /// The same, for a caller that keeps this delegate itself in being until the call returns, as a raise of an
    /// event does: that spares holding on to the captures.
    Result CallKept(Args... args) const { return *this ? (*_code)(std::forward<Args>(args)...) : Result(); }
    // NOLINTEND(performance-unnecessary-value-param)
    bool operator==(const Delegate& other) const { return _identity == other._identity && _owner == other._owner; }

private:
    using Code = std::function<Result(Args...)>;

    std::shared_ptr<Code> _code;
    detail::DelegateIdentity _identity;
    ObjectId _owner;
};

using Callback = Delegate<void()>;

} // namespace fennick::inline engine
