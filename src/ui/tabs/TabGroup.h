#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Pointer.h"
#include "engine/data/WiredEvent.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "presentation/roots/RootProvider.h"

#include <memory>
#include <vector>

namespace fennick::ui {

class TabButton;

/// A panel that a tab shows.
class TabGroupElement final : public Component {
public:
    static void Describe(TypeBuilder<TabGroupElement>& type);

    /// Only while hidden.
    void Show();

    /// Only while shown.
    void Hide();

private:
    std::unique_ptr<presentation::RootProvider> _root;
};

/// A row of tab buttons, each of which shows the panel of its own index and hides the others.
class TabGroup final : public Component {
public:
    static void Describe(TypeBuilder<TabGroup>& type);

    const Color& TabIdleColor() const { return _tabIdleColor; }
    const Color& TabActiveColor() const { return _tabActiveColor; }
    Handle<TabButton> ActiveTab() const { return _activeTab; }

    /// Selecting the active tab again deselects it where the group may have none active.
    void OnTabSelected(Handle<TabButton> button);

    /// The tab after the active one, the first after the last or when none is active.
    void ShowNextTab();

    /// The tab before the active one, the last before the first or when none is active.
    void ShowPreviousTab();

    /// Replaces the tabs and their panels.
    void Init(std::vector<Handle<TabButton>> buttons, std::vector<Handle<TabGroupElement>> panels);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;

    void InitButtons();
    int ActiveIndex() const;

    std::vector<Handle<TabButton>> _tabButtons;
    std::vector<Handle<TabGroupElement>> _elements;
    Color _tabIdleColor = Color::White();
    Color _tabActiveColor = {1, 0, 0, 1};
    bool _isCanBeInactive = false;
    Handle<TabButton> _activeTab;
    Handle<TabButton> _lastSelectedTab;
};

/// A tab of a `TabGroup`, painted in the group's colours.
class TabButton final : public Component, public PointerListener {
public:
    static void Describe(TypeBuilder<TabButton>& type);

    int Index() const { return _index; }
    bool IsSelected() const { return _isSelected; }

    /// The image on its own object unless data gave one.
    Handle<Image> Background();

    void Init(Handle<TabGroup> group, int index);
    void Select();
    void Deselect();

private:
    void OnPointerEnter(const PointerEvent&) override { _onTabEnter.Invoke(); }
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

    WiredEvent<> _onTabEnter;
    WiredEvent<> _onTabExit;
    WiredEvent<> _onTabSelected;
    WiredEvent<> _onTabDeselected;
    Handle<Image> _background;
    bool _isSelected = false;
    Handle<TabGroup> _tabGroup;
    int _index = 0;
};

} // namespace fennick::ui
