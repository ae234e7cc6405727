/*
 * Finds where a ray or a moving convex shape meets a target, whether two shapes overlap, and which
 * point of a shape is nearest. Most of it rests on `Gap`, which measures between two convex
 * shapes; `ForEachConvex` feeds it a concave mesh triangle by triangle. Rays against boxes and
 * meshes have paths of their own. `Trace` and `Sweep` first clip the ray to the target's bounds
 * with `Crossing`, or to the box itself, so that the costlier tests cover a short stretch.
 */
#include "engine/physics/detail/Geometry.h"

#include "engine/core/Profiler.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace fennick::inline engine::detail {
namespace {

/// A sweep has arrived when it is this near.
constexpr float Arrived = 1e-4f;
// A sweep that has not arrived after this many steps counts as a miss.
constexpr int MostSweepSteps = 32;

// The cast is unchecked, so the caller must know that the shape is convex.
const btConvexShape& AsConvex(const PlacedShape& placed) {
    return static_cast<const btConvexShape&>(placed.shape);
}

Vector3 HalfSize(const PlacedShape& box) {
    return FromBullet(static_cast<const btBoxShape&>(box.shape).getHalfExtentsWithMargin());
}

/// The point of `b` nearest to `a`, both convex. Where they overlap, only the distance, 0 or less, means anything.
SurfaceHit Gap(const PlacedShape& a, const PlacedShape& b) {
    // Common, and exact however large the box is.
    if (a.shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE && b.shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        // In the box's own space, clamping the centre gives the nearest point. For a half size of
        // 1, a centre at x = 3 and a radius of 0.5, that is x = 1, at a distance of 2 - 0.5 = 1.5.
        // Bullet gives a sphere's radius as its margin.
        const Vector3 center = FromBullet(b.pose.invXform(a.pose.getOrigin()));
        const Vector3 nearest = glm::clamp(center, -HalfSize(b), HalfSize(b));
        return {FromBullet(b.pose * ToBullet(nearest)),
                FromBullet(b.pose.getBasis() * ToBullet(Normalized(center - nearest))),
                glm::distance(center, nearest) - a.shape.getMargin()};
    }
    // This measures between the shapes without their margins; a sphere or capsule is all margin.
    const Profiled profiled(Spent::Physics);
    btGjkEpaSolver2::sResults cores;
    // This fails when the cores themselves overlap, which leaves no direction between them.
    if (!btGjkEpaSolver2::Distance(&AsConvex(a), a.pose, &AsConvex(b), b.pose, btVector3(1, 0, 0), cores)) {
        return {};
    }
    const Vector3 normal = Normalized(FromBullet(cores.witnesses[0] - cores.witnesses[1]));
    // The margins are put back here. Two spheres of radius 0.5 whose centres are 3 apart have
    // cores 3 apart and a gap of 2.
    return {FromBullet(cores.witnesses[1]) + normal * b.shape.getMargin(), normal,
            cores.distance - a.shape.getMargin() - b.shape.getMargin()};
}

/// Calls `visit` with the shape if it is convex, and else with each of its triangles that may lie in `region`.
template <class Visit>
void ForEachConvex(const PlacedShape& placed, const Bounds& region, Visit visit) {
    if (placed.shape.isConvex()) {
        visit(placed);
        return;
    }
    struct Triangles final : btTriangleCallback {
        Triangles(const btTransform& meshPose, Visit& each) : pose(meshPose), visit(each) {}

        void processTriangle(btVector3* corners, int, int) override {
            // The triangle lives only as long as this call, so `visit` must not keep the shape it
            // is given.
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            // `Gap` counts the margin as part of the shape, so Bullet's default one would make the
            // triangle thicker than it is.
            triangle.setMargin(0);
            visit(PlacedShape{triangle, pose});
        }

        const btTransform& pose;
        Visit& visit;
    } triangles(placed.pose, visit);
    const Profiled profiled(Spent::Physics);
    btVector3 min;
    btVector3 max;
    // The mesh looks up its triangles in its own space. The box around the turned region is larger
    // than the region, so some triangles outside it may be visited as well.
    btTransformAabb(ToBullet(region.min), ToBullet(region.max), 0, placed.pose.inverse(), min, max);
    static_cast<const btConcaveShape&>(placed.shape).processAllTriangles(&triangles, min, max);
}

// Each step goes as far as the plane that parts the two shapes, so it never passes the hit.
std::optional<SurfaceHit> SweepConvex(const btConvexShape& shape, const Ray& ray, const Stretch& stretch,
                                      const PlacedShape& target) {
    float travelled = stretch.enter;
    Vector3 normal = -ray.direction;
    for (int step = 0; step < MostSweepSteps && travelled <= stretch.leave; ++step) {
        const SurfaceHit gap = Gap({shape, ToBullet(Pose{ray.At(travelled)})}, target);
        // In an overlap there is no normal to use. The hit then takes the one from the step
        // before, or the reverse of the ray if the sweep began this way.
        const bool isDeep = gap.normal == Vector3();
        if (gap.distance <= Arrived || isDeep) {
            return SurfaceHit{isDeep ? ClosestPoint(target, ray.At(travelled)) : gap.point,
                              isDeep ? normal : gap.normal, travelled};
        }
        // This is how fast the gap closes along the ray. At zero or less the shape moves alongside
        // or away, and a convex target cannot be met later on.
        const float closing = -glm::dot(ray.direction, gap.normal);
        if (closing <= 0) {
            break;
        }
        normal = gap.normal;
        // With a gap of 2 and a ray at 60 degrees to the normal, closing is 0.5 and the step is 4,
        // which just reaches a flat face.
        travelled += gap.distance / closing;
    }
    return std::nullopt;
}

std::optional<SurfaceHit> TraceBox(const Ray& ray, float reach, const PlacedShape& box) {
    const Ray local = {FromBullet(box.pose.invXform(ToBullet(ray.origin))),
                       FromBullet(ToBullet(ray.direction) * box.pose.getBasis())};
    const auto stretch = Crossing(local, {-HalfSize(box), HalfSize(box)}, reach);
    // The axis stays -1 when the ray starts inside the box, which counts as no hit.
    if (!stretch || stretch->axis < 0) {
        return std::nullopt;
    }
    const Vector3 axis = FromBullet(box.pose.getBasis().getColumn(stretch->axis));
    return SurfaceHit{ray.At(stretch->enter), local.direction[stretch->axis] > 0 ? -axis : axis, stretch->enter};
}

std::optional<SurfaceHit> TraceTriangles(const Ray& ray, float reach, const PlacedShape& mesh) {
    // A flat mesh has flat bounds, and the segment must pass right through.
    const Bounds bounds = BoundsOf(mesh);
    // The padding gives a flat mesh some depth, so the clipped segment starts before its surface
    // and ends behind it.
    const auto stretch = Crossing(ray, {bounds.min - 0.1f, bounds.max + 0.1f}, reach);
    if (!stretch) {
        return std::nullopt;
    }
    const btTransform from = ToBullet(Pose{ray.At(stretch->enter)});
    const btTransform to = ToBullet(Pose{ray.At(stretch->leave)});
    const Profiled profiled(Spent::Physics);
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionObject object;
    object.setWorldTransform(mesh.pose);
    btCollisionWorld::rayTestSingle(from, to, &object, &mesh.shape, mesh.pose, result);
    if (!result.hasHit()) {
        return std::nullopt;
    }
    // The fraction belongs to the clipped segment. Halfway along a stretch from 4 to 10 is 7 on
    // the ray.
    return SurfaceHit{FromBullet(result.m_hitPointWorld), Normalized(FromBullet(result.m_hitNormalWorld)),
                      Lerp(stretch->enter, stretch->leave, result.m_closestHitFraction)};
}

} // namespace

// Narrows the stretch by one pair of faces after another. A ray from x = -5 towards +x, against a
// box from -1 to 1 with a reach of 10, enters at 4 and leaves at 6 on axis 0. The axis is -1 if
// the origin is already inside.
std::optional<Stretch> Crossing(const Ray& ray, const Bounds& box, float reach) {
    // A ray without direction goes nowhere, so its stretch is the origin alone.
    Stretch stretch = {0, ray.direction == Vector3() ? 0 : reach, -1};
    for (int axis = 0; axis < 3; ++axis) {
        const float below = box.min[axis] - ray.origin[axis];
        const float above = box.max[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        // Parallel to these faces, the ray is either between them all the way or misses, and there
        // is nothing to divide by.
        if (speed == 0) {
            if (below > 0 || above < 0) {
                return std::nullopt;
            }
            continue;
        }
        if (const float enter = (speed > 0 ? below : above) / speed; enter >= stretch.enter) {
            stretch.enter = enter;
            stretch.axis = axis;
        }
        stretch.leave = std::min(stretch.leave, (speed > 0 ? above : below) / speed);
    }
    return stretch.enter <= stretch.leave ? std::optional(stretch) : std::nullopt;
}

std::optional<SurfaceHit> Trace(const Ray& ray, float reach, const PlacedShape& target) {
    if (target.shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        return TraceBox(ray, reach, target);
    }
    if (!target.shape.isConvex()) {
        return TraceTriangles(ray, reach, target);
    }
    // For other convex shapes, a ray is the sweep of a sphere without size. A start inside the
    // shape gives a hit at 0, which is dropped.
    const auto hit = Sweep(btSphereShape(0), ray, reach, target);
    return hit && hit->distance > 0 ? hit : std::nullopt;
}

std::optional<SurfaceHit> Sweep(const btConvexShape& shape, const Ray& ray, float reach, const PlacedShape& target) {
    // The upper corner stands for both sides, so the shape must be centred on its origin. It is
    // swept without being turned.
    const Vector3 halfSize = BoundsOf({shape, btTransform::getIdentity()}).max + 0.1f;
    const Bounds bounds = BoundsOf(target);
    // Growing the target's bounds by the shape's half size lets the path of its centre be clipped
    // like a ray.
    auto stretch = Crossing(ray, {bounds.min - halfSize, bounds.max + halfSize}, reach);
    if (!stretch) {
        return std::nullopt;
    }
    Bounds swept = Bounds::Around(ray.At(stretch->enter), 2.0f * halfSize);
    swept.Include(Bounds::Around(ray.At(stretch->leave), 2.0f * halfSize));

    std::optional<SurfaceHit> first;
    ForEachConvex(target, swept, [&](const PlacedShape& part) {
        if (const auto hit = SweepConvex(shape, ray, *stretch, part)) {
            first = hit;
            // Each hit shortens the stretch for the triangles still to come, so the last one found
            // is the nearest. After a hit at 5, a triangle at 7 is out of reach.
            stretch->leave = hit->distance;
        }
    });
    return first;
}

bool Overlap(const PlacedShape& a, const PlacedShape& b) {
    if (!a.shape.isConvex()) {
        // Two concave shapes never count as overlapping.
        return b.shape.isConvex() && Overlap(b, a);
    }
    if (a.shape.getShapeType() == BOX_SHAPE_PROXYTYPE && b.shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        // `Gap` has its exact path for the sphere first and the box second.
        return Overlap(b, a);
    }
    bool isFound = false;
    // Touching at a distance of 0 counts. Once a part overlaps, the remaining ones are no longer
    // measured.
    ForEachConvex(b, BoundsOf(a), [&](const PlacedShape& part) { isFound = isFound || Gap(a, part).distance <= 0; });
    return isFound;
}

Vector3 ClosestPoint(const PlacedShape& target, const Vector3& point) {
    const btSphereShape speck(0);
    SurfaceHit nearest = {.distance = Infinity};
    ForEachConvex(target, BoundsOf(target), [&](const PlacedShape& part) {
        const SurfaceHit gap = Gap({speck, ToBullet(Pose{point})}, part);
        nearest = gap.distance < nearest.distance ? gap : nearest;
    });
    // At 0 or less the point is in or on the target, and is its own answer.
    return nearest.distance > 0 ? nearest.point : point;
}

} // namespace fennick::inline engine::detail
