/*
 * Builds a city layout in one pass: it removes the old objects, fixes the seed, empties the grid,
 * lays the border roads, runs one of the placing loops and then fills what is left. The loops ask
 * for the next entry, find a root for it in the level grid and place it there, with or without a
 * ring of roads. The counts per type steer which entry comes next, and the grid's cells mark what
 * is taken. Once seeded, the choices all draw from the generator's own random source, so the order
 * of the draws is part of the result.
 */
#include "game/city/LevelGenerator.h"

#include "engine/core/Errors.h"
#include "engine/data/References.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/city/Namespaces.h"

namespace fennick::game {

void AttachedTransforms::Describe(TypeBuilder<AttachedTransforms>& type) {
    type.Namespace(std::string(GenerationNamespace))
        .Field("type", &AttachedTransforms::type)
        .Field("content", &AttachedTransforms::content);
}

void LevelGenerator::Describe(TypeBuilder<LevelGenerator>& type) {
    type.Namespace(std::string(GenerationNamespace))
        .Field("_levelGenConfig", &LevelGenerator::_levelGenConfig)
        .Field("_templatesHolder", &LevelGenerator::_templatesHolder)
        .Field("_levelGrid", &LevelGenerator::_levelGrid)
        .Field("_generationMethod", &LevelGenerator::_generationMethod)
        .Field("_limitIterations", &LevelGenerator::_limitIterations)
        .Field("_probabilitySpawnRoad", &LevelGenerator::_probabilitySpawnRoad)
        .Field("_isBanLines", &LevelGenerator::_isBanLines)
        .Field("_spawnRoadsAfterGen", &LevelGenerator::_spawnRoadsAfterGen)
        .Field("_changeBuildingVisual", &LevelGenerator::_changeBuildingVisual)
        .Field("_banLines", &LevelGenerator::_banLines)
        .Field("_parentsSetup", &LevelGenerator::_parentsSetup)
        .Field("_otherTransform", &LevelGenerator::_otherTransform)
        .Field("_fillEmptyCells", &LevelGenerator::_fillEmptyCells)
        .Field("_fillWithTiles", &LevelGenerator::_fillWithTiles)
        .Field("_groundTransform", &LevelGenerator::_groundTransform)
        .Field("_useCustomSeed", &LevelGenerator::_useCustomSeed)
        .Field("_customSeed", &LevelGenerator::_customSeed)
        .Field("_currentSeed", &LevelGenerator::_currentSeed)
        .Field("_randomSelections", &LevelGenerator::_randomSelections)
        .Operation("GenerateLevel", &LevelGenerator::GenerateLevel)
        .Operation("ClearGrid", &LevelGenerator::ClearGrid);
}

void LevelGenerator::OnCreate() {
    // A grid set in the data is kept; only a missing one is looked up from the owner.
    if (!_levelGrid) {
        _levelGrid = Owner().Find<LevelGrid>();
    }
}

LevelGrid& LevelGenerator::GetLevelGrid() const {
    if (!_levelGrid) {
        throw NullReferenceError("The level generator has no level grid");
    }
    return *_levelGrid;
}

const LevelGenConfig& LevelGenerator::Config() const {
    if (!_levelGenConfig) {
        throw NullReferenceError("The level generator has no configuration");
    }
    return *_levelGenConfig;
}

int LevelGenerator::SpawnedCount(const Asset<CellType>& type) const {
    const auto found = _spawnedObject.find(type.Get());
    return found == _spawnedObject.end() ? 0 : found->second;
}

// The content transforms stay and only their children go. The grid's cells are not touched here; a
// new generation replaces them through `Init`.
void LevelGenerator::ClearGrid() {
    auto clear = [](const Handle<Transform>& content) {
        if (content) {
            for (const Handle<SceneObject>& child : content->Owner().Children()) {
                Discard(*child);
            }
        }
    };
    for (const AttachedTransforms& setup : _parentsSetup) {
        clear(setup.content);
    }
    clear(_otherTransform);
}

void LevelGenerator::GenerateLevel() {
    // Fetched first, so that a missing configuration throws before the old objects are removed.
    const LevelGenConfig& config = Config();
    ClearGrid();
    // Design time only: without a seed of its own, the game's random source gives one, never the clock.
    _currentSeed = _useCustomSeed ? _customSeed : static_cast<int>(Random::Get().NextBits() & 0x7fffffff);
    // Going through the unsigned 32-bit type keeps a negative seed from being sign-extended: -1
    // seeds with 4294967295.
    _random.Seed(static_cast<std::uint64_t>(static_cast<std::uint32_t>(_currentSeed)));
    GetLevelGrid().Init(config.GridSize, config.CellSize);
    // Quotas start from zero on each run; counts left from the last one would make them look
    // filled.
    _spawnedObject.clear();

    _randomSelections.clear();
    for (std::size_t i = 0; i < config.GenOrder.size(); ++i) {
        if (!config.GenOrder[i].needExactNumber) {
            // Stores the index in `GenOrder`, not the position in this list, because exact-number
            // entries are skipped: if entry 0 has a quota, the first selection holds index 1.
            _randomSelections.push_back({static_cast<int>(i), config.GenOrder[i].generatorPercent});
        }
    }

    if (_isBanLines) {
        Grid<GridCell>& grid = GetLevelGrid().Grid();
        for (int y = 0; y < grid.YSize(); ++y) {
            for (int x = 0; x < grid.XSize(); ++x) {
                // With 2 lines on a 10 by 10 grid, an x or y of 0, 1, 8 or 9 counts as border,
                // which leaves 6 by 6 cells inside.
                const bool nearBorder =
                    x < _banLines || y < _banLines || x >= grid.XSize() - _banLines || y >= grid.YSize() - _banLines;
                if (nearBorder) {
                    PlaceRoad({x, y});
                }
            }
        }
        // One rescan after the whole border is enough. It offers the free cells along the inner
        // edge, provided that the road type allows building nearby.
        GetLevelGrid().UpdateAvailableSpawnPos();
    }

    // Without entries no placing loop runs, but the border roads and the filling still apply.
    if (!config.GenOrder.empty()) {
        switch (_generationMethod) {
        case GenerationMethod::ChooseNearbyAvailableCell:
            RunChooseNearbyAvailableCell();
            break;
        case GenerationMethod::Random:
            RunRandom(true);
            break;
        case GenerationMethod::RandomSpawnRoads:
            RunRandom(false);
            break;
        case GenerationMethod::CellByCell:
            RunCellByCell();
            break;
        }
    }

    if (_fillEmptyCells) {
        FillEmptyCells();
    }
}

// Quotas are checked in list order on each call, so the first open one is served until it is met,
// and no random number is drawn meanwhile. Counts are kept per type, not per entry: two entries of
// one type with limits of 2 and 3 give 3 objects, not 5. The result refers into the
// configuration's list, which must not change while it is in use.
const CellGenConfig& LevelGenerator::TryGetNextTileConfig() {
    const LevelGenConfig& config = Config();
    for (const CellGenConfig& entry : config.GenOrder) {
        if (entry.needExactNumber && SpawnedCount(entry.type) < entry.maxCount) {
            return entry;
        }
    }
    const int index = RandomProbability::GetRandomValue(_randomSelections, _random);
    if (index < 0) {
        throw DataError("A level generation configuration needs an entry that is drawn by chance");
    }
    return config.GenOrder.at(static_cast<std::size_t>(index));
}

Handle<Transform> LevelGenerator::GetParent(const Asset<CellType>& type) const {
    for (const AttachedTransforms& setup : _parentsSetup) {
        if (setup.type == type) {
            return setup.content;
        }
    }
    return _otherTransform;
}

Handle<GridObject> LevelGenerator::SpawnGridObject(const CellGenConfig& config, Vector2Int root) {
    // The template is drawn before the angle, and the angle only when the entry wants one.
    // Changing this order would give another city for the same seed.
    const Asset<GridObject> original =
        _templatesHolder ? _templatesHolder->GetRandomTemplate(config.type, _random) : Asset<GridObject>();
    const float angle = config.randomRotation ? Config().GetRandomRotation(_random).y : 0;
    return SpawnGridObject(original, config.type, root, config.size, angle);
}

Handle<GridObject> LevelGenerator::SpawnGridObject(const Asset<GridObject>& original, const Asset<CellType>& type,
                                                   Vector2Int root, Vector2Int size, float angle) {
    LevelGrid& levelGrid = GetLevelGrid();
    Handle<GridObject> placed;
    if (original) {
        // A template stands on the middle of its cluster, so that a turn keeps it on its cells.
        const Grid<GridCell>& grid = levelGrid.Grid();
        const Vector2Int cellSize = grid.CellSize();
        // A cluster of 2 by 3 from (4, 1) with cells of 10 by 10 starts at (40, 0, 10) and adds 5
        // and 10, which gives (45, 0, 20). A single cell adds nothing.
        const Vector3 middle =
            grid.GetWorldPos(root) + Vector3((size.x - 1) * cellSize.x * 0.5f, 0, (size.y - 1) * cellSize.y * 0.5f);
        const Handle<Transform> parent = GetParent(type);
        const Handle<SceneObject> parentObject = parent ? Handle<SceneObject>(&parent->Owner()) : Handle<SceneObject>();
        const Vector3 position = parent ? parent->ToWorld(middle) : middle;
        placed = &Instantiate(
            *original, {.parent = parentObject, .position = position, .rotation = FromEuler(Vector3(0, angle, 0))});
    }
    levelGrid.AssignGridObjectWithCells(type, placed, root, size);
    // Counts even when there was no template to place, or an open quota would be chosen again
    // without end.
    ++_spawnedObject[type.Get()];
    return placed;
}

// When roads are left for later, the cell only gets the road type: no object is made, no random
// number is drawn and the count of the type does not grow.
void LevelGenerator::PlaceRoad(Vector2Int pos) {
    const CellGenConfig& road = Config().RoadType;
    if (_spawnRoadsAfterGen) {
        GetLevelGrid().Grid().SetCell(pos, road.type, {}, pos);
    } else {
        SpawnGridObject(road, pos);
    }
}

// Only free cells inside the grid get a road, so buildings that stand close share the roads
// between them.
void LevelGenerator::SpawnRoadsAroundBuilding(Vector2Int root, Vector2Int size) {
    for (const Vector2Int& pos : GetLevelGrid().GetFreeCellsAroundArea(root, size, 1)) {
        PlaceRoad(pos);
    }
    // The building has taken places and the roads may have opened others, so the list is rebuilt
    // after both.
    GetLevelGrid().UpdateAvailableSpawnPos();
}

void LevelGenerator::Place(const CellGenConfig& config, Vector2Int root, bool withRoads) {
    SpawnGridObject(config, root);
    // Without roads the list of available places is not rebuilt either. The loop that may pass
    // false picks its cells at random and does not read that list.
    if (withRoads) {
        SpawnRoadsAroundBuilding(root, config.size);
    }
}

void LevelGenerator::RunChooseNearbyAvailableCell() {
    LevelGrid& levelGrid = GetLevelGrid();
    {
        // There may be no road yet to build next to, so the first object goes to the first free
        // cell. If it does not fit there, the run ends with nothing placed by this loop.
        const CellGenConfig& first = TryGetNextTileConfig();
        const std::optional<Vector2Int> root = levelGrid.TryGetFreeArea(first.size);
        if (!root) {
            return;
        }
        Place(first, *root, true);
    }
    while (true) {
        const CellGenConfig& next = TryGetNextTileConfig();
        int failures = 0;
        std::optional<Vector2Int> root;
        while (!(root = levelGrid.TryGetFreeAreaNearbyOfRoad(next.size, _random))) {
            // Each failure tries another place for the same entry. With a limit of 50, the 51st
            // failure in a row ends the whole run, which is also how the loop stops once the grid
            // is full.
            if (++failures > _limitIterations) {
                return;
            }
        }
        Place(next, *root, true);
    }
}

void LevelGenerator::RunRandom(bool alwaysRoads) {
    LevelGrid& levelGrid = GetLevelGrid();
    while (true) {
        const CellGenConfig& next = TryGetNextTileConfig();
        int failures = 0;
        std::optional<Vector2Int> root;
        while (!(root = levelGrid.TryGetFreeAreaRandom(next.size, _random))) {
            if (++failures > _limitIterations) {
                return;
            }
        }
        // The chance is drawn before the template, and not at all when roads are always wanted, so
        // the two random methods part ways even with the same seed.
        Place(next, *root, alwaysRoads || _random.Value() < _probabilitySpawnRoad);
    }
}

void LevelGenerator::RunCellByCell() {
    LevelGrid& levelGrid = GetLevelGrid();
    int placed = 0;
    std::optional<Vector2Int> root;
    // Here the limit counts placed objects, not failures: 50 allows 51 of them. It also stops the
    // loop when an entry without a type leaves its cell free, as the same cell would be found each
    // time.
    while ((root = levelGrid.Grid().TryGetFreeCell()) && placed <= _limitIterations) {
        Place(TryGetNextTileConfig(), *root, true);
        ++placed;
    }
}

void LevelGenerator::FillEmptyCells() {
    const LevelGenConfig& config = Config();
    const Grid<GridCell>& grid = GetLevelGrid().Grid();
    if (_fillWithTiles) {
        // Only positions without a cell are filled, so a road that was merely marked gets no tile.
        // The positions are collected before the first tile is placed.
        for (const Vector2Int& pos : grid.GetFreeCellPositions()) {
            SpawnGridObject(config.FillType, pos);
        }
        return;
    }
    if (_groundTransform) {
        const Vector3 position = _groundTransform->LocalPosition();
        const Vector3 scale = _groundTransform->LocalScale();
        const auto width = static_cast<float>(config.CellSize.x * grid.XSize());
        const auto depth = static_cast<float>(config.CellSize.y * grid.YSize());
        // Stretches one ground over the grid: 10 by 10 cells of 4 by 4 give a width and depth of
        // 40, centred on 20. The height stays, and the depth goes into the y scale, which suits a
        // ground whose own y axis lies along the level's z axis.
        _groundTransform->SetLocalPosition({width / 2, position.y, depth / 2});
        _groundTransform->SetLocalScale({width, depth, scale.z});
    }
}

} // namespace fennick::game
