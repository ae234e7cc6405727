#pragma once

#include "persistence/config/ObjectConfig.h"

namespace fennick::persistence {

/// Switches the tracking of variables, and whether each change is saved at once.
class AnalyticsConfig final : public ObjectConfig<AnalyticsConfig> {
public:
    static void Describe(TypeBuilder<AnalyticsConfig>& type);

    /// Only while tracking is on.
    bool IsAutoSave() const { return EnableVariableTracking && _isAutoSave; }

    bool EnableVariableTracking = true;

private:
    bool _isAutoSave = true;
};

} // namespace fennick::persistence
