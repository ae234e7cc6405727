/*
 * Builds a track by putting segments end to end along z, each centred half its length beyond the
 * end of the last. `StartGeneration` checks the level and lays the opening stretch; `OnUpdate`
 * then removes at most one old segment and adds at most one new one a frame. The finish point
 * travels through the `SetFinishPoint` event, which this generator also listens to, and a stored
 * point is what stops further laying. `OnCleanUp` empties the track and the point for the next
 * level.
 */
#include "session/levels/LegacyRunnerLevelGenerator.h"

#include "engine/data/References.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "events/channel/EventManager.h"
#include "session/game/GameLogic.h"

#include <cmath>

namespace fennick::session {

using events::EventManager;
using events::MainEnumEvent;

namespace {

constexpr Quaternion NoRotation(1, 0, 0, 0);

float HalfLength(const LevelSegmentBase& segment) {
    return segment.Size().z / 2;
}

// An empty list gives an empty asset, which `OnUpdate` tests for; `StartGeneration` rules the case
// out beforehand.
Asset<GameElement> AnyIntermediate(const LevelSegmentsData& segments) {
    const std::vector<Asset<GameElement>>& all = segments.All();
    return all.empty() ? Asset<GameElement>() : all[Random::Get().Range(0, static_cast<int>(all.size()))];
}

// The listener added in `OnCreate` stores the same point in `_finishPoint`, so an empty handle
// clears it.
void RaiseFinishPoint(Handle<Transform> point) {
    EventManager::Invoke<Handle<Transform>>(MainEnumEvent::SetFinishPoint, point);
}

} // namespace

void LegacyRunnerLevelGenerator::Describe(TypeBuilder<LegacyRunnerLevelGenerator>& type) {
    type.Namespace("Corvane.Core.Runtime.Levels")
        .Base<LevelGenerator<LegacyRunnerLevelData>>()
        .Field("_parent", &LegacyRunnerLevelGenerator::_parent)
        .Field("_createDistance", &LegacyRunnerLevelGenerator::_createDistance)
        .Field("_destroyDistance", &LegacyRunnerLevelGenerator::_destroyDistance)
        .Field("_step", &LegacyRunnerLevelGenerator::_step);
}

// The listener captures this object, so its subscription goes into `_disposal`, which `OnDestroy`
// disposes of.
void LegacyRunnerLevelGenerator::OnCreate() {
    _factory = std::make_unique<LevelSegmentFactory>();
    EventManager::Add<Handle<Transform>>(MainEnumEvent::SetFinishPoint,
                                         {this, [this](const Handle<Transform>& point) { _finishPoint = point; }})
        .AddTo(_disposal);
}

void LegacyRunnerLevelGenerator::StartGeneration(Asset<LegacyRunnerLevelData> levelData) {
    _data = levelData;
    if (!_data) {
        throw NullReferenceError("Data is empty!");
    }
    const LevelSegmentsData& segments = _data->Segments();
    // Checked before anything is laid, so that a faulty level leaves no half a track behind.
    if (!(_step > 0)) {
        throw ArgumentError(fmt::format("The step between segments must be above 0, not {}", _step));
    }
    const auto require = [&](const std::vector<Asset<GameElement>>& list, std::string_view kind) {
        if (list.empty()) {
            throw ArgumentError(fmt::format("The level {} has no {} segments", _data->Name(), kind));
        }
    };
    require(segments._startSegments, "start");
    require(segments._finishSegments, "finish");
    if (segments.RandomOrder) {
        require(segments.All(), "intermediate");
    }

    const Handle<LevelSegmentBase> start = Place(segments.Start(), 0);
    // In random order the count comes from the step, not from real lengths: 50 / 10 allows five
    // segments after the start, and `OnUpdate` lays the rest. In fixed order the extra one is the
    // finish.
    const int count = segments.RandomOrder ? static_cast<int>(std::ceil(_createDistance / _step))
                                           : static_cast<int>(segments.All().size()) + 1;
    float end = HalfLength(*start);
    for (int i = 0; i < count; ++i) {
        const bool isFinish = segments.RandomOrder ? end >= _data->Distance() : i + 1 == count;
        const Asset<GameElement> next = isFinish               ? segments.Finish()
                                        : segments.RandomOrder ? AnyIntermediate(segments)
                                                               : segments.All()[i];
        // If the start is 10 long, the track ends at 5. A next segment of length 20 is then
        // centred at 15 and moves the end to 25.
        const float half = next->Size().z / 2;
        const Handle<LevelSegmentBase> placed = Place(next, end + half);
        end += half * 2;
        if (isFinish) {
            RaiseFinishPoint(placed->Origin());
            break;
        }
    }
}

void LegacyRunnerLevelGenerator::OnUpdate() {
    if (!GameLogic::Instance().States().IsStarted()) {
        return;
    }
    const float focus = LevelFocusPoint::Instance().GetTransform().Position().z;
    if (!_segmentsInGame.empty()) {
        // This copy of the handle stays usable after its entry is erased from the list. The test
        // uses the segment's centre: with a distance of 50, one at 20 goes once the focus is past
        // 70.
        const Handle<LevelSegmentBase> oldest = _segmentsInGame.front();
        // One that went some other way is only forgotten.
        if (!oldest || oldest->GetTransform().Position().z + _destroyDistance < focus) {
            _segmentsInGame.erase(_segmentsInGame.begin());
            if (oldest) {
                Destroy(oldest->Owner());
            }
        }
    }
    // Also covers the frames after a clean-up, when `_data` is still set but there is no last
    // segment to read.
    if (_segmentsInGame.empty() || !_data) {
        return;
    }
    const Handle<LevelSegmentBase> newest = _segmentsInGame.back();
    if (!newest || !(newest->GetTransform().Position().z < focus + _createDistance) || _finishPoint) {
        return;
    }
    const float end = std::abs(newest->GetTransform().Position().z + HalfLength(*newest));
    const LevelSegmentsData& segments = _data->Segments();
    // The finish may come one unit short here, unlike in `StartGeneration`: for a distance of 50,
    // an end at 49.2 is enough.
    const bool isFinish = end >= _data->Distance() - 1;
    const Asset<GameElement> next = isFinish ? segments.Finish() : AnyIntermediate(segments);
    // Must come before `Place`, which dereferences the asset.
    if (!next) {
        throw ArgumentError(fmt::format("The level {} has no intermediate segments to go on with", _data->Name()));
    }
    const Handle<LevelSegmentBase> placed = Place(next, end + next->Size().z / 2);
    if (isFinish) {
        RaiseFinishPoint(placed->Origin());
    }
}

void LegacyRunnerLevelGenerator::OnCleanUp() {
    for (const Handle<LevelSegmentBase>& segment : _segmentsInGame) {
        if (segment) {
            Destroy(segment->Owner());
        }
    }
    _segmentsInGame.clear();
    // Without this, the old finish point would keep `OnUpdate` from extending the next level's
    // track.
    RaiseFinishPoint({});
}

// Both ways of laying go through here, always at the far end, so the list stays ordered by age and
// by z. `OnUpdate` relies on that when it takes the front as the oldest and the back as the
// newest.
Handle<LevelSegmentBase> LegacyRunnerLevelGenerator::Place(const Asset<GameElement>& segment, float z) {
    const Handle<LevelSegmentBase> placed = _factory->Create(*segment, {0, 0, z}, NoRotation, _parent);
    _segmentsInGame.push_back(placed);
    return placed;
}

} // namespace fennick::session
