#pragma once

#include "playtest/Interface.h"

#include <memory>
#include <optional>
#include <random>
#include <string_view>

namespace fennick::playtest {

/// What a player sees in one frame.
struct View {
    double now = 0;
    Vector2 screen;
    std::vector<Widget> widgets;
    /// Where the monster stands on the screen, when it can be seen.
    std::optional<Vector2> monster;
    /// Where the tutorial's hand points, while it is shown.
    std::optional<Rect> hand;
    /// The sniper's sight, while it is up.
    std::optional<Rect> scope;
};

/// Plays the game through taps alone.
class Player {
public:
    virtual ~Player() = default;

    /// "idle", "steady" or "random". A steady player never buys the skills named in `skipped` ("Squad", "Sniper",
    /// "Mines", "Helicopter"), which shows what each is worth. Throws an `ArgumentError` for any other name.
    static std::unique_ptr<Player> Make(std::string_view kind, std::uint64_t seed,
                                        const std::vector<std::string>& skipped = {});

    /// How often, in game seconds, it wants to look at the screen.
    virtual double LookInterval() const { return 0.1; }

    /// Whether it looks at the monster and the tutorial as well as the controls.
    virtual bool WatchesTheScene() const { return false; }

    /// Where it taps now, if anywhere.
    virtual std::optional<Vector2> Act(const View& view) = 0;
};

} // namespace fennick::playtest
