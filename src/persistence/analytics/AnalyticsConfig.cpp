/*
 * Describes the two analytics switches by name, the private auto-save one included.
 */
#include "persistence/analytics/AnalyticsConfig.h"

namespace fennick::persistence {

void AnalyticsConfig::Describe(TypeBuilder<AnalyticsConfig>& type) {
    type.Field("EnableVariableTracking", &AnalyticsConfig::EnableVariableTracking)
        .Field("_isAutoSave", &AnalyticsConfig::_isAutoSave);
}

} // namespace fennick::persistence
