#pragma once

#include "engine/core/Signal.h"
#include "engine/data/WiredEvent.h"
#include "foundation/ui/UIGroupBehavior.h"
#include "presentation/roots/RootBehavior.h"
#include "session/selection/SelectionInterfaces.h"

namespace fennick::session {

/// A component that keeps one item of a group selected.
template <class T>
class SelectionContext : public Component, public ISelectionContext<T> {
public:
    static void Describe(TypeBuilder<SelectionContext>& type) {
        type.Namespace("Corvane.Core.Runtime.Selection").Abstract().template Base<Component>();
    }

protected:
    SelectionContext() = default;
};

/// Shows one root of a group at a time.
class RootSelectionContext final : public SelectionContext<presentation::RootBehavior> {
public:
    static void Describe(TypeBuilder<RootSelectionContext>& type);

    /// Hides the one shown before, then shows this one.
    void Select(Handle<presentation::RootBehavior> item) override;
    void Deselect(Handle<presentation::RootBehavior> item) override;

    Handle<presentation::RootBehavior> PreviousSelected;
};

class SelectableUIBehavior;

/// Keeps one piece of the interface selected among those below it.
class UIBehaviorSelectionContext final : public SelectionContext<SelectableUIBehavior> {
public:
    static void Describe(TypeBuilder<UIBehaviorSelectionContext>& type);

    /// Deselects the one selected before, then selects this one.
    void Select(Handle<SelectableUIBehavior> item) override;
    void Deselect(Handle<SelectableUIBehavior> item) override;

    Handle<SelectableUIBehavior> PreviousSelected;
};

/// A piece of the interface that is selected through the nearest context on or above its object.
class SelectableUIBehavior final : public foundation::UIGroupBehavior, public ISelectable {
public:
    static void Describe(TypeBuilder<SelectableUIBehavior>& type);

    /// Without a context these do nothing.
    void Select() override;
    void Deselect() override;

    WiredEvent<>& Selected() { return _selected; }
    void SetSelected(WiredEvent<> selected) { _selected = std::move(selected); }
    WiredEvent<>& Deselected() { return _deselected; }
    void SetDeselected(WiredEvent<> deselected) { _deselected = std::move(deselected); }

private:
    void OnCreate() override;

    WiredEvent<> _selected;
    WiredEvent<> _deselected;
    Handle<UIBehaviorSelectionContext> _context;
};

/// Something that code hears being selected.
class SelectableComponent : public Component, public ISelectable {
public:
    static void Describe(TypeBuilder<SelectableComponent>& type);

    void Select() override { Selected.Invoke(); }
    void Deselect() override { Deselected.Invoke(); }

    Signal<> Selected;
    Signal<> Deselected;

protected:
    SelectableComponent() = default;
};

/// Locks and unlocks whatever data wires to it.
class Locker final : public Component, public ILocker {
public:
    static void Describe(TypeBuilder<Locker>& type);

    void Lock() override { _onLock.Invoke(); }
    void Unlock() override { _onUnlock.Invoke(); }

private:
    WiredEvent<> _onLock;
    WiredEvent<> _onUnlock;
};

/// A lock on a piece of the interface, which a subclass carries out.
class UILocker : public Component, public ILocker {
public:
    static void Describe(TypeBuilder<UILocker>& type);

protected:
    UILocker() = default;
};

} // namespace fennick::session
