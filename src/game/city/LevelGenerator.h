#pragma once

#include "engine/math/Random.h"
#include "engine/scene/Component.h"
#include "game/city/LevelGenConfig.h"
#include "game/city/LevelGrid.h"
#include "game/city/RandomProbability.h"

#include <map>

namespace fennick::game {

/// Where the objects of one cell type go in the hierarchy.
struct AttachedTransforms {
    static void Describe(TypeBuilder<AttachedTransforms>& type);

    Asset<CellType> type;
    Handle<Transform> content;
};

/// Lays out a city at design time: buildings on a grid, with roads around them, from a seeded configuration.
class LevelGenerator : public Component {
public:
    enum class GenerationMethod { Random = 0, CellByCell = 1, ChooseNearbyAvailableCell = 2, RandomSpawnRoads = 3 };

    static void Describe(TypeBuilder<LevelGenerator>& type);

    void GenerateLevel();

    /// Removes at once everything that a generation placed.
    void ClearGrid();

    /// The entry of the configuration to place next: the exact quotas first, then a weighted draw.
    const CellGenConfig& TryGetNextTileConfig();

    /// Places a template of the entry's type on the cluster from `root`, and marks its cells taken. Without a
    /// template only the cells are marked.
    Handle<GridObject> SpawnGridObject(const CellGenConfig& config, Vector2Int root);

    /// The same with a given template and turn about the vertical axis.
    Handle<GridObject> SpawnGridObject(const Asset<GridObject>& original, const Asset<CellType>& type, Vector2Int root,
                                       Vector2Int size, float angle);

    void SpawnRoadsAroundBuilding(Vector2Int root, Vector2Int size);

    /// The content transform of the type, else the other one.
    Handle<Transform> GetParent(const Asset<CellType>& type) const;

    LevelGrid& GetLevelGrid() const;
    const LevelGenConfig& Config() const;
    Random& GetRandom() { return _random; }
    int CurrentSeed() const { return _currentSeed; }
    int SpawnedCount(const Asset<CellType>& type) const;

    // For tools and tests that set a generator up in code.
    void SetConfig(Asset<LevelGenConfig> config) { _levelGenConfig = config; }
    void SetTemplates(Asset<CellTemplatesHolder> templates) { _templatesHolder = templates; }
    void SetSeed(int seed) {
        _useCustomSeed = true;
        _customSeed = seed;
    }
    void SetBanLines(int lines) {
        _isBanLines = lines > 0;
        _banLines = lines;
    }

private:
    void OnCreate() override;

    void PlaceRoad(Vector2Int pos);
    void Place(const CellGenConfig& config, Vector2Int root, bool withRoads);
    void RunChooseNearbyAvailableCell();
    void RunRandom(bool alwaysRoads);
    void RunCellByCell();
    void FillEmptyCells();

    Asset<LevelGenConfig> _levelGenConfig;
    Asset<CellTemplatesHolder> _templatesHolder;
    Handle<LevelGrid> _levelGrid;
    GenerationMethod _generationMethod = GenerationMethod::ChooseNearbyAvailableCell;
    int _limitIterations = 50;
    float _probabilitySpawnRoad = 0.5f;
    bool _isBanLines = false;
    bool _spawnRoadsAfterGen = true;
    bool _changeBuildingVisual = false;
    int _banLines = 0;
    std::vector<AttachedTransforms> _parentsSetup;
    Handle<Transform> _otherTransform;
    bool _fillEmptyCells = false;
    bool _fillWithTiles = false;
    Handle<Transform> _groundTransform;
    bool _useCustomSeed = false;
    int _customSeed = 0;
    int _currentSeed = 0;
    std::map<const CellType*, int> _spawnedObject;
    std::vector<RandomHolder> _randomSelections;
    Random _random;
};

} // namespace fennick::game
