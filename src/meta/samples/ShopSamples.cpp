/*
 * Connects shop items to their views: a view shows its item's price and buys it on a press, while
 * a shared context handles selection. A press on a locked item goes to the context, which
 * deselects the previous view's item before selecting the new one. Views and context reach the
 * purchase and selection state through the item, and keep no copy of it.
 */
#include "meta/samples/ShopSamples.h"

#include "engine/core/Errors.h"

namespace fennick::meta {

namespace {

constexpr const char* ShopNamespace = "Corvane.Meta.Usage.Shop.Scripts.Shop";

/// An item without an upgrade ladder sells its own product.
IProduct& ProductOf(ShopItem& item) {
    // An upgradable item with an empty ladder has no rung to offer, so it too falls back to itself
    // as the product.
    if (item.IsUpgradable() && !item.LevelProducts().empty()) {
        return item.GetProduct();
    }
    return item;
}

ShopItem& Expect(const Asset<ShopItem>& item, std::string_view who) {
    if (!item) {
        throw NullReferenceError(std::string(who) + " has no shop item");
    }
    return *item;
}

} // namespace

void ShopItemUI::Describe(TypeBuilder<ShopItemUI>& type) {
    type.Namespace(ShopNamespace)
        .Field("Item", &ShopItemUI::Item)
        .Field("SelectContext", &ShopItemUI::SelectContext)
        .Field("PriceVisualizer", &ShopItemUI::PriceVisualizer)
        .Field("Selection", &ShopItemUI::Selection)
        .Operation("Select", &ShopItemUI::Select);
}

IProduct& ShopItemUI::CurrentProduct() const {
    return ProductOf(Expect(Item, Label()));
}

void ShopItemUI::Refresh() {
    // The item is looked up before the visualizer is checked, so a view without an item throws
    // even if it has no price to show.
    ShopItem& item = Expect(Item, Label());
    IProduct& product = ProductOf(item);
    if (!PriceVisualizer) {
        return;
    }
    if (!item.IsUnlocked()) {
        PriceVisualizer->SetActive(false);
        return;
    }
    PriceVisualizer->SetActive(true);
    PriceVisualizer->SetPrice(product.Price(), item.CanBuy());
}

void ShopItemUI::Select() {
    ShopItem& item = Expect(Item, Label());
    if (!item.IsUnlocked()) {
        if (SelectContext) {
            SelectContext->Select(*this);
        }
        return;
    }
    // Only a successful purchase refreshes the view, so that the price and its colour follow the
    // new state.
    if (item.TryBuy()) {
        Refresh();
    }
}

void SelectionContext::Describe(TypeBuilder<SelectionContext>& type) {
    type.Namespace(ShopNamespace).Field("Context", &SelectionContext::Context);
}

// Brings the marks in line with what the items report. If two items report being selected, the
// later one in the list wins, because its Select call deselects the first.
void SelectionContext::OnFirstFrame() {
    for (const Handle<ShopItemUI>& view : Context) {
        if (!view) {
            continue;
        }
        ISelected* selected = view->Item ? view->Item->Selected() : nullptr;
        if (selected && selected->IsSelected()) {
            Select(*view);
        } else if (view->Selection) {
            view->Selection->SetActive(false);
        }
    }
}

// Deselecting comes first, so choosing the same view twice still ends with it selected. The
// reverse order would leave its item deselected.
void SelectionContext::Select(ShopItemUI& view) {
    if (_previewSelected) {
        if (ISelected* before = _previewSelected->Item ? _previewSelected->Item->Selected() : nullptr) {
            before->Deselect();
            if (_previewSelected->Selection) {
                _previewSelected->Selection->SetActive(false);
            }
        }
    }
    if (ISelected* selected = view.Item ? view.Item->Selected() : nullptr) {
        selected->Select();
    }
    if (view.Selection) {
        view.Selection->SetActive(true);
    }
    // Set last, since the steps above still need the previous view.
    _previewSelected = &view;
}

void UnlockableShopItemUI::Describe(TypeBuilder<UnlockableShopItemUI>& type) {
    type.Namespace(ShopNamespace)
        .Field("AttachedItem", &UnlockableShopItemUI::AttachedItem)
        .Operation("SetLock", &UnlockableShopItemUI::SetLock);
}

void UnlockableShopItemUI::OnFirstFrame() {
    // Looked up once, so Product() gives null before the first frame and keeps this product
    // afterwards, without asking the item again.
    _product = &ProductOf(Expect(AttachedItem, Label()));
}

} // namespace fennick::meta
