#pragma once

#include "engine/data/TypeBuilder.h"

namespace fennick::meta {

/// What choosing a shop item does, such as wearing a skin.
class ISelected {
public:
    static void Describe(TypeBuilder<ISelected>& type) { type.Namespace("Core.Meta.Shop.Selectors"); }

    virtual ~ISelected() = default;

    virtual void Select() = 0;
    virtual void Deselect() = 0;
    virtual bool IsSelected() const = 0;
};

} // namespace fennick::meta
