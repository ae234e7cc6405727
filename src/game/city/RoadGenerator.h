#pragma once

#include "engine/scene/Component.h"
#include "game/city/LevelGenerator.h"

namespace fennick::game {

/// Pieces of road by how they join their neighbours.
enum class RoadType { Straight = 0, CrossRoad = 1, TRoad = 2, Ended = 3, Corner = 4 };

/// A road piece's template.
struct RoadSetup {
    static void Describe(TypeBuilder<RoadSetup>& type);

    game::RoadType Type = game::RoadType::Straight;
    Asset<GridObject> Template;
};

/// A road piece and its turn about the vertical axis, in degrees.
struct RoadPiece {
    RoadType type = RoadType::Ended;
    float angle = 0;

    bool operator==(const RoadPiece&) const = default;
};

/// Lays road pieces on the generator's road cells at design time, each chosen by which neighbours are road.
class RoadGenerator : public Component {
public:
    static void Describe(TypeBuilder<RoadGenerator>& type);

    /// Neighbours: left is x - 1, right x + 1, up y + 1, bottom y - 1.
    static RoadPiece ChooseRoadPiece(bool left, bool right, bool up, bool bottom);

    void GenerateRoads();

    void SetGenerator(Handle<LevelGenerator> generator) { _levelGenerator = generator; }
    void SetRoadType(Asset<CellType> roadType) { _roadType = roadType; }
    void SetSetups(std::vector<RoadSetup> setups) { _setups = std::move(setups); }

private:
    Handle<LevelGenerator> _levelGenerator;
    Asset<CellType> _roadType;
    std::vector<RoadSetup> _setups;
};

} // namespace fennick::game
