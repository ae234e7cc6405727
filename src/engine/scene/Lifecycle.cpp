/*
 * Moves components through creation, enabling, frame hooks, disabling, destruction and freeing.
 * Settle compares where each component stands with what its object's state calls for, and runs the
 * hooks that are due. Run goes through the list of one frame hook, and DestroyDoomed works off the
 * queues that the Doom methods fill. A component's _places holds its index in each hook list, so
 * List, Unlist and CloseGaps have to keep the two in step. Hooks run through Call, which logs what
 * they throw, so one failure does not hold up the rest.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineScheduler.h"

namespace fennick::inline engine {

void Lifecycle::Settle(std::span<Component* const> components) {
    // Any hook may change what the others are due, so each step looks at how things stand when its turn comes.
    const auto isDueLive = [this](const Component& component) {
        // Being doomed does not by itself end a component's live state; it counts only once
        // teardown has begun.
        return component._stage == Component::Stage::Created && component._isEnabled &&
               component._owner->_isActiveInHierarchy && !(_isDestroying && component.IsDoomed());
    };
    // Early wakers are both created and enabled before the others are even created, so the others
    // can rely on them.
    for (Component* component : components) {
        if (component->WakesEarly() && component->_owner->_isActiveInHierarchy) {
            Create(*component);
            SetLive(*component, isDueLive(*component));
        }
    }
    // Creation and enabling are separate passes, so that an ordinary component's OnEnable finds
    // the rest of the batch already created.
    for (Component* component : components) {
        if (component->_owner->_isActiveInHierarchy) {
            Create(*component);
        } else if (component->_hasRoutines) {
            RoutineScheduler::Get().StopAll(*component, RoutineLife::WhileEnabled);
            RoutineScheduler::Get().StopAll(*component, RoutineLife::WhileActive);
        }
    }
    for (Component* component : components) {
        SetLive(*component, isDueLive(*component));
    }
}

void Lifecycle::Settle(Component& component) {
    // A dormant component waits until its object is settled. During OnCreate the stage is
    // Creating, and the Settle that made the call decides about enabling afterwards.
    if (component._stage == Component::Stage::Created) {
        Settle(std::array{&component});
    }
}

void Lifecycle::Run(FrameHook hook) {
    // The order must match FrameHook, whose values index both this array and _lists.
    static constexpr std::array Hooks = {&Component::OnPhysicsStep, &Component::OnUpdate, &Component::OnLateUpdate};
    const auto index = static_cast<std::size_t>(hook);

    RunFirstFrames();
    const std::vector<Component*>& components = _lists[index].components;
    // The count is taken beforehand, so components that a hook appends wait for the next run.
    // Indexing stays valid when the vector grows, where an iterator would not.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (components[i] && !components[i]->IsDoomed()) {
            Call(*components[i], Hooks[index]);
        }
    }
    // All of them: with time stopped there are no physics steps, yet components still come and go.
    for (std::size_t each = 0; each < _lists.size(); ++each) {
        CloseGaps(each);
    }
}

void Lifecycle::Excuse(Component& component, FrameHook hook) {
    const auto index = static_cast<std::size_t>(hook);
    // Must come before the place is overwritten, since Unlist finds the entry by it. List fills
    // only places marked Unlisted, so NotOverridden keeps the component out for good.
    Unlist(component, index);
    component._places[index] = Component::NotOverridden;
}

std::size_t Lifecycle::ListedCount(FrameHook hook) const {
    return _lists[static_cast<std::size_t>(hook)].components.size();
}

void Lifecycle::Doom(SceneObject& object) {
    if (!object._scene) {
        throw InvalidOperationError(object.Label() + " is part of a template, and cannot be destroyed");
    }
    // What is already on its way out may be half freed.
    if (!(_isDestroying && object.IsDoomed()) && !std::exchange(object._isDestroyRequested, true)) {
        _doomedObjects.emplace_back(object);
        // Passes the doom on to everything below the object.
        object.Refresh();
    }
}

void Lifecycle::Doom(Component& component) {
    if (!component._owner->_scene) {
        throw InvalidOperationError(component.Label() + " is part of a template, and cannot be destroyed");
    }
    if (!(_isDestroying && component.IsDoomed()) && !std::exchange(component._isDoomed, true)) {
        _doomedComponents.emplace_back(component);
    }
}

void Lifecycle::DoomAfter(SceneObject& object, float seconds) {
    // Zero or a negative delay dooms at once. An object without a scene also goes to Doom, which
    // throws for it.
    if (seconds > 0 && object._scene) {
        _doomedLater.emplace(Time::Get().Now() + seconds, object);
    } else {
        Doom(object);
    }
}

void Lifecycle::DoomWhatIsDue() {
    // The map is sorted by time, so the first entry that is not yet due ends the search.
    while (!_doomedLater.empty() && HasReached(Time::Get().Now(), _doomedLater.begin()->first)) {
        Destroy(_doomedLater.extract(_doomedLater.begin()).mapped());
    }
}

void Lifecycle::DestroyDoomed() {
    DoomWhatIsDue();
    // From here on doomed components are neither created nor enabled, and doomed objects can no
    // longer be moved to another parent.
    _isDestroying = true;
    // Freeing runs destructors, which may doom still more.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        RunLastHooks();
        FreeDoomed();
    }
    _isDestroying = false;
}

void Lifecycle::Create(Component& component) const {
    // What is made inside something that is being torn down never comes to life; else teardown might not end.
    if (component._stage == Component::Stage::Dormant && !(_isDestroying && component.IsDoomed())) {
        // Set before the hook, so that a Settle from inside OnCreate does not start it again.
        component._stage = Component::Stage::Creating;
        Call(component, &Component::OnCreate);
        component._stage = Component::Stage::Created;
    }
}

void Lifecycle::SetLive(Component& component, bool isLive) {
    // The flag changes before any hook runs, so a nested Settle sees the new state and does not
    // repeat the hook.
    if (std::exchange(component._isLive, isLive) == isLive) {
        return;
    }
    if (!isLive) {
        for (std::size_t hook = 0; hook < _lists.size(); ++hook) {
            Unlist(component, hook);
        }
    } else if (component._hadFirstFrame) {
        // Its first frame is behind it, so it rejoins at the end of the lists at once.
        List(component);
    } else if (&component != component._owner->_transform) {
        // One that is disabled and enabled again before its first frame is queued twice;
        // RunFirstFrames skips the second entry. The transform is not queued, so it gets no
        // first-frame hook and joins no list.
        _awaitingFirstFrame.emplace_back(component);
    }
    Call(component, isLive ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::RunFirstFrames() {
    // NOLINTNEXTLINE(modernize-loop-convert): the hooks add to the list.
    for (std::size_t i = 0; i < _awaitingFirstFrame.size(); ++i) {
        Component* component = _awaitingFirstFrame[i].Get();
        if (component && component->_isLive && !component->_hadFirstFrame && !component->IsDoomed()) {
            component->_hadFirstFrame = true;
            // Listed before the hook: if OnFirstFrame disables the component, SetLive can then
            // take it off the lists again.
            List(*component);
            Call(*component, &Component::OnFirstFrame);
        }
    }
    // That leaves the doomed, which may yet be moved to a parent that lives.
    std::erase_if(_awaitingFirstFrame, [](const Handle<Component>& component) {
        return !component || !component->_isLive || component->_hadFirstFrame;
    });
}

void Lifecycle::List(Component& component) {
    for (std::size_t hook = 0; hook < _lists.size(); ++hook) {
        if (component._places[hook] == Component::Unlisted) {
            component._places[hook] = static_cast<int>(_lists[hook].components.size());
            _lists[hook].components.push_back(&component);
        }
    }
}

void Lifecycle::Unlist(Component& component, std::size_t hook) {
    if (component._places[hook] >= 0) {
        // Leaves null instead of erasing, so the other places and a loop over the list stay valid.
        _lists[hook].components[std::exchange(component._places[hook], Component::Unlisted)] = nullptr;
        _lists[hook].hasGaps = true;
    }
}

void Lifecycle::CloseGaps(std::size_t hook) {
    if (std::exchange(_lists[hook].hasGaps, false)) {
        std::erase(_lists[hook].components, nullptr);
        // Erasing shifts what follows a gap: in A, null, C the place of C goes from 2 to 1.
        for (int place = 0; Component * component : _lists[hook].components) {
            component->_places[hook] = place++;
        }
    }
}

void Lifecycle::RunLastHooks() {
    // The hooks may doom more, so batches are gathered until none is left. It ends because each
    // batch is marked Destroyed, which DoomedComponents leaves out.
    for (auto batch = DoomedComponents(); !batch.empty(); batch = DoomedComponents()) {
        for (Component* component : batch) {
            SetLive(*component, false);
        }
        for (Component* component : batch) {
            // A component doomed both by itself and with its object is in the batch twice; the
            // second time the stage is already Destroyed, so OnDestroy is not repeated. One that
            // was never created gets no OnDestroy.
            const Component::Stage stage = std::exchange(component->_stage, Component::Stage::Destroyed);
            component->StopRoutines();
            if (stage == Component::Stage::Created) {
                Call(*component, &Component::OnDestroy);
            }
        }
    }
}

std::vector<Component*> Lifecycle::DoomedComponents() {
    std::vector<Component*> doomed;
    const auto take = [&](Component& component) {
        if (component._stage != Component::Stage::Destroyed) {
            doomed.push_back(&component);
        }
    };
    for (const Handle<Component>& component : _doomedComponents) {
        take(*component);
    }
    for (const Handle<SceneObject>& top : _doomedObjects) {
        top->ForEach(Search::All, [&](const SceneObject& object) {
            for (const auto& component : object._components) {
                take(*component);
            }
        });
    }
    return doomed;
}

void Lifecycle::FreeDoomed() {
    // Both queues are emptied first, so that whatever destructors doom goes to the next round.
    const auto objects = std::exchange(_doomedObjects, {});
    // Components go before objects, since freeing an object takes its components along and would
    // leave these handles empty.
    for (const Handle<Component>& component : std::exchange(_doomedComponents, {})) {
        Component* doomed = component.Get();
        auto& siblings = doomed->_owner->_components;
        const auto place = std::ranges::find(siblings, doomed, &std::unique_ptr<Component>::get);
        // Moved out before the erase, so the destructor runs once the vector is whole again.
        const std::unique_ptr<Component> removed = std::move(*place);
        siblings.erase(place);
    }
    for (const Handle<SceneObject>& object : objects) {
        // It is empty if it was inside one that went before it.
        if (object) {
            // Unlink returns the owning pointer, and dropping it frees the object with all its
            // children.
            object->Unlink();
        }
    }
}

void Lifecycle::Call(Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (...) {
        Log::CurrentException(component.Label());
    }
}

} // namespace fennick::inline engine
