#pragma once

#include "engine/data/WiredEvent.h"
#include "foundation/ui/UIGroupBehavior.h"

namespace fennick::ui {

class SelectionItem;

/// Keeps one item of a group selected: the item that gains the selection hears `Selected`, the one that loses it
/// `Deselected`.
class SelectionContext final : public Component {
public:
    static void Describe(TypeBuilder<SelectionContext>& type);

    /// Selecting the selected item again raises its `Deselected` and then its `Selected`.
    void Select(SelectionItem& item);
    void Deselect(SelectionItem* item);

    Handle<SelectionItem> PreviewSelected() const { return _previewSelected; }

private:
    Handle<SelectionItem> _previewSelected;
};

/// An item of the nearest selection context at or above its object.
class SelectionItem final : public foundation::UIGroupBehavior {
public:
    static void Describe(TypeBuilder<SelectionItem>& type);

    /// Warns when there is none.
    void FindContext();

    /// Does nothing without a context.
    void Select();

    Handle<SelectionContext> Context() const { return _context; }

    WiredEvent<> Selected;
    WiredEvent<> Deselected;

private:
    void OnCreate() override;

    Handle<SelectionContext> _context;
};

} // namespace fennick::ui
