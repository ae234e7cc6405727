#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/data/WiredEvent.h"
#include "events/actions/ActionBase.h"

// Actions that do one thing to the scene, or call out of it. A target that is missing makes the fire throw a
// `NullReferenceError`.

namespace fennick::events {

/// Runs a callback that code gave it.
class CallbackAction final : public ActionBase {
public:
    static void Describe(TypeBuilder<CallbackAction>& type);

    /// Replaces the earlier one.
    void Init(Callback callback) { _callback = std::move(callback); }
    void Fire() override;

private:
    Callback _callback;
};

/// Writes to the log that it fired, and where.
class DebugAction final : public ActionBase {
public:
    static void Describe(TypeBuilder<DebugAction>& type);

    void Fire() override;
};

class DestroySceneObjectAction final : public ActionBase {
public:
    static void Describe(TypeBuilder<DestroySceneObjectAction>& type);

    /// At the end of the frame.
    void Fire() override;

private:
    Handle<SceneObject> _sceneObject;
};

class DestroySceneObjectsAction final : public ActionBase {
public:
    static void Describe(TypeBuilder<DestroySceneObjectsAction>& type);

    /// In order, each at the end of the frame.
    void Fire() override;

private:
    std::vector<Handle<SceneObject>> _sceneObjects;
};

/// Switches an object on or off.
class SetActiveAction final : public ActionBase {
public:
    static void Describe(TypeBuilder<SetActiveAction>& type);

    void Fire() override;

private:
    Handle<SceneObject> _sceneObject;
    bool _value = false;
};

/// Puts a new copy of a template where it stands: at the top of the scene, or under itself.
class SpawnTemplateAction final : public ActionBase {
public:
    static void Describe(TypeBuilder<SpawnTemplateAction>& type);

    /// A temporary copy is destroyed `TemporaryLifespan` seconds of game time after it was made.
    bool IsTemporary() const { return _isTemporary; }
    float TemporaryLifespan() const { return _temporaryLifespan; }
    void Fire() override;

private:
    Asset<SceneObject> _template;
    bool _attachToSelf = false;
    bool _isTemporary = false;
    float _temporaryLifespan = 0;
};

/// Moves its target to a random local position in a box; without a target, its own object. A target that is
/// destroyed later makes a fire throw a `NullReferenceError`.
class RandomPositionAction final : public ActionBase {
public:
    static void Describe(TypeBuilder<RandomPositionAction>& type);

    void Fire() override;

private:
    void OnFirstFrame() override;
    void ChooseTarget();

    Handle<SceneObject> _target;
    Vector3 _positionMin{0, 0, 0};
    Vector3 _positionMax{1, 1, 1};
    bool _isTargetChosen = false;
};

/// Has a clip player fade to a clip once those playing have finished.
class QueueAnimationAction final : public ActionBase {
public:
    static void Describe(TypeBuilder<QueueAnimationAction>& type);

    void Fire() override;

private:
    Handle<ClipPlayer> _animation;
    std::string _animationName;
};

/// Calls whatever data wired to it.
class SendResponseEventAction final : public ActionBase {
public:
    static void Describe(TypeBuilder<SendResponseEventAction>& type);

    void Fire() override;

private:
    WiredEvent<> _onFire;
};

} // namespace fennick::events
