/*
 * Keeps one item selected at a time within a context, and registers the selection and locker
 * types. `SelectableUIBehavior` finds its context among its parents on creation and sends its own
 * `Select` and `Deselect` through it. The context deselects the item in `PreviousSelected`, then
 * selects and records the new one. Roots are shown and hidden, while UI behaviours have their
 * signals invoked.
 */
#include "session/selection/SelectionContexts.h"

#include "engine/core/Log.h"
#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "session/selection/SelectionNames.h"

namespace fennick::session {

using presentation::RootBehavior;

void RootSelectionContext::Describe(TypeBuilder<RootSelectionContext>& type) {
    type.Namespace(SelectionNamespace)
        .Base<SelectionContext<RootBehavior>>()
        .Field("PreviousSelected", &RootSelectionContext::PreviousSelected);
}

void RootSelectionContext::Select(Handle<RootBehavior> item) {
    // Comes before `Show`, so selecting the same root again hides it and then leaves it shown.
    Deselect(PreviousSelected);
    item->Show();
    PreviousSelected = item;
}

void RootSelectionContext::Deselect(Handle<RootBehavior> item) {
    // The first `Select` may pass an empty handle here, as nothing was selected before.
    if (item) {
        item->Hide();
    }
}

void UIBehaviorSelectionContext::Describe(TypeBuilder<UIBehaviorSelectionContext>& type) {
    type.Namespace(SelectionNamespace)
        .Base<SelectionContext<SelectableUIBehavior>>()
        .Field("PreviousSelected", &UIBehaviorSelectionContext::PreviousSelected);
}

void UIBehaviorSelectionContext::Select(Handle<SelectableUIBehavior> item) {
    Deselect(PreviousSelected);
    // Listeners run before `PreviousSelected` is updated, so during the signal it still names the
    // item selected before.
    item->Selected().Invoke();
    PreviousSelected = item;
}

void UIBehaviorSelectionContext::Deselect(Handle<SelectableUIBehavior> item) {
    if (item) {
        item->Deselected().Invoke();
    }
}

void SelectableUIBehavior::Describe(TypeBuilder<SelectableUIBehavior>& type) {
    type.Namespace(SelectionNamespace)
        .Base<foundation::UIGroupBehavior>()
        .Field("Selected", &SelectableUIBehavior::_selected)
        .Field("Deselected", &SelectableUIBehavior::_deselected)
        .Operation("Select", &SelectableUIBehavior::Select)
        .Operation("Deselect", &SelectableUIBehavior::Deselect);
}

void SelectableUIBehavior::OnCreate() {
    UIGroupBehavior::OnCreate();
    // Looked up once, so an object moved under another context later keeps this one. With none
    // found, `Select` and `Deselect` do nothing.
    _context = Owner().FindInParents<UIBehaviorSelectionContext>();
    if (!_context) {
        Log::Warning("[SelectableUIBehavior] context not found!");
    }
}

void SelectableUIBehavior::Select() {
    if (_context) {
        // Goes through the context rather than invoking the signal directly, so that the item
        // selected before is told to deselect.
        _context->Select(this);
    }
}

void SelectableUIBehavior::Deselect() {
    if (_context) {
        _context->Deselect(this);
    }
}

void SelectableComponent::Describe(TypeBuilder<SelectableComponent>& type) {
    type.Namespace(SelectionNamespace).Abstract();
}

void Locker::Describe(TypeBuilder<Locker>& type) {
    type.Namespace(SelectionNamespace)
        .Field("_onLock", &Locker::_onLock)
        .Field("_onUnlock", &Locker::_onUnlock)
        .Operation("Lock", &Locker::Lock)
        .Operation("Unlock", &Locker::Unlock);
}

void UILocker::Describe(TypeBuilder<UILocker>& type) {
    type.Namespace(SelectionNamespace).Abstract();
}

} // namespace fennick::session
