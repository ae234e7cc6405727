#pragma once

#include "engine/core/Signal.h"
#include "engine/data/References.h"

namespace fennick::inline engine {

/// One entry of a wired event: an operation of some object, with the argument that data gave it, if any.
class WiredCall {
public:
    /// `eventArgument` is the type that the event itself carries, or null.
    WiredCall(const DataReader& data, const std::type_info* eventArgument);
    WiredCall(const WiredCall& original, const CopyMap& copies);

    /// Does nothing once the target is gone.
    void Invoke(const void* eventArgument) const;
    void Write(const DataWriter& data) const;

private:
    Handle<Object> _target;
    const OperationInfo* _operation = nullptr;
    std::shared_ptr<void> _argument;
};

/// An event that data can wire up as well as code, carrying no argument or one. Data's calls run first:
///
///     "Opened": [{"target": "Blast", "operation": "SetActive", "argument": true}]
///
/// Without an "argument", an operation that can take the event's own gets it.
template <class... Args>
class WiredEvent : private Signal<Args...> {
    static_assert(sizeof...(Args) <= 1);

public:
    using typename Signal<Args...>::Listener;
    using Signal<Args...>::Add;
    using Signal<Args...>::Remove;

    /// Removes the listeners that code added. The wiring stays.
    using Signal<Args...>::Clear;

    void Invoke(Args... args) const {
        const void* argument = nullptr;
        ((argument = static_cast<const void*>(&args)), ...);
        for (const WiredCall& call : _calls) {
            call.Invoke(argument);
        }
        Signal<Args...>::Invoke(args...);
    }

private:
    friend struct Codec<WiredEvent>;

    std::vector<WiredCall> _calls;
};

template <class... Args>
struct Codec<WiredEvent<Args...>> {
    static void Read(WiredEvent<Args...>& event, const DataReader& data) {
        const std::type_info* argument = nullptr;
        ((argument = &typeid(Args)), ...);
        event._calls.clear();
        for (const DataReader& call : data.Items()) {
            event._calls.emplace_back(call, argument);
        }
    }

    static void Write(const WiredEvent<Args...>& event, const DataWriter& data) {
        data.BeginList();
        for (const WiredCall& call : event._calls) {
            call.Write(data.Item());
        }
    }

    static void Copy(WiredEvent<Args...>& to, const WiredEvent<Args...>& from, const CopyMap& copies) {
        to._calls.clear();
        for (const WiredCall& call : from._calls) {
            to._calls.emplace_back(call, copies);
        }
    }
};

} // namespace fennick::inline engine
