#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/PageIndicator.h"
#include "engine/canvas/controls/PagedView.h"
#include "engine/scene/Template.h"
#include "meta/skins/SkinData.h"
#include "ui/popups/Popup.h"
#include "ui/presenters/PricePresenters.h"
#include "ui/skins/Selection.h"

namespace fennick::ui {

/// One skin icon of the skins popup, selectable in the popup's selection context.
class SkinElement final : public Component {
public:
    static void Describe(TypeBuilder<SkinElement>& type);

    /// The callback runs each time the element gains the selection.
    void InitView(Callback selectedCallback);
    void UpdateView(const Asset<meta::SkinData>& attachedData);

    Handle<SelectionItem> Selection() const { return _selection; }

private:
    void OnCreate() override;

    Handle<Image> _icon;
    Handle<SelectionItem> _selection;
};

/// The button under the skins: "select" for an open skin, "selected" for the one in use, the price of a locked one.
class SkinSelectionButtonPresentor final : public Component {
public:
    static void Describe(TypeBuilder<SkinSelectionButtonPresentor>& type);

    void UpdateView(int skinIndex);

private:
    Handle<Text> _text;
    Handle<PricePresentor> _price;
    std::string _selectText;
    std::string _selectedText;
};

/// The skin collection as pages of icons in a paged view, opened on the page of the selected skin. A tap on an
/// icon wears an open skin and offers a locked one for its price; the button buys the offered skin and wears it.
class SkinsPopup final : public Popup {
public:
    static void Describe(TypeBuilder<SkinsPopup>& type);

    /// The pages that the skins need.
    int PagesCount() const;

    /// The page of the selected skin.
    int CurrentPage() const;

    void GeneratePages();
    void UpdateScrollSnap();
    void UpdateToggleGroup();

    /// Selects the skin on offer when it is open; buys it first when it is locked and can be paid.
    void BuyButton();

    int SelectedSkinIndex() const { return _selectedSkinIndex; }
    const std::vector<Handle<SceneObject>>& Pages() const { return _pages; }
    const std::vector<Handle<SkinElement>>& Skins() const { return _skins; }

private:
    void OnAwake() override {}
    void OnStart() override;

    void ClickToSkinIndex(int index);

    /// Puts the skin on offer: the button, the large view and the selection mark follow it.
    void ShowSkin(int index);

    Handle<SkinElement> _selected;
    Asset<Template> _pageTemplate;
    Asset<Template> _skinsTemplate;
    Handle<SkinSelectionButtonPresentor> _buttonView;
    Handle<PageIndicator> _pagination;
    Asset<Template> _pageToggleTemplate;
    Handle<SceneObject> _pageParent;
    Handle<PagedView> _scrollSnap;
    Handle<PricePresentor> _pricePresentor;
    int _skinsCountInPage = 4;
    std::vector<Handle<SceneObject>> _pages;
    std::vector<Handle<SkinElement>> _skins;
    int _selectedSkinIndex = 0;
    std::vector<Asset<meta::SkinData>> _skinDatas;
};

} // namespace fennick::ui
