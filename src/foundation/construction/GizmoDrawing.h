#pragma once

#include "engine/data/Codec.h"
#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"

#include <memory>

namespace fennick::foundation {

/// A shape drawn about a transform for a developer's eyes, on the engine's debug-draw list.
class IDrawingGizmo {
public:
    static void Describe(TypeBuilder<IDrawingGizmo>& type);

    virtual ~IDrawingGizmo() = default;
    virtual void Draw(const Transform& transform) const = 0;
};

/// A wire box at the position, and a line from there along the forward direction.
class GizmosCube final : public IDrawingGizmo {
public:
    static void Describe(TypeBuilder<GizmosCube>& type);

    void Draw(const Transform& transform) const override;

private:
    Color _gizmosColor;
    Vector3 _gizmosSize;
};

/// A solid ball at the position.
class GizmosSphere final : public IDrawingGizmo {
public:
    static void Describe(TypeBuilder<GizmosSphere>& type);

    void Draw(const Transform& transform) const override;

private:
    float _radius = 0.1f;
    Color _gizmosColor = {1, 0, 0, 1};
};

/// When a gizmo is drawn. They combine with `|`.
enum class ExecutionMode : std::uint8_t {
    /// Each frame while debug drawing is shown.
    AlwaysDraw = 1,
    /// Only while the object, or one above it, is the one selected for debug drawing.
    SelectedDraw = 2,
};

constexpr ExecutionMode operator|(ExecutionMode a, ExecutionMode b) {
    return static_cast<ExecutionMode>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool Includes(ExecutionMode set, ExecutionMode mode) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(mode)) != 0;
}

/// Draws its gizmo about its own transform in the ways its mode names.
class GizmoDrawing final : public Component {
public:
    static void Describe(TypeBuilder<GizmoDrawing>& type);

private:
    void OnDebugDraw(DebugDraw&) override;
    void OnDebugDrawSelected(DebugDraw&) override;

    std::unique_ptr<IDrawingGizmo> _gizmo;
    ExecutionMode _mode{};
};

} // namespace fennick::foundation

namespace fennick::inline engine {

/// A list of the members' names.
template <>
struct Codec<foundation::ExecutionMode> {
    static void Read(foundation::ExecutionMode& mode, const DataReader& data);
    static void Write(foundation::ExecutionMode mode, const DataWriter& data);
};

} // namespace fennick::inline engine
