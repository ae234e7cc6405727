#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Random.h"
#include "engine/math/Vectors.h"
#include "game/city/CalcUtils.h"
#include "game/city/CellType.h"
#include "game/city/GridObject.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace fennick::game {

/// One cell of the level's grid. A cluster of cells, such as a large building, has one root.
class GridCell {
public:
    Asset<CellType> Type;
    Vector2Int Pos{};
    bool IsRoot = false;
    /// The root of the cluster; itself for a root.
    GridCell* RootCell = nullptr;
    Handle<game::GridObject> GridObject;
};

/// A rectangle of cells in rows, where a position may have no cell yet. Positions run from (0, 0) to the size less
/// one, and a cell's world position is its corner scaled by the cell size.
template <class Cell = GridCell>
class Grid {
public:
    using Condition = std::function<bool(const Cell*)>;

    Grid() = default;
    Grid(Vector2Int gridSize, Vector2Int cellSize)
        : _grid(static_cast<std::size_t>(std::max(gridSize.x, 0) * std::max(gridSize.y, 0))),
          _gridSize(gridSize),
          _cellSize(cellSize) {}

    int XSize() const { return _gridSize.x; }
    int YSize() const { return _gridSize.y; }
    int CellCount() const { return static_cast<int>(_grid.size()); }
    Vector2Int CellSize() const { return _cellSize; }

    /// Leaves a cell that is there already as it is, and does nothing outside the grid.
    void SetCell(Vector2Int cellPos, Asset<CellType> type, Handle<GridObject> gridObject, Vector2Int rootPos) {
        if (!IsGridPos(cellPos) || GetCell(cellPos)) {
            return;
        }
        auto cell = std::make_unique<Cell>();
        cell->Type = std::move(type);
        cell->Pos = cellPos;
        cell->GridObject = std::move(gridObject);
        cell->IsRoot = cellPos == rootPos;
        cell->RootCell = cell->IsRoot ? cell.get() : GetCell(rootPos);
        _grid[Index(cellPos)] = std::move(cell);
    }

    void SetCell(std::unique_ptr<Cell> cell, Vector2Int pos) {
        if (IsGridPos(pos)) {
            _grid[Index(pos)] = std::move(cell);
        }
    }

    /// None outside the grid or where no cell is.
    Cell* GetCell(Vector2Int pos) const { return IsGridPos(pos) ? _grid[Index(pos)].get() : nullptr; }

    Vector3 GetWorldPos(Vector2Int cellPos) const {
        return {static_cast<float>(cellPos.x * _cellSize.x), 0, static_cast<float>(cellPos.y * _cellSize.y)};
    }

    bool IsGridPos(Vector2Int pos) const { return pos.x >= 0 && pos.y >= 0 && pos.x < XSize() && pos.y < YSize(); }

    static bool IsFree(const Cell* cell) { return !cell || !cell->Type; }
    bool IsFree(Vector2Int pos) const { return IsFree(GetCell(pos)); }

    /// The first free cell, scanning the rows from the bottom.
    std::optional<Vector2Int> TryGetFreeCell() const {
        for (int y = 0; y < YSize(); ++y) {
            for (int x = 0; x < XSize(); ++x) {
                if (IsFree(Vector2Int(x, y))) {
                    return Vector2Int(x, y);
                }
            }
        }
        return std::nullopt;
    }

    /// One draw, which may land on a taken cell.
    std::optional<Vector2Int> TryGetFreeCellRandom(Random& random) const {
        const Vector2Int pos(random.Range(0, XSize()), random.Range(0, YSize()));
        return IsGridPos(pos) && IsFree(pos) ? std::optional(pos) : std::nullopt;
    }

    static bool IsCellType(const Cell* cell, const Asset<CellType>& type) { return cell && cell->Type == type; }
    bool IsCellType(Vector2Int pos, const Asset<CellType>& type) const { return IsCellType(GetCell(pos), type); }

    Asset<CellType> GetCellType(Vector2Int pos) const {
        const Cell* cell = GetCell(pos);
        return cell ? cell->Type : Asset<CellType>();
    }

    bool IsCellInCondition(Vector2Int pos, const Condition& condition) const { return condition(GetCell(pos)); }

    std::vector<Cell*> GetCellsOfType(const Asset<CellType>& type) const {
        return GetCellsInCondition([&](const Cell* cell) { return IsCellType(cell, type); });
    }

    /// The positions that have no cell at all.
    std::vector<Vector2Int> GetFreeCellPositions() const {
        std::vector<Vector2Int> positions;
        for (int y = 0; y < YSize(); ++y) {
            for (int x = 0; x < XSize(); ++x) {
                if (!GetCell({x, y})) {
                    positions.emplace_back(x, y);
                }
            }
        }
        return positions;
    }

    bool IsClusterInGrid(Vector2Int pos, Vector2Int size) const {
        return IsGridPos(pos) && IsGridPos(pos + size - Vector2Int(1, 1));
    }

    bool IsClusterInCondition(Vector2Int pos, Vector2Int size, const Condition& condition) const {
        if (!IsClusterInGrid(pos, size)) {
            return false;
        }
        for (int y = pos.y; y < pos.y + size.y; ++y) {
            for (int x = pos.x; x < pos.x + size.x; ++x) {
                if (!condition(GetCell({x, y}))) {
                    return false;
                }
            }
        }
        return true;
    }

    bool IsCellsAroundClusterInCondition(Vector2Int root, Vector2Int size, int lineOffset, const Condition& condition,
                                         bool exceptCorners) const {
        for (const Vector2Int& pos : GetCellPositionsAroundCluster(root, size, lineOffset, exceptCorners)) {
            if (!IsGridPos(pos) || !condition(GetCell(pos))) {
                return false;
            }
        }
        return true;
    }

    bool IsCellsAroundClusterOfType(Vector2Int root, Vector2Int size, int lineOffset, const Asset<CellType>& type,
                                    bool exceptCorners) const {
        return IsCellsAroundClusterInCondition(
            root, size, lineOffset, [&](const Cell* cell) { return IsCellType(cell, type); }, exceptCorners);
    }

    /// The ring, corners included, inside the grid and free.
    std::vector<Vector2Int> GetFreeCellAroundArea(Vector2Int root, Vector2Int size, int lineOffset) const {
        std::vector<Vector2Int> free;
        for (const Vector2Int& pos : GetCellPositionsAroundCluster(root, size, lineOffset, false)) {
            if (IsGridPos(pos) && IsFree(pos)) {
                free.push_back(pos);
            }
        }
        return free;
    }

    /// The cells there are, in row order.
    std::vector<Cell*> GetCellsInCondition(const Condition& condition) const {
        std::vector<Cell*> cells;
        for (const auto& cell : _grid) {
            if (cell && condition(cell.get())) {
                cells.push_back(cell.get());
            }
        }
        return cells;
    }

private:
    std::size_t Index(Vector2Int pos) const {
        return static_cast<std::size_t>(pos.x) + static_cast<std::size_t>(pos.y) * static_cast<std::size_t>(XSize());
    }

    std::vector<std::unique_ptr<Cell>> _grid;
    Vector2Int _gridSize{};
    Vector2Int _cellSize{1, 1};
};

} // namespace fennick::game
