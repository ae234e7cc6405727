#pragma once

#include "engine/core/Service.h"
#include "engine/scene/SceneObject.h"

#include <map>
#include <span>

namespace fennick::inline engine {

enum class FrameHook { PhysicsStep, Update, LateUpdate };

/// Takes components through their hooks, from creation to destruction. Nothing is freed before the end of the frame,
/// which is why hooks may do as they like with the scene. Only the engine talks to this.
class Lifecycle : public Service<Lifecycle> {
public:
    /// Runs whichever of the creation, enable and disable hooks the components are due.
    void Settle(std::span<Component* const> components);
    void Settle(Component& component);

    void RunFirstFrames();

    /// Runs the first-frame hooks that are due, then that hook of every live component, in the order they started.
    void Run(FrameHook hook);

    /// Never calls that hook of the component again.
    void Excuse(Component& component, FrameHook hook);

    /// How many components `Run` has to call.
    std::size_t ListedCount(FrameHook hook) const;

    void Doom(SceneObject& object);
    void Doom(Component& component);
    void DoomAfter(SceneObject& object, float seconds);

    /// Disables, destroys and frees all that is doomed, and all that their hooks doom in turn.
    void DestroyDoomed();
    bool IsDestroying() const { return _isDestroying; }

private:
    /// A component that leaves is replaced by null, so that a list can change while it is run.
    struct HookList {
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    void Create(Component& component) const;
    void SetLive(Component& component, bool isLive);
    void DoomWhatIsDue();
    void List(Component& component);
    void Unlist(Component& component, std::size_t hook);
    void CloseGaps(std::size_t hook);
    void RunLastHooks();
    std::vector<Component*> DoomedComponents();
    void FreeDoomed();

    static void Call(Component& component, void (Component::*hook)());

    std::array<HookList, 3> _lists;
    std::vector<Handle<Component>> _awaitingFirstFrame;
    std::vector<Handle<SceneObject>> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;
    /// By game time.
    std::multimap<double, Handle<SceneObject>> _doomedLater;
    bool _isDestroying = false;
};

} // namespace fennick::inline engine
