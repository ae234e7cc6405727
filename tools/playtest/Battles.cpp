#include "playtest/Battles.h"

#include "app/Install.h"
#include "engine/camera/Camera.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "events/channel/EventManager.h"
#include "game/city/Building.h"
#include "game/flow/Game.h"
#include "game/flow/Level.h"
#include "game/flow/LevelsHandler.h"
#include "game/screens/ResultPopups.h"
#include "meta/economic/currencies/Currency.h"
#include "platform/gl/GlDisplay.h"
#include "platform/store/SqliteStorage.h"
#include "platform/system/Process.h"
#include "platform/window/Screenshot.h"
#include "platform/window/Window.h"
#include "playtest/Census.h"
#include "playtest/Players.h"

#include <fmt/core.h>

#include <array>
#include <atomic>
#include <bit>
#include <map>
#include <set>

namespace fennick::playtest {
namespace {

using events::EventManager;
using events::LevelEnum;
using events::SkillEnum;

constexpr double FrameSeconds = 1.0 / 60;

constexpr std::array<SkillEnum, 4> AllSkills = {SkillEnum::SpawnSquad, SkillEnum::SniperShot, SkillEnum::Mines,
                                                SkillEnum::Helicopter};
constexpr std::array<std::string_view, 4> SkillNames = {"SpawnSquad", "SniperShot", "Mines", "Helicopter"};

/// Sums what it is given, byte by byte (FNV-1a).
struct Hash {
    std::uint64_t value = 14695981039346656037ULL;

    void Add(std::string_view bytes) {
        for (const char byte : bytes) {
            value = (value ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
        }
    }

    template <class T>
        requires std::is_trivially_copyable_v<T>
    void Add(const T& number) {
        Add(std::string_view(reinterpret_cast<const char*>(&number), sizeof number));
    }
};

/// Where every live object stands and which are active, with the battle's own figures.
std::uint64_t HashOfWorld(std::string_view result, double seconds) {
    Hash hash;
    hash.Add(result);
    hash.Add(seconds);
    World::Get().ForEach(Search::All, [&](SceneObject& object) {
        if (object.IsDoomed()) {
            return;
        }
        hash.Add(object.Name());
        hash.Add(object.IsActiveInHierarchy());
        const Vector3 position = object.GetTransform().Position();
        hash.Add(std::array<float, 3>{position.x, position.y, position.z});
    });
    return hash.value;
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            quoted += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

/// The objects of the monster's layer, which a player sees as one figure.
std::optional<Vector3> MonsterCentre() {
    const int layer = LayerNamed("Monster");
    Bounds bounds;
    for (const Handle<Collider>& collider : World::Get().FindAll<Collider>()) {
        if (collider->IsLive() && !collider->IsTrigger() && collider->Owner().Layer() == layer) {
            const Bounds part = collider->WorldBounds();
            bounds.min = glm::min(bounds.min, part.min);
            bounds.max = glm::max(bounds.max, part.max);
        }
    }
    if (bounds.IsEmpty()) {
        return {};
    }
    return (bounds.min + bounds.max) * 0.5f;
}

std::optional<Vector2> OnScreen(const Vector3& point) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) {
        return {};
    }
    const Vector3 seen = camera->WorldToScreen(point);
    const Vector2 size = Screen::Get().Size();
    if (seen.z <= 0 || seen.x < 0 || seen.y < 0 || seen.x >= size.x || seen.y >= size.y) {
        return {};
    }
    return Vector2(seen);
}

std::string MonsterName(const game::Level& level) {
    if (std::string name = level.MonsterName(); !name.empty()) {
        return name;
    }
    // The topmost object on the monster's layer is the figure's root, named by its template.
    const int layer = LayerNamed("Monster");
    std::string name;
    World::Get().ForEach(Search::Active, [&](SceneObject& object) {
        if (name.empty() && object.Layer() == layer && !object.IsDoomed()) {
            name = object.Name();
        }
    });
    return name;
}

/// What the player holds of the game's coins.
int Coins() {
    return Assets::Get().Load<meta::Currency>("Currencies/Coins").Count();
}

/// Every control on the screen and what a player can do with it, for a report.
std::string DescribeInterface() {
    std::string text;
    for (const Widget& widget : ReadInterface()) {
        text += fmt::format("{}{} ({}{}, alpha {:.2f})", text.empty() ? "" : "; ", widget.path,
                            widget.isUsable ? "usable" : "locked", widget.isReachable ? "" : ", covered", widget.alpha);
    }
    return text.empty() ? "no controls" : text;
}

/// One battle, from its level's load to the base after it.
struct Battle {
    int index = 0;
    std::string level;
    std::string monster;
    double startedAt = 0;
    std::string result;
    double seconds = 0;
    std::map<SkillEnum, int> skills;
    int errorsAtStart = 0;
    int keys = 0;
    int keysLost = 0;
    int coins = 0;
    int coinsSpent = 0;
    std::uint64_t state = 0;
    /// By the unscaled clock, as the strip of frames goes.
    std::optional<double> cutSceneEndedAt;
};

/// The screenshots a run keeps, each taken once, when its moment comes.
class Shots {
public:
    explicit Shots(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// Asks for the shot at that game time, unless it was asked for already.
    void Ask(const std::string& name, double at) {
        if (!_folder.empty() && !_asked.contains(name)) {
            _asked.insert(name);
            _due.emplace(name, at);
        }
    }

    /// Whether one falls due in the frame that ends at `now`.
    bool IsDue(double now) const {
        return std::ranges::any_of(_due, [&](const auto& due) { return due.second <= now; });
    }

    bool IsWaiting() const { return !_due.empty(); }

    void Take(const platform::Window& window, double now) {
        for (auto due = _due.begin(); due != _due.end();) {
            if (due->second <= now) {
                create_directories(_folder);
                SaveScreenshot(window, _folder / (due->first + ".png"));
                due = _due.erase(due);
            } else {
                ++due;
            }
        }
    }

private:
    std::filesystem::path _folder;
    std::set<std::string> _asked;
    std::map<std::string, double> _due;
};

} // namespace

int BattleReport::Purchases(std::string_view skill) const {
    const auto found = std::ranges::find(skills, skill, &std::pair<std::string, int>::first);
    return found == skills.end() ? 0 : found->second;
}

std::string BattleReport::ToJson() const {
    std::string counts;
    for (const auto& [skill, count] : skills) {
        counts += fmt::format("{}{}:{}", counts.empty() ? "" : ",", Quoted(skill), count);
    }
    return fmt::format("{{\"index\":{},\"level\":{},\"monster\":{},\"result\":{},\"seconds\":{:.3f},\"keys\":{},"
                       "\"keysLost\":{},\"coins\":{},\"coinsSpent\":{},\"skills\":{{{}}},\"errors\":{},"
                       "{},\"state\":\"{:016x}\"",
                       index, Quoted(level), Quoted(monster), Quoted(result), seconds, keys, keysLost, coins,
                       coinsSpent, counts, errors, census.ToJson(), state) +
           figures.ToJson() + "}";
}

bool PlayBattles(const BattleOptions& options, const std::function<void(const BattleReport&)>& report) {
    const platform::QuitSignals signals;
    std::atomic<int> errors = 0;
    const LogTap counter([&](const LogEntry& entry) { errors += entry.level >= LogLevel::Error; });

    create_directories(options.dataFolder);
    const auto storage = std::make_shared<platform::SqliteStorage>(options.dataFolder);
    storage->ReadAll();
    platform::Window window({.title = "Playtest", .size = options.size, .isOffscreen = true});
    const auto clock = std::make_shared<SimulatedClock>();
    const auto display = std::make_shared<platform::GlDisplay>();
    display->SetTimesDraws(options.draws);
    EngineOptions setup{.assetFolders = {options.assetFolder}, .dataFolder = options.dataFolder, .seed = options.seed};
    setup.devices.clock = clock;
    setup.devices.storage = storage;
    setup.devices.display = display;
    Engine engine(std::move(setup));
    app::Install(engine);
    Screen::Get().Resize(window.Size());
    window.PollEvents();
    engine.Start();

    const std::unique_ptr<Player> player = Player::Make(options.player, options.seed, options.skipped);
    Measures measures;
    const auto isLoading = [] {
        const Handle<game::Game> game = game::Game::Instance();
        return !game || game->GetLevelsHandler().IsLoading();
    };
    Shots shots(options.shotFolder);
    std::optional<Battle> battle;
    int finished = 0;
    double lastFinishAt = 0;
    double lastTappableAt = 0;
    double nextLookAt = 0;
    // Counted when the base says it is loaded, the level before it being gone by then.
    std::optional<std::size_t> objectsAtBase;
    // The rest are counted once the physics has stepped with the base's bodies, or after a second if time stands still.
    double baseLoadedAt = 0;
    double baseLoadedAtUnscaled = 0;
    int lastCoins = 0;
    bool isFirstFrame = true;

    // The game's own announcements say where the run is; the player never hears them.
    // Waits and limits go by the unscaled clock, which runs on while the game is paused.
    const auto now = [] { return Time::Get().UnscaledNow(); };
    const auto isBaseSettled = [&] {
        return HasReached(Time::Get().Now() - baseLoadedAt, Time::Get().PhysicsStep()) ||
               HasReached(now() - baseLoadedAtUnscaled, 1);
    };
    const auto finish = [&] {
        BattleReport line{.index = battle->index,
                          .level = battle->level,
                          .monster = battle->monster,
                          .result = battle->result,
                          .seconds = battle->seconds,
                          .keys = battle->keys,
                          .keysLost = battle->keysLost,
                          .coins = battle->coins,
                          .coinsSpent = battle->coinsSpent,
                          .errors = errors - battle->errorsAtStart,
                          .census = Census::Take(),
                          .state = battle->state,
                          .figures = measures.Take()};
        line.census.objects = *objectsAtBase;
        for (std::size_t i = 0; i < AllSkills.size(); ++i) {
            line.skills.emplace_back(SkillNames[i], battle->skills[AllSkills[i]]);
        }
        report(line);
        battle.reset();
        ++finished;
        lastFinishAt = now();
    };
    std::vector<events::DisposeContainer> listeners;
    listeners.push_back(EventManager::Add(LevelEnum::LevelLoaded, [&] {
        battle = Battle{.index = finished, .startedAt = Time::Get().Now(), .errorsAtStart = errors, .coins = Coins()};
        lastCoins = battle->coins;
        if (const Handle<game::Game> game = game::Game::Instance()) {
            battle->level = game->GetLevelsHandler().CurrentLevelName();
        }
        // The monster comes in two seconds into the cut scene, and roars a moment later.
        shots.Ask(fmt::format("cutscene-{}", finished + 1), now() + 3);
    }));
    listeners.push_back(EventManager::Add(LevelEnum::CutSceneEnded, [&] {
        shots.Ask(fmt::format("battle-{}", finished + 1), now() + 10);
        if (battle) {
            battle->cutSceneEndedAt = now();
        }
    }));
    listeners.push_back(EventManager::Add(LevelEnum::BaseLoaded, [&] {
        objectsAtBase = Census::CountObjects();
        baseLoadedAt = Time::Get().Now();
        baseLoadedAtUnscaled = now();
        shots.Ask("base", now() + 1);
    }));
    for (const SkillEnum skill : AllSkills) {
        listeners.push_back(EventManager::Add(skill, [&battle, skill] {
            if (battle && battle->result.empty()) {
                ++battle->skills[skill];
            }
        }));
    }
    shots.Ask("loading", 0.1);

    while (finished < options.battles) {
        if (signals.WasReceived()) {
            throw std::runtime_error("The run was interrupted.");
        }
        // The game has said why it ends, and logged it.
        if (!Application::Get().Failure().empty()) {
            return false;
        }
        const double time = now();

        // Between the base's arrival and the battle's line the player keeps still, so that the count is of what the
        // battle left and not of what a tap has just opened.
        const bool isCounting = battle && !battle->result.empty() && objectsAtBase;
        if (time >= nextLookAt && !isCounting) {
            nextLookAt = time + player->LookInterval();
            View view{.now = time, .screen = Vector2(Screen::Get().Size()), .widgets = ReadInterface()};
            if (std::ranges::any_of(view.widgets, &Widget::IsTappable)) {
                lastTappableAt = time;
            }
            if (player->WatchesTheScene()) {
                if (const auto centre = MonsterCentre()) {
                    view.monster = OnScreen(*centre);
                }
            }
            view.hand = FindShown("/Hand");
            if (view.hand) {
                shots.Ask("tutorial", time + 0.1);
            }
            if (IsShown("WinPopup") || IsShown("LosePopup")) {
                shots.Ask(fmt::format("result-{}", finished + 1), time + 0.5);
            }
            view.scope = FindShown("SniperScope/Visual/Scope");
            if (view.scope) {
                shots.Ask(fmt::format("scope-{}", finished + 1), time + 0.1);
            }
            if (const auto tap = player->Act(view)) {
                Input::Get().Post(MouseButtonEvent{*tap, true});
                Input::Get().Post(MouseButtonEvent{*tap, false});
            }
        }

        std::string stuck;
        if (time - lastFinishAt > options.battleLimit) {
            stuck = fmt::format("no battle finished in {} s of game time", options.battleLimit);
        } else if (time - lastTappableAt > options.stillLimit) {
            stuck = fmt::format("nothing could be tapped for {} s of game time", options.stillLimit);
        }
        if (!stuck.empty()) {
            Log::Error("Stuck: {}. The screen shows {}", stuck, DescribeInterface());
            if (!options.shotFolder.empty()) {
                display->SetWantsFrame(true);
                clock->Advance(FrameSeconds);
                engine.RunFrame(FrameSeconds);
                create_directories(options.shotFolder);
                SaveScreenshot(window, options.shotFolder / "stuck.png");
            }
            return false;
        }

        if (options.stripInterval > 0 && battle && battle->cutSceneEndedAt && battle->result.empty()) {
            const double into = time - *battle->cutSceneEndedAt;
            const int frame = static_cast<int>(into / options.stripInterval);
            shots.Ask(fmt::format("strip-{}-{:03}", finished + 1, frame),
                      *battle->cutSceneEndedAt + frame * options.stripInterval);
        }

        const bool takesShot = shots.IsDue(time + FrameSeconds);
        window.PollEvents();
        display->SetWantsFrame(takesShot || options.draws);
        clock->Advance(FrameSeconds);
        const bool wasLoading = isLoading();
        measures.BeginFrame();
        engine.RunFrame(FrameSeconds);
        // The boot, before the game is up, is no level's; nor is the base's load after a battle's result.
        measures.EndFrame(wasLoading || isLoading(), game::Game::Instance() && (!battle || battle->result.empty()),
                          display->Counts());
        if (std::exchange(isFirstFrame, false) && options.started) {
            options.started(platform::MillisecondsSinceStart());
        }
        if (takesShot) {
            shots.Take(window, now());
        }

        if (battle && battle->result.empty()) {
            const int coins = Coins();
            battle->coinsSpent += std::max(0, lastCoins - coins);
            lastCoins = coins;
            const bool isWon = !!World::Get().Find<game::WinPopup>();
            if (isWon || World::Get().Find<game::LosePopup>()) {
                battle->result = isWon ? "win" : "lose";
                battle->seconds = Time::Get().Now() - battle->startedAt;
                if (const Handle<game::Game> game = game::Game::Instance()) {
                    if (const Handle<game::Level> level = game->GetCurrentLevel()) {
                        battle->monster = MonsterName(*level);
                        battle->keys = static_cast<int>(level->KeyBuildings().size());
                        battle->keysLost = static_cast<int>(
                            std::ranges::count_if(level->KeyBuildings(), [](const Handle<game::Building>& key) {
                                return !key || key->IsDestroyed();
                            }));
                    }
                }
                battle->state = HashOfWorld(battle->result, battle->seconds);
                objectsAtBase.reset();
            }
        }
        if (battle && !battle->result.empty() && objectsAtBase && isBaseSettled()) {
            finish();
        }
    }
    // The screenshots asked for at the end, such as the base's, come a moment later.
    for (const double end = now() + 2; shots.IsWaiting() && now() < end;) {
        const bool takesShot = shots.IsDue(now() + FrameSeconds);
        display->SetWantsFrame(takesShot);
        clock->Advance(FrameSeconds);
        engine.RunFrame(FrameSeconds);
        if (takesShot) {
            shots.Take(window, now());
        }
    }
    return true;
}

} // namespace fennick::playtest
