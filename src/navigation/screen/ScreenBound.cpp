/*
 * Turns six points of the screen into ground points: each is sent along the camera's ray to the
 * plane y = 0, and the results are kept in `_bound`. `OnCreate` puts the component in `_instance`,
 * which the static methods work on, so it has to run before them. `OnUpdate` refreshes the bound,
 * and `GetBound` fills it itself if asked earlier.
 */
#include "navigation/screen/ScreenBound.h"

#include "engine/core/Errors.h"
#include "engine/data/References.h"
#include "engine/device/Screen.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/Transform.h"
#include "foundation/math/GeometryUtils.h"

namespace fennick::navigation {

namespace {

Vector2 TopDown(const Vector3& point) {
    return {point.x, point.z};
}

} // namespace

void ScreenBound::Describe(TypeBuilder<ScreenBound>& type) {
    type.Field("_mainCamera", &ScreenBound::_mainCamera)
        .Field("_offset", &ScreenBound::_offset)
        .Field("_cameraZOffsetMode", &ScreenBound::_cameraZOffsetMode)
        .Field("_cameraZOffsetValue", &ScreenBound::_cameraZOffsetValue);
}

void ScreenBound::OnCreate() {
    *_instance = this;
}

// The reference points into the kept bound, whose contents the next `RecalculateBound` overwrites,
// so copy it to compare frames.
const ScreenBound::Bound& ScreenBound::GetBound() {
    // Its callers know it by this text, misspelling and all.
    if (!*_instance) {
        throw InvalidOperationError("Screen bound instacne not found");
    }
    if (!(*_instance)->_bound) {
        RecalculateBound();
    }
    return (*_instance)->_bound.value();
}

void ScreenBound::RecalculateBound() {
    if (!*_instance) {
        throw InvalidOperationError("Screen bound instance not found");
    }
    ScreenBound& self = **_instance;
    const Handle<Camera> camera = self._mainCamera ? self._mainCamera : Camera::Main();
    if (!camera) {
        throw NullReferenceError("The screen bound has no camera");
    }
    const Vector2 size = Screen::Get().Size();
    // With a height of 1000 and an offset of 0.85, the upper corners are taken at 850.
    const float up = self._offset * size.y;
    self._bound = Bound{
        .LeftDownBound = ScreenToWorld({0, 0}, *camera),
        .RightDownBound = ScreenToWorld({size.x, 0}, *camera),
        .LeftUpBound = ScreenToWorld({0, up}, *camera),
        .RightUpBound = ScreenToWorld({size.x, up}, *camera),
        .LeftUpBoundUnscaled = ScreenToWorld({0, size.y}, *camera),
        .RightUpBoundUnscaled = ScreenToWorld({size.x, size.y}, *camera),
    };
}

// The diagonal from the upper left to the lower right corner cuts the four-sided bound into two
// triangles, and a point in either is inside. The height of `pos` plays no part.
bool ScreenBound::IsContainTopDown(const Vector3& pos) {
    const Bound& bound = GetBound();
    const Vector2 point = TopDown(pos);
    return foundation::IsPointInTriangle(point, TopDown(bound.LeftUpBound), TopDown(bound.LeftDownBound),
                                         TopDown(bound.RightDownBound)) ||
           foundation::IsPointInTriangle(point, TopDown(bound.LeftUpBound), TopDown(bound.RightUpBound),
                                         TopDown(bound.RightDownBound));
}

float ScreenBound::GetCameraZOffset(const Camera& cam) const {
    switch (_cameraZOffsetMode) {
    case ZOffsetMode::MinusPos:
        return -cam.GetTransform().Position().z;
    case ZOffsetMode::Pos:
        return cam.GetTransform().Position().z;
    case ZOffsetMode::Value:
        break;
    }
    return _cameraZOffsetValue;
}

// Reads the depth mode through `_instance`, which the caller must have checked.
Vector3 ScreenBound::ScreenToWorld(const Vector2& screenPos, const Camera& cam) {
    const Vector3 origin = cam.ScreenToWorld({screenPos, (*_instance)->GetCameraZOffset(cam)});
    // From a height of 10 with a direction y of -0.5, the distance is 20, and 10 - 0.5 * 20 lands
    // on y = 0.
    const Vector3 direction = cam.ScreenRay(screenPos).direction;
    // The whole line counts, behind its start too. Along the horizon it stays at its start.
    const float distance = direction.y != 0 ? -origin.y / direction.y : 0;
    return origin + direction * distance;
}

void ScreenBound::OnDebugDraw(DebugDraw& draw) {
    if (!_bound) {
        return;
    }
    const Color blue = {0, 0, 1, 1};
    // Listed in order round the outline, not as `Bound` declares them, or two of the lines would
    // cross it diagonally.
    const std::array corners = {_bound->LeftDownBound, _bound->LeftUpBound, _bound->RightUpBound,
                                _bound->RightDownBound};
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        draw.Sphere(corners[corner], 1, blue);
        // The remainder closes the outline: after corner 3 comes 4 % 4, corner 0.
        draw.Line(corners[corner], corners[(corner + 1) % corners.size()], blue);
    }
}

} // namespace fennick::navigation
