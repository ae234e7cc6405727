#pragma once

#include "engine/core/ProjectSettings.h"
#include "engine/core/Service.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <span>

namespace fennick::inline engine {

namespace detail {
struct Simulation;
} // namespace detail

/// Which colliders a query looks at.
struct QueryFilter {
    LayerMask layers = LayerMask::Everything();
    bool triggers = true;
};

/// Where a cast meets a collider.
struct CastHit {
    Handle<Collider> collider;
    Vector3 point;
    Vector3 normal;
    /// How far the ray or shape had travelled.
    float distance = 0;
};

/// Moves the bodies, reports contacts, and answers what is where. Queries see each collider where its transform is
/// now, pass over doomed ones, and list what they find nearest first.
class Physics : public Service<Physics> {
public:
    explicit Physics(const ProjectSettings& settings);
    ~Physics();

    const Vector3& Gravity() const { return _gravity; }

    // A ray does not hit a collider that it starts in.

    std::optional<CastHit> CastRay(const Ray& ray, float reach = Infinity, const QueryFilter& filter = {});
    std::optional<CastHit> CastLine(const Vector3& from, const Vector3& to, const QueryFilter& filter = {});
    std::vector<CastHit> CastRayAll(const Ray& ray, float reach = Infinity, const QueryFilter& filter = {});
    /// What `CastRayAll` lists, as far as it fits into `hits`, with no allocation. Returns how many it wrote.
    std::size_t CastRayInto(const Ray& ray, std::span<CastHit> hits, float reach = Infinity,
                            const QueryFilter& filter = {});

    // A shape hits what it overlaps from the start too, at distance 0. Boxes lie along the world's axes.

    std::vector<CastHit> CastSphereAll(const Ray& ray, float radius, float reach = Infinity,
                                       const QueryFilter& filter = {});
    std::vector<CastHit> CastBoxAll(const Ray& ray, const Vector3& size, float reach = Infinity,
                                    const QueryFilter& filter = {});

    /// What `CastSphereAll` lists, as far as it fits into `hits`, with no allocation. Returns how many it wrote.
    std::size_t CastSphereInto(const Ray& ray, float radius, std::span<CastHit> hits, float reach = Infinity,
                               const QueryFilter& filter = {});
    /// The same for `CastBoxAll`.
    std::size_t CastBoxInto(const Ray& ray, const Vector3& size, std::span<CastHit> hits, float reach = Infinity,
                            const QueryFilter& filter = {});

    std::vector<Handle<Collider>> OverlapBox(const Bounds& box, const QueryFilter& filter = {});
    std::vector<Handle<Collider>> OverlapSphere(const Vector3& center, float radius, const QueryFilter& filter = {});
    bool AnyInSphere(const Vector3& center, float radius, const QueryFilter& filter = {});

    /// While it is not, frames still run the physics-step hooks, but only `Simulate` moves anything.
    bool IsAutomatic() const { return _isAutomatic; }
    void SetAutomatic(bool isAutomatic) { _isAutomatic = isAutomatic; }

    /// One step by hand, with its contacts but without the physics-step hooks. Throws inside a contact hook.
    void Simulate(float seconds);

    /// The bodies in the simulation, moving or still, as of the last step.
    std::size_t BodyCount() const;

private:
    friend class Engine;

    /// Puts the transforms where the bodies truly are, for the physics-step hooks to see.
    void BeginStep();
    void Step(float seconds);

    /// Puts the transforms of moving bodies that far, 0 to 1, along the last step.
    void Interpolate(float blend);

    void Advance(float seconds);

    Vector3 _gravity;
    bool _isAutomatic = true;
    Provided<detail::Simulation> _simulation;
};

} // namespace fennick::inline engine
