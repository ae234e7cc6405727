#pragma once

#include "engine/data/DataAsset.h"

namespace fennick::game {

/// What a grid cell holds. Types are told apart by identity.
class CellType : public DataAsset {
public:
    static void Describe(TypeBuilder<CellType>& type);

    bool IsBuilding = false;

    /// Buildings may go next to cells of this type, as next to roads.
    bool CanBuildNearby = false;
};

} // namespace fennick::game
