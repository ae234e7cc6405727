#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Shapes.h"
#include "engine/scene/SceneObject.h"

#include <optional>
#include <string>
#include <vector>

namespace fennick::playtest {

/// One control of the live interface, as a player would see it.
struct Widget {
    /// The object's name, and the names above it on its canvas, joined by "/".
    std::string name;
    std::string path;
    /// In pixels, with y up, cut to what its canvas shows.
    Rect bounds;
    /// How opaque it is drawn, after the groups above it.
    float alpha = 1;
    /// Interactable, and in no group that is not.
    bool isUsable = false;
    /// A tap at its middle reaches it, and nothing lies over it there.
    bool isReachable = false;
    Handle<SceneObject> object;
    /// What the texts on it say, from the back to the front.
    std::vector<std::string> texts;

    bool IsTappable() const { return isUsable && isReachable && alpha > 0.1f; }
    Vector2 Center() const { return bounds.Center(); }
    bool IsOnPath(std::string_view part) const { return path.find(part) != std::string::npos; }
};

/// Every control that is drawn now, from the back to the front.
std::vector<Widget> ReadInterface();

/// The first tappable control whose path holds `part`, or null.
const Widget* FindTappable(const std::vector<Widget>& widgets, std::string_view part);

/// The screen bounds of the first graphic drawn now with `part` in its path.
std::optional<Rect> FindShown(std::string_view part);

inline bool IsShown(std::string_view part) {
    return FindShown(part).has_value();
}

} // namespace fennick::playtest
