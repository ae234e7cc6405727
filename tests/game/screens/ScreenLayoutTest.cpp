#include "../GameFixture.h"

#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Control.h"
#include "game/screens/GameScreen.h"
#include "game/screens/PopupsManager.h"
#include "game/tutorial/TutControl.h"
#include "game/tutorial/TutorialClickControl.h"
#include "ui/popups/BaseScreen.h"
#include "ui/popups/PopupsConfig.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace fennick::game {
namespace {

using namespace testing;

/// The portrait phones, a tablet and two landscape windows that the interface must fit.
constexpr Vector2Int Sizes[] = {{540, 960}, {420, 980}, {768, 1024}, {1920, 1080}, {1280, 720}};

/// Targets smaller than this, in canvas units, are too small for a thumb.
constexpr float SmallestTarget = 48;
constexpr float LeastContrast = 4.5f;
/// An outline at least this fraction of the letters' size is their own backdrop.
constexpr float OutlineThatCarries = 0.075f;
/// Half a pixel either way is rounding.
constexpr float Slack = 0.5f;

/// The WCAG relative luminance of a colour, read as sRGB.
float Luminance(const Color& color) {
    const auto channel = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(color.r) + 0.7152f * channel(color.g) + 0.0722f * channel(color.b);
}

float Contrast(const Color& a, const Color& b) {
    const auto [low, high] = std::minmax(Luminance(a), Luminance(b));
    return (high + 0.05f) / (low + 0.05f);
}

/// As the painter shows it: greyed by the state's saturation, then tinted.
Color Shown(const Color& color, const CanvasState& state) {
    const float grey = color.r * 0.3f + color.g * 0.59f + color.b * 0.11f;
    const auto mix = [&](float c) { return grey + (c - grey) * state.saturation; };
    return Color{mix(color.r), mix(color.g), mix(color.b), color.a} * state.tint;
}

/// What a graphic's gradient multiplies its colour by at that screen point: from the top down, or from the left.
Color ShadeAt(const Graphic& graphic, const Rect& bounds, const Vector2& point) {
    const Shading& gradient = graphic.Gradient();
    const Vector2 size = glm::max(bounds.Size(), Vector2(1));
    const float along = gradient.horizontal ? (point.x - bounds.min.x) / size.x : (bounds.max.y - point.y) / size.y;
    return Lerp(gradient.from, gradient.to, std::clamp(along, 0.0f, 1.0f));
}

Color Over(const Color& top, const Color& below) {
    const auto mix = [&](float a, float b) { return a * top.a + b * (1 - top.a); };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1};
}

bool Overlap(const Rect& a, const Rect& b) {
    const Vector2 low = glm::max(a.min, b.min);
    const Vector2 high = glm::min(a.max, b.max);
    return high.x - low.x > Slack && high.y - low.y > Slack;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x - Slack && inner.min.y >= outer.min.y - Slack &&
           inner.max.x <= outer.max.x + Slack && inner.max.y <= outer.max.y + Slack;
}

std::string PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (Handle<SceneObject> above = object.Parent(); above; above = above->Parent()) {
        path = above->Name() + "/" + path;
    }
    return path;
}

/// A part of a screen canvas as it is drawn now.
struct Drawn {
    const CanvasPart* part;
    CanvasState state;
    /// In pixels.
    Rect bounds;
};

bool IsTutorialHand(const SceneObject& object) {
    for (Handle<SceneObject> above = object.Parent(); above; above = above->Parent()) {
        if (above->Find<TutorialClickControl>()) {
            return true;
        }
    }
    return false;
}

/// What a player sees on every screen canvas, from the back to the front, walked as the canvases walk it.
struct Look {
    std::vector<Drawn> parts;
    /// The canvas's pixels to the unit, for each part.
    std::vector<float> scales;
    Rect screen;
};

Look LookAtScreen() {
    Look look;
    std::vector<Handle<Canvas>> roots;
    for (const Handle<Canvas>& canvas : World::Get().FindAll<Canvas>()) {
        if (canvas->IsLive() && Canvas::FindRoot(canvas->Owner()) == canvas && canvas->FillsScreen()) {
            roots.push_back(canvas);
        }
    }
    std::ranges::stable_sort(roots, {}, [](const Handle<Canvas>& canvas) { return canvas->SortOrder(); });
    for (const Handle<Canvas>& canvas : roots) {
        const auto toScreen = canvas->WorldToScreen();
        if (!toScreen) {
            continue;
        }
        look.screen = canvas->PixelRect();
        WalkCanvas(canvas->Owner(), CanvasState{*toScreen, canvas->PixelRect()},
                   [&](const CanvasPart& part, const CanvasState& state) {
                       if (const auto bounds =
                               ScreenMap(state.worldToScreen, part.Owner()).BoundsOf(part.GetRect().Area())) {
                           look.parts.push_back({&part, state, *bounds});
                           look.scales.push_back(canvas->Scale());
                       }
                   });
    }
    return look;
}

/// Each fault that a critic would see on the screen as it stands, one line each.
std::vector<std::string> Faults(std::string_view screenName) {
    const Look look = LookAtScreen();
    std::vector<std::string> faults;
    const auto fault = [&](const SceneObject& object, std::string what) {
        faults.push_back(fmt::format("{}: {}: {}", screenName, PathOf(object), what));
    };

    // Controls: big enough for a thumb, on the screen, and clear of their siblings.
    std::vector<std::size_t> controls;
    for (std::size_t i = 0; i < look.parts.size(); ++i) {
        const Drawn& drawn = look.parts[i];
        const auto* control = dynamic_cast<const Control*>(drawn.part);
        if (!control || !control->IsInteractable() || drawn.state.tint.a < 0.1f) {
            continue;
        }
        controls.push_back(i);
        const SceneObject& object = drawn.part->Owner();
        float reach = 0;
        for (const auto& component : object.Components()) {
            if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
                reach = std::max(reach, graphic->Reach());
            }
        }
        const Vector2 target = drawn.bounds.Size() / look.scales[i] + 2 * reach;
        if (target.x < SmallestTarget - Slack || target.y < SmallestTarget - Slack) {
            fault(object, fmt::format("a target of {:.0f}x{:.0f} units", target.x, target.y));
        }
        if (!Inside(drawn.bounds, look.screen)) {
            fault(object, "reaches off the screen");
        }
    }
    for (std::size_t a = 0; a < controls.size(); ++a) {
        for (std::size_t b = a + 1; b < controls.size(); ++b) {
            const Drawn& first = look.parts[controls[a]];
            const Drawn& second = look.parts[controls[b]];
            if (first.part->Owner().Parent() == second.part->Owner().Parent() && Overlap(first.bounds, second.bounds)) {
                fault(first.part->Owner(), "overlaps its sibling " + second.part->Owner().Name());
            }
        }
    }

    // Texts: inside their parents and the screen, clear of other texts, and readable against their backdrop.
    struct Ink {
        std::size_t index;
        Rect bounds;
    };
    std::vector<Ink> inks;
    for (std::size_t i = 0; i < look.parts.size(); ++i) {
        const Drawn& drawn = look.parts[i];
        const auto* text = dynamic_cast<const Text*>(drawn.part);
        if (!text || text->GetText().empty() || text->GetColor().a * drawn.state.tint.a < 0.1f) {
            continue;
        }
        const SceneObject& object = text->Owner();
        const ScreenMap map(drawn.state.worldToScreen, object);
        const auto ink = map.BoundsOf(text->Layout().Bounds());
        if (!ink) {
            continue;
        }
        inks.push_back({i, *ink});
        const std::string said = fmt::format("\"{}\"", text->GetText());
        if (!Inside(*ink, look.screen)) {
            fault(object, said + " reaches off the screen");
        }
        if (const Handle<SceneObject> parent = object.Parent(); parent && parent->Find<AnchoredRect>()) {
            const auto room =
                ScreenMap(drawn.state.worldToScreen, *parent).BoundsOf(parent->Require<AnchoredRect>().Area());
            if (room && !Inside(*ink, *room)) {
                fault(object, said + " spills out of " + parent->Name());
            }
        }

        // What is drawn under the middle of the letters: boxes from the top down to the first opaque one. Where the
        // scene shows through, it is taken at its worst, black or white.
        const Vector2 middle = ink->Center();
        std::vector<Color> layers;
        float seeThrough = 1;
        for (std::size_t j = i; j-- > 0 && seeThrough > 0.05f;) {
            const auto* box = dynamic_cast<const Image*>(look.parts[j].part);
            if (!box || box->IsHollow() || !box->Icon().empty() || box->GetSprite() || box->GetTexture() ||
                box->GetFillMethod() != FillMethod::None || !look.parts[j].bounds.Contains(middle)) {
                continue;
            }
            const Color color =
                Shown(box->GetColor() * ShadeAt(*box, look.parts[j].bounds, middle), look.parts[j].state);
            layers.push_back(color);
            seeThrough *= 1 - color.a;
        }
        const Outline& outline = text->GetOutline();
        const bool carries = outline.width >= OutlineThatCarries * text->Style().size && outline.color.a > 0.9f;
        if (seeThrough > 0.5f && !carries) {
            fault(object, said + " stands on the scene with no outline to carry it");
            continue;
        }
        float contrast = 0;
        for (const Color& shade : {text->Gradient().from, text->Gradient().to}) {
            const Color face = Shown(text->GetColor() * shade, drawn.state);
            float best = carries ? Contrast(face, Shown(outline.color, drawn.state)) : 0;
            if (seeThrough <= 0.5f) {
                float worst = std::numeric_limits<float>::max();
                for (const Color& scene : {Color{0, 0, 0, 1}, Color{1, 1, 1, 1}}) {
                    Color backdrop = scene;
                    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
                        backdrop = Over(*layer, backdrop);
                    }
                    worst = std::min(worst, Contrast(face, backdrop));
                }
                best = std::max(best, worst);
            }
            contrast = contrast == 0 ? best : std::min(contrast, best);
        }
        if (contrast < LeastContrast) {
            fault(object, fmt::format("{} has a contrast of {:.2f}", said, contrast));
        }
    }
    // The tutorial's pointing hand leaves the words it points past readable.
    for (std::size_t i = 0; i < look.parts.size(); ++i) {
        const auto* hand = dynamic_cast<const Image*>(look.parts[i].part);
        if (!hand || hand->Icon().empty() || look.parts[i].state.tint.a < 0.1f || !IsTutorialHand(hand->Owner())) {
            continue;
        }
        for (const Ink& ink : inks) {
            if (ink.index < i && Overlap(ink.bounds, look.parts[i].bounds)) {
                const auto& text = dynamic_cast<const Text&>(*look.parts[ink.index].part);
                fault(hand->Owner(), fmt::format("covers \"{}\"", text.GetText()));
            }
        }
    }
    for (std::size_t a = 0; a < inks.size(); ++a) {
        for (std::size_t b = a + 1; b < inks.size(); ++b) {
            if (!Overlap(inks[a].bounds, inks[b].bounds)) {
                continue;
            }
            // A popup's dimmed background or panel between them hides the one behind.
            bool isCovered = false;
            for (std::size_t j = inks[a].index + 1; j < inks[b].index && !isCovered; ++j) {
                const auto* box = dynamic_cast<const Image*>(look.parts[j].part);
                isCovered = box && box->Icon().empty() && !box->IsHollow() &&
                            box->GetColor().a * look.parts[j].state.tint.a > 0.5f &&
                            Inside(inks[a].bounds, look.parts[j].bounds);
            }
            if (!isCovered) {
                fault(look.parts[inks[b].index].part->Owner(),
                      "runs into the text of " + PathOf(look.parts[inks[a].index].part->Owner()));
            }
        }
    }
    return faults;
}

/// The shipped game from its loading screen on a fresh install, each screen looked at in every size.
class ScreenLayoutTest : public GameFixture {
protected:
    /// The faults of the screen as it stands in every size, a frame and `settle` seconds after each is taken.
    void LookInEverySize(std::string_view screenName, double settle = 0.1) {
        for (const Vector2Int& size : Sizes) {
            Screen::Get().Resize(size);
            Step();
            RunFor(settle);
            for (const std::string& fault : Faults(fmt::format("{} at {}x{}", screenName, size.x, size.y))) {
                _faults.push_back(fault);
            }
        }
        Screen::Get().Resize(Sizes[0]);
        Step();
    }

    /// The same for a popup opened afresh in each size, as some close themselves after a while.
    void LookAtPopupInEverySize(const ui::Popup& popup, std::string_view screenName = "") {
        for (const Vector2Int& size : Sizes) {
            Screen::Get().Resize(size);
            Step();
            const Handle<ui::Popup> open = OnScreen().OpenPopup<ui::Popup>(popup);
            const std::string name = screenName.empty() ? open->Owner().Name() : std::string(screenName);
            RunFor(0.5);
            for (const std::string& fault : Faults(fmt::format("{} at {}x{}", name, size.x, size.y))) {
                _faults.push_back(fault);
            }
            if (open) {
                open->CloseMute(true);
            }
            RunFor(0.5);
        }
        Screen::Get().Resize(Sizes[0]);
        Step();
    }

    static GameScreen& OnScreen() {
        const Handle<ui::BaseScreen> screen = ui::BaseScreen::Instance();
        EXPECT_TRUE(screen);
        return dynamic_cast<GameScreen&>(*screen);
    }

    /// Taps the object at that path from the first object named by its first step.
    void TapNamed(std::string_view path) {
        const Handle<SceneObject> object = FindPath(path);
        ASSERT_TRUE(object) << path;
        TapOn(*object);
    }

    std::vector<std::string> _faults;
};

TEST_F(ScreenLayoutTest, TheLookFindsSmallTargetsOverlapsSpillsAndFaintText) {
    Spawn(R"({"name": "Bad", "components": [{"type": "Canvas"}], "children": [
        {"name": "Tiny", "components": [{"type": "AnchoredRect", "anchors": "Center", "size": [40, 60], "position": [-100, 0]},
            {"type": "Image"}, {"type": "Button"}]},
        {"name": "Reaching", "components": [{"type": "AnchoredRect", "anchors": "Center", "size": [40, 60], "position": [100, 0]},
            {"type": "Image", "reach": 5}, {"type": "Button"}]},
        {"name": "Left", "components": [{"type": "AnchoredRect", "anchors": "Center", "size": [80, 60], "position": [0, 100]},
            {"type": "Image", "color": "#17843e"}, {"type": "Button"}],
         "children": [{"name": "Label", "components": [{"type": "Text", "text": "Go", "size": 24}]}]},
        {"name": "Right", "components": [{"type": "AnchoredRect", "anchors": "Center", "size": [80, 60], "position": [60, 100]},
            {"type": "Image", "color": "#ffffff"}, {"type": "Button"}],
         "children": [{"name": "Label", "components": [{"type": "Text", "text": "Faint", "size": 20, "color": "#c0c0c0"}]}]},
        {"name": "Box", "components": [{"type": "AnchoredRect", "anchors": "Center", "size": [60, 30], "position": [0, -100]},
            {"type": "Image", "color": "#23305e"}],
         "children": [{"name": "Spill", "components": [{"type": "Text", "text": "Far too long a label", "size": 20}]}]},
        {"name": "Bare", "components": [{"type": "AnchoredRect", "anchors": "Center", "size": [200, 40], "position": [0, -200]},
            {"type": "Text", "text": "On the scene", "size": 20}]}]})");
    Step();
    // The reach widens the second button to a thumb's size, and white on the green passes.
    EXPECT_THAT(
        Faults("bad"),
        UnorderedElementsAre("bad: Bad/Tiny: a target of 40x60 units", "bad: Bad/Left: overlaps its sibling Right",
                             "bad: Bad/Right/Label: \"Faint\" has a contrast of 1.82",
                             "bad: Bad/Box/Spill: \"Far too long a label\" spills out of Box",
                             "bad: Bad/Bare: \"On the scene\" stands on the scene with no outline to carry it"));
}

TEST_F(ScreenLayoutTest, EveryScreenAndPopupFitsPhonesTabletsAndLandscapeWindows) {
    Restart("Scenes/Loading");
    Step(3);
    LookInEverySize("the loading screen", 0);

    // A fresh install goes straight into the first city, which teaches.
    RunFor(8);
    ASSERT_TRUE(TutControl::Instance() && TutControl::Instance()->Active()) << "the first battle teaches";
    LookInEverySize("the battle's first step", 0.2);
    TapNamed("InGameUI/Squad");
    RunFor(0.5);
    LookInEverySize("the battle's second step", 0.2);
    TapNamed("InGameUI/Sniper");
    RunFor(0.5);
    ASSERT_TRUE(FindNamed("Scope")) << "the sniper aims";
    LookInEverySize("the scope", 0.1);
    TapNamed("Visual/Scope");
    RunFor(3);
    LookInEverySize("the battle");

    const Handle<PopupsManager> results = World::Get().FindRoot("Screen")->Require<PopupsManager>();
    LookAtPopupInEverySize(*results->LosePopup(), "the lose popup");
    LookAtPopupInEverySize(*results->WinPopup(), "the win popup");
    OnScreen().OpenPopup<ui::Popup>(*results->WinPopup());
    RunFor(0.5);
    TapNamed("WinPopup/Panel/NextButton");
    RunFor(4);

    ASSERT_TRUE(FindNamed("DailyReward")) << "the base greets a new player with the daily reward";
    LookInEverySize("the daily reward", 0.5);
    TapNamed("DailyReward/Panel/Collect");
    RunFor(0.5);
    TapNamed("DailyReward/Panel/Collect");
    RunFor(0.5);
    ASSERT_FALSE(FindNamed("DailyReward"));
    LookInEverySize("the base");

    // Every popup of the catalogue, over the base.
    for (const Asset<ui::Popup>& popup : ui::PopupsConfig::Instance()->popups) {
        LookAtPopupInEverySize(*popup);
    }
    EXPECT_THAT(OnScreen().CurrentPopupsP(), IsEmpty());

    EXPECT_THAT(_faults, IsEmpty()) << fmt::format("{}", fmt::join(_faults, "\n"));
}

} // namespace
} // namespace fennick::game
