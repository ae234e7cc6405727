#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/data/Forward.h"

#include <memory>

namespace fennick::inline engine {
class SceneObject;
}

namespace fennick::presentation {

/// Something that shows and hides a part of the scene, and says when it is done.
class IRootProvider {
public:
    virtual ~IRootProvider() = default;

    virtual bool IsActive() const = 0;
    virtual void Show(Callback onComplete) = 0;
    virtual void Hide(Callback onComplete) = 0;
    virtual void HideInstantly() = 0;
};

/// A way of showing and hiding one object, its root, with a transition. A new transition, or an instant change,
/// cancels the one under way, whose callback then never comes.
class RootProvider : public IRootProvider {
public:
    static void Describe(TypeBuilder<RootProvider>& type);

    RootProvider() = default;
    RootProvider(const RootProvider&) = delete;
    RootProvider& operator=(const RootProvider&) = delete;

    /// Activates the root and plays the show transition.
    void Show(Callback onComplete = {}) final;

    /// Plays the hide transition, then deactivates the root.
    void Hide(Callback onComplete = {}) final;
    void HideInstantly() final { HideInstantly(Callback()); }

    /// The object that is switched.
    virtual Handle<SceneObject> Root() const = 0;

    /// Fills in missing references from `parent` and what is below it.
    virtual void Reset(SceneObject& /*parent*/) {}
    virtual bool IsValid() const { return true; }

    /// Show, unless the root is shown or on its way there. What does nothing calls nothing back.
    bool TryShow(Callback onComplete = {});

    /// Hide, unless the root is hidden or on its way there. Unlike `IsActive`, a root still showing counts as
    /// shown, so that it can be hidden before its transition has ended.
    bool TryHide(Callback onComplete = {});

    void ShowInstantly();
    void HideInstantly(Callback onComplete);

    bool IsShowing() const { return _transition == Transition::Showing; }
    bool IsHiding() const { return _transition == Transition::Hiding; }

protected:
    /// Calls `onComplete` when the transition has ended.
    virtual void ShowOverride(Callback onComplete) = 0;
    virtual void HideOverride(Callback onComplete) = 0;

    /// Where a provider may settle its final state. An override may keep the callback for later.
    // NOLINTBEGIN(performance-unnecessary-value-param): these only call it; overrides keep it
    virtual void OnEnabled(Callback onComplete) { onComplete(); }
    virtual void OnDisabled(Callback onComplete) { onComplete(); }
    // NOLINTEND(performance-unnecessary-value-param)

    /// Stops the transition under way without its callback.
    virtual void StopTransition() {}

private:
    enum class Transition { None, Showing, Hiding };

    /// Cancels what runs, and gives a callback that runs `next` unless something else began meanwhile or the
    /// provider is gone.
    template <class Next>
    Callback Begin(Transition transition, Next next);
    void Cancel();

    Transition _transition = Transition::None;
    std::shared_ptr<int> _generation = std::make_shared<int>(0);
};

/// A root provider for the interface.
class UIRootProvider : public RootProvider {
public:
    static void Describe(TypeBuilder<UIRootProvider>& type);
};

} // namespace fennick::presentation
