/*
 * Looks at the running game's canvases the way a player would, so that taps can be aimed by name.
 * Both readers go through one walk of the root canvases, which hands over each drawn part with its
 * transform, clip and tint. One turns the controls into a list of widgets, which is then searched
 * without another walk; the other walks afresh for a graphic. The list holds for the moment it was
 * read, so it has to be read again once the game has moved on.
 */
#include "playtest/Interface.h"

#include "engine/canvas/AnchoredRect.h"
#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/ScreenMap.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Control.h"
#include "engine/scene/World.h"

#include <functional>

namespace fennick::playtest {
namespace {

// Climbs from the object and puts each name in front, ending once the root's own name is added: a
// Button in a Panel on the canvas Hud gives "Hud/Panel/Button".
std::string PathOf(const SceneObject& object, const SceneObject& root) {
    std::string path = object.Name();
    for (Handle<SceneObject> above = object.Parent(); above; above = above->Parent()) {
        path = above->Name() + "/" + path;
        if (above.Get() == &root) {
            break;
        }
    }
    return path;
}

bool IsWithin(Handle<SceneObject> object, const SceneObject& ancestor) {
    for (; object; object = object->Parent()) {
        if (object.Get() == &ancestor) {
            return true;
        }
    }
    return false;
}

// The upper corner is never let below the lower one, so rectangles that miss each other give a
// size of zero, not a negative one: 0 to 10 and 20 to 30 give 20 to 20.
Rect Intersect(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::max(glm::max(a.min, b.min), glm::min(a.max, b.max))};
}

/// Calls `visit(part, state, root)` for each part drawn now, as the canvases walk them.
void WalkShown(const std::function<void(const CanvasPart&, const CanvasState&, const SceneObject&)>& visit) {
    for (const Handle<Canvas>& canvas : World::Get().FindAll<Canvas>()) {
        // A walk starts only at a canvas that is its own root, so a nested canvas does not start a
        // second one.
        if (!canvas->IsLive() || Canvas::FindRoot(canvas->Owner()) != canvas) {
            continue;
        }
        if (const auto toScreen = canvas->WorldToScreen()) {
            const SceneObject& root = canvas->Owner();
            WalkCanvas(root, CanvasState{*toScreen, canvas->PixelRect()},
                       [&](const CanvasPart& part, const CanvasState& state) { visit(part, state, root); });
        }
    }
}

} // namespace

std::vector<Widget> ReadInterface() {
    std::vector<Widget> widgets;
    WalkShown([&](const CanvasPart& part, const CanvasState& state, const SceneObject& root) {
        const auto* control = dynamic_cast<const Control*>(&part);
        if (!control) {
            return;
        }
        const SceneObject& object = part.Owner();
        const auto bounds = ScreenMap(state.worldToScreen, object).BoundsOf(part.GetRect().Area());
        if (!bounds) {
            return;
        }
        Widget widget{.name = object.Name(),
                      .path = PathOf(object, root),
                      .bounds = Intersect(*bounds, state.clip),
                      .alpha = state.tint.a,
                      .isUsable = control->IsUsable(),
                      .object = const_cast<SceneObject&>(object)};
        // A control clipped to nothing has no point to tap, so it skips the hit test and stays
        // unreachable.
        if (widget.bounds.Size().x > 0 && widget.bounds.Size().y > 0) {
            const Handle<SceneObject> hit = Canvases::Get().FindAt(widget.Center());
            // The hit may be a child, such as a label on a button, so its parents are climbed to
            // look for the control.
            widget.isReachable = hit && IsWithin(hit, object);
        }
        for (const Handle<Text>& text : const_cast<SceneObject&>(object).FindAllInChildren<Text>()) {
            if (text->IsLive()) {
                widget.texts.push_back(text->GetText());
            }
        }
        widgets.push_back(std::move(widget));
    });
    return widgets;
}

// The pointer leads into the caller's vector and lasts only as long as that stays alive and
// unchanged.
const Widget* FindTappable(const std::vector<Widget>& widgets, std::string_view part) {
    for (const Widget& widget : widgets) {
        if (widget.IsTappable() && widget.IsOnPath(part)) {
            return &widget;
        }
    }
    return nullptr;
}

std::optional<Rect> FindShown(std::string_view part) {
    std::optional<Rect> shown;
    WalkShown([&](const CanvasPart& canvasPart, const CanvasState& state, const SceneObject& root) {
        // The walk goes on after a match, so `!shown` keeps the first. The opacity limit is the
        // one `IsTappable` uses.
        if (!shown && state.tint.a > 0.1f && dynamic_cast<const Graphic*>(&canvasPart) &&
            PathOf(canvasPart.Owner(), root).find(part) != std::string::npos) {
            if (const auto bounds =
                    ScreenMap(state.worldToScreen, canvasPart.Owner()).BoundsOf(canvasPart.GetRect().Area())) {
                shown = Intersect(*bounds, state.clip);
            }
        }
    });
    return shown;
}

} // namespace fennick::playtest
