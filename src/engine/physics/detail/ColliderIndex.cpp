/*
 * Keeps two bounding volume trees, one for triggers and one for the other colliders, in step with
 * the scene. A collider that is added or marked stale waits in a list until `Refresh`, which reads
 * its pose and scale, rebuilds its shape if need be, and puts it in its tree or moves it there.
 * What has changed also goes on two lists, one for the solver and one for the contacts. Until the
 * next `Refresh`, the trees show the old state.
 */
#include "engine/physics/detail/ColliderIndex.h"

#include "engine/core/Profiler.h"
#include "engine/physics/detail/Shapes.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine::detail {
namespace {

/// A moving collider keeps its place in the tree until it has gone this far.
constexpr float Leeway = 0.25f;

btDbvtVolume VolumeOf(const ColliderProxy& proxy) {
    return btDbvtVolume::FromMM(ToBullet(proxy.bounds.min), ToBullet(proxy.bounds.max));
}

} // namespace

void ColliderTree::Insert(ColliderProxy& proxy) {
    const Profiled profiled(Spent::Physics);
    proxy.leaf = _tree.insert(VolumeOf(proxy), &proxy);
    // Colliders tend to come in rows, which would make a list of the tree.
    _tree.optimizeIncremental(1);
}

// When a collider leaves its leaf's box, the new box is made larger by `Leeway` on each side, so
// that small moves leave the tree alone. This is why `ForEach` tests `proxy.bounds` at a leaf and
// not the node's volume.
void ColliderTree::Update(ColliderProxy& proxy) {
    const Profiled profiled(Spent::Physics);
    btDbvtVolume volume = VolumeOf(proxy);
    _tree.update(proxy.leaf, volume, Leeway);
}

void ColliderTree::Remove(ColliderProxy& proxy) {
    if (proxy.leaf) {
        const Profiled profiled(Spent::Physics);
        _tree.remove(std::exchange(proxy.leaf, nullptr));
    }
}

ColliderIndex::ColliderIndex(const ProjectSettings& settings) {
    _touches.fill(LayerMask::Everything());
    for (const auto& [name, others] : settings.ignoredContacts) {
        for (const std::string& other : others) {
            const int a = LayerNamed(name);
            const int b = LayerNamed(other);
            // Ignoring is mutual. Both masks lose a bit, so a test may ask either collider alone.
            _touches[a].bits &= ~LayerMask::Of(b).bits;
            _touches[b].bits &= ~LayerMask::Of(a).bits;
        }
    }
}

std::unique_ptr<ColliderProxy> ColliderIndex::Add(Collider& collider) {
    auto proxy = std::make_unique<ColliderProxy>(ColliderProxy{collider, _nextSerial++});
    _stale.Add(*proxy);
    return proxy;
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    TreeOf(proxy).Remove(proxy);
    _stale.Remove(proxy);
    changedForSolver.Remove(proxy);
    changedForContacts.Remove(proxy);
}

void ColliderIndex::Refresh() {
    _stale.Drain([this](ColliderProxy& proxy) { Refresh(proxy); });
}

void ColliderIndex::Refresh(ColliderProxy& proxy) {
    const btTransform pose = ToBullet(proxy.collider.ShapePose());
    const Vector3 scale = proxy.collider.GetTransform().Scale();
    // A NaN or infinity anywhere in the pose or the scale spreads into this one product.
    const bool isSound = IsFinite(FromBullet(pose * ToBullet(scale)));
    // Under a parent, the scale wavers in its last digits as the object turns.
    const bool isSameSize = SqrLength(scale - proxy.scale) <= 1e-8f * SqrLength(scale);
    const bool isSamePose = pose == proxy.pose;
    if (!proxy.isInvalid && isSameSize && isSamePose) {
        return;
    }
    changedForSolver.Add(proxy);
    changedForContacts.Add(proxy);
    // This reads `isInSolver` before it is cleared below. Otherwise a move that comes with a
    // change of size would pass for a mere appearance.
    proxy.hasTravelled = proxy.hasTravelled || (proxy.isInSolver && !isSamePose);
    proxy.pose = pose;

    if (proxy.isInvalid || !isSameSize || !isSound) {
        // `isTrigger` picks the tree and `Reread` may change it, so the leaf has to come out
        // first.
        TreeOf(proxy).Remove(proxy);
        proxy.isInSolver = false;
        proxy.isInvalid = true;
        if (!isSound) {
            // Still invalid and without a leaf, it stays out of both trees until a later refresh
            // finds finite numbers.
            return;
        }
        proxy.scale = scale;
        Reread(proxy);
    }
    proxy.bounds = BoundsOf(proxy.Placed());
    if (proxy.leaf) {
        TreeOf(proxy).Update(proxy);
    } else if (!proxy.body || proxy.body->Collides()) {
        TreeOf(proxy).Insert(proxy);
    }
}

void ColliderIndex::Reread(ColliderProxy& proxy) const {
    const Handle<RigidBody> body = proxy.collider.Body();
    proxy.body = body && body->IsLive() ? body : nullptr;
    proxy.isDynamic = proxy.body && !proxy.body->IsKinematic();
    proxy.isTrigger = proxy.collider.IsTrigger();
    proxy.layer = proxy.collider.Owner().Layer();
    proxy.touches = _touches[proxy.layer];

    ColliderShape shape = proxy.collider.Shape();
    // Bare triangles have no inside to enter or to weigh.
    if (auto* mesh = std::get_if<MeshShape>(&shape); mesh && (proxy.isDynamic || proxy.isTrigger)) {
        mesh->isConvex = true;
    }
    proxy.shape = MakeShape(shape);
    proxy.shape->setUserIndex(static_cast<int>(LayerMask::Of(proxy.layer).bits));
    proxy.shape->setUserIndex2(static_cast<int>(proxy.touches.bits));
    proxy.isInvalid = false;
}

} // namespace fennick::inline engine::detail
