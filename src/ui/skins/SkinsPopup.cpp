/*
 * Shows the skins as pages of icons and keeps one of them on offer in the large view, price and
 * button. OnStart calls GeneratePages first, because the paged view, the toggles and the first
 * selection read what it stores. A tap arrives through the icon's selection item, whose Selected
 * event runs ClickToSkinIndex; that and BuyButton both end in ShowSkin. SkinsManager knows which
 * skins are open and which is worn, while the popup's own index is only the offer, so the two
 * differ while a locked skin is shown.
 */
#include "ui/skins/SkinsPopup.h"

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "meta/skins/SkinsManager.h"
#include "presentation/visual/VisualManager.h"

namespace fennick::ui {

using meta::SkinsManager;

namespace {

constexpr const char* SkinsNamespace = "Core.UI.Skins";

Asset<meta::SkinData> SkinAt(int index) {
    return SkinsManager::Config().GetSkin(index);
}

} // namespace

void SkinElement::Describe(TypeBuilder<SkinElement>& type) {
    type.Namespace(SkinsNamespace).Requires<SelectionItem>().Field("_icon", &SkinElement::_icon);
}

void SkinElement::OnCreate() {
    _selection = Owner().Find<SelectionItem>();
}

// Relies on OnCreate having found the selection item; without one the callback is dropped. A
// further call adds its callback beside the earlier ones.
void SkinElement::InitView(Callback selectedCallback) {
    if (selectedCallback && _selection) {
        _selection->Selected.Add(std::move(selectedCallback));
    }
}

void SkinElement::UpdateView(const Asset<meta::SkinData>& attachedData) {
    if (_icon && attachedData) {
        _icon->SetSprite(attachedData->Icon());
    }
}

void SkinSelectionButtonPresentor::Describe(TypeBuilder<SkinSelectionButtonPresentor>& type) {
    type.Namespace(SkinsNamespace)
        .Field("_text", &SkinSelectionButtonPresentor::_text)
        .Field("_price", &SkinSelectionButtonPresentor::_price)
        .Field("_selectText", &SkinSelectionButtonPresentor::_selectText)
        .Field("_selectedText", &SkinSelectionButtonPresentor::_selectedText)
        .Operation<int>("UpdateView", &SkinSelectionButtonPresentor::UpdateView);
}

// Asks SkinsManager anew on each call, so it has to run again after a skin is opened or worn,
// which ShowSkin sees to. An open skin hides the price; a locked one blanks the text.
void SkinSelectionButtonPresentor::UpdateView(int skinIndex) {
    if (SkinsManager::IsSkinOpen(skinIndex)) {
        if (_text) {
            _text->SetText(skinIndex == SkinsManager::SelectedSkinIndex() ? _selectedText : _selectText);
        }
        if (_price) {
            _price->SetActive(false);
        }
        return;
    }
    if (_text) {
        _text->SetText({});
    }
    const Asset<meta::SkinData> skin = SkinAt(skinIndex);
    if (_price) {
        _price->SetActive(true);
        _price->UpdateView(skin ? skin->ShopDefaultPrice() : nullptr);
    }
}

void SkinsPopup::Describe(TypeBuilder<SkinsPopup>& type) {
    type.Base<Popup>()
        .Namespace(SkinsNamespace)
        .Field("_selected", &SkinsPopup::_selected)
        .Field("_pageTemplate", &SkinsPopup::_pageTemplate)
        .Field("_skinsTemplate", &SkinsPopup::_skinsTemplate)
        .Field("_buttonView", &SkinsPopup::_buttonView)
        .Field("_pagination", &SkinsPopup::_pagination)
        .Field("_pageToggleTemplate", &SkinsPopup::_pageToggleTemplate)
        .Field("_pageParent", &SkinsPopup::_pageParent)
        .Field("_scrollSnap", &SkinsPopup::_scrollSnap)
        .Field("_pricePresentor", &SkinsPopup::_pricePresentor)
        .Field("_skinsCountInPage", &SkinsPopup::_skinsCountInPage)
        .Operation("GeneratePages", &SkinsPopup::GeneratePages)
        .Operation("UpdateScrollSnap", &SkinsPopup::UpdateScrollSnap)
        .Operation("UpdateToggleGroup", &SkinsPopup::UpdateToggleGroup)
        .Operation("BuyButton", &SkinsPopup::BuyButton);
}

int SkinsPopup::PagesCount() const {
    // The page size comes from data, and zero would divide by zero below.
    if (_skinsCountInPage <= 0) {
        throw DataError(Label() + " must hold at least one skin on a page, not " + std::to_string(_skinsCountInPage));
    }
    // Rounds up, so that a part-filled page counts: at 4 to a page, 9 skins give (4 + 9 - 1) / 4 =
    // 3 pages, 8 give 11 / 4 = 2, and none give 3 / 4 = 0.
    return (_skinsCountInPage + static_cast<int>(_skinDatas.size()) - 1) / _skinsCountInPage;
}

int SkinsPopup::CurrentPage() const {
    if (_skinsCountInPage <= 0) {
        throw DataError(Label() + " must hold at least one skin on a page, not " + std::to_string(_skinsCountInPage));
    }
    return SkinsManager::SelectedSkinIndex() / _skinsCountInPage;
}

void SkinsPopup::OnStart() {
    GeneratePages();
    UpdateScrollSnap();
    UpdateToggleGroup();
    SkinsManager::SelectedSkin();
    const int selected = SkinsManager::SelectedSkinIndex();
    // Fills the views even when no icon stands for the worn skin. Where one does, selecting it
    // below runs ClickToSkinIndex, which finds the skin already worn and only shows it again.
    ShowSkin(selected);
    // Its icon takes the selection, so that its mark shows as a tap would show it.
    if (selected >= 0 && selected < static_cast<int>(_skins.size())) {
        if (const Handle<SkinElement>& element = _skins[static_cast<std::size_t>(selected)];
            element && element->Selection()) {
            element->Selection()->Select();
        }
    }
}

void SkinsPopup::GeneratePages() {
    if (!_pageTemplate || !_skinsTemplate) {
        throw NullReferenceError(Label() + " lacks its page or skin template");
    }
    // Has to be filled before PagesCount, which reads its size. A bad page size then throws before
    // any page is created.
    _skinDatas = SkinsManager::Config().GetAllSkins(presentation::VisualManager::SelectedVisual());
    const int pagesCount = PagesCount();
    const int skinsCount = static_cast<int>(_skinDatas.size());
    _pages.assign(static_cast<std::size_t>(pagesCount), {});
    _skins.assign(static_cast<std::size_t>(skinsCount), {});
    // Counts skins across all pages, while k starts again on each: 9 skins at 4 to a page fill
    // pages of 4, 4 and 1.
    int i = 0;
    for (int j = 0; j < pagesCount; ++j) {
        SceneObject& page = Instantiate(*_pageTemplate, {.parent = _pageParent});
        _pages[static_cast<std::size_t>(j)] = &page;
        for (int k = 0; k < _skinsCountInPage && i < skinsCount; ++k, ++i) {
            SceneObject& icon = Instantiate(*_skinsTemplate, {.parent = &page});
            const Handle<SkinElement> element = icon.Find<SkinElement>();
            if (!element) {
                throw DataError(Label() + "'s skin template has no skin element");
            }
            const int index = i;
            element->InitView(Callback(this, [this, index] { ClickToSkinIndex(index); }));
            element->UpdateView(_skinDatas[static_cast<std::size_t>(i)]);
            _skins[static_cast<std::size_t>(i)] = element;
        }
    }
}

void SkinsPopup::UpdateScrollSnap() {
    if (!_scrollSnap) {
        return;
    }
    _scrollSnap->SetPages(_pages);
    _scrollSnap->JumpToPage(CurrentPage());
}

// Puts one toggle for each page under the indicator, which is rebuilt last so that the new toggles
// already stand.
void SkinsPopup::UpdateToggleGroup() {
    if (!_pagination) {
        return;
    }
    for (const Handle<SceneObject>& child : _pagination->Owner().Children()) {
        Destroy(*child);
    }
    if (_pageToggleTemplate) {
        for (int page = 0, count = PagesCount(); page < count; ++page) {
            Instantiate(*_pageToggleTemplate, {.parent = &_pagination->Owner()});
        }
    }
    _pagination->Rebuild();
}

void SkinsPopup::ClickToSkinIndex(int index) {
    SkinAt(index);
    if (SkinsManager::IsSkinOpen(index) && index != SkinsManager::SelectedSkinIndex()) {
        SkinsManager::SetSelectedSkinIndex(index);
    }
    ShowSkin(index);
}

void SkinsPopup::BuyButton() {
    const Asset<meta::SkinData> skin = SkinAt(_selectedSkinIndex);
    if (!SkinsManager::IsSkinOpen(_selectedSkinIndex)) {
        meta::IPrice* price = skin ? skin->ShopDefaultPrice() : nullptr;
        // A price that cannot be paid ends the call with nothing changed; where there is no price,
        // the skin is opened without payment.
        if (price) {
            if (!price->IsCanBuy()) {
                return;
            }
            price->Buy();
        }
        // Comes before ShowSkin, which then finds the skin open, hides the price and labels the
        // button as selected.
        SkinsManager::OpenSkin(_selectedSkinIndex);
    }
    if (_selectedSkinIndex != SkinsManager::SelectedSkinIndex()) {
        SkinsManager::SetSelectedSkinIndex(_selectedSkinIndex);
    }
    ShowSkin(_selectedSkinIndex);
}

// Changes only the offer, not the worn skin. The index is kept because BuyButton later acts on it;
// the button view gets the bare index and works out its own state.
void SkinsPopup::ShowSkin(int index) {
    _selectedSkinIndex = index;
    const Asset<meta::SkinData> skin = SkinAt(index);
    if (_selected) {
        _selected->UpdateView(skin);
    }
    if (_pricePresentor) {
        const bool isLocked = !SkinsManager::IsSkinOpen(index);
        _pricePresentor->SetActive(isLocked);
        if (isLocked) {
            _pricePresentor->UpdateView(skin ? skin->ShopDefaultPrice() : nullptr);
        }
    }
    if (_buttonView) {
        _buttonView->UpdateView(index);
    }
}

} // namespace fennick::ui
