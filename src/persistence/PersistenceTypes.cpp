#include "persistence/PersistenceTypes.h"

#include "engine/data/TypeRegistry.h"
#include "persistence/analytics/AnalyticsConfig.h"
#include "persistence/analytics/TrackingSamples.h"
#include "persistence/saving/FileSaveService.h"
#include "persistence/saving/PreferencesSaveService.h"
#include "persistence/saving/SaveConfig.h"
#include "persistence/serializers/BinarySerializer.h"
#include "persistence/serializers/JsonSerializer.h"
#include "persistence/serializers/XmlSerializer.h"

namespace fennick::persistence {

void RegisterTypes(TypeRegistry& types) {
    types.Add<SaveConfig, PreferencesSaveService, FileSaveService>();
    types.Add<JsonSerializer, BinarySerializer, XmlSerializer>();
    types.Add<AnalyticsConfig, TrackMaxScoreExample, TrackVariableVisual>();
}

} // namespace fennick::persistence
