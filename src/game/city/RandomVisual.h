#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <vector>

namespace fennick::game {

/// Gives every mesh under its object one material drawn from a list, so that copies of one house differ.
class RandomVisual : public Component {
public:
    static void Describe(TypeBuilder<RandomVisual>& type);

private:
    void OnCreate() override;

    bool _onAwake = false;
    std::vector<Asset<Material>> _materials;
};

} // namespace fennick::game
