#pragma once

#include "engine/core/Errors.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/damage/Damageable.h"
#include "sandbox/spells/SpellDataBase.h"

#include <memory>

namespace fennick::sandbox {

/// Something a weapon fires. It moves in physics steps, takes on what its trigger meets from other sides, and is
/// destroyed once it leaves the life box round the point where it started.
class ProjectileBase : public Component {
public:
    static void Describe(TypeBuilder<ProjectileBase>& type);

    /// Whose side it is on; `Neitral` meets everyone.
    Damageable::Team Team = Damageable::Team::Neitral;

    /// The body on its object; empty when there is none, and then the transform is moved instead.
    const Handle<RigidBody>& Rb() const { return _rb; }

    /// Throws an `InvalidOperationError` before `InitBase`.
    const StatBase& Stat() const;

    const Handle<Transform>& Target() const { return _target; }

    /// The spell's data record; null before `InitBase`.
    const SpellDataBase<>* SpellData() const { return _spellData.get(); }

    float CoveredDistance() const { return _coveredDistance; }
    float CoverDistanceNormal() const { return _coveredDistance / Stat().CircularDistance(); }

    /// The projectile keeps both records for as long as it lives. It neither moves nor meets anything before this.
    void InitBase(Damageable::Team team, std::shared_ptr<const StatBase> stat,
                  std::shared_ptr<const SpellDataBase<>> spell, Handle<Transform> target);

    bool IsInitialized() const { return _stat != nullptr; }

protected:
    virtual void OnInitBase() {}

    /// Moves it along, and gives the distance moved.
    virtual float MoveTick(float dt, float speed) = 0;
    virtual void OnEnterToTarget(Damageable& damageable) = 0;

    /// The spell's data record as the kind that this projectile needs. Any other kind throws an
    /// `InvalidOperationError` that names both, for the weapon's template pairs it with the wrong spell.
    template <class Data>
    const Data& SpellDataAs() const {
        const auto* data = dynamic_cast<const Data*>(SpellData());
        if (!data) {
            ThrowWrongData(TypeOf<Data>());
        }
        return *data;
    }

    /// Where it truly is: the body's position when it has one.
    Vector3 Position() const;

    /// Moves it by that much, through the body when it has one.
    void MoveBy(const Vector3& offset);

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    [[noreturn]] void ThrowWrongData(const TypeInfo& wanted) const;

    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

    Handle<RigidBody> _rb;
    std::shared_ptr<const StatBase> _stat;
    Handle<Transform> _target;
    std::shared_ptr<const SpellDataBase<>> _spellData;
    float _coveredDistance = 0;
    Vector3 _startPos;
};

} // namespace fennick::sandbox
