/*
 * Binds the scene actions to data and carries out their effects. Each Describe gives the type
 * builder the base, the namespace and the names under which data sets the fields; Fire later reads
 * those fields and acts on the scene. Spawning also has its lifespan checked once data is read,
 * and random positioning settles its target once, at the first frame or the first fire, whichever
 * comes first.
 */
#include "events/actions/SceneActions.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Random.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

#include <utility>

namespace fennick::events {

void CallbackAction::Describe(TypeBuilder<CallbackAction>& type) {
    type.Base<ActionBase>().Namespace(ActionsNamespace);
}

void CallbackAction::Fire() {
    _callback();
}

void DebugAction::Describe(TypeBuilder<DebugAction>& type) {
    type.Base<ActionBase>().Namespace(ActionsNamespace);
}

void DebugAction::Fire() {
    Log::Info("Action is firing on {}", Owner().Label());
}

void DestroySceneObjectAction::Describe(TypeBuilder<DestroySceneObjectAction>& type) {
    type.Base<ActionBase>().Namespace(ActionsNamespace).Field("_sceneObject", &DestroySceneObjectAction::_sceneObject);
}

void DestroySceneObjectAction::Fire() {
    Destroy(*_sceneObject);
}

void DestroySceneObjectsAction::Describe(TypeBuilder<DestroySceneObjectsAction>& type) {
    type.Base<ActionBase>()
        .Namespace(ActionsNamespace)
        .Field("_sceneObjects", &DestroySceneObjectsAction::_sceneObjects);
}

void DestroySceneObjectsAction::Fire() {
    // A missing element throws as it is dereferenced and ends the loop. Of three objects with the
    // second missing, the first is destroyed and the third stays. An empty list does nothing.
    for (const Handle<SceneObject>& sceneObject : _sceneObjects) {
        Destroy(*sceneObject);
    }
}

void SetActiveAction::Describe(TypeBuilder<SetActiveAction>& type) {
    type.Base<ActionBase>()
        .Namespace(ActionsNamespace)
        .Field("_sceneObject", &SetActiveAction::_sceneObject)
        .Field("_value", &SetActiveAction::_value);
}

void SetActiveAction::Fire() {
    // Sets the state that data chose rather than flipping it, so firing twice in a row asks for
    // the same state again.
    _sceneObject->SetActive(_value);
}

void SpawnTemplateAction::Describe(TypeBuilder<SpawnTemplateAction>& type) {
    type.Base<ActionBase>()
        .Namespace(ActionsNamespace)
        .Field("_template", &SpawnTemplateAction::_template)
        .Field("_attachToSelf", &SpawnTemplateAction::_attachToSelf)
        .Field("IsTemporary", &SpawnTemplateAction::_isTemporary)
        .Field("TemporaryLifespan", &SpawnTemplateAction::_temporaryLifespan)
        .AfterRead([](SpawnTemplateAction& action) {
            // Zero passes and -1 fails. A NaN fails too, as it compares false.
            Expect(action._temporaryLifespan >= 0, "a TemporaryLifespan of 0 or more");
        });
}

void SpawnTemplateAction::Fire() {
    const Transform& transform = GetTransform();
    // Only position and rotation are handed over; the scale of this object is not.
    SceneObject& copy = Instantiate(*_template, {.position = transform.Position(), .rotation = transform.Rotation()});
    if (_isTemporary) {
        DestroyAfter(copy, _temporaryLifespan);
    }
    if (_attachToSelf) {
        // The copy already stands at the owner's world position, so that pose is kept as the
        // parent changes. Were its numbers read as local instead, an unrotated, unscaled owner at
        // x = 3 would put the copy at x = 6.
        copy.SetParent(Owner(), KeepPose::World);
    }
}

void RandomPositionAction::Describe(TypeBuilder<RandomPositionAction>& type) {
    type.Base<ActionBase>()
        .Namespace(ActionsNamespace)
        .Field("_target", &RandomPositionAction::_target)
        .Field("_positionMin", &RandomPositionAction::_positionMin)
        .Field("_positionMax", &RandomPositionAction::_positionMax);
}

// Settles the target even if no fire has come yet, so that one destroyed between now and the first
// fire still counts as missing, not as never set.
void RandomPositionAction::OnFirstFrame() {
    ChooseTarget();
}

void RandomPositionAction::ChooseTarget() {
    // Once only: a target that is gone later is missing, not replaced by this object.
    if (!std::exchange(_isTargetChosen, true) && !_target) {
        _target = Owner();
    }
}

void RandomPositionAction::Fire() {
    // A fire may come before the first frame, which is where the target would be filled in.
    ChooseTarget();
    Random& random = Random::Get();
    // Each axis is drawn on its own, and the braces fix the order as x, y, z, which matters to a
    // repeatable random sequence.
    const Vector3 position{random.Range(_positionMin.x, _positionMax.x), random.Range(_positionMin.y, _positionMax.y),
                           random.Range(_positionMin.z, _positionMax.z)};
    // Relative to the target's parent: a drawn x of 0.5 under an unrotated, unscaled parent at x =
    // 10 ends at 10.5.
    _target->GetTransform().SetLocalPosition(position);
}

void QueueAnimationAction::Describe(TypeBuilder<QueueAnimationAction>& type) {
    type.Base<ActionBase>()
        .Namespace(ActionsNamespace)
        .Field("_animation", &QueueAnimationAction::_animation)
        .Field("_animationName", &QueueAnimationAction::_animationName);
}

void QueueAnimationAction::Fire() {
    _animation->Queue(_animationName);
}

void SendResponseEventAction::Describe(TypeBuilder<SendResponseEventAction>& type) {
    type.Base<ActionBase>().Namespace(ActionsNamespace).Field("_onFire", &SendResponseEventAction::_onFire);
}

void SendResponseEventAction::Fire() {
    _onFire.Invoke();
}

} // namespace fennick::events
