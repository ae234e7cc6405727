/*
 * Answers queries about colliders and runs the physics step. Casts and overlaps share one path:
 * `ForEachAlong` refreshes the collider index and offers the colliders whose bounds may be met,
 * then `Trace`, `Sweep` or `Overlap` tests the exact shape. Queries that return a vector of hits
 * gather and then sort them, while the `Into` variants keep the nearest in the caller's span as
 * they come. A step goes through `Advance`, whether a frame or `Simulate` asks for it.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/detail/Geometry.h"
#include "engine/physics/detail/Simulation.h"

#include <algorithm>

namespace fennick::inline engine {
namespace {

using namespace detail;

/// Calls `visit` with each collider whose bounds a box of `halfSize` may meet on its way along the ray.
template <class Visit>
void ForEachAlong(const Ray& ray, const Vector3& halfSize, const float& reach, const QueryFilter& filter, Visit visit) {
    // A ray with NaN or infinite numbers meets nothing. `reach` is not checked, since Infinity is
    // its default.
    if (!IsFinite(ray.origin) || !IsFinite(ray.direction)) {
        return;
    }
    ColliderIndex& colliders = Simulation::Get().colliders;
    // Without this, a query made right after a collider moved would look for it in its old place.
    colliders.Refresh();
    const auto isOnTheWay = [&](const Bounds& bounds) {
        // Growing the bounds lets a ray stand in for the moving box: with a half size of 1, bounds
        // from 4 to 6 are tested as 3 to 7. `reach` is a reference because `CastRay` shortens it
        // from inside `visit`: after a hit at 5, bounds that the ray enters at 8 are passed over.
        return Crossing(ray, {bounds.min - halfSize, bounds.max + halfSize}, reach).has_value();
    };
    const auto offer = [&](ColliderProxy& proxy) {
        if (filter.layers.Contains(proxy.layer) && !proxy.collider.IsDoomed()) {
            visit(proxy);
        }
    };
    // Solids are offered before triggers whatever their distance, so a caller that needs an order
    // has to make it.
    colliders.solids.ForEach(isOnTheWay, offer);
    if (filter.triggers) {
        colliders.triggers.ForEach(isOnTheWay, offer);
    }
}

Ray WithUnitDirection(const Ray& ray) {
    return {ray.origin, Normalized(ray.direction)};
}

/// Of those equally far along, the one nearer to `origin` comes first, and then the older.
auto NearestFirst(const Vector3& origin) {
    return [&origin](const CastHit& hit) {
        // Overlap queries find everything at distance 0, so there the second number decides. The
        // serial settles what is still equal, which keeps the result independent of the order in
        // which the index offers colliders.
        return std::tuple(hit.distance, SqrLength(hit.point - origin), ColliderProxy::Of(*hit.collider)->serial);
    };
}

void SortNearestFirst(std::vector<CastHit>& hits, const Vector3& origin) {
    std::ranges::sort(hits, {}, NearestFirst(origin));
}

std::vector<CastHit> SweepAll(const btConvexShape& shape, const Ray& ray, float reach, const QueryFilter& filter) {
    std::vector<CastHit> hits;
    // At the identity transform, the upper corner of the bounds is the half size, as long as the
    // shape is centred on its origin like a sphere or a box.
    ForEachAlong(ray, BoundsOf({shape, btTransform::getIdentity()}).max, reach, filter, [&](ColliderProxy& proxy) {
        if (const auto hit = Sweep(shape, ray, reach, proxy.Placed())) {
            hits.push_back({proxy.collider, hit->point, hit->normal, hit->distance});
        }
    });
    SortNearestFirst(hits, ray.origin);
    return hits;
}

/// Puts `found` among the `count` nearest hits kept in order in `into`, unless it is further than all of a full
/// `into`. Returns how many are kept now.
template <class Order>
std::size_t KeepNearest(std::span<CastHit> into, std::size_t count, const CastHit& found, const Order& order) {
    const auto kept = into.first(count);
    // `into` is sorted up to `count`, so a binary search finds the place, behind hits that compare
    // equal.
    const auto place = static_cast<std::size_t>(std::ranges::upper_bound(kept, order(found), {}, order) - kept.begin());
    // Reached when `into` is full and `found` comes last, and also when `into` is empty.
    if (place == into.size()) {
        return count;
    }
    count = std::min(count + 1, into.size());
    // Shifts the later hits up by one, and the last of a full span drops out. With 2, 5, 9 in a
    // span of three, a hit at 4 gets place 1: 5 moves over the 9, and 2, 4, 5 remain.
    std::move_backward(into.begin() + place, into.begin() + count - 1, into.begin() + count);
    into[place] = found;
    return count;
}

/// Keeps the nearest hits that fit in `into`, in order, as they come.
std::size_t SweepInto(const btConvexShape& shape, const Ray& ray, float reach, const QueryFilter& filter,
                      std::span<CastHit> into) {
    const auto order = NearestFirst(ray.origin);
    std::size_t count = 0;
    ForEachAlong(ray, BoundsOf({shape, btTransform::getIdentity()}).max, reach, filter, [&](ColliderProxy& proxy) {
        if (const auto hit = Sweep(shape, ray, reach, proxy.Placed())) {
            count = KeepNearest(into, count, {proxy.collider, hit->point, hit->normal, hit->distance}, order);
        }
    });
    return count;
}

std::vector<Handle<Collider>> CollidersOf(const std::vector<CastHit>& hits) {
    std::vector<Handle<Collider>> colliders(hits.size());
    std::ranges::transform(hits, colliders.begin(), &CastHit::collider);
    return colliders;
}

} // namespace

Physics::Physics(const ProjectSettings& settings)
    : _gravity(settings.gravity), _simulation(std::make_shared<Simulation>(settings)) {}

Physics::~Physics() = default;

std::optional<CastHit> Physics::CastRay(const Ray& ray, float reach, const QueryFilter& filter) {
    const Ray unit = WithUnitDirection(ray);
    std::optional<CastHit> nearest;
    ForEachAlong(unit, {}, reach, filter, [&](ColliderProxy& proxy) {
        if (const auto hit = Trace(unit, reach, proxy.Placed())) {
            nearest = {proxy.collider, hit->point, hit->normal, hit->distance};
            // From here on, `Trace` and the bounds test look no further than this hit, so a later
            // hit cannot be further away.
            reach = hit->distance;
        }
    });
    return nearest;
}

std::optional<CastHit> Physics::CastLine(const Vector3& from, const Vector3& to, const QueryFilter& filter) {
    // `CastRay` makes the direction a unit vector, so the length has to go in as the reach: from
    // (0, 0, 0) to (3, 4, 0) it is 5.
    return CastRay({from, to - from}, glm::distance(from, to), filter);
}

std::vector<CastHit> Physics::CastRayAll(const Ray& ray, float reach, const QueryFilter& filter) {
    const Ray unit = WithUnitDirection(ray);
    std::vector<CastHit> hits;
    ForEachAlong(unit, {}, reach, filter, [&](ColliderProxy& proxy) {
        if (const auto hit = Trace(unit, reach, proxy.Placed())) {
            hits.push_back({proxy.collider, hit->point, hit->normal, hit->distance});
        }
    });
    SortNearestFirst(hits, ray.origin);
    return hits;
}

std::size_t Physics::CastRayInto(const Ray& ray, std::span<CastHit> hits, float reach, const QueryFilter& filter) {
    const Ray unit = WithUnitDirection(ray);
    const auto order = NearestFirst(ray.origin);
    std::size_t count = 0;
    ForEachAlong(unit, {}, reach, filter, [&](ColliderProxy& proxy) {
        if (const auto hit = Trace(unit, reach, proxy.Placed())) {
            count = KeepNearest(hits, count, {proxy.collider, hit->point, hit->normal, hit->distance}, order);
        }
    });
    return count;
}

std::vector<CastHit> Physics::CastSphereAll(const Ray& ray, float radius, float reach, const QueryFilter& filter) {
    return SweepAll(btSphereShape(std::max(radius, 0.0f)), WithUnitDirection(ray), reach, filter);
}

std::size_t Physics::CastSphereInto(const Ray& ray, float radius, std::span<CastHit> hits, float reach,
                                    const QueryFilter& filter) {
    return SweepInto(btSphereShape(std::max(radius, 0.0f)), WithUnitDirection(ray), reach, filter, hits);
}

std::vector<CastHit> Physics::CastBoxAll(const Ray& ray, const Vector3& size, float reach, const QueryFilter& filter) {
    btBoxShape box(ToBullet(glm::abs(size) * 0.5f));
    // Bullet counts the margin into a box's size. At 0 the box keeps that size and has sharp
    // corners.
    box.setMargin(0);
    return SweepAll(box, WithUnitDirection(ray), reach, filter);
}

std::size_t Physics::CastBoxInto(const Ray& ray, const Vector3& size, std::span<CastHit> hits, float reach,
                                 const QueryFilter& filter) {
    btBoxShape box(ToBullet(glm::abs(size) * 0.5f));
    box.setMargin(0);
    return SweepInto(box, WithUnitDirection(ray), reach, filter, hits);
}

std::vector<Handle<Collider>> Physics::OverlapBox(const Bounds& box, const QueryFilter& filter) {
    // A sweep of length 0 meets just what the box overlaps where it stands.
    return CollidersOf(CastBoxAll({box.Center()}, box.Size(), 0, filter));
}

std::vector<Handle<Collider>> Physics::OverlapSphere(const Vector3& center, float radius, const QueryFilter& filter) {
    return CollidersOf(CastSphereAll({center}, radius, 0, filter));
}

bool Physics::AnyInSphere(const Vector3& center, float radius, const QueryFilter& filter) {
    const btSphereShape sphere(std::max(radius, 0.0f));
    bool isFound = false;
    ForEachAlong({center}, Vector3(radius), 0, filter, [&](const ColliderProxy& proxy) {
        // The walk goes on after a match, but the colliders that follow skip the exact test.
        isFound = isFound || Overlap({sphere, ToBullet(Pose{center})}, proxy.Placed());
    });
    return isFound;
}

std::size_t Physics::BodyCount() const {
    return _simulation->solver.BodyCount();
}

void Physics::Simulate(float seconds) {
    // Written as a negated condition so that NaN, which fails every comparison, is refused too.
    if (!(seconds > 0 && std::isfinite(seconds))) {
        throw ArgumentError("A physics step must last more than 0 seconds");
    }
    // Contacts are reported at the end of `Advance`, so a step from there would start inside an
    // unfinished one.
    if (_simulation->contacts.IsReporting()) {
        throw InvalidOperationError("Physics cannot be stepped from inside a contact");
    }
    _simulation->poses.Settle();
    // Goes past `Step`, and so works whether or not stepping is automatic.
    Advance(seconds);
    _simulation->poses.Settle();
}

void Physics::BeginStep() {
    _simulation->poses.BeginStep();
}

void Physics::Step(float seconds) {
    if (_isAutomatic) {
        Advance(seconds);
    }
}

void Physics::Interpolate(float blend) {
    _simulation->poses.Interpolate(blend);
}

void Physics::Advance(float seconds) {
    Simulation& the = *_simulation;

    // Moves made by code come first, so that the refresh below and the solver work with the new
    // poses.
    the.poses.TakeMoves();
    the.colliders.Refresh();
    the.colliders.changedForSolver.Drain([&](ColliderProxy& proxy) { the.solver.Follow(proxy, seconds); });
    const bool hasSolved = the.solver.Step(seconds, _gravity);
    the.poses.Show(1);

    // The step has moved transforms. Refreshing again before the report lets contact hooks find
    // the colliders where they are now.
    the.colliders.Refresh();
    the.contacts.Report(hasSolved);
}

} // namespace fennick::inline engine
