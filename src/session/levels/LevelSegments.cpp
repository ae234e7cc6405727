/*
 * Supplies the pieces of a runner track: segments with a size and an origin, random picks from
 * lists of segment templates, and a factory that copies a segment into the scene.
 * `LevelSegmentsData` yields a template, and `LevelSegmentFactory` turns a segment into a placed
 * object. On creation, the copy makes sure that it has an origin point.
 */
#include "session/levels/LevelSegments.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Random.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace fennick::session {

namespace {

constexpr const char* Namespace = "Corvane.Core.Runtime.Levels";

Asset<GameElement> AnyOf(const std::vector<Asset<GameElement>>& segments) {
    // Returns before the draw, since an empty list has no valid index to pick.
    if (segments.empty()) {
        return {};
    }
    // The size is passed as an excluded upper end: three segments should give 0, 1 or 2.
    return segments[Random::Get().Range(0, static_cast<int>(segments.size()))];
}

} // namespace

void LevelSegmentBase::Describe(TypeBuilder<LevelSegmentBase>& type) {
    type.Namespace(Namespace).Abstract();
}

void GameElement::Describe(TypeBuilder<GameElement>& type) {
    type.Namespace(Namespace)
        .Base<LevelSegmentBase>()
        .Field("_point", &GameElement::_point)
        .Field("_size", &GameElement::_size)
        .Field("_gizmosColor", &GameElement::_gizmosColor)
        .Operation("Reset", &GameElement::Reset);
}

void GameElement::Reset() {
    _point = GetTransform();
}

void GameElement::OnCreate() {
    // As `Reset` would have, for a template that named no point.
    if (!_point) {
        Reset();
    }
}

void GameElement::OnDebugDraw(DebugDraw& draw) {
    // Centred on the object's own position and not on `_point`, as a segment's position is its
    // middle.
    draw.WireBox(GetTransform().Position(), _size, _gizmosColor);
}

void LevelSegmentsData::Describe(TypeBuilder<LevelSegmentsData>& type) {
    type.Namespace(Namespace)
        .Field("RandomOrder", &LevelSegmentsData::RandomOrder)
        .Field("_startSegments", &LevelSegmentsData::_startSegments)
        .Field("_finishSegments", &LevelSegmentsData::_finishSegments)
        .Field("_intermediateSegments", &LevelSegmentsData::_intermediateSegments);
}

Asset<GameElement> LevelSegmentsData::Start() const {
    return AnyOf(_startSegments);
}

Asset<GameElement> LevelSegmentsData::Finish() const {
    return AnyOf(_finishSegments);
}

void LevelSegmentVisual::Describe(TypeBuilder<LevelSegmentVisual>& type) {
    type.Namespace(Namespace)
        .Field("_background", &LevelSegmentVisual::_background)
        .Operation("ShowBackground", &LevelSegmentVisual::ShowBackground)
        .Operation("HideBackground", &LevelSegmentVisual::HideBackground);
}

void LevelSegmentVisual::ShowBackground() {
    // Switches the renderer alone, so the object and its other components stay as they are.
    _background->SetEnabled(true);
}

void LevelSegmentVisual::HideBackground() {
    _background->SetEnabled(false);
}

Handle<LevelSegmentBase> LevelSegmentFactory::Create(const LevelSegmentBase& original, const Vector3& position,
                                                     const Quaternion& rotation, Handle<Transform> parent) {
    Placement placement{.position = position, .rotation = rotation};
    // The placement takes the parent's object, not its transform. Without a parent the field keeps
    // its default.
    if (parent) {
        placement.parent = parent->Owner();
    }
    return Instantiate(original, placement);
}

void LevelFocusPoint::Describe(TypeBuilder<LevelFocusPoint>& type) {
    type.Namespace(Namespace);
}

} // namespace fennick::session
