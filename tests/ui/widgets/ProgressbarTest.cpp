/*
 * Drives a progress bar through its set-up and its updates, and reads the result from the local x
 * scale of "Bar" and the active state of "Bar" and "Back".
 */
#include "ui/widgets/Progressbar.h"
#include "ui/UiTypes.h"

#include "support/EngineTest.h"

namespace fennick::ui {
namespace {

class ProgressbarTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override { RegisterTypes(types); }

    void SetUp() override {
        EngineTest::SetUp();
        // The scale of 2 along x is the full width that fractions are taken from; y has another
        // value so that a change to it would show.
        _progress = Spawn(R"({"components": [{"type": "Progressbar", "bar": "Bar", "barBg": "Back"}], "children": [
            {"name": "Back"}, {"name": "Bar", "scale": [2, 0.5, 1]}]})")
                        .Require<Progressbar>();
    }

    float Width() const { return Bar().GetTransform().LocalScale().x; }
    SceneObject& Bar() const { return *_progress->Owner().FindChild("Bar"); }
    SceneObject& Back() const { return *_progress->Owner().FindChild("Back"); }

    Handle<Progressbar> _progress;
};

TEST_F(ProgressbarTest, ABarSetUpBeforeItsFirstFrameIsDrawnFullOnIt) {
    // `Full` stands for the maximum here, so the current points become 100.
    _progress->SetupProgressbar(100, Progressbar::Full);
    EXPECT_EQ(_progress->curPoints, 100);
    Step();
    EXPECT_EQ(Width(), 2);
    EXPECT_TRUE(Bar().IsActive());
    EXPECT_TRUE(Back().IsActive());

    _progress->SetupProgressbar(100, 40);
    EXPECT_EQ(_progress->curPoints, 100) << "the same maximum changes nothing";
    // 40 of 100 points give 2 * 0.4 = 0.8.
    _progress->UpdateProgressbar(40);
    EXPECT_FLOAT_EQ(Width(), 0.8f);
    EXPECT_EQ(Bar().GetTransform().LocalScale().y, 0.5f);
}

TEST_F(ProgressbarTest, NoPointsHideTheBarAndItsBackground) {
    Step();
    _progress->SetupProgressbar(50, 25);
    EXPECT_FLOAT_EQ(Width(), 1);
    // In `UpdateProgressbar`, `Full` is just a negative number and hides the bar as 0 does. The
    // update to 10 beforehand sets the width to 2 * 10 / 50 = 0.4, which the negative value then
    // leaves alone.
    for (const float points : {0.0f, Progressbar::Full}) {
        _progress->UpdateProgressbar(10);
        _progress->UpdateProgressbar(points);
        EXPECT_FALSE(Bar().IsActive()) << points;
        EXPECT_FALSE(Back().IsActive()) << points;
    }
    EXPECT_FLOAT_EQ(Width(), 0.4f) << "a negative width is not applied";
    _progress->UpdateProgressbar(0);
    EXPECT_FLOAT_EQ(Width(), 0.2f) << "an empty bar keeps a tenth";
}

TEST_F(ProgressbarTest, WithoutAMaximumOnlyTheBackgroundAnswers) {
    Step();
    // No maximum was set, so there is no fraction to draw: points and width stay as spawned.
    _progress->UpdateProgressbar(30);
    EXPECT_TRUE(Back().IsActive());
    EXPECT_EQ(_progress->curPoints, 0);
    EXPECT_EQ(Width(), 2);
}

} // namespace
} // namespace fennick::ui
