#include "sandbox/trajectory/MathCalculation.h"

#include "engine/physics/Physics.h"

#include <algorithm>

namespace fennick::sandbox {

void MathCalculation::UpdateTrajectory(const Asset<SceneObject>& /*templateObject*/, const Vector3& origin,
                                       const Vector3& speed, const Vector3& /*angularVelocity*/) {
    Physics& physics = Physics::Get();
    const float step = Config().TrajectorySimulationToleraste();
    std::vector<Vector3>& points = _result.Points;
    const int count = static_cast<int>(points.size());

    std::optional<Vector3> firstCollision;
    std::optional<int> secondCollision;
    Vector3 position = origin;
    Vector3 velocity = speed;
    points[0] = origin;
    int last = 0;
    // Each point is where its step starts, so the first two both stand at the origin.
    for (int i = 1; i < count; ++i) {
        velocity += physics.Gravity() * step;
        const Vector3 candidate = position + velocity * step;
        if (const auto hit = physics.CastLine(position, candidate, {.triggers = false})) {
            velocity = glm::reflect(velocity, hit->normal);
            if (firstCollision) {
                // The path ends where it meets something the second time.
                secondCollision = i;
                points[i] = hit->point;
                last = i;
                break;
            }
            firstCollision = hit->point;
            position = hit->point;
        }
        points[i] = position;
        last = i;
        position += velocity * step;
    }
    // What lies beyond the end keeps nothing of an earlier, longer path.
    std::fill(points.begin() + last + 1, points.end(), points[static_cast<std::size_t>(last)]);
    _result.FirstCollisionPoint = firstCollision;
    _result.SecondCollisionPointIndex = secondCollision;
}

} // namespace fennick::sandbox
