/*
 * Keeps the cells and a list of free places near cells that allow building, and answers where a
 * cluster fits. Each search tests a single candidate root, so an empty answer means that this pick
 * failed, not that the grid is full. Marking cells does not refresh the list, which is why callers
 * rebuild it after placing roads.
 */
#include "game/city/LevelGrid.h"

#include "engine/data/TypeBuilder.h"
#include "game/city/Namespaces.h"

namespace fennick::game {

void LevelGrid::Describe(TypeBuilder<LevelGrid>& type) {
    type.Namespace(std::string(GridRuntimeNamespace))
        .Field("_availableCellsForSpawn", &LevelGrid::_availableCellsForSpawn);
}

void LevelGrid::Init(Vector2Int gridSize, Vector2Int cellSize) {
    // Destroys the old cells, so cell pointers kept from before are no longer valid.
    _grid = game::Grid<GridCell>(gridSize, cellSize);
    _availableCellsForSpawn.clear();
}

std::optional<Vector2Int> LevelGrid::FitsFrom(std::optional<Vector2Int> root, Vector2Int size) const {
    if (!root || !_grid.IsClusterInCondition(*root, size,
                                             [](const GridCell* cell) { return game::Grid<GridCell>::IsFree(cell); })) {
        return std::nullopt;
    }
    return root;
}

std::optional<Vector2Int> LevelGrid::TryGetFreeArea(Vector2Int size) const {
    return FitsFrom(_grid.TryGetFreeCell(), size);
}

std::optional<Vector2Int> LevelGrid::TryGetFreeAreaRandom(Vector2Int size, Random& random) const {
    return FitsFrom(_grid.TryGetFreeCellRandom(random), size);
}

std::optional<Vector2Int> LevelGrid::TryGetFreeAreaNearbyOfRoad(Vector2Int size, Random& random) const {
    if (_availableCellsForSpawn.empty()) {
        return std::nullopt;
    }
    const int index = random.Range(0, static_cast<int>(_availableCellsForSpawn.size()));
    return FitsFrom(_availableCellsForSpawn[index], size);
}

void LevelGrid::AssignGridObjectWithCells(const Asset<CellType>& type, const Handle<GridObject>& gridObject,
                                          Vector2Int root, Vector2Int size) {
    // The root comes first, because the other cells look it up when they are made and would
    // otherwise get no root.
    for (int y = root.y; y < root.y + size.y; ++y) {
        for (int x = root.x; x < root.x + size.x; ++x) {
            _grid.SetCell({x, y}, type, gridObject, root);
        }
    }
}

void LevelGrid::UpdateAvailableSpawnPos() {
    _availableCellsForSpawn.clear();
    for (int y = 0; y < _grid.YSize(); ++y) {
        for (int x = 0; x < _grid.XSize(); ++x) {
            if (!CanBuildNearby(_grid.GetCell({x, y}))) {
                continue;
            }
            for (const Vector2Int& pos : GetCellPositionsAroundCluster({x, y}, {1, 1}, 1, false)) {
                if (_grid.IsGridPos(pos) && _grid.IsFree(pos)) {
                    // A place beside several such cells is listed once for each, which makes it
                    // likelier to be drawn.
                    _availableCellsForSpawn.push_back(pos);
                }
            }
        }
    }
}

} // namespace fennick::game
