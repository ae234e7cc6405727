/*
 * Lets one item at a time be selected within a context. An item finds its context among its
 * parents when created and passes its own selection to it. The context then raises the events on
 * the old and the new item and remembers the new one, so the visible effect is left to whatever
 * listens to those events.
 */
#include "ui/skins/Selection.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace fennick::ui {

void SelectionContext::Describe(TypeBuilder<SelectionContext>& type) {
    type.Namespace("Core.UI.Main");
}

void SelectionContext::Select(SelectionItem& item) {
    // The old item is told first. Selecting the current item again therefore raises its Deselected
    // and then its Selected.
    Deselect(_previewSelected.Get());
    item.Selected.Invoke();
    _previewSelected = &item;
}

void SelectionContext::Deselect(SelectionItem* item) {
    // On the first selection there is no earlier item to tell.
    if (item) {
        item->Deselected.Invoke();
    }
}

void SelectionItem::Describe(TypeBuilder<SelectionItem>& type) {
    type.Base<foundation::UIGroupBehavior>()
        .Namespace("Core.UI.Main")
        .Field("Selected", &SelectionItem::Selected)
        .Field("Deselected", &SelectionItem::Deselected)
        .Operation("Select", &SelectionItem::Select);
}

void SelectionItem::OnCreate() {
    UIGroupBehavior::OnCreate();
    FindContext();
}

void SelectionItem::FindContext() {
    _context = Owner().FindInParents<SelectionContext>();
    if (!_context) {
        Log::Warning("у выбераемого айтема нету контекста ({})", Label());
    }
}

void SelectionItem::Select() {
    // Without a context the call does nothing, and neither event is raised.
    if (_context) {
        _context->Select(*this);
    }
}

} // namespace fennick::ui
