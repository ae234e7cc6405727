/*
 * Turns the road cells of a level grid into placed road objects. For each cell, `GenerateRoads`
 * asks the grid about the four neighbours, lets `ChooseRoadPiece` reduce the answers to a type and
 * an angle, and spawns the matching template through the level generator. The choice itself
 * depends on nothing but its four arguments.
 */
#include "game/city/RoadGenerator.h"

#include "engine/core/Errors.h"
#include "engine/data/References.h"

namespace fennick::game {

void RoadSetup::Describe(TypeBuilder<RoadSetup>& type) {
    type.Field("Type", &RoadSetup::Type).Field("Template", &RoadSetup::Template);
}

void RoadGenerator::Describe(TypeBuilder<RoadGenerator>& type) {
    type.Field("_levelGenerator", &RoadGenerator::_levelGenerator)
        .Field("_roadType", &RoadGenerator::_roadType)
        .Field("_setups", &RoadGenerator::_setups)
        .Operation("GenerateRoads", &RoadGenerator::GenerateRoads);
}

RoadPiece RoadGenerator::ChooseRoadPiece(bool left, bool right, bool up, bool bottom) {
    // The flags add up as 0 or 1, so the sum is the number of joined sides.
    switch (static_cast<int>(left) + right + up + bottom) {
    case 0:
        return {RoadType::Ended, 0};
    case 1:
        // Exactly one side is set, so the order of the tests does not matter; up is what remains
        // for 0 degrees.
        return {RoadType::Ended, left ? 270.0f : bottom ? 180.0f : right ? 90.0f : 0.0f};
    case 2:
        if (left && right) {
            return {RoadType::Straight, 90};
        }
        if (up && bottom) {
            return {RoadType::Straight, 0};
        }
        if (up && right) {
            return {RoadType::Corner, 90};
        }
        if (right && bottom) {
            return {RoadType::Corner, 180};
        }
        if (bottom && left) {
            return {RoadType::Corner, 270};
        }
        // Five of the six pairs are handled above, which leaves up with left as the unturned
        // corner.
        return {RoadType::Corner, 0};
    case 3:
        // Here the one missing side sets the turn: with left, right and bottom joined, up is
        // missing and the angle is 180. A missing bottom gives 0.
        return {RoadType::TRoad, !right ? 270.0f : !up ? 180.0f : !left ? 90.0f : 0.0f};
    default:
        return {RoadType::CrossRoad, 0};
    }
}

void RoadGenerator::GenerateRoads() {
    if (!_levelGenerator) {
        throw NullReferenceError("The road generator has no level generator");
    }
    LevelGenerator& generator = *_levelGenerator;
    Grid<GridCell>& grid = generator.GetLevelGrid().Grid();
    for (GridCell* cell : grid.GetCellsOfType(_roadType)) {
        const Vector2Int pos = cell->Pos;
        const RoadPiece piece = ChooseRoadPiece(
            grid.IsCellType(pos + Vector2Int(-1, 0), _roadType), grid.IsCellType(pos + Vector2Int(1, 0), _roadType),
            grid.IsCellType(pos + Vector2Int(0, 1), _roadType), grid.IsCellType(pos + Vector2Int(0, -1), _roadType));
        // The first setup of the type wins. A cell whose type has no setup, or one without a
        // template, is skipped and keeps the object it had.
        const auto setup = std::ranges::find(_setups, piece.type, &RoadSetup::Type);
        if (setup == _setups.end() || !setup->Template) {
            continue;
        }
        // The cell is there already, so only the object is new.
        cell->GridObject = generator.SpawnGridObject(setup->Template, _roadType, pos, {1, 1}, piece.angle);
    }
}

} // namespace fennick::game
