/*
 * Resolves a target and an operation name from data to one OperationInfo, and parses the argument
 * once, so that Invoke has only to check the handle and make the call. A copy keeps the operation,
 * looks its target up through the copy map and gets an argument of its own. Write puts out the
 * same keys that the constructor accepts.
 */
#include "engine/data/WiredEvent.h"

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>

#include <ranges>

namespace fennick::inline engine {
namespace {

/// Counts the wired calls in progress, because data can wire events in a circle.
class NestedCall {
public:
    // Throws before it counts: no destructor runs for a constructor that threw, so the depth stays
    // balanced. With 64 calls in progress, the 65th throws.
    NestedCall() {
        if (_depth == Deepest) {
            throw InvalidOperationError("Wired events are calling one another without end");
        }
        ++_depth;
    }

    ~NestedCall() { --_depth; }

private:
    static constexpr int Deepest = 64;
    static inline int _depth = 0;
};

/// The overload to call. They are searched from the last, so a subclass's comes before its base's.
const OperationInfo* FindOperation(const TypeInfo& type, std::string_view name, bool hasArgument,
                                   const std::type_info* eventArgument) {
    const OperationInfo* plain = nullptr;
    for (const auto& each : std::views::reverse(type.operations)) {
        if (each.name != name) {
            continue;
        }
        // A match with a parameter wins at once. For an event that carries a bool, SetActive(bool)
        // is chosen over SetActive() even when data gives no argument.
        if (each.parameter && (hasArgument || (eventArgument && each.parameter->id == *eventArgument))) {
            return &each;
        }
        // Only a fallback, as an overload that takes the argument may still turn up earlier in the
        // list.
        if (!each.parameter && !hasArgument && !plain) {
            plain = &each;
        }
    }
    return plain;
}

} // namespace

WiredCall::WiredCall(const DataReader& data, const std::type_info* eventArgument) {
    data.AllowOnly({"target", "operation", "argument"});
    const DataReader target = data.Require("target");
    const DataReader name = data.Require("operation");
    const std::optional<DataReader> argument = data.Find("argument");

    const std::vector<Object*> candidates = detail::ReadCandidates(target);
    for (Object* candidate : candidates) {
        const auto* operation = FindOperation(candidate->Type(), name.Text(), argument.has_value(), eventArgument);
        if (!operation) {
            continue;
        }
        if (_operation) {
            target.Fail(fmt::format("both {} and {} have {}; expected a target like \"Path#{}\"", _target->Type().name,
                                    candidate->Type().name, name.Text(), candidate->Type().name));
        }
        _target = candidate;
        _operation = operation;
        // A match on a scene object ends the search, so candidates after it cannot make the name
        // ambiguous. A match before it still does.
        if (IsInstance<SceneObject>(*candidate)) {
            break;
        }
    }
    if (!_operation) {
        name.Expected(fmt::format("an operation of {} that {}", candidates[0]->Label(),
                                  argument ? "takes an argument" : "needs no \"argument\""));
    }
    // The parameter cannot be null here: given an argument, FindOperation returns only overloads
    // that have one.
    if (argument) {
        _argument = _operation->parameter->create();
        _operation->parameter->read(_argument.get(), *argument);
    }
}

WiredCall::WiredCall(const WiredCall& original, const CopyMap& copies) : _operation(original._operation) {
    CopyValue(_target, original._target, copies);
    if (original._argument) {
        _argument = _operation->parameter->create();
        _operation->parameter->copy(_argument.get(), original._argument.get(), copies);
    }
}

void WiredCall::Invoke(const void* eventArgument) const {
    if (Object* target = _target.Get()) {
        const NestedCall nested;
        // The cast yields the address of the most derived object, not of its Object base. An
        // argument from data takes precedence over the event's own.
        _operation->invoke(dynamic_cast<void*>(target), _argument ? _argument.get() : eventArgument);
    }
}

void WiredCall::Write(const DataWriter& data) const {
    data.Member("target").Write(_target);
    data.Member("operation").Text(_operation->name);
    if (_argument) {
        _operation->parameter->write(_argument.get(), data.Member("argument"));
    }
}

} // namespace fennick::inline engine
