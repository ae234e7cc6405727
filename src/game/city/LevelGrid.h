#pragma once

#include "engine/scene/Component.h"
#include "game/city/Grid.h"

namespace fennick::game {

/// The level's grid of cells at design time, with the free places next to roads where buildings may go.
class LevelGrid : public Component {
public:
    static void Describe(TypeBuilder<LevelGrid>& type);

    void Init(Vector2Int gridSize, Vector2Int cellSize);

    // Each gives the root of a free cluster of that size, or nothing.

    /// From the first free cell.
    std::optional<Vector2Int> TryGetFreeArea(Vector2Int size) const;
    /// From one random cell.
    std::optional<Vector2Int> TryGetFreeAreaRandom(Vector2Int size, Random& random) const;
    /// From one random place next to a road.
    std::optional<Vector2Int> TryGetFreeAreaNearbyOfRoad(Vector2Int size, Random& random) const;

    std::vector<Vector2Int> GetFreeCellsAroundArea(Vector2Int root, Vector2Int size, int lineOffset) const {
        return _grid.GetFreeCellAroundArea(root, size, lineOffset);
    }

    void AssignGridObjectWithCells(const Asset<CellType>& type, const Handle<GridObject>& gridObject, Vector2Int root,
                                   Vector2Int size);
    void UpdateAvailableSpawnPos();

    static bool IsBuildingCell(const GridCell* cell) { return cell && cell->Type && cell->Type->IsBuilding; }
    static bool CanBuildNearby(const GridCell* cell) { return cell && cell->Type && cell->Type->CanBuildNearby; }

    int XSize() const { return _grid.XSize(); }
    int YSize() const { return _grid.YSize(); }
    int CellCount() const { return _grid.CellCount(); }
    game::Grid<GridCell>& Grid() { return _grid; }
    const game::Grid<GridCell>& Grid() const { return _grid; }
    const std::vector<Vector2Int>& AvailableCellsForSpawn() const { return _availableCellsForSpawn; }

private:
    std::optional<Vector2Int> FitsFrom(std::optional<Vector2Int> root, Vector2Int size) const;

    game::Grid<GridCell> _grid;
    std::vector<Vector2Int> _availableCellsForSpawn;
};

} // namespace fennick::game
