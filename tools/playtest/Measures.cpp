/*
 * Turns the profiler's running totals into the cost of each battle. A frame's cost is the
 * difference between a reading taken as it begins and one taken as it ends, so the two calls must
 * come in pairs. Frames gather in the object until the figures are taken, which also clears them
 * for the next battle.
 */
#include "playtest/Measures.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace fennick::playtest {
namespace {

double Milliseconds(Spent kind) {
    return Profiler::TotalOf(kind).Milliseconds();
}

/// The mean, the slowest and the value that only one in a hundred exceed.
BattleFigures::Spread SpreadOf(std::vector<double> values) {
    if (values.empty()) {
        return {};
    }
    BattleFigures::Spread spread;
    spread.mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
    // The nearest rank, as an index from zero: 250 values give ceil(247.5) - 1 = 247, which leaves
    // two places above it. A single value gives index 0, and the early return keeps an empty list
    // from getting here.
    const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(values.size()))) - 1;
    // This reorders the list, which is the function's own copy.
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(rank));
    spread.p99 = values[rank];
    spread.max = *std::ranges::max_element(values);
    return spread;
}

} // namespace

std::string BattleFigures::ToJson() const {
    std::string json = fmt::format(R"(,"frame_ms":{{"mean":{:.4f},"p99":{:.4f},"max":{:.4f}}},"library_ms":{:.4f},)"
                                   R"("load_ms":{:.2f})",
                                   frame.mean, frame.p99, frame.max, library, load);
    if (draw) {
        json += fmt::format(R"(,"draw_ms":{{"mean":{:.3f},"p99":{:.3f}}},"draw_calls":{},"triangles":{})", draw->mean,
                            draw->p99, drawCalls, triangles);
    }
    return json;
}

Measures::Measures() {
    Profiler::Start();
}

Measures::~Measures() {
    Profiler::Stop();
}

double Measures::Library() {
    return Milliseconds(Spent::Physics) + Milliseconds(Spent::Navigation);
}

void Measures::BeginFrame() {
    _libraryAtStart = Library();
    _drawingAtStart = Milliseconds(Spent::Drawing);
    _bakesAtStart = Profiler::TotalOf(Spent::Baking).stretches;
    _drawsAtStart = Profiler::TotalOf(Spent::Drawing).stretches;
    // Read last, so that collecting the totals above does not count towards the frame.
    _frameStart = Clock::now();
}

void Measures::EndFrame(bool isLoading, bool isLevelLoad, const platform::DrawCounts& drawn) {
    const double whole = std::chrono::duration<double, std::milli>(Clock::now() - _frameStart).count();
    const bool hasBaked = Profiler::TotalOf(Spent::Baking).stretches > _bakesAtStart;
    const bool isDrawn = Profiler::TotalOf(Spent::Drawing).stretches > _drawsAtStart;
    const double drawing = Milliseconds(Spent::Drawing) - _drawingAtStart;
    const double simulation = whole - drawing;
    // A frame that loads or bakes would distort the spread, so it never joins the counted frames.
    // Its simulation time goes to the level's load, or nowhere when the load was not the level's.
    if (isLoading || hasBaked) {
        _load += isLevelLoad ? simulation : 0;
        return;
    }
    _frames.push_back(simulation);

    _library += Library() - _libraryAtStart;
    if (isDrawn) {
        _draws.push_back(drawing);
        _drawCalls = std::max(_drawCalls, drawn.drawCalls);
        _triangles = std::max(_triangles, drawn.triangles);
    }
}

BattleFigures Measures::Take() {
    BattleFigures figures;
    figures.frame = SpreadOf(_frames);
    figures.library = _frames.empty() ? 0 : _library / static_cast<double>(_frames.size());
    figures.load = _load;
    // Drawing is reported only when each counted frame was drawn: with 99 draws for 100 frames it
    // stays empty.
    if (!_draws.empty() && _draws.size() == _frames.size()) {
        figures.draw = SpreadOf(_draws);
        figures.drawCalls = _drawCalls;
        figures.triangles = _triangles;
    }
    _frames.clear();
    _draws.clear();
    _library = 0;
    _load = 0;
    _drawCalls = 0;
    _triangles = 0;
    return figures;
}

} // namespace fennick::playtest
