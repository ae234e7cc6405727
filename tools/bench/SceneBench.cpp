// Frames of the real engine without drawing, routines, and copies of the game's templates.

#include "bench/BenchTypes.h"
#include "bench/Measure.h"
#include "bench/Stage.h"
#include "engine/data/Assets.h"
#include "engine/physics/RigidBody.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/routines/RoutineUtility.h"

#include <fmt/core.h>

namespace fennick::bench {
namespace {

/// Lays `count` copies of the template out on a square grid, `spacing` apart, under the stage's root.
void Lay(const Template& original, int count, float spacing) {
    SceneObject& root = Stage::Get().Root();
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    for (int i = 0; i < count; ++i) {
        const Vector3 point(static_cast<float>(i % side) * spacing, 0, static_cast<float>(i / side) * spacing);
        Instantiate(original, {.parent = root, .position = point});
    }
}

/// Objects that each move their transform in every update.
void FrameWithActiveObjects(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    SceneObject& root = Stage::Get().Root();
    for (int i = 0; i < count; ++i) {
        SceneObject& object = root.CreateChild(fmt::format("Active{}", i));
        object.GetTransform().SetLocalPosition(Vector3(static_cast<float>(i % 100), 0, static_cast<float>(i / 100)));
        object.Add<Drifter>();
    }
    Stage::Get().Step();

    Report report(state);
    std::uint64_t updates = 0;
    double distance = 0;
    report.Start();
    for (auto _ : state) {
        updates = Drifter::updates;
        distance = Drifter::distance;
        Stage::Get().Step();
    }
    // What the last frame did, which every frame does alike.
    const StateHash hash = StateHash().Add(Drifter::updates - updates).Add(Drifter::distance - distance);
    report.Finish(hash);
    state.counters["objects"] = count;
    Stage::Get().Clear();
}
BENCHMARK(FrameWithActiveObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

/// Idle objects: a crate's mesh and box on a body that has come to rest, and no component with an update.
void FrameWithIdleObjects(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Stage::Get().WriteAsset("Bench/Idle", R"({"name": "Idle", "components": [
        {"type": "MeshRenderer", "mesh": "Models/City/Base/Crate"},
        {"type": "BoxCollider", "size": [1, 1, 1], "center": [0, 0.5, 0]},
        {"type": "RigidBody", "mass": 1, "gravity": false}]})");
    Lay(Assets::Get().Load<Template>("Bench/Idle"), count, 3);
    // Long enough for every body to fall asleep.
    const auto bodies = Stage::Get().Root().FindAllInChildren<RigidBody>();
    const auto awake = [&] { return std::ranges::count_if(bodies, [](const auto& body) { return body->IsAwake(); }); };
    for (int frame = 0; frame < 600 && awake() > 0; frame += 30) {
        Stage::Get().Step(30);
    }
    const auto awakeBefore = awake();

    Report report(state);
    report.Start();
    for (auto _ : state) {
        Stage::Get().Step();
    }
    StateHash hash;
    for (const Handle<RigidBody>& body : bodies) {
        const Vector3 position = body->GetTransform().Position();
        hash.Add(position.x).Add(position.y).Add(position.z);
    }
    report.Finish(hash.Add(static_cast<std::uint64_t>(awake())));
    state.counters["objects"] = count;
    state.counters["awake"] = static_cast<double>(awakeBefore);
    Stage::Get().Clear();
}
BENCHMARK(FrameWithIdleObjects)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

/// The game's parked cars: idle but for a component that looks at a countdown in each update.
void FrameWithParkedCars(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Lay(Assets::Get().Load<Template>("Templates/City/Car"), count, 5);
    Stage::Get().Step(2);

    Report report(state);
    report.Start();
    for (auto _ : state) {
        Stage::Get().Step();
    }
    StateHash hash;
    for (const Handle<RigidBody>& body : Stage::Get().Root().FindAllInChildren<RigidBody>()) {
        const Vector3 position = body->GetTransform().Position();
        hash.Add(position.x).Add(position.y).Add(position.z).Add(body->IsAwake() ? 1 : 0);
    }
    report.Finish(hash);
    state.counters["objects"] = count;
    Stage::Get().Clear();
}
BENCHMARK(FrameWithParkedCars)->Arg(10000)->Unit(benchmark::kMicrosecond);

/// Routines that each resume once a frame; the figure is for the whole frame.
void RoutineResume(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    SceneObject& root = Stage::Get().Root();
    for (int i = 0; i < count; ++i) {
        root.CreateChild(fmt::format("Looper{}", i)).Add<Looper>();
    }
    Stage::Get().Step();

    Report report(state);
    std::uint64_t resumes = 0;
    report.Start();
    for (auto _ : state) {
        resumes = Looper::resumes;
        Stage::Get().Step();
    }
    report.Finish(StateHash().Add(Looper::resumes - resumes).Add(RoutineScheduler::Get().RunningCount()));
    state.SetItemsProcessed(state.iterations() * count);
    Stage::Get().Clear();
}
BENCHMARK(RoutineResume)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// A routine of the foundation's that waits for the end of the frame and calls back: start, one resume, end.
void DelayedCall(benchmark::State& state) {
    constexpr int PerFrame = 100;
    int calls = 0;
    Stage::Get().Root().CreateChild("Routines").Add<foundation::RoutineUtility>();
    Stage::Get().Step();
    Report report(state);
    report.Start();
    for (auto _ : state) {
        for (int i = 0; i < PerFrame; ++i) {
            foundation::RoutineUtility::RunAfterOneFrame([&calls] { ++calls; });
        }
        Stage::Get().Step();
    }
    const auto frames = static_cast<int>(state.iterations());
    report.Finish(StateHash().Add(frames > 0 ? calls / frames : 0).Add(RoutineScheduler::Get().RunningCount()));
    state.SetItemsProcessed(state.iterations() * PerFrame);
    Stage::Get().Clear();
}
BENCHMARK(DelayedCall)->Unit(benchmark::kMicrosecond);

/// The shape of a copy: its objects and components, and where they stand.
StateHash Shape(const SceneObject& copy) {
    StateHash hash;
    const_cast<SceneObject&>(copy).ForEach(Search::All, [&](const SceneObject& object) {
        hash.Add(object.Name()).Add(object.Components().size());
        for (const auto& component : object.Components()) {
            hash.Add(component->Type().FullName());
        }
        const Vector3 position = object.GetTransform().Position();
        hash.Add(position.x).Add(position.y).Add(position.z);
    });
    return hash;
}

/// Copies of a template of the game through the loader's own copy, destroyed again out of the timing.
void TemplateCopy(benchmark::State& state, std::string path) {
    const Template& original = Assets::Get().Load<Template>(path);
    SceneObject& root = Stage::Get().Root();
    Report report(state);
    StateHash hash;
    int objects = 0;
    report.Start();
    for (auto _ : state) {
        SceneObject& copy = Instantiate(original, {.parent = root, .position = Vector3(0, 0, 0)});
        report.Pause([&] {
            hash = Shape(copy);
            objects = 0;
            copy.ForEach(Search::All, [&](const SceneObject&) { ++objects; });
            Destroy(copy);
            Stage::Get().Step();
        });
    }
    report.Finish(hash);
    state.counters["objects"] = objects;
    Stage::Get().Clear();
}
BENCHMARK_CAPTURE(TemplateCopy, Soldier, std::string("Templates/Defenders/Soldier"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TemplateCopy, Squad, std::string("Templates/Defenders/Squad"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TemplateCopy, KeyHall, std::string("Templates/City/KeyHall"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TemplateCopy, House, std::string("Templates/City/House1"))->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace fennick::bench
