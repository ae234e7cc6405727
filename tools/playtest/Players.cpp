#include "playtest/Players.h"

#include "engine/core/Errors.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace fennick::playtest {
namespace {

// What the interface calls its controls, matched against the paths of the objects.
constexpr std::array<std::string_view, 2> ResultButtons = {"WinPopup", "LosePopup"};
constexpr std::string_view StartButton = "StartGame";
// Over the base when a daily reward waits: it collects with one tap and closes with the next.
constexpr std::string_view DailyRewardButton = "DailyReward/Panel/Collect";
// The skill buttons of the battle's interface, by the names it gives them.
constexpr std::string_view SquadButton = "/Squad";
constexpr std::string_view SniperButton = "/Sniper";
constexpr std::string_view MinesButton = "/Mines";
constexpr std::string_view HelicopterButton = "/Helicopter";
constexpr std::array<std::string_view, 4> Skills = {SquadButton, SniperButton, MinesButton, HelicopterButton};

/// What the squad button's "left/most" count says is left, or 0 when it says nothing.
int SquadsLeft(const View& view) {
    for (const Widget& widget : view.widgets) {
        if (widget.IsOnPath(SquadButton)) {
            for (const std::string& text : widget.texts) {
                int left = 0;
                int most = 0;
                if (std::sscanf(text.c_str(), "%d/%d", &left, &most) == 2) {
                    return left;
                }
            }
        }
    }
    return 0;
}

/// Taps the controls that move the game on from one screen to the next, each once it has been up a moment, as a
/// player reads a popup before tapping it.
class MovingOn {
public:
    std::optional<Vector2> Act(const View& view) {
        const Widget* button = nullptr;
        for (const std::string_view popup : ResultButtons) {
            button = button ? button : FindTappable(view.widgets, popup);
        }
        button = button ? button : FindTappable(view.widgets, DailyRewardButton);
        button = button ? button : FindTappable(view.widgets, StartButton);
        if (!button) {
            _seen.reset();
            return {};
        }
        if (!_seen || _seen->first != button->path) {
            _seen = {button->path, view.now};
        }
        if (view.now - _seen->second < ReadSeconds) {
            return {};
        }
        _seen.reset();
        return button->Center();
    }

    bool IsWaiting() const { return _seen.has_value(); }

private:
    static constexpr double ReadSeconds = 1;

    std::optional<std::pair<std::string, double>> _seen;
};

/// Waits at the base and on the result popups, and buys nothing.
class IdlePlayer final : public Player {
public:
    std::optional<Vector2> Act(const View& view) override { return _movingOn.Act(view); }

private:
    MovingOn _movingOn;
};

/// Follows the tutorial, buys every skill that it can pay for, aims the scope at the monster, and moves on.
class SteadyPlayer final : public Player {
public:
    explicit SteadyPlayer(std::vector<std::string_view> skipped) : _skipped(std::move(skipped)) {}

    bool WatchesTheScene() const override { return true; }

    std::optional<Vector2> Act(const View& view) override {
        if (view.hand) {
            if (const auto pointedAt = FollowHand(view)) {
                return pointedAt;
            }
        }
        if (const auto next = _movingOn.Act(view); next || _movingOn.IsWaiting()) {
            return next;
        }
        if (view.scope) {
            return Aim(view);
        }
        _aimingSince.reset();
        // Each skill in turn, so that a button that takes taps and gives nothing holds up no other. Energy goes to
        // squads while any are left to send, and to the sniper after that; coins buy the mines and the helicopter.
        for (std::size_t tried = 0; tried < Skills.size(); ++tried) {
            const std::string_view skill = Skills[(_nextSkill + tried) % Skills.size()];
            const Widget* button = FindTappable(view.widgets, skill);
            const bool isSkipped = std::ranges::find(_skipped, skill) != _skipped.end();
            // Energy that the squads would have had goes to the sniper when squads are skipped.
            const bool sendsSquads = SquadsLeft(view) > 0 && std::ranges::find(_skipped, SquadButton) == _skipped.end();
            if (button && !isSkipped && (skill != SniperButton || !sendsSquads)) {
                _nextSkill = (_nextSkill + tried + 1) % Skills.size();
                return button->Center();
            }
        }
        // Skill buttons that the interface does not name after their skill.
        if (const Widget* button = FindTappable(view.widgets, "SkillButton")) {
            return button->Center();
        }
        return {};
    }

private:
    /// The tappable control nearest to the hand, if it is near enough for the hand to point at it.
    static std::optional<Vector2> FollowHand(const View& view) {
        const Vector2 hand = view.hand->Center();
        const float reach = std::max(view.hand->Size().x, view.hand->Size().y) * 1.5f;
        std::optional<Vector2> nearest;
        float nearestDistance = reach;
        for (const Widget& widget : view.widgets) {
            const Vector2 closest = glm::clamp(hand, widget.bounds.min, widget.bounds.max);
            if (const float distance = glm::distance(hand, closest);
                widget.IsTappable() && distance < nearestDistance) {
                nearest = widget.Center();
                nearestDistance = distance;
            }
        }
        return nearest;
    }

    /// Fires once the sight has been over the monster for a moment, or after a while whatever it is over, for a player
    /// does not wait for ever.
    std::optional<Vector2> Aim(const View& view) {
        if (!_aimingSince) {
            _aimingSince = view.now;
        }
        const double aimed = view.now - *_aimingSince;
        const bool isOver = view.monster && view.scope->Contains(*view.monster);
        if ((isOver && aimed >= ReactionSeconds) || aimed > PatienceSeconds) {
            _aimingSince.reset();
            return view.scope->Center();
        }
        return {};
    }

    /// A player takes a moment to find the sight before firing.
    static constexpr double ReactionSeconds = 0.3;
    static constexpr double PatienceSeconds = 4;

    MovingOn _movingOn;
    std::optional<double> _aimingSince;
    std::size_t _nextSkill = 0;
    std::vector<std::string_view> _skipped;
};

/// Taps anywhere at any time: half of its taps fall on some control that is drawn, usable or not.
class RandomPlayer final : public Player {
public:
    explicit RandomPlayer(std::uint64_t seed) : _random(seed) {}

    double LookInterval() const override { return 1.0 / 60; }

    std::optional<Vector2> Act(const View& view) override {
        if (view.now < _nextTapAt) {
            return {};
        }
        _nextTapAt = view.now + Between(0.05, 0.6);
        if (!view.widgets.empty() && Between(0, 1) < 0.5) {
            const Widget& widget =
                view.widgets[std::uniform_int_distribution<std::size_t>(0, view.widgets.size() - 1)(_random)];
            return Vector2(Between(widget.bounds.min.x, widget.bounds.max.x),
                           Between(widget.bounds.min.y, widget.bounds.max.y));
        }
        return Vector2(Between(0, view.screen.x), Between(0, view.screen.y));
    }

private:
    double Between(double low, double high) {
        return low + (high - low) * std::uniform_real_distribution<double>(0, 1)(_random);
    }

    std::mt19937_64 _random;
    double _nextTapAt = 0;
};

} // namespace

std::unique_ptr<Player> Player::Make(std::string_view kind, std::uint64_t seed,
                                     const std::vector<std::string>& skipped) {
    std::vector<std::string_view> skippedButtons;
    for (const std::string& name : skipped) {
        const auto button = std::ranges::find_if(Skills, [&](std::string_view path) { return path.substr(1) == name; });
        if (button == Skills.end()) {
            throw ArgumentError(fmt::format("--skip: expected Squad, Sniper, Mines or Helicopter, found \"{}\"", name));
        }
        skippedButtons.push_back(*button);
    }
    if (!skippedButtons.empty() && kind != "steady") {
        throw ArgumentError("--skip: only a steady player skips skills");
    }
    if (kind == "idle") {
        return std::make_unique<IdlePlayer>();
    }
    if (kind == "steady") {
        return std::make_unique<SteadyPlayer>(std::move(skippedButtons));
    }
    if (kind == "random") {
        return std::make_unique<RandomPlayer>(seed);
    }
    throw ArgumentError(fmt::format("--player: expected idle, steady or random, found \"{}\"", kind));
}

} // namespace fennick::playtest
