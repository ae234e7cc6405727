#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

#include <vector>

namespace fennick::game {

class Building;
class Level;

/// Keeps the monster in sight of the main camera: a building one of whose pieces stands between the two turns
/// see-through, in its own colours and without its shadow, and solid again once the way is clear. A fallen building's
/// pieces do the same while they tumble.
class SightKeeper final : public Component {
public:
    static void Describe(TypeBuilder<SightKeeper>& type);

    /// Whether the building stands in the way of the camera's sight of the monster, as of the last frame.
    bool IsInTheWay(const Building& building) const;

private:
    /// A building of the level and what of it is shown.
    struct Screen {
        Handle<Building> building;
        std::vector<Handle<MeshRenderer>> renderers;
        /// Which of the renderers cast a shadow when solid.
        std::vector<bool> castsShadow;
        float alpha = 1;
        bool isInTheWay = false;
        /// Whether the renderers are those of its pieces, taken once it fell.
        bool isFallen = false;
    };

    void OnLateUpdate() override;
    void OnDisable() override;

    void TakeLevel(const Handle<Level>& level);
    static void TakeRenderers(Screen& screen);
    void Fade(Screen& screen, float alpha) const;
    void ShowAll();

    /// Of a building in the way, 0 to 1.
    float _seeThroughAlpha = 0.3f;
    /// How long a building takes to fade one way or the other.
    float _fadeSeconds = 0.25f;

    Handle<Level> _level;
    std::vector<Screen> _screens;
};

} // namespace fennick::game
