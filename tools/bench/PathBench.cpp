// Path searches on a city of the game: over its baked navigation mesh, and over its grid.

#include "bench/Measure.h"
#include "bench/Stage.h"
#include "engine/data/Assets.h"
#include "engine/navmesh/AgentKind.h"
#include "engine/navmesh/Navigation.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/city/Building.h"
#include "game/flow/Level.h"
#include "game/monster/MonsterSpawner.h"

namespace fennick::bench {
namespace {

/// The first city, placed and baked, with its grid built.
game::Level& PlaceCity() {
    SceneObject& level = Instantiate(Assets::Get().Load<Template>("Levels/Level1"), {.parent = Stage::Get().Root()});
    Stage::Get().Step(4);
    return level.Require<game::Level>();
}

StateHash Corners(const NavPath& path) {
    StateHash hash;
    hash.Add(path.corners.size()).Add(path.isPartial ? 1 : 0);
    for (const Vector3& corner : path.corners) {
        hash.Add(corner.x).Add(corner.y).Add(corner.z);
    }
    return hash;
}

/// From the monster's spawn to the key building furthest from it, as the monster walks.
void MeshPath(benchmark::State& state, std::string kindName) {
    game::Level& level = PlaceCity();
    const Asset<AgentKind> kind = &Assets::Get().Load<AgentKind>("Game/Agents/" + kindName);
    const Vector3 from = level.MonsterSpawner()->GetTransform().Position();
    const Vector3 to = level.KeyBuildings().back()->GetTransform().Position();
    NavPath path;
    bool found = false;
    Report report(state);
    report.Start();
    for (auto _ : state) {
        found = Navigation::Get().FindPath(from, to, path, kind);
        benchmark::DoNotOptimize(path.corners.data());
    }
    if (!found) {
        state.SkipWithError("no path");
    }
    report.Finish(Corners(path));
    state.counters["corners"] = static_cast<double>(path.corners.size());
    Stage::Get().Clear();
}
BENCHMARK_CAPTURE(MeshPath, Monster, std::string("Monster"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MeshPath, Soldier, std::string("Soldier"))->Unit(benchmark::kMicrosecond);

/// Across the city's grid, between two free cells a third of the grid apart.
void GridPath(benchmark::State& state) {
    game::Level& level = PlaceCity();
    navigation::AstarGridOfNodes& grid = *level.GridOfNodes();
    navigation::AstarPathFinder& finder = *level.PathFinder();
    const auto& free = grid.GetAvailableNodes();
    if (!grid.IsGridGenerated() || free.size() < 3) {
        state.SkipWithError("the grid is not built");
        Stage::Get().Clear();
        return;
    }
    const Vector3 from = free[free.size() / 3]->GetWorldPosition();
    const Vector3 to = free[free.size() * 2 / 3]->GetWorldPosition();
    std::vector<navigation::AstarNode*> path;
    Report report(state);
    report.Start();
    for (auto _ : state) {
        path = finder.FindPath(from, to);
        benchmark::DoNotOptimize(path.data());
    }
    StateHash hash;
    for (const navigation::AstarNode* node : path) {
        hash.Add(node->gridPosX).Add(node->gridPosY);
    }
    report.Finish(hash.Add(path.size()));
    state.counters["nodes"] = static_cast<double>(path.size());
    state.counters["cells"] = static_cast<double>(grid.GridSizeX() * grid.GridSizeY());
    Stage::Get().Clear();
}
BENCHMARK(GridPath)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace fennick::bench
