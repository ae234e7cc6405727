#pragma once

#include "engine/core/Service.h"

#include <optional>

namespace fennick::inline engine {

/// What the game may know of the system it runs on.
class OperatingSystem : public Service<OperatingSystem> {
public:
    virtual ~OperatingSystem() = default;

    /// A phone system's version, as its SDK numbers it. Empty on any other system.
    virtual std::optional<int> SdkLevel() const { return std::nullopt; }

    /// A phone or a tablet, which is turned rather than resized.
    virtual bool IsMobile() const { return SdkLevel().has_value(); }
};

} // namespace fennick::inline engine
