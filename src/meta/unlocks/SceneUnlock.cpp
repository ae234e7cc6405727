/*
 * Holds a lock flag and fires the matching action when it changes. Creation sets the flag from the
 * start setting and fires once for that state, so the scene matches it from the beginning.
 */
#include "meta/unlocks/SceneUnlock.h"

#include "engine/core/Errors.h"
#include "engine/data/References.h"

namespace fennick::meta {

namespace {

constexpr std::string_view SceneInteraction = "Core.Meta.Unlocks.SceneInteraction";

} // namespace

void SceneUnlock::UnlockableCallbacks::Describe(TypeBuilder<UnlockableCallbacks>& type) {
    type.Namespace(std::string(SceneInteraction))
        .Field("_locked", &UnlockableCallbacks::_locked)
        .Field("_unlocked", &UnlockableCallbacks::_unlocked);
}

events::ActionBase& SceneUnlock::UnlockableCallbacks::Required(const Handle<events::ActionBase>& action) {
    // Checked only when an action is about to fire, so an unset unlock action goes unnoticed until
    // the first unlocking.
    if (!action) {
        throw NullReferenceError("A scene unlock needs both of its actions");
    }
    return *action;
}

void SceneUnlock::Describe(TypeBuilder<SceneUnlock>& type) {
    type.Namespace(std::string(SceneInteraction))
        .Field("IsLockedAtStart", &SceneUnlock::_isLockedAtStart)
        .Field("callbacks", &SceneUnlock::_callbacks)
        .Operation("Unlock", &SceneUnlock::Unlock)
        .Operation("Lock", &SceneUnlock::Lock);
}

void SceneUnlock::OnCreate() {
    _isLockedInternal = _isLockedAtStart;
    if (IsLocked()) {
        // Calls OnLock directly because Lock would find the state already locked and fire nothing.
        OnLock();
    } else {
        OnUnlock();
    }
}

void SceneUnlock::Unlock() {
    if (IsLocked()) {
        // The flag changes before the action fires, so whatever the action runs sees the new
        // state.
        _isLockedInternal = false;
        OnUnlock();
    }
}

void SceneUnlock::Lock() {
    if (!IsLocked()) {
        _isLockedInternal = true;
        OnLock();
    }
}

} // namespace fennick::meta
