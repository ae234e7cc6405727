/*
 * Draws a developer's marker at an object's transform and carries its settings to and from data.
 * Two debug hooks hand the transform to the owned gizmo when the mode's bits allow it, and that
 * shape puts its primitives on the debug-draw list. The codec turns those bits into a list of
 * names and back.
 */
#include "foundation/construction/GizmoDrawing.h"

#include "engine/data/TypeBuilder.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/Transform.h"

namespace fennick::foundation {

void IDrawingGizmo::Describe(TypeBuilder<IDrawingGizmo>& type) {
    type.Namespace("Corvane.Modules.Utils.GizmoView").Abstract();
}

void GizmosCube::Describe(TypeBuilder<GizmosCube>& type) {
    type.Namespace("Corvane.Modules.Utils.GizmoView")
        .Base<IDrawingGizmo>()
        .Field("gizmosColor", &GizmosCube::_gizmosColor)
        .Field("gizmosSize", &GizmosCube::_gizmosSize);
}

void GizmosCube::Draw(const Transform& transform) const {
    const Vector3 position = transform.Position();
    DebugDraw::Get().WireBox(position, _gizmosSize, _gizmosColor);
    // The box is given no rotation, so this line alone shows where the object faces. It is twice
    // the z size long: 1.5 gives 3 units.
    DebugDraw::Get().Line(position, position + transform.Forward() * (2 * _gizmosSize.z), _gizmosColor);
}

void GizmosSphere::Describe(TypeBuilder<GizmosSphere>& type) {
    type.Namespace("Corvane.Modules.Utils.GizmoView")
        .Base<IDrawingGizmo>()
        .Field("Radius", &GizmosSphere::_radius)
        .Field("gizmosColor", &GizmosSphere::_gizmosColor);
}

void GizmosSphere::Draw(const Transform& transform) const {
    DebugDraw::Get().Sphere(transform.Position(), _radius, _gizmosColor);
}

void GizmoDrawing::Describe(TypeBuilder<GizmoDrawing>& type) {
    type.Namespace("Corvane.Modules.Utils.GizmoView")
        .Field("Gizmo", &GizmoDrawing::_gizmo)
        .Field("Mode", &GizmoDrawing::_mode);
}

void GizmoDrawing::OnDebugDraw(DebugDraw&) {
    // With both bits set this hook does the drawing; with an empty mode neither hook draws.
    if (_gizmo && Includes(_mode, ExecutionMode::AlwaysDraw)) {
        _gizmo->Draw(GetTransform());
    }
}

void GizmoDrawing::OnDebugDrawSelected(DebugDraw&) {
    // Drawn already when it is drawn always.
    if (_gizmo && Includes(_mode, ExecutionMode::SelectedDraw) && !Includes(_mode, ExecutionMode::AlwaysDraw)) {
        _gizmo->Draw(GetTransform());
    }
}

} // namespace fennick::foundation

namespace fennick::inline engine {

using foundation::ExecutionMode;

void Codec<ExecutionMode>::Read(ExecutionMode& mode, const DataReader& data) {
    // Starting from no bits makes the list replace the old mode, and an empty list clear it. Order
    // and repeats do not matter: SelectedDraw then AlwaysDraw gives 2 | 1 = 3.
    mode = {};
    for (const DataReader& item : data.Items()) {
        const auto member = ParseEnum<ExecutionMode>(item.Text());
        if (!member) {
            item.Expected("AlwaysDraw or SelectedDraw");
        }
        mode = mode | *member;
    }
}

void Codec<ExecutionMode>::Write(ExecutionMode mode, const DataWriter& data) {
    // Begun even for an empty mode, so that it is written as an empty list, which Read turns back
    // into no bits.
    data.BeginList();
    for (const ExecutionMode member : {ExecutionMode::AlwaysDraw, ExecutionMode::SelectedDraw}) {
        if (Includes(mode, member)) {
            data.Item().Text(EnumName(member));
        }
    }
}

} // namespace fennick::inline engine
