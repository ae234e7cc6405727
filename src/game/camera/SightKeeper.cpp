/*
 * After each frame's updates, lines from the camera to five points on the monster are tested
 * against the boxes of the buildings' renderers, and the buildings they cross are faded. The list
 * of screens is rebuilt when the current level changes, and a screen takes its renderers anew when
 * its building falls or is restored. Fade puts a recorded shadow setting back only at full alpha,
 * so renderers have to be taken while the screen is solid. Without a monster or a camera, or once
 * disabled, ShowAll makes everything solid at once.
 */
#include "game/camera/SightKeeper.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/city/Building.h"
#include "game/defenders/CurrentMonster.h"
#include "game/flow/Game.h"
#include "game/flow/Level.h"
#include "game/monster/MonsterAI.h"

#include <array>

namespace fennick::game {

namespace {

/// Whether the straight line from `from` to `to` passes through the box.
bool Crosses(const Vector3& from, const Vector3& to, const Bounds& box) {
    // The part of the line still inside the box, as fractions of the way. Starting from 0 to 1
    // rules out boxes behind the camera or beyond the point.
    float enter = 0;
    float leave = 1;
    const Vector3 way = to - from;
    for (int axis = 0; axis < 3; ++axis) {
        // The line runs along this pair of faces and never meets them, and dividing by a length
        // near 0 would be meaningless. It can only cross if it starts between them.
        if (std::abs(way[axis]) < 1e-6f) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) {
                return false;
            }
            continue;
        }
        float near = (box.min[axis] - from[axis]) / way[axis];
        float far = (box.max[axis] - from[axis]) / way[axis];
        // Running towards lower values, the line meets the max face first. From 10 to 0 with a box
        // from 2 to 4, near is 0.8 and far 0.6, so they trade places.
        if (near > far) {
            std::swap(near, far);
        }
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        // The stretches of all axes must overlap; a line that just touches the box still counts as
        // crossing.
        if (enter > leave) {
            return false;
        }
    }
    return true;
}

// Stays empty when no renderer is live, a case SightPoints has to handle.
Bounds ShownBounds(const std::vector<Handle<MeshRenderer>>& renderers) {
    Bounds bounds;
    for (const Handle<MeshRenderer>& renderer : renderers) {
        if (renderer && renderer->IsLive()) {
            bounds.Include(renderer->WorldBounds());
        }
    }
    return bounds;
}

/// Points over the side of the monster's body that faces the camera, which the camera should see: the middle, the
/// head, the feet and both flanks. A building just behind the monster, or that it stands in, does not hide them.
std::array<Vector3, 5> SightPoints(MonsterAI& monster, const Transform& eye) {
    const Bounds body = ShownBounds(monster.Owner().FindAllInChildren<MeshRenderer>());
    const Vector3 foot = MonsterBody(monster).Position();
    // With nothing shown, the body is taken to be 2 wide and 6 high, standing on its foot.
    const Vector3 size = body.IsEmpty() ? Vector3(2, 6, 2) : body.Size();
    const Vector3 center = body.IsEmpty() ? foot + Axis::Up * 3.0f : body.Center();
    const float thickness = std::min(size.x, size.z);
    // For a body of size (4, 6, 2) the thickness is 2: the middle moves 1 towards the camera, the
    // flanks lie 0.6 to either side, and head and feet 2.1 above and below.
    const Vector3 middle = center + Normalized(eye.Position() - center) * (thickness * 0.5f);
    const Vector3 flank = eye.Right() * (thickness * 0.3f);
    return {middle, middle + Axis::Up * (size.y * 0.35f), middle - Axis::Up * (size.y * 0.35f), middle + flank,
            middle - flank};
}

} // namespace

void SightKeeper::Describe(TypeBuilder<SightKeeper>& type) {
    type.Field("_seeThroughAlpha", &SightKeeper::_seeThroughAlpha)
        .Field("_fadeSeconds", &SightKeeper::_fadeSeconds)
        .AfterRead([](const SightKeeper& keeper) {
            Expect(keeper._seeThroughAlpha >= 0 && keeper._seeThroughAlpha <= 1, "an alpha from 0 to 1");
            Expect(keeper._fadeSeconds >= 0, "seconds of 0 or more");
        });
}

bool SightKeeper::IsInTheWay(const Building& building) const {
    // A building that is not on the current level's list is reported as not in the way.
    const auto found =
        std::ranges::find_if(_screens, [&](const Screen& screen) { return screen.building.Get() == &building; });
    return found != _screens.end() && found->isInTheWay;
}

void SightKeeper::OnLateUpdate() {
    const Handle<Game> game = Game::Instance();
    const Handle<Level> level = game ? game->GetCurrentLevel() : Handle<Level>();
    if (level != _level) {
        TakeLevel(level);
    }
    const Handle<MonsterAI> monster = CurrentMonster();
    const Handle<Camera> camera = Camera::Main();
    if (!monster || !camera) {
        ShowAll();
        return;
    }
    const Transform& eye = camera->GetTransform();
    const std::array<Vector3, 5> points = SightPoints(*monster, eye);
    // The share of a whole fade that this frame covers: 0.05 of 0.25 seconds is 0.2, which at a
    // see-through alpha of 0.3 moves alpha by 0.2 * 0.7 = 0.14. A fade time of 0 finishes in one
    // frame.
    const float step = _fadeSeconds > 0 ? Time::Get().Delta() / _fadeSeconds : 1;
    for (Screen& screen : _screens) {
        if (screen.building && screen.building->IsDestroyed() != screen.isFallen) {
            // The intact model hides and its pieces show, or the other way round.
            Fade(screen, 1);
            screen.isFallen = screen.building->IsDestroyed();
            // Must follow the fade to 1: renderers taken while see-through would be recorded as
            // casting no shadow and would never get it back.
            TakeRenderers(screen);
        }
        if (!screen.building) {
            screen.isInTheWay = false;
        } else {
            // Piece by piece: the box around a whole corner building covers much that it does not.
            screen.isInTheWay = std::ranges::any_of(screen.renderers, [&](const Handle<MeshRenderer>& renderer) {
                if (!renderer || !renderer->IsLive()) {
                    return false;
                }
                const Bounds box = renderer->WorldBounds();
                return std::ranges::any_of(points,
                                           [&](const Vector3& point) { return Crosses(eye.Position(), point, box); });
            });
        }
        const float goal = screen.isInTheWay ? _seeThroughAlpha : 1;
        // The clamp stops at the goal: from 0.35 a step of 0.14 ends at 0.3, not 0.21.
        const float alpha = goal < screen.alpha ? std::max(goal, screen.alpha - step * (1 - _seeThroughAlpha))
                                                : std::min(goal, screen.alpha + step * (1 - _seeThroughAlpha));
        Fade(screen, alpha);
    }
}

void SightKeeper::OnDisable() {
    ShowAll();
}

void SightKeeper::TakeLevel(const Handle<Level>& level) {
    // Has to come before the clear, which drops the handles and shadow settings needed to make the
    // old level solid again.
    ShowAll();
    _screens.clear();
    _level = level;
    if (!level) {
        return;
    }
    for (const Handle<Building>& building : level->Buildings()) {
        if (building) {
            Screen& screen = _screens.emplace_back();
            screen.building = building;
            TakeRenderers(screen);
        }
    }
}

void SightKeeper::TakeRenderers(Screen& screen) {
    screen.renderers = screen.building->Owner().FindAllInChildren<MeshRenderer>();
    // Kept index for index with the renderers, so both lists are always refilled together.
    screen.castsShadow.clear();
    for (const Handle<MeshRenderer>& renderer : screen.renderers) {
        screen.castsShadow.push_back(renderer->CastsShadow());
    }
}

void SightKeeper::Fade(Screen& screen, float alpha) const {
    // An exact comparison is enough, because the clamp in OnLateUpdate returns the goal itself
    // once it is reached.
    if (alpha == screen.alpha) {
        return;
    }
    screen.alpha = alpha;
    // A see-through building's shadow would lie over the street below it as a dark slab.
    for (std::size_t i = 0; i < screen.renderers.size(); ++i) {
        if (const Handle<MeshRenderer>& renderer = screen.renderers[i]) {
            renderer->SetTint(renderer->Tint().WithAlpha(alpha));
            renderer->SetCastsShadow(screen.castsShadow[i] && alpha >= 1);
        }
    }
}

void SightKeeper::ShowAll() {
    for (Screen& screen : _screens) {
        screen.isInTheWay = false;
        Fade(screen, 1);
    }
}

} // namespace fennick::game
