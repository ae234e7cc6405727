#pragma once

#include "engine/scene/Component.h"
#include "foundation/ui/UIGroupBehavior.h"
#include "meta/samples/PriceVisuals.h"
#include "meta/shop/ShopItem.h"

namespace fennick::meta {

class SelectionContext;

/// A shop item's view: its price while it is unlocked, and a press that buys it, or selects it while locked.
class ShopItemUI final : public Component {
public:
    static void Describe(TypeBuilder<ShopItemUI>& type);

    /// The product on sale now: the current rung of an upgrade ladder, or the item's own product.
    IProduct& CurrentProduct() const;

    /// Shows the current product's price, or hides it while the item is locked.
    void Refresh();

    void Select();

    Asset<ShopItem> Item;
    Handle<SelectionContext> SelectContext;
    Handle<PriceUI> PriceVisualizer;
    Handle<foundation::UIGroupBehavior> Selection;

private:
    void OnEnable() override { Refresh(); }
};

/// Keeps one of its item views selected, through their items' selection behaviour and their selection marks.
class SelectionContext final : public Component {
public:
    static void Describe(TypeBuilder<SelectionContext>& type);

    void Select(ShopItemUI& view);

    Handle<ShopItemUI> PreviewSelected() const { return _previewSelected; }

    std::vector<Handle<ShopItemUI>> Context;

private:
    void OnFirstFrame() override;

    Handle<ShopItemUI> _previewSelected;
};

/// A view that holds on to the product of its item's current rung.
class UnlockableShopItemUI final : public Component {
public:
    static void Describe(TypeBuilder<UnlockableShopItemUI>& type);

    void SetLock() {}

    IProduct* Product() const { return _product; }

    Asset<ShopItem> AttachedItem;

private:
    void OnFirstFrame() override;

    IProduct* _product = nullptr;
};

} // namespace fennick::meta
