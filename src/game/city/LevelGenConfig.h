#pragma once

#include "engine/data/DataAsset.h"
#include "engine/math/Random.h"
#include "engine/math/Vectors.h"
#include "game/city/CellType.h"
#include "game/city/GridObject.h"

#include <vector>

namespace fennick::game {

/// How one kind of cell object is placed.
struct CellGenConfig {
    static void Describe(TypeBuilder<CellGenConfig>& type);

    Asset<CellType> type;
    /// Cells covered.
    Vector2Int size{1, 1};
    bool randomRotation = false;
    /// The chance of being chosen, among the entries without `needExactNumber`.
    float generatorPercent = 0;
    /// Placed first, up to `maxCount` times.
    bool needExactNumber = false;
    int maxCount = 0;
};

/// A city's size and what goes into it.
class LevelGenConfig : public DataAsset {
public:
    static void Describe(TypeBuilder<LevelGenConfig>& type);

    /// Uniformly drawn from `PossibilityRotations`; none without them.
    Vector3 GetRandomRotation(Random& random) const;

    /// The sum of the chances of the entries drawn by chance.
    float TotalPercent() const { return _totalPercent; }
    void UpdateTotalPercent();

    Vector2Int GridSize{10, 10};
    Vector2Int CellSize{1, 1};
    std::vector<Vector3> PossibilityRotations;
    CellGenConfig RoadType;
    CellGenConfig FillType;
    std::vector<CellGenConfig> GenOrder;

private:
    float _totalPercent = 0;
};

/// One cell type's templates.
struct CellTemplateSetup {
    static void Describe(TypeBuilder<CellTemplateSetup>& type);

    Asset<CellType> type;
    std::vector<Asset<GridObject>> templates;
};

/// The templates that the generator draws from, by cell type.
class CellTemplatesHolder : public DataAsset {
public:
    static void Describe(TypeBuilder<CellTemplatesHolder>& type);

    /// From the first setup of the type; none when the type has no setup or it has no templates.
    Asset<GridObject> GetRandomTemplate(const Asset<CellType>& type, Random& random) const;

    std::vector<CellTemplateSetup> _templatesSetup;
};

} // namespace fennick::game
