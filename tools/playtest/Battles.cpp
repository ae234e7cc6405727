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

namespace {

/// One run of battles on a booted game: the listeners that open each battle, one frame's step, and each
/// battle's bookkeeping once it has ended.
class BattleRun {
public:
    BattleRun(const BattleOptions& options, const std::function<void(const BattleReport&)>& report,
              const std::atomic<int>& errors, Engine& engine, platform::Window& window, SimulatedClock& clock,
              platform::GlDisplay& display)
        : _options(options),
          _report(report),
          _errors(errors),
          _engine(engine),
          _window(window),
          _clock(clock),
          _display(display),
          _player(Player::Make(options.player, options.seed, options.skipped)),
          _shots(options.shotFolder) {
        Listen();
        _shots.Ask("loading", 0.1);
    }

    [[nodiscard]] bool IsDone() const { return _finished >= _options.battles; }

    /// Plays one frame; false when the run has to stop, the game having failed or got stuck.
    bool Step() {
        const double time = Now();
        Look(time);
        if (IsStuck(time)) {
            return false;
        }
        Frame(time);
        if (_battle && _battle->result.empty()) {
            Keep();
        }
        if (_battle && !_battle->result.empty() && _objectsAtBase && IsBaseSettled()) {
            Finish();
        }
        return true;
    }

    /// The screenshots asked for at the end, such as the base's, come a moment later.
    void TakeLastShots() {
        for (const double end = Now() + 2; _shots.IsWaiting() && Now() < end;) {
            const bool takesShot = _shots.IsDue(Now() + FrameSeconds);
            _display.SetWantsFrame(takesShot);
            _clock.Advance(FrameSeconds);
            _engine.RunFrame(FrameSeconds);
            if (takesShot) {
                _shots.Take(_window, Now());
            }
        }
    }

private:
    // The game's own announcements say where the run is; the player never hears them.
    // Waits and limits go by the unscaled clock, which runs on while the game is paused.
    static double Now() { return Time::Get().UnscaledNow(); }

    static bool IsLoading() {
        const Handle<game::Game> game = game::Game::Instance();
        return !game || game->GetLevelsHandler().IsLoading();
    }

    void Listen() {
        _listeners.push_back(EventManager::Add(LevelEnum::LevelLoaded, [this] {
            _battle =
                Battle{.index = _finished, .startedAt = Time::Get().Now(), .errorsAtStart = _errors, .coins = Coins()};
            _lastCoins = _battle->coins;
            if (const Handle<game::Game> game = game::Game::Instance()) {
                _battle->level = game->GetLevelsHandler().CurrentLevelName();
            }
            // The monster comes in two seconds into the cut scene, and roars a moment later.
            _shots.Ask(fmt::format("cutscene-{}", _finished + 1), Now() + 3);
        }));
        _listeners.push_back(EventManager::Add(LevelEnum::CutSceneEnded, [this] {
            _shots.Ask(fmt::format("battle-{}", _finished + 1), Now() + 10);
            if (_battle) {
                _battle->cutSceneEndedAt = Now();
            }
        }));
        _listeners.push_back(EventManager::Add(LevelEnum::BaseLoaded, [this] {
            _objectsAtBase = Census::CountObjects();
            _baseLoadedAt = Time::Get().Now();
            _baseLoadedAtUnscaled = Now();
            _shots.Ask("base", Now() + 1);
        }));
        for (const SkillEnum skill : AllSkills) {
            _listeners.push_back(EventManager::Add(skill, [this, skill] {
                if (_battle && _battle->result.empty()) {
                    ++_battle->skills[skill];
                }
            }));
        }
    }

    void Look(double time) {
        // Between the base's arrival and the battle's line the player keeps still, so that the count is of what the
        // battle left and not of what a tap has just opened.
        const bool isCounting = _battle && !_battle->result.empty() && _objectsAtBase;
        if (time < _nextLookAt || isCounting) {
            return;
        }
        _nextLookAt = time + _player->LookInterval();
        View view{.now = time, .screen = Vector2(Screen::Get().Size()), .widgets = ReadInterface()};
        if (std::ranges::any_of(view.widgets, &Widget::IsTappable)) {
            _lastTappableAt = time;
        }
        if (_player->WatchesTheScene()) {
            if (const auto centre = MonsterCentre()) {
                view.monster = OnScreen(*centre);
            }
        }
        view.hand = FindShown("/Hand");
        if (view.hand) {
            _shots.Ask("tutorial", time + 0.1);
        }
        if (IsShown("WinPopup") || IsShown("LosePopup")) {
            _shots.Ask(fmt::format("result-{}", _finished + 1), time + 0.5);
        }
        view.scope = FindShown("SniperScope/Visual/Scope");
        if (view.scope) {
            _shots.Ask(fmt::format("scope-{}", _finished + 1), time + 0.1);
        }
        if (const auto tap = _player->Act(view)) {
            Input::Get().Post(MouseButtonEvent{*tap, true});
            Input::Get().Post(MouseButtonEvent{*tap, false});
        }
    }

    bool IsStuck(double time) {
        std::string stuck;
        if (time - _lastFinishAt > _options.battleLimit) {
            stuck = fmt::format("no battle finished in {} s of game time", _options.battleLimit);
        } else if (time - _lastTappableAt > _options.stillLimit) {
            stuck = fmt::format("nothing could be tapped for {} s of game time", _options.stillLimit);
        }
        if (stuck.empty()) {
            return false;
        }
        Log::Error("Stuck: {}. The screen shows {}", stuck, DescribeInterface());
        if (!_options.shotFolder.empty()) {
            _display.SetWantsFrame(true);
            _clock.Advance(FrameSeconds);
            _engine.RunFrame(FrameSeconds);
            create_directories(_options.shotFolder);
            SaveScreenshot(_window, _options.shotFolder / "stuck.png");
        }
        return true;
    }

    void Frame(double time) {
        if (_options.stripInterval > 0 && _battle && _battle->cutSceneEndedAt && _battle->result.empty()) {
            const double into = time - *_battle->cutSceneEndedAt;
            const int frame = static_cast<int>(into / _options.stripInterval);
            _shots.Ask(fmt::format("strip-{}-{:03}", _finished + 1, frame),
                       *_battle->cutSceneEndedAt + frame * _options.stripInterval);
        }

        const bool takesShot = _shots.IsDue(time + FrameSeconds);
        _window.PollEvents();
        _display.SetWantsFrame(takesShot || _options.draws);
        _clock.Advance(FrameSeconds);
        const bool wasLoading = IsLoading();
        _measures.BeginFrame();
        _engine.RunFrame(FrameSeconds);
        // The boot, before the game is up, is no level's; nor is the base's load after a battle's result.
        _measures.EndFrame(wasLoading || IsLoading(), game::Game::Instance() && (!_battle || _battle->result.empty()),
                           _display.Counts());
        if (std::exchange(_isFirstFrame, false) && _options.started) {
            _options.started(platform::MillisecondsSinceStart());
        }
        if (takesShot) {
            _shots.Take(_window, Now());
        }
    }

    /// Follows the coins spent while the battle lasts, and writes down its end once a result popup shows.
    void Keep() {
        const int coins = Coins();
        _battle->coinsSpent += std::max(0, _lastCoins - coins);
        _lastCoins = coins;
        const bool isWon = !!World::Get().Find<game::WinPopup>();
        if (!isWon && !World::Get().Find<game::LosePopup>()) {
            return;
        }
        _battle->result = isWon ? "win" : "lose";
        _battle->seconds = Time::Get().Now() - _battle->startedAt;
        if (const Handle<game::Game> game = game::Game::Instance()) {
            if (const Handle<game::Level> level = game->GetCurrentLevel()) {
                _battle->monster = MonsterName(*level);
                _battle->keys = static_cast<int>(level->KeyBuildings().size());
                _battle->keysLost = static_cast<int>(
                    std::ranges::count_if(level->KeyBuildings(), [](const Handle<game::Building>& key) {
                        return !key || key->IsDestroyed();
                    }));
            }
        }
        _battle->state = HashOfWorld(_battle->result, _battle->seconds);
        _objectsAtBase.reset();
    }

    bool IsBaseSettled() const {
        return HasReached(Time::Get().Now() - _baseLoadedAt, Time::Get().PhysicsStep()) ||
               HasReached(Now() - _baseLoadedAtUnscaled, 1);
    }

    void Finish() {
        BattleReport line{.index = _battle->index,
                          .level = _battle->level,
                          .monster = _battle->monster,
                          .result = _battle->result,
                          .seconds = _battle->seconds,
                          .keys = _battle->keys,
                          .keysLost = _battle->keysLost,
                          .coins = _battle->coins,
                          .coinsSpent = _battle->coinsSpent,
                          .errors = _errors - _battle->errorsAtStart,
                          .census = Census::Take(),
                          .state = _battle->state,
                          .figures = _measures.Take()};
        line.census.objects = *_objectsAtBase;
        for (std::size_t i = 0; i < AllSkills.size(); ++i) {
            line.skills.emplace_back(SkillNames[i], _battle->skills[AllSkills[i]]);
        }
        _report(line);
        _battle.reset();
        ++_finished;
        _lastFinishAt = Now();
    }

    const BattleOptions& _options;
    const std::function<void(const BattleReport&)>& _report;
    const std::atomic<int>& _errors;
    Engine& _engine;
    platform::Window& _window;
    SimulatedClock& _clock;
    platform::GlDisplay& _display;
    std::unique_ptr<Player> _player;
    Measures _measures;
    Shots _shots;
    std::optional<Battle> _battle;
    int _finished = 0;
    double _lastFinishAt = 0;
    double _lastTappableAt = 0;
    double _nextLookAt = 0;
    // Counted when the base says it is loaded, the level before it being gone by then.
    std::optional<std::size_t> _objectsAtBase;
    // The rest are counted once the physics has stepped with the base's bodies, or after a second if time stands still.
    double _baseLoadedAt = 0;
    double _baseLoadedAtUnscaled = 0;
    int _lastCoins = 0;
    bool _isFirstFrame = true;
    std::vector<events::DisposeContainer> _listeners;
};

} // namespace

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

    BattleRun run(options, report, errors, engine, window, *clock, *display);
    while (!run.IsDone()) {
        if (signals.WasReceived()) {
            throw std::runtime_error("The run was interrupted.");
        }
        // The game has said why it ends, and logged it.
        if (!Application::Get().Failure().empty()) {
            return false;
        }
        if (!run.Step()) {
            return false;
        }
    }
    run.TakeLastShots();
    return true;
}

} // namespace fennick::playtest
