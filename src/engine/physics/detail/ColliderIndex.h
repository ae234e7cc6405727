#pragma once

#include "engine/core/ProjectSettings.h"
#include "engine/physics/detail/ColliderProxy.h"
#include "engine/physics/detail/WorkList.h"

namespace fennick::inline engine::detail {

/// Colliders, sorted by where they are.
class ColliderTree {
public:
    void Insert(ColliderProxy& proxy);
    void Update(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);

    /// Calls `visit` with each whose bounds pass `test`.
    template <class Test, class Visit>
    void ForEach(const Test& test, const Visit& visit) const {
        if (_tree.m_root) {
            Descend(*_tree.m_root, test, visit);
        }
    }

private:
    template <class Test, class Visit>
    static void Descend(const btDbvtNode& node, const Test& test, const Visit& visit) {
        if (node.isleaf()) {
            if (auto& proxy = *static_cast<ColliderProxy*>(node.data); test(proxy.bounds)) {
                visit(proxy);
            }
        } else if (test(Bounds{FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs())})) {
            Descend(*node.childs[0], test, visit);
            Descend(*node.childs[1], test, visit);
        }
    }

    btDbvt _tree;
};

/// Every live collider, where its transform is. Queries and triggers work on this and never on the solver, whose
/// poses are those of the last step.
class ColliderIndex {
public:
    explicit ColliderIndex(const ProjectSettings& settings);

    std::unique_ptr<ColliderProxy> Add(Collider& collider);
    void Remove(ColliderProxy& proxy);
    void MarkStale(ColliderProxy& proxy) { _stale.Add(proxy); }

    /// Catches up with the colliders that have changed.
    void Refresh();

    ColliderTree solids;
    ColliderTree triggers;

    // Those that `Refresh` has found changed, for either reader to take.
    WorkList<ColliderProxy> changedForSolver{&ColliderProxy::solverPlace};
    WorkList<ColliderProxy> changedForContacts{&ColliderProxy::contactsPlace};

private:
    void Refresh(ColliderProxy& proxy);
    void Reread(ColliderProxy& proxy) const;
    ColliderTree& TreeOf(const ColliderProxy& proxy) { return proxy.isTrigger ? triggers : solids; }

    std::array<LayerMask, LayerCount> _touches;
    WorkList<ColliderProxy> _stale{&ColliderProxy::stalePlace};
    std::uint64_t _nextSerial = 0;
};

} // namespace fennick::inline engine::detail
