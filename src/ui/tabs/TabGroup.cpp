/*
 * Runs a row of tabs in which at most one is active, together with the panels they show. A click
 * goes from the button to its group's OnTabSelected, which recolours the buttons through Select
 * and Deselect and shows or hides the panels. Button and panel are matched by index alone, which
 * InitButtons hands out from OnCreate, so the order of the two lists matters. The next and
 * previous operations take the same path as a click.
 */
#include "ui/tabs/TabGroup.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace fennick::ui {

void TabGroupElement::Describe(TypeBuilder<TabGroupElement>& type) {
    type.Field("_root", &TabGroupElement::_root)
        .Operation("Show", &TabGroupElement::Show)
        .Operation("Hide", &TabGroupElement::Hide);
}

void TabGroupElement::Show() {
    if (_root) {
        _root->TryShow();
    }
}

void TabGroupElement::Hide() {
    if (_root) {
        _root->TryHide();
    }
}

void TabGroup::Describe(TypeBuilder<TabGroup>& type) {
    type.Field("_tabButtons", &TabGroup::_tabButtons)
        .Field("_elements", &TabGroup::_elements)
        .Field("_tabIdleColor", &TabGroup::_tabIdleColor)
        .Field("_tabActiveColor", &TabGroup::_tabActiveColor)
        .Field("_isCanBeInactive", &TabGroup::_isCanBeInactive)
        .Operation("ShowNextTab", &TabGroup::ShowNextTab)
        .Operation("ShowPreviousTab", &TabGroup::ShowPreviousTab);
}

void TabGroup::OnCreate() {
    InitButtons();
}

void TabGroup::InitButtons() {
    for (std::size_t index = 0; index < _tabButtons.size(); ++index) {
        if (_tabButtons[index]) {
            _tabButtons[index]->Init(this, static_cast<int>(index));
        }
    }
}

void TabGroup::OnFirstFrame() {
    // If OnEnable has already activated the first tab, this deselects and selects it again, so its
    // events are raised once more.
    if (!_isCanBeInactive && !_tabButtons.empty()) {
        OnTabSelected(_tabButtons.front());
    }
}

void TabGroup::OnEnable() {
    if (_isCanBeInactive || _activeTab) {
        return;
    }
    if (_lastSelectedTab) {
        OnTabSelected(_lastSelectedTab);
    } else {
        // With no tab active, this picks the first one.
        ShowNextTab();
    }
}

void TabGroup::OnTabSelected(Handle<TabButton> button) {
    const Handle<TabButton> previous = _activeTab;
    if (previous) {
        previous->Deselect();
    }
    if (!button) {
        return;
    }
    // Switches the active tab off. Only its own panel needs hiding, as the others were hidden when
    // it was selected.
    if (button == previous && _isCanBeInactive) {
        _activeTab = {};
        button->Deselect();
        const auto index = static_cast<std::size_t>(button->Index());
        // A tab may have no panel: an index past the list changes the buttons only.
        if (index < _elements.size() && _elements[index]) {
            _elements[index]->Hide();
        }
    } else {
        _activeTab = button;
        button->Select();
        _lastSelectedTab = button;
        for (std::size_t index = 0; index < _elements.size(); ++index) {
            if (_elements[index]) {
                index == static_cast<std::size_t>(button->Index()) ? _elements[index]->Show()
                                                                   : _elements[index]->Hide();
            }
        }
    }
    for (const Handle<TabButton>& each : _tabButtons) {
        // After a switch-off `_activeTab` is empty, so this covers the whole row.
        if (each && each != _activeTab) {
            each->Deselect();
        }
    }
}

int TabGroup::ActiveIndex() const {
    return _activeTab ? _activeTab->Index() : -1;
}

void TabGroup::ShowNextTab() {
    if (_tabButtons.empty()) {
        return;
    }
    const int next = ActiveIndex() + 1;
    // In a row of 3, active tab 2 gives 3 and wraps to 0; with none active, -1 + 1 gives 0.
    OnTabSelected(_tabButtons[next < static_cast<int>(_tabButtons.size()) ? next : 0]);
}

void TabGroup::ShowPreviousTab() {
    if (_tabButtons.empty()) {
        return;
    }
    const int count = static_cast<int>(_tabButtons.size());
    // In a row of 3, active tab 0 gives -1 and none active gives -2, and both wrap to 2. The upper
    // bound catches an active index beyond a shorter row: 5 gives 4, which also becomes 2.
    const int previous = ActiveIndex() - 1;
    OnTabSelected(_tabButtons[previous >= 0 && previous < count ? previous : count - 1]);
}

// Only stores the lists; buttons learn their group and index in InitButtons, which OnCreate runs.
void TabGroup::Init(std::vector<Handle<TabButton>> buttons, std::vector<Handle<TabGroupElement>> panels) {
    _tabButtons = std::move(buttons);
    _elements = std::move(panels);
}

void TabButton::Describe(TypeBuilder<TabButton>& type) {
    type.Field("_onTabEnter", &TabButton::_onTabEnter)
        .Field("_onTabExit", &TabButton::_onTabExit)
        .Field("_onTabSelected", &TabButton::_onTabSelected)
        .Field("_onTabDeselected", &TabButton::_onTabDeselected)
        .Field("_background", &TabButton::_background)
        .Operation("Select", &TabButton::Select)
        .Operation("Deselect", &TabButton::Deselect);
}

// Looks the image up on first need and keeps it; while none is found, each call searches again.
Handle<Image> TabButton::Background() {
    if (!_background) {
        _background = Owner().Find<Image>();
    }
    return _background;
}

void TabButton::Init(Handle<TabGroup> group, int index) {
    _tabGroup = group;
    _index = index;
    if (const Handle<Image> background = Background(); background && _tabGroup) {
        background->SetColor(_tabGroup->TabIdleColor());
    }
}

void TabButton::Select() {
    if (const Handle<Image> background = Background(); background && _tabGroup) {
        background->SetColor(_tabGroup->TabActiveColor());
    }
    // Set before the event, so that listeners already see the tab as selected.
    _isSelected = true;
    _onTabSelected.Invoke();
}

// Raises its event on each call, even for a tab that was not selected.
void TabButton::Deselect() {
    if (const Handle<Image> background = Background(); background && _tabGroup) {
        background->SetColor(_tabGroup->TabIdleColor());
    }
    _isSelected = false;
    _onTabDeselected.Invoke();
}

void TabButton::OnPointerExit(const PointerEvent&) {
    // A selected tab raises no exit event when the pointer leaves it.
    if (!_isSelected) {
        _onTabExit.Invoke();
    }
}

void TabButton::OnPointerClick(const PointerEvent&) {
    if (_tabGroup) {
        _tabGroup->OnTabSelected(this);
    }
}

} // namespace fennick::ui
