#include "playtest/Players.h"

#include "engine/core/Errors.h"

#include <fmt/core.h>

#include <array>

namespace fennick::playtest {
namespace {

// What the interface calls its controls, matched against the paths of the objects.
constexpr std::array<std::string_view, 2> ResultButtons = {"WinPopup", "LosePopup"};
constexpr std::string_view StartButton = "StartGame";
// The skill buttons of the battle's interface, by the names it gives them.
constexpr std::array<std::string_view, 4> Skills = {"/Squad", "/Sniper", "/Mines", "/Helicopter"};

/// The controls that move the game on from one screen to the next.
std::optional<Vector2> MoveOn(const View& view) {
    for (const std::string_view popup : ResultButtons) {
        if (const Widget* button = FindTappable(view.widgets, popup)) {
            return button->Center();
        }
    }
    if (const Widget* button = FindTappable(view.widgets, StartButton)) {
        return button->Center();
    }
    return {};
}

/// Waits at the base and on the result popups, and buys nothing.
class IdlePlayer final : public Player {
public:
    std::optional<Vector2> Act(const View& view) override { return MoveOn(view); }
};

/// Follows the tutorial, buys every skill that it can pay for, aims the scope at the monster, and moves on.
class SteadyPlayer final : public Player {
public:
    bool WatchesTheScene() const override { return true; }

    std::optional<Vector2> Act(const View& view) override {
        if (view.hand) {
            return FollowHand(view);
        }
        if (const auto next = MoveOn(view)) {
            return next;
        }
        if (view.scope) {
            return Aim(view);
        }
        _aimingSince.reset();
        for (std::size_t tried = 0; tried < Skills.size(); ++tried) {
            const std::string_view skill = Skills[(_nextSkill + tried) % Skills.size()];
            if (const Widget* button = FindTappable(view.widgets, skill)) {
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
    /// Taps the control that the hand points at, or else the hand itself.
    static Vector2 FollowHand(const View& view) {
        const Vector2 tip = view.hand->Center();
        for (auto widget = view.widgets.rbegin(); widget != view.widgets.rend(); ++widget) {
            if (widget->IsTappable() && widget->bounds.Contains(tip)) {
                return widget->Center();
            }
        }
        return tip;
    }

    /// Fires once the sight is over the monster, or after a while whatever it is over, for a player does not wait
    /// for ever.
    std::optional<Vector2> Aim(const View& view) {
        if (!_aimingSince) {
            _aimingSince = view.now;
        }
        const bool isOver = view.monster && view.scope->Contains(*view.monster);
        if (isOver || view.now - *_aimingSince > PatienceSeconds) {
            _aimingSince.reset();
            return view.scope->Center();
        }
        return {};
    }

    static constexpr double PatienceSeconds = 4;

    std::size_t _nextSkill = 0;
    std::optional<double> _aimingSince;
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

std::unique_ptr<Player> Player::Make(std::string_view kind, std::uint64_t seed) {
    if (kind == "idle") {
        return std::make_unique<IdlePlayer>();
    }
    if (kind == "steady") {
        return std::make_unique<SteadyPlayer>();
    }
    if (kind == "random") {
        return std::make_unique<RandomPlayer>(seed);
    }
    throw ArgumentError(fmt::format("--player: expected idle, steady or random, found \"{}\"", kind));
}

} // namespace fennick::playtest
