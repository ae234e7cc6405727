/*
 * Checks the helpers for canvas groups, text fields, graphics and scroll bars on components
 * spawned in a test engine. The group tests hide and show a UIGroupBehavior and read the result
 * from the CanvasGroup it controls, which may be its own, a replacement or one named in the data.
 * The others call a helper once or twice and read the component's state back.
 */
#include "foundation/FoundationTypes.h"
#include "foundation/ui/GraphicExtensions.h"
#include "foundation/ui/ScrollbarExtensions.h"
#include "foundation/ui/TextInputFieldExtensions.h"
#include "foundation/ui/UIGroupBehavior.h"

#include "engine/canvas/Image.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace foundation;
using namespace testing;

class UiTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override { RegisterTypes(types); }
};

TEST_F(UiTest, AHiddenGroupIsClickThroughButStaysActiveAndInteractable) {
    auto& view = Spawn(R"({"components": [{"type": "UIGroupBehavior"}]})").Require<UIGroupBehavior>();
    // The data lists no CanvasGroup, so the behavior must have brought one along.
    const CanvasGroup& group = view.Owner().Require<CanvasGroup>();
    view.SetActive(false);
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_FALSE(group.BlocksPointer());
    EXPECT_TRUE(group.IsInteractable());
    // SetActive on the view changes the group's alpha and pointer blocking; the object itself is
    // not switched off.
    EXPECT_TRUE(view.IsLive());

    view.SetActive(true);
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_TRUE(group.BlocksPointer());
}

TEST_F(UiTest, TheGroupIsFoundBeforeCreationAndAfterBeingReplaced) {
    // The object is inactive, so the group has to be found without the view having been through
    // its usual creation.
    auto& view = Spawn(R"({"active": false})").Add<UIGroupBehavior>();
    Destroy(*view.Group());
    Step();
    const CanvasGroup& replacement = view.Owner().Add<CanvasGroup>();
    // The view must not hold on to the destroyed group; it has to look again and find the new one.
    view.SetActive(false);
    EXPECT_EQ(replacement.Alpha(), 0);
}

TEST_F(UiTest, DataMayNameTheGroup) {
    auto& view = Spawn(R"({"components": [{"type": "CanvasGroup"}, {"type": "CanvasGroup"},
                                          {"type": "UIGroupBehavior", "_canvasGroup": "#CanvasGroup[1]"}]})")
                     .Require<UIGroupBehavior>();
    // The index in the data counts from zero, so [1] is the second group.
    EXPECT_EQ(view.Group(), view.Owner().FindAll<CanvasGroup>()[1]);
}

TEST_F(UiTest, ACancelledEditIsNotASubmit) {
    auto& field = Spawn("{}").Add<TextField>();
    std::vector<std::string> submitted;
    OnActuallySubmitted(field, [&](const std::string& text) { submitted.push_back(text); });
    for (const std::string text : {"first", "cancelled", "last"}) {
        // Submit and Cancel each end the edit, so every round begins a new one.
        field.BeginEdit();
        field.SetText(text);
        text == "cancelled" ? field.Cancel() : field.Submit();
    }
    EXPECT_THAT(submitted, ElementsAre("first", "last"));
}

TEST_F(UiTest, GraphicsFadeAndBarsScroll) {
    auto& image = Spawn("{}").Add<Image>();
    image.SetColor({0.1f, 0.2f, 0.3f, 0.4f});
    // Only the alpha changes, from 0.4 to 0.5; the colour channels stay.
    SetAlpha(image, 0.5f);
    EXPECT_EQ(image.GetColor(), (Color{0.1f, 0.2f, 0.3f, 0.5f}));

    auto& bar = Spawn("{}").Add<ScrollBar>();
    // The end comes first, so that the move back to 0 is a real change.
    ScrollToEnd(bar);
    EXPECT_EQ(bar.Value(), 1);
    ScrollToStart(bar);
    EXPECT_EQ(bar.Value(), 0);
}

} // namespace
} // namespace fennick
