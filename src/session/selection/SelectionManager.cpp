/*
 * Turns a press of the pointer into a selection on each update: the provider makes a ray, the
 * selector judges it, and the response and events hear of a change.
 */
#include "session/selection/SelectionManager.h"

#include "engine/data/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "session/selection/SelectionNames.h"

namespace fennick::session {

void SelectionManager::Describe(TypeBuilder<SelectionManager>& type) {
    type.Namespace(SelectionNamespace).Field("_events", &SelectionManager::_events);
}

void SelectionManager::SelectionEvents::Describe(TypeBuilder<SelectionEvents>& type) {
    type.Namespace(SelectionNamespace)
        .Field("_onSelected", &SelectionEvents::_onSelected)
        .Field("_onSelectionEmpty", &SelectionEvents::_onSelectionEmpty);
}

void SelectionManager::OnCreate() {
    _rayProvider = Owner().Find<IRayProvider>();
    _selector = Owner().Find<ISelector>();
    _selectionResponse = Owner().Find<ISelectionResponse>();
}

void SelectionManager::OnUpdate() {
    if (!Input::Get().Pointer().wasPressed) {
        return;
    }
    _selector->Check(_rayProvider->CreateRay());
    const Handle<Transform> selection = _selector->GetSelection();
    // Pressing the selected object again does nothing. Pressing nothing while nothing is selected
    // passes this check, so `_onSelectionEmpty` fires on each such press.
    if (_currentSelection && selection == _currentSelection) {
        return;
    }
    if (_currentSelection) {
        _selectionResponse->OnDeselect(*_currentSelection);
    }
    // Stored before the calls below, so `CurrentSelection` already gives the new one there; during
    // `OnDeselect` it still gives the old.
    _currentSelection = selection;
    if (!selection) {
        _events._onSelectionEmpty.Invoke();
    } else {
        _selectionResponse->OnSelect(*selection);
        _events._onSelected.Invoke();
    }
}

} // namespace fennick::session
