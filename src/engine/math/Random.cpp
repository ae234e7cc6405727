/*
 * Steps a 64-bit state and shapes its bits into numbers, points and rotations. Each step changes
 * the state, so the number and order of draws decide what comes later.
 */
#include "engine/math/Random.h"

namespace fennick::inline engine {
namespace {

Vector2 OnCircle(float turns, float radius) {
    return Vector2(std::cos(turns * 2 * Pi), std::sin(turns * 2 * Pi)) * radius;
}

} // namespace

// SplitMix64.
std::uint64_t Random::NextBits() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float Random::Value() {
    // 24 bits fit a float exactly, so the largest result stays below 1 instead of rounding up to
    // it.
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

double Random::PreciseValue() {
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Counted in 64 bits, since max - min can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % count));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

// Each draw below has a statement to itself: the order of a call's arguments is up to the compiler.

Vector2 Random::InsideUnitCircle() {
    // Area grows with the square of the radius, so the root spreads points evenly: a draw of 0.25
    // gives 0.5.
    const float radius = std::sqrt(Value());
    return OnCircle(Value(), radius);
}

Vector3 Random::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area.
    const float z = Range(-1.0f, 1.0f);
    return {OnCircle(Value(), std::sqrt(1 - z * z)), z};
}

Quaternion Random::Rotation() {
    const float share = Value();
    // The squared radii add up to 1, which makes a unit quaternion.
    const Vector2 a = OnCircle(Value(), std::sqrt(share));
    const Vector2 b = OnCircle(Value(), std::sqrt(1 - share));
    return {a.x, a.y, b.x, b.y};
}

} // namespace fennick::inline engine
