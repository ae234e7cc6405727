#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/data/References.h"
#include "meta/economic/prices/IPrice.h"

#include <memory>

namespace fennick::meta {

/// One skin of the collection: its icon and what it costs in the skins shop.
class SkinData final : public DataAsset {
public:
    static void Describe(TypeBuilder<SkinData>& type);

    Asset<engine::Sprite> Icon() const { return _icon; }

    /// Null when the data gives none.
    IPrice* ShopDefaultPrice() const { return _shopDefaultPrice.get(); }

private:
    Asset<engine::Sprite> _icon;
    std::unique_ptr<IPrice> _shopDefaultPrice;
};

} // namespace fennick::meta
