#pragma once

#include "engine/data/Forward.h"

namespace fennick::ui {

/// A question that a condition node of the popup graph asks.
class ICondition {
public:
    static void Describe(TypeBuilder<ICondition>& type);

    virtual ~ICondition() = default;
    virtual bool Check() = 0;
};

/// Whether the player has accepted the terms of use.
class EulaAcceptedCondition final : public ICondition {
public:
    static void Describe(TypeBuilder<EulaAcceptedCondition>& type);

    /// The saved "LicenseAccept" is not 0 (absent counts as 0).
    bool Check() override;
};

} // namespace fennick::ui
