/*
 * Turns the contacts at the end of a step into enter, stay and exit calls. `Report` builds a new
 * sorted list of pairs from those that cannot have changed, those the solver found and those that
 * a fresh test of the changed colliders finds. It then walks this list beside the previous one to
 * see what began, went on or ended. The pairs share one array of points, whose normals are kept as
 * the older collider sees them. The tests read poses and bounds from the proxies, so
 * `ColliderIndex::Refresh` has to come first.
 */
#include "engine/physics/detail/Contacts.h"

#include "engine/physics/detail/Geometry.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine::detail {
namespace {

/// The solver also keeps points that are not touching yet, or any more.
constexpr float TouchingDistance = 0.02f;

// A place in the list of changes doubles as the flag. The collider must still have its proxy, so
// ask `IsIntact` first.
bool HasChanged(const Handle<Collider>& collider) {
    return ColliderProxy::Of(*collider)->contactsPlace >= 0;
}

bool IsKinematic(const ColliderProxy& proxy) {
    return proxy.body && !proxy.isDynamic;
}

} // namespace

bool Contacts::Pair::IsIntact() const {
    // A handle alone is not enough: a collider that has since been given a new proxy has a new
    // serial, and its old contacts are over.
    const auto isSame = [](const Handle<Collider>& collider, std::uint64_t serial) {
        const ColliderProxy* proxy = collider ? ColliderProxy::Of(*collider) : nullptr;
        return proxy && proxy->serial == serial;
    };
    return isSame(a, serials.first) && isSame(b, serials.second);
}

void Contacts::Report(bool hasSolved) {
    std::swap(_before, _now);
    _now.clear();
    _points.clear();

    KeepUnchanged(hasSolved);
    // The kept pairs are still in order, being a part of the sorted old list. Sorting is needed
    // only if something was added behind them.
    const std::size_t kept = _now.size();
    if (hasSolved) {
        TakeSolved();
    }
    _colliders.changedForContacts.ForEach([this](ColliderProxy& proxy) { TestChanged(proxy); });
    // The list is emptied only after all the tests, because `HasChanged` and `testTrigger` rely on
    // the places in it.
    _colliders.changedForContacts.Drain([](ColliderProxy& proxy) { proxy.hasTravelled = false; });
    if (_now.size() > kept) {
        // A pair can be found twice, as when two kinematic colliders have both moved. The one with
        // the earliest points survives. The key does not tell `Kinematic` from `Solved`, so a pair
        // that passes from one to the other goes on without an exit.
        std::ranges::sort(_now, {}, [](const Pair& pair) { return std::tuple(pair.Key(), pair.firstPoint); });
        _now.erase(std::ranges::unique(_now, {}, &Pair::Key).begin(), _now.end());
    }

    _isReporting = true;
    // Both lists are in key order, so one walk is enough. With 1, 2, 4 before and 2, 3 now, 1
    // exits, 2 stays, 3 enters and 4 exits.
    auto old = _before.begin();
    for (const Pair& pair : _now) {
        for (; old != _before.end() && old->Key() < pair.Key(); ++old) {
            Tell(*old, Phase::Exit);
        }
        if (old == _before.end() || old->Key() != pair.Key()) {
            Tell(pair, Phase::Enter);
            continue;
        }
        ++old;
        if (!pair.isResting) {
            Tell(pair, Phase::Stay);
        }
    }
    for (; old != _before.end(); ++old) {
        Tell(*old, Phase::Exit);
    }
    _isReporting = false;
}

// A solved pair stands until the solver runs again, and any other until one of its colliders
// changes. Collisions carried over count as resting and have no points, so they get no stay calls,
// while triggers still do.
void Contacts::KeepUnchanged(bool hasSolved) {
    for (const Pair& pair : _before) {
        if (pair.IsIntact() && (pair.kind == Kind::Solved ? !hasSolved : !HasChanged(pair.a) && !HasChanged(pair.b))) {
            _now.push_back({pair.serials, pair.a, pair.b, pair.kind, 0, 0, pair.kind != Kind::Trigger});
        }
    }
}

void Contacts::TakeSolved() {
    _solver.ForEachContact([&](ColliderProxy& a, ColliderProxy& b, const btManifoldPoint& point, bool isAwake) {
        if (point.getDistance() > TouchingDistance) {
            return;
        }
        // The points of one pair come one after the other.
        const std::pair<std::uint64_t, std::uint64_t> serials = std::minmax(a.serial, b.serial);
        // Comparing with the last pair is enough to group the points. Should a pair come back
        // later, `Report` drops the second entry.
        if (_now.empty() || _now.back().kind != Kind::Solved || _now.back().serials != serials) {
            Add(a, b, Kind::Solved);
            _now.back().isResting = !isAwake;
        }
        AddPoint(a, b, {FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
    });
}

void Contacts::TestChanged(ColliderProxy& proxy) {
    if (!proxy.leaf) {
        // Its former trigger and kinematic pairs were not kept either, so they end in this report.
        return;
    }
    const auto isNear = [&](const Bounds& bounds) {
        return glm::all(glm::lessThanEqual(bounds.min, proxy.bounds.max)) &&
               glm::all(glm::lessThanEqual(proxy.bounds.min, bounds.max));
    };
    // Being of the same body also rules out two pieces of scenery, and the collider itself.
    const auto touches = [&](const ColliderProxy& other) {
        return other.body != proxy.body && proxy.touches.Contains(other.layer) &&
               Overlap(proxy.Placed(), other.Placed());
    };
    const auto testTrigger = [&](const ColliderProxy& other) {
        // If both have changed, the one earlier in the list has done this test. With places 2 and
        // 5, the pair is tested on the turn of 2 and skipped on that of 5.
        const bool wasTested = other.contactsPlace >= 0 && other.contactsPlace < proxy.contactsPlace;
        if (!wasTested && touches(other)) {
            Add(proxy, other, Kind::Trigger);
        }
    };

    _colliders.triggers.ForEach(isNear, testTrigger);
    if (proxy.isTrigger) {
        _colliders.solids.ForEach(isNear, testTrigger);
    } else if (IsKinematic(proxy) && proxy.hasTravelled) {
        // Pieces that were merely laid side by side have not collided.
        _colliders.solids.ForEach(isNear, [&](const ColliderProxy& other) {
            if (IsKinematic(other) && touches(other)) {
                const Vector3 center = proxy.bounds.Center();
                const Vector3 point = ClosestPoint(other.Placed(), center);
                Add(proxy, other, Kind::Kinematic);
                // When the centre lies inside the other collider, the closest point is the centre
                // itself and gives no direction. The normal then points away from the other's
                // centre.
                AddPoint(proxy, other, {point, Normalized(center - (point != center ? point : other.bounds.Center()))});
            }
        });
    }
}

void Contacts::Add(const ColliderProxy& a, const ColliderProxy& b, Kind kind) {
    const ColliderProxy& older = a.serial < b.serial ? a : b;
    const ColliderProxy& newer = a.serial < b.serial ? b : a;
    _now.push_back({{older.serial, newer.serial},
                    older.collider,
                    newer.collider,
                    kind,
                    static_cast<std::uint32_t>(_points.size())});
}

// Points go to the pair added last, so those of one pair must all be added before the next `Add`.
void Contacts::AddPoint(const ColliderProxy& a, const ColliderProxy& b, const ContactPoint& point) {
    _points.push_back({point.point, a.serial < b.serial ? point.normal : -point.normal});
    ++_now.back().pointCount;
}

void Contacts::Tell(const Pair& pair, Phase phase) {
    // Asked once for both sides, so that each hears of a contact that is the end of the other.
    if (!pair.IsIntact() || pair.a->IsDoomed() || pair.b->IsDoomed()) {
        return;
    }
    _told.clear();
    // An ended pair's indices refer to points that `Report` has already cleared, so an exit is
    // told without points.
    if (phase != Phase::Exit) {
        _told.assign(_points.begin() + pair.firstPoint, _points.begin() + pair.firstPoint + pair.pointCount);
    }
    TellOne(*pair.a, *pair.b, pair.kind, phase);
    for (ContactPoint& point : _told) {
        point.normal = -point.normal;
    }
    TellOne(*pair.b, *pair.a, pair.kind, phase);
}

void Contacts::TellOne(Collider& own, Collider& other, Kind kind, Phase phase) const {
    // The phase is the index here, so both arrays must keep the order of `Phase`.
    static constexpr std::array TriggerHooks = {&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                                &Component::OnTriggerExit};
    static constexpr std::array CollisionHooks = {&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                                  &Component::OnCollisionExit};
    const auto send = [&](SceneObject& object) {
        if (kind == Kind::Trigger) {
            object.Send(TriggerHooks[static_cast<std::size_t>(phase)], other);
        } else {
            object.Send(CollisionHooks[static_cast<std::size_t>(phase)], Collision{own, other, _told});
        }
    };
    SceneObject& main = own.MainObject();
    send(own.Owner());
    if (&main != &own.Owner()) {
        send(main);
    }
}

} // namespace fennick::inline engine::detail
