#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Service.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

#include <vector>

namespace fennick::inline engine {

class DrawListBuilder;
class SceneObject;

/// Lines and shapes in the world, for a developer's eyes. Until it is shown, it keeps nothing and costs nothing.
/// A mark lasts for one frame, or for `seconds` of game time.
class DebugDraw : public Service<DebugDraw> {
public:
    enum class Kind { Line, WireBox, Box, Sphere };

    struct Mark {
        Kind kind = Kind::Line;
        /// A line's ends, or opposite corners of the box around a shape.
        Vector3 from;
        Vector3 to;
        Color color;
        double endTime = 0;
    };

    /// While it is, every active object's components get `OnDebugDraw` each frame.
    bool IsShown() const { return _isShown; }
    void SetShown(bool isShown);

    /// The components of this object, and of those below it, also get `OnDebugDrawSelected`.
    void Select(Handle<SceneObject> object);

    void Line(const Vector3& from, const Vector3& to, const Color& color, float seconds = 0);

    /// As long as `direction` is.
    void Ray(const Vector3& origin, const Vector3& direction, const Color& color, float seconds = 0);
    void WireBox(const Vector3& center, const Vector3& size, const Color& color, float seconds = 0);
    void Box(const Vector3& center, const Vector3& size, const Color& color, float seconds = 0);
    void Sphere(const Vector3& center, float radius, const Color& color, float seconds = 0);

    const std::vector<Mark>& Marks() const { return _marks; }

private:
    friend class Rendering;

    void Add(Kind kind, const Vector3& from, const Vector3& to, const Color& color, float seconds);

    /// Drops the marks that have had their frame and their time, and asks the components for theirs.
    void Refresh();
    void Draw(DrawListBuilder& builder) const;

    bool _isShown = false;
    Handle<SceneObject> _selected;
    std::vector<Mark> _marks;
    /// The marks before this place were there when the last frame was drawn.
    std::size_t _drawnCount = 0;
};

} // namespace fennick::inline engine
