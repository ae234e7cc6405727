#pragma once

#include "engine/scene/Component.h"
#include "events/actions/ActionBase.h"

namespace fennick::meta {

/// A locked or unlocked state in the scene, which fires one action on locking and another on unlocking. It is not
/// saved: each creation starts it from `IsLockedAtStart`.
class SceneUnlock : public Component {
public:
    /// Both must be set.
    struct UnlockableCallbacks {
        static void Describe(TypeBuilder<UnlockableCallbacks>& type);

        void OnLocked() const { Required(_locked).Fire(); }
        void OnUnlocked() const { Required(_unlocked).Fire(); }

    private:
        static events::ActionBase& Required(const Handle<events::ActionBase>& action);

        Handle<events::ActionBase> _locked;
        Handle<events::ActionBase> _unlocked;
    };

    static void Describe(TypeBuilder<SceneUnlock>& type);

    /// Each does nothing, and fires nothing, when the state is already so.
    virtual void Unlock();
    virtual void Lock();

    virtual bool IsLocked() const { return _isLockedInternal; }

protected:
    void OnCreate() override;

    // Fire the action without changing the state.
    void OnUnlock() const { _callbacks.OnUnlocked(); }
    void OnLock() const { _callbacks.OnLocked(); }

private:
    bool _isLockedAtStart = false;
    UnlockableCallbacks _callbacks;
    bool _isLockedInternal = false;
};

} // namespace fennick::meta
