#include "engine/render/ShadowFitter.h"

#include "engine/camera/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace fennick::inline engine {
namespace {

/// How far towards the sun, from all that is in view, a caster can stand.
constexpr float CasterReach = 100;

/// The map's size as a multiple of what is needed: at least, when chosen anew, and at most.
constexpr float TightestFit = 1.04f;
constexpr float NewFit = 1.12f;
constexpr float LoosestFit = 1.35f;

/// The box, as the sun sees it, around the part of the view that lies between the shadow heights.
Bounds ReceiverBounds(const Camera& camera, const SunLight& sun) {
    const float farDepth = std::min(sun.shadowDistance, camera.FarClip());
    const auto corner = [&](int bits) {
        return camera.ViewportToWorld({bits & 1, bits >> 1 & 1, bits & 4 ? farDepth : camera.NearClip()});
    };
    const Quaternion toSun = glm::conjugate(sun.rotation);
    Bounds bounds;
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            const Vector3 from = corner(bits);
            const Vector3 to = corner(bits ^ axis);
            const float height = std::clamp(from.y, sun.shadowHeights.x, sun.shadowHeights.y);
            if (height >= std::min(from.y, to.y) && height <= std::max(from.y, to.y)) {
                bounds.Include(toSun * Lerp(from, to, InverseLerp(from.y, to.y, height)));
            }
        }
    }
    return bounds;
}

} // namespace

std::optional<ShadowView> ShadowFitter::Fit(const Camera& camera, const SunLight& sun) {
    const Bounds receivers = sun.shadowDistance > camera.NearClip() ? ReceiverBounds(camera, sun) : Bounds();
    if (receivers.IsEmpty()) {
        return std::nullopt;
    }
    const Vector2 needed = glm::max(Vector2(receivers.Size()), 1.0f);
    for (int axis = 0; axis < 2; ++axis) {
        if (_size[axis] < needed[axis] * TightestFit || _size[axis] > needed[axis] * LoosestFit) {
            _size[axis] = needed[axis] * NewFit;
        }
    }
    const Vector2 pixel = _size / static_cast<float>(ShadowView::MapSize);
    const Vector2 low = glm::round((Vector2(receivers.Center()) - _size / 2.0f) / pixel) * pixel;
    const Matrix4 box = glm::orthoLH_NO(low.x, low.x + _size.x, low.y, low.y + _size.y, receivers.min.z - CasterReach,
                                        receivers.max.z + 1);
    return ShadowView{box * glm::mat4_cast(glm::conjugate(sun.rotation)), std::max(pixel.x, pixel.y)};
}

} // namespace fennick::inline engine
