#pragma once

#include "console/ConsoleTypes.h"
#include "engine/canvas/AnchoredRect.h"
#include "engine/device/Reports.h"
#include "engine/device/Screen.h"
#include "engine/scene/SceneObject.h"
#include "events/EventsTypes.h"
#include "events/channel/EventManager.h"
#include "foundation/FoundationTypes.h"
#include "game/GameTypes.h"
#include "meta/MetaTypes.h"
#include "navigation/NavigationTypes.h"
#include "persistence/PersistenceTypes.h"
#include "presentation/PresentationTypes.h"
#include "session/SessionTypes.h"
#include "support/EngineTest.h"
#include "ui/UiTypes.h"

namespace fennick::game {

/// Keeps what the game tells the publisher.
class PublisherTap final : public Publisher {
public:
    void ReportLevelStart(const LevelStartReport& report) override { starts.push_back(report); }
    void ReportLevelFinish(const LevelFinishReport& report) override { finishes.push_back(report); }

    std::vector<LevelStartReport> starts;
    std::vector<LevelFinishReport> finishes;
};

/// Keeps what the game tells the analytics.
class AnalyticsTap final : public Analytics {
public:
    void Initialize() override { ++initialized; }
    void ReportProgression(ProgressionStatus status, std::string_view name, int score) override {
        progressions.push_back({status, std::string(name), score});
    }

    struct Progression {
        ProgressionStatus status;
        std::string name;
        int score;
    };

    int initialized = 0;
    std::vector<Progression> progressions;
};

/// A real engine with every layer registered, the shipped assets behind the test's own, and the reports kept.
class GameFixture : public EngineTest {
protected:
    void Configure(EngineOptions& options) override {
        options.assetFolders.push_back(SourceFolder() / "assets");
        options.devices.publisher = _publisher;
        options.devices.analytics = _analytics;
    }

    void Install(Engine& engine, TypeRegistry& types) override {
        foundation::RegisterTypes(types);
        events::RegisterTypes(types);
        persistence::RegisterTypes(types);
        presentation::RegisterTypes(types);
        meta::RegisterTypes(types);
        session::RegisterTypes(types);
        ui::RegisterTypes(types);
        navigation::RegisterTypes(types);
        RegisterTypes(types);
        console::RegisterTypes(types);
        session::AddLoadHooks(engine);
        presentation::AddLoadHooks(engine);
    }

    void SetUp() override {
        EngineTest::SetUp();
        Screen::Get().Resize({360, 640});
    }

    /// Taps the middle of an interface object, as a player would.
    void TapOn(const SceneObject& object) {
        const AnchoredRect& rect = object.Require<AnchoredRect>();
        const std::optional<Vector2> point = rect.ToScreen(rect.Area().Center());
        ASSERT_TRUE(point) << object.Name() << " is on no screen";
        Tap(*point);
    }

    /// The first object of that name, anywhere.
    static Handle<SceneObject> FindNamed(std::string_view name) {
        Handle<SceneObject> found;
        World::Get().ForEach(Search::Active, [&](SceneObject& object) {
            if (!found && object.Name() == name && !object.IsDoomed()) {
                found = object;
            }
        });
        return found;
    }

    /// The object at a path of names such as "Popup/Buttons/Close": the first object named by its first step, then a
    /// child of each name after it. Empty where any step is missing.
    static Handle<SceneObject> FindPath(std::string_view path) {
        const std::size_t slash = std::min(path.find('/'), path.size());
        const Handle<SceneObject> first = FindNamed(path.substr(0, slash));
        return first ? FindBelow(*first, path.substr(std::min(slash + 1, path.size()))) : first;
    }

    /// Counts the raises of a key from now on.
    std::shared_ptr<int> Count(const events::EventKey& key) {
        auto count = std::make_shared<int>(0);
        _counters.push_back(events::EventManager::Add(key, {[count] { ++*count; }}));
        return count;
    }

    void TearDown() override {
        for (const auto& counter : _counters) {
            counter.Invoke();
        }
        EngineTest::TearDown();
    }

    std::shared_ptr<PublisherTap> _publisher = std::make_shared<PublisherTap>();
    std::shared_ptr<AnalyticsTap> _analytics = std::make_shared<AnalyticsTap>();
    std::vector<events::DisposeContainer> _counters;
};

} // namespace fennick::game
