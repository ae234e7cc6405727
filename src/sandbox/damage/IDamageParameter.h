#pragma once

#include <memory>
#include <vector>

namespace fennick::sandbox {

/// Extra data that travels with a hit, such as the push it gives. Records are shared and never change once made.
class IDamageParameter {
public:
    virtual ~IDamageParameter() = default;

protected:
    IDamageParameter() = default;
    IDamageParameter(const IDamageParameter&) = default;
    IDamageParameter& operator=(const IDamageParameter&) = default;
};

/// What a hit carries besides its value, in the order the attacker gave it.
using DamageParameters = std::vector<std::shared_ptr<const IDamageParameter>>;

/// The first record of that kind, or null.
template <class T>
const T* FindDamageParameter(const DamageParameters& parameters) {
    for (const auto& parameter : parameters) {
        if (const auto* found = dynamic_cast<const T*>(parameter.get())) {
            return found;
        }
    }
    return nullptr;
}

} // namespace fennick::sandbox
