#pragma once

#include "engine/data/WiredEvent.h"
#include "engine/scene/Component.h"
#include "session/selection/SelectionInterfaces.h"

namespace fennick::session {

/// Selects what a press of the pointer points at, through the ray provider, the selector and the selection
/// response on its own object.
class SelectionManager final : public Component {
public:
    static void Describe(TypeBuilder<SelectionManager>& type);

    struct SelectionEvents {
        static void Describe(TypeBuilder<SelectionEvents>& type);

        WiredEvent<> _onSelected;
        WiredEvent<> _onSelectionEmpty;
    };

    Handle<Transform> CurrentSelection() const { return _currentSelection; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    SelectionEvents _events;
    Handle<IRayProvider> _rayProvider;
    Handle<ISelector> _selector;
    Handle<ISelectionResponse> _selectionResponse;
    Handle<Transform> _currentSelection;
};

} // namespace fennick::session
