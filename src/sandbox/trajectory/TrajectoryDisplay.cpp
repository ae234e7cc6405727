/*
 * Draws a predicted flight as a row of reused markers. Creation makes the two calculators and any
 * collision marker, and enabling fills the pool of balls. An update runs one calculator, deals the
 * pool out along the resulting points, hides what is left over and sets the collision marker.
 * Switching the preview off hides the markers but keeps them for the next update.
 */
#include "sandbox/trajectory/TrajectoryDisplay.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/Scene.h"

namespace fennick::sandbox {
namespace {

void Hide(const Handle<SceneObject>& object) {
    if (object) {
        object->SetActive(false);
    }
}

} // namespace

void TrajectoryDisplay::Describe(TypeBuilder<TrajectoryDisplay>& type) {
    type.Base<TrajectoryBase>()
        .Field("_bulletTemplate", &TrajectoryDisplay::_bulletTemplate)
        .Field("_target", &TrajectoryDisplay::_target)
        .Field("_velocity", &TrajectoryDisplay::_velocity)
        .Field("_angularVelocity", &TrajectoryDisplay::_angularVelocity)
        .Field("UsePhysicMode", &TrajectoryDisplay::UsePhysicMode)
        .Field("_origin", &TrajectoryDisplay::_origin);
}

TrajectoryDisplay::TrajectoryDisplay() = default;
TrajectoryDisplay::~TrajectoryDisplay() = default;

void TrajectoryDisplay::OnCreate() {
    _config = TrajectoryConfig::Instance();
    if (_config->RigballCollisionTemplate()) {
        _rigballTargetInstance = CreateMarker(*_config->RigballCollisionTemplate());
    }
    Hide(_target);
    _physicCalculation = std::make_unique<PhysicCalculation>();
    _math = std::make_unique<MathCalculation>();
}

void TrajectoryDisplay::OnEnable() {
    // The balls go with each disabling, so each enabling makes them again.
    if (_instances.empty() && _bulletTemplate && _config) {
        for (int i = 0; i < _config->ObjectsCount(); ++i) {
            _instances.emplace_back(CreateMarker(*_bulletTemplate));
        }
    }
}

void TrajectoryDisplay::OnDisable() {
    for (const Handle<SceneObject>& ball : _instances) {
        Destroy(ball);
    }
    _instances.clear();
}

void TrajectoryDisplay::EnableTrajectory() {
    // Only the target appears here; the balls wait for the next path.
    if (_target) {
        _target->SetActive(true);
    }
}

void TrajectoryDisplay::UpdateTrajectory(Vector3 /*targetPos*/) {
    ShowTrajectory(_bulletTemplate, GetTransform().Position(), _velocity, _angularVelocity);
}

void TrajectoryDisplay::DisableTrajectory() {
    for (const Handle<SceneObject>& ball : _instances) {
        Hide(ball);
    }
    Hide(_rigballTargetInstance);
    Hide(_target);
}

void TrajectoryDisplay::ShowTrajectory(const Asset<SceneObject>& templateObject, const Vector3& origin,
                                       const Vector3& speed, const Vector3& angularVelocity) {
    // The cast gives both branches one type, so the calculator is picked by reference with no
    // copy.
    TrajectoryCalculationBase& calculation =
        UsePhysicMode ? static_cast<TrajectoryCalculationBase&>(*_physicCalculation) : *_math;
    const TrajectoryCalculationBase::Result& result =
        calculation.ShowTrajectory(templateObject, origin, speed, angularVelocity);

    const int step = _config->EmitBallEachSimulationStep();
    // The last point counts too. With 100 points and a step of 10, no second collision gives last
    // = 99 and up to 10 balls (0 to 90); one at 35 gives 4 balls (0 to 30).
    const int last = result.SecondCollisionPointIndex.value_or(static_cast<int>(result.Points.size()) - 1);
    std::size_t used = 0;
    for (int j = 0; j <= last && used < _instances.size(); ++j) {
        if (j % step != 0) {
            continue;
        }
        // The slot is used up even when its ball is gone, so that point stays bare and the next
        // ball goes to the next marked point.
        const Handle<SceneObject>& ball = _instances[used++];
        if (!ball) {
            continue;
        }
        // Reaching this line takes a ball in the pool, which is filled by ObjectsCount, so the
        // divisor is above 0. The index is the point's, not the ball's: with 20 balls and a step
        // of 5, the third ball stands on point 10 and reads the curve at 0.5.
        const float size = _config->SizeByDistance().Evaluate(static_cast<float>(j) / _config->ObjectsCount());
        ball->SetActive(true);
        ball->GetTransform().SetPosition(result.Points[static_cast<std::size_t>(j)]);
        ball->GetTransform().SetLocalScale(Vector3(size));
    }
    // Balls still showing from a longer path must go.
    for (; used < _instances.size(); ++used) {
        Hide(_instances[used]);
    }

    if (_rigballTargetInstance) {
        _rigballTargetInstance->SetActive(result.FirstCollisionPoint.has_value());
        if (result.FirstCollisionPoint) {
            _rigballTargetInstance->GetTransform().SetPosition(*result.FirstCollisionPoint);
        }
    }
}

void TrajectoryDisplay::OnDebugDrawSelected(DebugDraw& draw) {
    draw.Ray(_origin, _velocity, Color{0, 1, 0});
}

SceneObject& TrajectoryDisplay::CreateMarker(const SceneObject& original) {
    std::unique_ptr<SceneObject> copy = original.Copy();
    // Hidden, and its bodies stilled below, before the scene takes it over, so it arrives without
    // showing or pushing anything.
    copy->SetActive(false);
    copy->ForEach(Search::All, [](SceneObject& object) {
        if (const Handle<RigidBody> body = object.Find<RigidBody>()) {
            body->SetKinematic(true);
            body->SetCollides(false);
        }
    });
    return Owner().GetScene()->Adopt(std::move(copy), Owner());
}

} // namespace fennick::sandbox
