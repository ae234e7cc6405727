#pragma once

#include "engine/data/References.h"

namespace fennick::inline engine {
class Sprite;
}

namespace fennick::meta {

/// Display data that can go with a meta item.
class MetaExtensionBase : public DataAsset {
public:
    static void Describe(TypeBuilder<MetaExtensionBase>& type) {
        type.Namespace("Corvane.Meta.Runtime.Extensions").Abstract();
    }
};

/// An icon on a background.
class SimpleMetaDisplay final : public MetaExtensionBase {
public:
    static void Describe(TypeBuilder<SimpleMetaDisplay>& type);

    Asset<Sprite> Icon() const { return _icon; }
    Asset<Sprite> Background() const { return _background; }

private:
    Asset<Sprite> _icon;
    Asset<Sprite> _background;
};

} // namespace fennick::meta
