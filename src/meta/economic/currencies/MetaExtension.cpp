/*
 * Registers the icon and background of a simple meta display as data fields, on top of the
 * extension base type.
 */
#include "meta/economic/currencies/MetaExtension.h"

#include "engine/canvas/Sprite.h"

namespace fennick::meta {

void SimpleMetaDisplay::Describe(TypeBuilder<SimpleMetaDisplay>& type) {
    type.Base<MetaExtensionBase>()
        .Namespace("Corvane.Meta.Runtime.Extensions")
        .Field("Icon", &SimpleMetaDisplay::_icon)
        .Field("Background", &SimpleMetaDisplay::_background);
}

} // namespace fennick::meta
