/*
 * Draws canvas elements with the GL display into an offscreen window and compares single pixels
 * with the expected colours. Show replaces the previous canvas and steps one frame, after which
 * Pixel reads from the frame just drawn. Probes therefore belong after Show or Step. Their
 * coordinates count from the bottom left, as glReadPixels does.
 */
#include "engine/input/Input.h"
#include "platform/gl/GlDisplay.h"
#include "platform/window/Window.h"
#include "support/EngineTest.h"

#include <GLES3/gl3.h>

namespace fennick::platform {
namespace {

using namespace testing;

/// A black screen on which a unit is a pixel.
class CanvasPassTest : public EngineTest {
protected:
    static constexpr int Side = 200;

    struct Probe {
        Vector2Int place;
        Vector3 color;
    };

    void Configure(EngineOptions& options) override {
        options.assetFolders.push_back(SourceFolder() / "tests/scenes");
        options.devices.display = std::make_shared<GlDisplay>();
    }

    /// Draws, by itself, an object with those components that reaches from 20 to 180 each way.
    void Show(std::string_view components, std::string_view children = "") {
        // The old canvas goes first, so that cases don't draw over one another. On the first call
        // the handle is still empty.
        Destroy(_canvas);
        _window.PollEvents();
        // The size is relative to the parent: 200 - 40 = 160 units, centred. The doubled braces
        // are for fmt, which turns them into single ones.
        _canvas =
            Spawn(fmt::format(R"({{"components": [{{"type": "Canvas", "referenceSize": [200, 200]}}], "children": [
            {{"components": [{{"type": "AnchoredRect", "size": [-40, -40]}}, {}], "children": [{}]}}]}})",
                              components, children));
        Step();
    }

    static Vector3 Pixel(Vector2Int place) {
        glm::u8vec4 pixel;
        glReadPixels(place.x, place.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        return Vector3(pixel) / 255.0f;
    }

    static void ExpectPixels(const std::vector<Probe>& probes) {
        for (const auto& [place, color] : probes) {
            // A tolerance of 0.03 is about 7 of 255 steps, enough for rounding and blending.
            EXPECT_THAT(Pixel(place), IsNear(color, 0.03f)) << "at " << PrintToString(place);
        }
    }

    static constexpr Vector3 Black = {0, 0, 0}, White = {1, 1, 1}, Red = {1, 0, 0}, Grey = {0.5f, 0.5f, 0.5f};

    // As a member the window is built before the test framework calls SetUp, so it exists by the
    // time the engine starts with the GL display.
    Window _window{{.size = {Side, Side}, .isOffscreen = true}};
    Handle<SceneObject> _canvas;
};

TEST_F(CanvasPassTest, ImagesAreDrawnAsDescribed) {
    constexpr Vector3 Navy = Vector3(36, 48, 79) / 255.0f, Gold = Vector3(255, 197, 49) / 255.0f;
    constexpr Vector3 Sky = Vector3(78, 161, 255) / 255.0f;
    // Probes sit on either side of a computed edge. A horizontal fill of 0.25 covers 40 of 160
    // units and ends at 60, so pixel 59 is white and 60 black. The shadow's lower edge moves from
    // 20 to 9.5, the centre of pixel 9, which is why that pixel is half shaded. A Radial360 fill
    // of 0.125 runs clockwise from the top for 45 degrees, and its edge cuts pixel (150, 150) in
    // half.
    const std::pair<const char*, std::vector<Probe>> cases[] = {
        {R"("radius": 0)", {{{20, 20}, White}, {{19, 100}, Black}, {{179, 179}, White}, {{100, 180}, Black}}},
        {R"("radius": 40, "outline": {"width": 5, "color": "#ff0000"})",
         {{{25, 25}, Black}, {{33, 33}, Red}, {{24, 100}, Red}, {{25, 100}, White}, {{100, 100}, White}}},
        {R"("hollow": true, "outline": {"width": 5, "color": "#ff0000"})", {{{22, 100}, Red}, {{100, 100}, Black}}},
        {R"("gradient": {"to": "#000000"})", {{{100, 179}, White}, {{100, 100}, Grey}, {{22, 100}, Grey}}},
        {R"("shadow": {"color": "#ffffff", "offset": [0, -10.5], "blur": 16})", {{{100, 9}, Grey}, {{100, 0}, Black}}},
        {R"("fill": "Horizontal", "fillAmount": 0.25)", {{{59, 100}, White}, {{60, 100}, Black}}},
        {R"("fill": "Horizontal", "fillAmount": 0.05, "radius": 40)", {{{27, 100}, White}, {{28, 100}, Black}}},
        {R"("fill": "Radial360", "fillAmount": 0.125)", {{{110, 150}, White}, {{150, 150}, Grey}, {{90, 150}, Black}}},
        {R"("fill": "Radial360", "fillAmount": 0.75)", {{{100, 50}, White}, {{50, 90}, White}, {{50, 110}, Black}}},
        {R"("fill": "Radial180", "fillAmount": 0.25)", {{{30, 60}, White}, {{80, 60}, Black}, {{170, 30}, Black}}},
        {R"("texture": "Swatch")", {{{23, 100}, Navy}, {{37, 100}, Gold}, {{100, 130}, Sky}}},
        {R"("sprite": {"texture": "Swatch", "slices": [6, 6, 6, 6]})", {{{23, 100}, Gold}, {{37, 130}, Sky}}},
        {R"("sprite": {"icon": "checkbox-blank", "color": "#ff0000"}, "outline": {"width": 8, "color": "#ffffff"})",
         {{{100, 100}, Red}, {{42, 100}, Red}, {{36, 100}, White}, {{100, 163}, White}, {{30, 100}, Black}}},
    };
    for (const auto& [fields, probes] : cases) {
        SCOPED_TRACE(fields);
        Show(fmt::format(R"({{"type": "Image", {}}})", fields));
        ExpectPixels(probes);
    }
}

TEST_F(CanvasPassTest, AFadedShapeHasNoSeamsAndAScrollViewClips) {
    // The content is 100 units taller than the view, so without clipping it would spill into row
    // 19.
    Show(R"({"type": "CanvasGroup", "alpha": 0.5}, {"type": "ScrollView", "content": "Content"})",
         R"({"name": "Content", "components": [{"type": "AnchoredRect", "size": [0, 100]}, {"type": "Image"}]})");
    // The two diagonals cross the whole shape. Where pieces of it overlapped, half-transparent
    // white would be blended twice and give 0.75 instead of 0.5.
    for (int i = 20; i < 180; ++i) {
        ExpectPixels({{{i, i}, Grey}, {{i, 199 - i}, Grey}, {{i, 19}, Black}});
    }
}

TEST_F(CanvasPassTest, BatchingKeepsWhatIsOnTopOnTop) {
    // Red fills the rectangle, the icon lies over it, and a black square of 160 - 120 = 40 units
    // tops both. Were the icon drawn together with the text, ahead of the red image, it would
    // vanish.
    Show(R"({"type": "Text", "text": "."})", R"({"components": [{"type": "Image", "color": "#ff0000"}]},
        {"components": [{"type": "Image", "icon": "checkbox-blank"}]},
        {"components": [{"type": "AnchoredRect", "size": [-120, -120]}, {"type": "Image", "color": "#000000"}]})");
    ExpectPixels({{{30, 100}, Red}, {{60, 100}, White}, {{100, 100}, Black}});
}

TEST_F(CanvasPassTest, ALargeLetterHasASharpSmoothEdge) {
    Show(R"({"type": "Text", "text": "О", "size": 190})");
    // Row 130 cuts the ring in two strokes and so crosses four edges. At most 8 partly covered
    // pixels means about two for each edge: smooth, but not blurred.
    int inked = 0, partial = 0;
    for (int x = 0; x < Side; ++x) {
        const float shade = Pixel({x, 130}).r;
        inked += shade > 0.98f;
        partial += shade > 0.02f && shade <= 0.98f;
    }
    EXPECT_THAT(inked, AllOf(Gt(40), Lt(80)));
    EXPECT_THAT(partial, AllOf(Ge(2), Le(8)));
}

TEST_F(CanvasPassTest, AButtonLooksPressedAndLocked) {
    Show(R"({"type": "Image", "color": "#ff0000"}, {"type": "Button", "pressedTint": "#808080"})");
    Input::Get().Post(MouseButtonEvent{{100, 100}, true});
    Step();
    // The black pixel near the left edge shows that the pressed button shrinks. The tint #808080
    // halves the red in the middle.
    ExpectPixels({{{22, 100}, Black}, {{100, 100}, Red / 2.0f}});
    Input::Get().Post(MouseButtonEvent{{100, 100}, false});
    // Several frames are allowed for the button to grow back to its full size.
    Step(10);
    ExpectPixels({{{22, 100}, Red}});

    Show(R"({"type": "Image", "color": "#ff0000"}, {"type": "Button", "interactable": false})");
    // A locked button loses most of its colour: red and green end up close together, whatever the
    // exact shade.
    EXPECT_LT(Pixel({100, 100}).r - Pixel({100, 100}).g, 0.2);
}

} // namespace
} // namespace fennick::platform
