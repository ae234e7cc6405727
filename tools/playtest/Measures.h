#pragma once

#include "engine/core/Profiler.h"
#include "platform/gl/GlRenderer.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace fennick::playtest {

/// What a battle's frames cost, in milliseconds.
struct BattleFigures {
    struct Spread {
        double mean = 0;
        double p99 = 0;
        double max = 0;
    };

    /// The simulation of each frame that loads nothing, without its drawing.
    Spread frame;
    /// The mean part of `frame` spent inside the physics and navigation libraries.
    double library = 0;
    /// The frames that loaded the level, navigation mesh included, without their drawing.
    double load = 0;
    /// Only if every frame was drawn.
    std::optional<Spread> draw;
    /// The most in any one frame's world pass.
    int drawCalls = 0;
    int triangles = 0;

    /// As members of a JSON object, each after a comma.
    std::string ToJson() const;
};

/// Times the frames of battle after battle, with the engine's profiler on.
class Measures {
public:
    Measures();
    ~Measures();
    Measures(const Measures&) = delete;
    Measures& operator=(const Measures&) = delete;

    void BeginFrame();

    /// `isLoading` says whether the frame did the work of a load, and `isLevelLoad` whether that was the level's.
    /// Baking a navigation mesh is a load's work too. `drawn` is what the last frame drawn held.
    void EndFrame(bool isLoading, bool isLevelLoad, const platform::DrawCounts& drawn);

    /// The figures since the last call, which starts the next battle's.
    BattleFigures Take();

private:
    using Clock = std::chrono::steady_clock;

    static double Library();

    Clock::time_point _frameStart;
    double _libraryAtStart = 0;
    double _drawingAtStart = 0;
    std::int64_t _bakesAtStart = 0;
    std::int64_t _drawsAtStart = 0;

    std::vector<double> _frames;
    std::vector<double> _draws;
    double _library = 0;
    double _load = 0;
    int _drawCalls = 0;
    int _triangles = 0;
};

} // namespace fennick::playtest
