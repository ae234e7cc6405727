#pragma once

#include "engine/math/Color.h"
#include "engine/render/Environment.h"
#include "engine/scene/SceneObject.h"
#include "presentation/visual/VisualData.h"
#include "session/levels/LevelDataBase.h"

// The changes to the scene's look that a level may carry. Fog and sky stay as the last level set them.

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

} // namespace fennick::session
