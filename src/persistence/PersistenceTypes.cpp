/*
 * Adds the persistence module's types to the registry its caller passes in, one `Add` call for
 * each group: saving, serializers, analytics, scene state and pooling. It keeps no state of its
 * own.
 */
#include "persistence/PersistenceTypes.h"

#include "engine/data/TypeRegistry.h"
#include "persistence/analytics/AnalyticsConfig.h"
#include "persistence/analytics/TrackingSamples.h"
#include "persistence/pooling/AutoDestroy.h"
#include "persistence/pooling/PoolInGame.h"
#include "persistence/saving/FileSaveService.h"
#include "persistence/saving/PreferencesSaveService.h"
#include "persistence/saving/SaveConfig.h"
#include "persistence/scenestate/PathSaver.h"
#include "persistence/scenestate/SaveNode.h"
#include "persistence/scenestate/SaveableEntity.h"
#include "persistence/scenestate/SaveableTransform.h"
#include "persistence/scenestate/TransformRecorder.h"
#include "persistence/serializers/BinarySerializer.h"
#include "persistence/serializers/JsonSerializer.h"
#include "persistence/serializers/XmlSerializer.h"

namespace fennick::persistence {

// The types are given as template arguments, so a new one needs its header included above as well
// as a place in one of these lists.
void RegisterTypes(TypeRegistry& types) {
    types.Add<SaveConfig, PreferencesSaveService, FileSaveService>();
    types.Add<JsonSerializer, BinarySerializer, XmlSerializer>();
    types.Add<AnalyticsConfig, TrackMaxScoreExample, TrackVariableVisual>();
    types.Add<SaveableEntity, SaveNode, SaveableTransform, PathSaver, TransformRecorder, TransformDataContainer>();
    types.Add<PoolBeacon, TransformPool, AutoDestroy, PoolableSceneObject>();
}

} // namespace fennick::persistence
