#pragma once

#include "engine/core/Service.h"
#include "engine/data/DataAsset.h"
#include "engine/math/Color.h"
#include "engine/math/Rotations.h"
#include "engine/scene/Component.h"

#include <optional>

namespace fennick::inline engine {

struct SunLight {
    static void Describe(TypeBuilder<SunLight>& type);

    /// The light travels along this rotation's +Z.
    Quaternion rotation = FromEuler({52, -50, 0});
    Color color = {1.0f, 0.92f, 0.76f};
    float intensity = 0.72f;

    /// Shadows fade out at this depth from the camera; 0 turns them off. The less they cover, the sharper they are.
    float shadowDistance = 120;
    /// The lowest and the highest y at which anything receives a shadow.
    Vector2 shadowHeights = {-1, 16};
};

/// The light in the shade, which comes from above and from below.
struct AmbientLight {
    static void Describe(TypeBuilder<AmbientLight>& type);

    Color sky = {0.68f, 0.74f, 0.88f};
    Color ground = {0.80f, 0.75f, 0.72f};
    /// Added to sides seen edge on, as if the sky behind them shone round their edges.
    Color rim = {0, 0, 0};
};

/// Thickens evenly with the depth from the camera.
struct Fog {
    static void Describe(TypeBuilder<Fog>& type);

    bool isEnabled = false;
    Color color = {0.82f, 0.91f, 0.97f};
    float startDistance = 60;
    float endDistance = 220;
};

/// A plain under everything that reaches the horizon, drawn wherever nothing else is, and lit as the ground is in
/// the sun. The fog covers it, so that far off it melts into the sky.
struct FarGround {
    static void Describe(TypeBuilder<FarGround>& type);

    bool isEnabled = false;
    /// Give it the colour of the ground that the scene lays itself, and the edge of that does not show.
    Color color = {0.56f, 0.80f, 0.42f};
    float height = 0;
};

struct SkyColors {
    Color zenith = {0.33f, 0.62f, 0.95f};
    Color horizon = {0.82f, 0.91f, 0.97f};
    Color ground = {0.82f, 0.91f, 0.97f};
};

/// A gradient behind everything. The fog does not cover it, so give the horizon the fog's colour.
class SkyMaterial final : public DataAsset, public SkyColors {
public:
    static void Describe(TypeBuilder<SkyMaterial>& type);

    /// A copy that belongs to the caller, and not to `Assets`.
    std::unique_ptr<SkyMaterial> Copy() const;
};

/// The colours of a place. Each that is set stands in for the environment's own while the place is shown.
struct PlaceColors {
    static void Describe(TypeBuilder<PlaceColors>& type);

    bool operator==(const PlaceColors&) const = default;

    std::optional<Color> sun;
    std::optional<Color> ambientSky;
    std::optional<Color> ambientGround;
    /// Also the sky's at the horizon and below it, so that the two always meet.
    std::optional<Color> fog;
    std::optional<Color> zenith;
    std::optional<Color> ground;
};

/// The light and the air of the world. Whatever is set stays until it is set again, across scene loads too.
class Environment : public Service<Environment> {
public:
    SunLight sun;
    AmbientLight ambient;
    Fog fog;
    FarGround ground;
    /// A clear day when empty.
    Asset<SkyMaterial> sky;

    /// Shows a place's colours over the environment's own in place of any shown before, until `TakeOffColors` is
    /// given the key that this returns.
    int PutOnColors(const PlaceColors& colors);
    /// Does nothing unless the colours of `key` are those shown, as when another place has put on its own since.
    void TakeOffColors(int key);
    /// None are set while no place's colours are shown.
    const PlaceColors& ShownColors() const { return _shownColors; }

private:
    PlaceColors _shownColors;
    int _shownKey = 0;
    int _lastKey = 0;
};

/// Gives the `Environment` a scene's or a level's settings each time it is enabled.
class SceneEnvironment final : public Component {
public:
    static void Describe(TypeBuilder<SceneEnvironment>& type);

private:
    void OnEnable() override;

    SunLight _sun;
    AmbientLight _ambient;
    Fog _fog;
    FarGround _ground;
    Asset<SkyMaterial> _sky;
};

/// On a camera's object: the sky for that camera, in place of the environment's.
class CameraSky final : public Component {
public:
    static void Describe(TypeBuilder<CameraSky>& type);

    Asset<SkyMaterial> material;
};

} // namespace fennick::inline engine
