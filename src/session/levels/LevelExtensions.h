#pragma once

#include "engine/math/Color.h"
#include "engine/render/Environment.h"
#include "engine/scene/SceneObject.h"
#include "presentation/visual/VisualData.h"
#include "session/levels/LevelDataBase.h"

// The changes to the scene's look that a level may carry. Fog and sky stay as the last level set them; the
// environment's colours go with their level.

namespace fennick::session {

/// A copy of a template in the scene while the level is shown.
class BackgroundLevelExtension final : public ILevelExtensionData {
public:
    static void Describe(TypeBuilder<BackgroundLevelExtension>& type);

    void Apply() override;
    void Clear() override;

    Handle<SceneObject> Instance() const { return _instance; }

private:
    Asset<SceneObject> _template;
    Handle<SceneObject> _instance;
};

class FogLevelExtension final : public ILevelExtensionData {
public:
    static void Describe(TypeBuilder<FogLevelExtension>& type);

    void Apply() override;
    void Clear() override {}

private:
    bool _enable = false;
    Color _color = Color::White();
    float _startDistance = 0;
    float _endDistance = 0;
};

class SkyboxLevelExtension final : public ILevelExtensionData {
public:
    static void Describe(TypeBuilder<SkyboxLevelExtension>& type);

    void Apply() override { Environment::Get().sky = _material; }
    void Clear() override {}

private:
    Asset<SkyMaterial> _material;
};

/// Puts the level's colours over the environment's own while the level is shown.
class EnvironmentLevelExtension final : public ILevelExtensionData {
public:
    static void Describe(TypeBuilder<EnvironmentLevelExtension>& type);

    void Apply() override { _key = Environment::Get().PutOnColors(_colors); }
    /// Leaves the colours of a level that was put on since.
    void Clear() override { Environment::Get().TakeOffColors(std::exchange(_key, 0)); }

private:
    PlaceColors _colors;
    int _key = 0;
};

/// Dresses the game in a look of its own while the level is shown.
class VisualLevelExtension final : public ILevelExtensionData {
public:
    static void Describe(TypeBuilder<VisualLevelExtension>& type);

    /// An `ArgumentError` for a look that the visual configuration does not list.
    void Apply() override;
    void Clear() override {}

private:
    Asset<presentation::VisualData> _targetVisual;
};

/// Applies extensions while its object is enabled and clears them when it is disabled, for a level that is a
/// template spawned as it is rather than data that a generator builds.
class LevelLook final : public Component {
public:
    static void Describe(TypeBuilder<LevelLook>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<LevelDataBase::AdditionData> _additionsData;
};

} // namespace fennick::session
