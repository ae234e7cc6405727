/*
 * Binds a skin's icon and default shop price to their data field names.
 */
#include "meta/skins/SkinData.h"

namespace fennick::meta {

void SkinData::Describe(TypeBuilder<SkinData>& type) {
    type.Namespace("Corvane.Meta.Runtime.Skins.Configuration")
        .Field("Icon", &SkinData::_icon)
        .Field("ShopDefaultPrice", &SkinData::_shopDefaultPrice);
}

} // namespace fennick::meta
