#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <memory>
#include <string>

// Small tests that triggers and other code ask before they act.

namespace fennick::inline engine {
class Collider;
}

namespace fennick::events {

/// Marks the conditions over a value.
class ICondition {
public:
    static void Describe(TypeBuilder<ICondition>& type);

    virtual ~ICondition() = default;
};

template <class T>
class GenericCondition : public ICondition {
public:
    static void Describe(TypeBuilder<GenericCondition>& type) {
        type.Name("GenericCondition").Namespace("Misc.Conditions").template Base<ICondition>().Abstract();
    }

    virtual bool IsMet(T data) = 0;
};

/// A test of the collider that touched a trigger. Data picks the class by "type".
class PhysicalCondition : public GenericCondition<Collider&> {
public:
    static void Describe(TypeBuilder<PhysicalCondition>& type);
};

/// Met when the other collider's object carries `_targetTag`.
class ColliderTagCondition final : public PhysicalCondition {
public:
    static void Describe(TypeBuilder<ColliderTagCondition>& type);

    bool IsMet(Collider& data) override;

private:
    std::string _targetTag;
};

/// Refuses the first contact that passes its inner condition, and then passes what that does.
class NotFirstTimeCondition final : public PhysicalCondition {
public:
    static void Describe(TypeBuilder<NotFirstTimeCondition>& type);

    /// Without an inner condition it throws a `NullReferenceError`.
    bool IsMet(Collider& data) override;

private:
    std::unique_ptr<PhysicalCondition> _condition;
    bool _isFirstTime = true;
};

/// A condition without argument, as a component.
class ConditionBase : public Component {
public:
    static void Describe(TypeBuilder<ConditionBase>& type);

    virtual bool IsMet() = 0;
};

class IPositionCondition {
public:
    static void Describe(TypeBuilder<IPositionCondition>& type);

    virtual ~IPositionCondition() = default;

    virtual bool IsMet(const Vector3& position) = 0;
};

/// Met where no solid collider of `_layer` overlaps a sphere of `_radius`; trigger volumes do not count.
class FreeSphereCondition final : public IPositionCondition {
public:
    static void Describe(TypeBuilder<FreeSphereCondition>& type);

    FreeSphereCondition() = default;
    FreeSphereCondition(float radius, LayerMask layer) : _radius(std::max(radius, 0.0f)), _layer(layer) {}

    bool IsMet(const Vector3& position) override;

private:
    float _radius = 0;
    LayerMask _layer;
};

} // namespace fennick::events
