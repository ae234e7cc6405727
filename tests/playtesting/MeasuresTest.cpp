#include "playtest/Measures.h"

#include <gtest/gtest.h>

#include <thread>

namespace fennick {
namespace {

using playtest::BattleFigures;
using playtest::Measures;

void Spend(std::chrono::milliseconds time) {
    std::this_thread::sleep_for(time);
}

/// One frame that spends `library` inside the libraries and, if it draws, `drawing` drawing.
void Frame(Measures& measures, std::chrono::milliseconds library, std::optional<std::chrono::milliseconds> drawing,
           bool isLoading = false, platform::DrawCounts drawn = {}) {
    measures.BeginFrame();
    {
        const Profiled physics(Spent::Physics);
        Spend(library);
    }
    if (drawing) {
        const Profiled draw(Spent::Drawing);
        Spend(*drawing);
    }
    measures.EndFrame(isLoading, true, drawn);
}

class MeasuresTest : public testing::Test {
protected:
    ~MeasuresTest() override { ResetStatics(); }
};

TEST_F(MeasuresTest, FramesLeaveOutTheirDrawingAndLoadsCountApart) {
    using namespace std::chrono_literals;
    Measures measures;
    Frame(measures, 30ms, {}, true);
    for (int i = 0; i < 3; ++i) {
        Frame(measures, 2ms, 40ms, false, {.drawCalls = 3 - i, .triangles = 100 * i});
    }
    const BattleFigures figures = measures.Take();
    // The loading frame and the drawing each took far longer than the frames' other work.
    EXPECT_LT(figures.frame.max, figures.load);
    EXPECT_LT(figures.frame.max, figures.draw.value_or(BattleFigures::Spread()).mean);
    EXPECT_GE(figures.frame.mean, 2);
    EXPECT_LE(figures.frame.mean, figures.frame.max);
    EXPECT_LE(figures.frame.p99, figures.frame.max);
    EXPECT_GE(figures.library, 2);
    EXPECT_LE(figures.library, figures.frame.mean);
    EXPECT_GE(figures.load, 30);
    ASSERT_TRUE(figures.draw);
    EXPECT_GE(figures.draw->mean, 40);
    EXPECT_EQ(figures.drawCalls, 3);
    EXPECT_EQ(figures.triangles, 200);

    // The next battle starts afresh; with a frame left undrawn, drawing is not told at all.
    Frame(measures, 1ms, 1ms);
    Frame(measures, 1ms, {});
    const BattleFigures next = measures.Take();
    EXPECT_EQ(next.load, 0);
    EXPECT_FALSE(next.draw);
    EXPECT_EQ(next.ToJson().find("draw_ms"), std::string::npos);
    EXPECT_NE(next.ToJson().find(R"("frame_ms":{"mean":)"), std::string::npos);
}

} // namespace
} // namespace fennick
