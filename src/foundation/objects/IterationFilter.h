#pragma once

#include "engine/core/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace fennick::foundation {

/// Compares handles by the object they were made for, which stays so after it is destroyed. Hash and equality.
struct SameObject {
    template <class T>
    std::size_t operator()(const Handle<T>& handle) const {
        const ObjectId id = handle.Id();
        return std::hash<std::uint64_t>()((std::uint64_t(id.generation) << 32) | id.index);
    }

    template <class T>
    bool operator()(const Handle<T>& a, const Handle<T>& b) const {
        return a.Id() == b.Id();
    }
};

/// A set of components by identity.
template <class T>
using ComponentSet = std::unordered_set<Handle<T>, SameObject, SameObject>;

/// Which components a search may pick, and whether it takes the first acceptable one instead of the nearest.
/// Made once and reused; each builder call returns the filter, so calls chain.
template <class T>
class IterationFilter {
public:
    using Condition = std::function<bool(T&)>;

    bool IsFirstResult = false;

    /// Never accepted. Shared with whoever handed the set in first.
    std::shared_ptr<ComponentSet<T>> Ignoring;

    /// Each must hold. Empty until the first `Where`.
    const std::optional<std::vector<Condition>>& Conditions() const { return _conditions; }

    IterationFilter& First(bool isFirst = true) {
        IsFirstResult = isFirst;
        return *this;
    }

    /// The first set given becomes `Ignoring` itself, not a copy; later ones are added into it.
    IterationFilter& Ignore(std::shared_ptr<ComponentSet<T>> components) {
        if (!Ignoring) {
            Ignoring = std::move(components);
        } else if (components) {
            Ignoring->insert(components->begin(), components->end());
        }
        return *this;
    }

    IterationFilter& Where(Condition condition) {
        (_conditions ? *_conditions : _conditions.emplace()).push_back(std::move(condition));
        return *this;
    }

    /// In the order they were added, up to the first that fails.
    bool InvokeConditions(T& component) const {
        if (_conditions) {
            for (const Condition& condition : *_conditions) {
                if (!condition(component)) {
                    return false;
                }
            }
        }
        return true;
    }

private:
    std::optional<std::vector<Condition>> _conditions;
};

} // namespace fennick::foundation
