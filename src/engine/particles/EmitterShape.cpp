/*
 * Draws a random start and direction for a particle from one of five shapes. Cone, Ring and Box
 * get their direction from Tilted, while Sphere and Dome shoot straight out from the centre.
 */
#include "engine/particles/EmitterShape.h"

#include "engine/data/TypeBuilder.h"

namespace fennick::inline engine {
namespace {

/// Upwards, tilted towards a point of the unit circle: by `degrees` at its rim.
Vector3 Tilted(const Vector2& towards, float degrees) {
    // The tilt grows evenly from the centre: with 30 degrees, a point halfway to the rim leans by
    // 15.
    const float tilt = Radians(degrees) * glm::length(towards);
    const Vector2 level = Normalized(towards) * std::sin(tilt);
    return {level.x, std::cos(tilt), level.y};
}

} // namespace

void EmitterShape::Describe(TypeBuilder<EmitterShape>& type) {
    type.Field("kind", &EmitterShape::kind)
        .Field("radius", &EmitterShape::radius)
        .Field("angle", &EmitterShape::angle)
        .Field("size", &EmitterShape::size);
}

Ray EmitterShape::Draw(Random& random) const {
    switch (kind) {
    case EmitterKind::Sphere:
    case EmitterKind::Dome: {
        Vector3 out = random.OnUnitSphere();
        out.y = kind == EmitterKind::Dome ? std::abs(out.y) : out.y;
        // Volume grows with the cube of the distance, so the cube root spreads the starts evenly.
        // Without it they would crowd the centre; with it, half of them lie beyond 0.79 of the
        // radius.
        return {out * radius * std::cbrt(random.Value()), out};
    }
    case EmitterKind::Ring: {
        const float turn = random.Range(0.0f, 2 * Pi);
        const Vector2 out(std::cos(turn), std::sin(turn));
        // `out` has length 1, so the tilt applies in full. An angle of 30 leans 60 degrees from
        // upright, which is 30 above level.
        return {Vector3(out.x, 0, out.y) * radius, Tilted(out, 90 - angle)};
    }
    case EmitterKind::Box:
        return {(Vector3{random.Value(), random.Value(), random.Value()} - 0.5f) * size,
                Tilted(random.InsideUnitCircle(), angle)};
    case EmitterKind::Cone:
        break;
    }
    // One point serves for both place and tilt, so particles from the rim lean furthest and the
    // cone opens outwards. The box draws its two separately.
    const Vector2 place = random.InsideUnitCircle();
    return {Vector3(place.x, 0, place.y) * radius, Tilted(place, angle)};
}

} // namespace fennick::inline engine
