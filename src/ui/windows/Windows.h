#pragma once

#include "engine/canvas/Text.h"
#include "engine/core/Delegate.h"
#include "engine/core/Static.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <string_view>
#include <vector>

namespace fennick::ui {

/// A window that is switched on and off in place, by name, rather than opened over a screen.
class WindowObject : public Component {
public:
    static void Describe(TypeBuilder<WindowObject>& type);

    /// Shows the body, keeps `closeAction` for `Deactivate`, and hands the window to `endActiveAction` when it is
    /// a `T`.
    template <std::derived_from<WindowObject> T>
    void Activete(Delegate<void(T&)> endActiveAction, Callback onClose) {
        Activete(Delegate<void(WindowObject&)>([endActiveAction](WindowObject& window) {
                     if (auto* typed = dynamic_cast<T*>(&window)) {
                         endActiveAction(*typed);
                     }
                 }),
                 std::move(onClose), !!endActiveAction);
    }

    /// Calls the kept close action, then hides the body.
    void Deactivate();

protected:
    virtual void Activete(const Delegate<void(WindowObject&)>& endActiveAction, Callback onClose, bool hasEndAction);

    Handle<SceneObject> body;
    Callback closeAction;
};

/// The named windows of a scene.
class WindowController final : public Component {
public:
    static void Describe(TypeBuilder<WindowController>& type);

    /// The one created last.
    static Handle<WindowController> Instance() { return *_instance; }

    /// Activates the first window of that object name. A name that no window has is logged, and nothing opens.
    template <std::derived_from<WindowObject> T>
    void OpenWindow(std::string_view name, Delegate<void(T&)> openAction = {}, Callback onClose = {}) {
        if (const Handle<WindowObject> window = FindWindow(name)) {
            window->template Activete<T>(std::move(openAction), std::move(onClose));
        }
    }

    const std::vector<Handle<WindowObject>>& Windows() const { return windows; }

private:
    void OnCreate() override { *_instance = this; }

    Handle<WindowObject> FindWindow(std::string_view name) const;

    std::vector<Handle<WindowObject>> windows;

    static inline Static<Handle<WindowController>> _instance;
};

/// The window after a lost level.
class FailWindow final : public WindowObject {
public:
    static void Describe(TypeBuilder<FailWindow>& type);

    /// Shows the level being played.
    void Initialize();
    void RestartLevel();
    void WatchADAndContinue();

private:
    Handle<Text> _stage;
    Handle<SceneObject> _cont;
    Handle<SceneObject> _lose;
};

/// The window after a won level.
class WInWindow final : public WindowObject {
public:
    static void Describe(TypeBuilder<WInWindow>& type);

    void Initialize() {}
    void DoubleReward();
    void RestartLevel();
    void NextLevel();

private:
    Handle<SceneObject> doubleRew;
    Handle<SceneObject> Star1;
    Handle<SceneObject> Star2;
    Handle<SceneObject> Star3;
    Handle<SceneObject> Star1P;
    Handle<SceneObject> Star2P;
    Handle<SceneObject> Star3P;
    Handle<SceneObject> grayStar;
    Handle<SceneObject> collectedStar;
    Handle<Text> levelNumber;
    Handle<Text> CointsCount;
};

} // namespace fennick::ui
