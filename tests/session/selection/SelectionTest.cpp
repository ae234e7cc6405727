/*
 * Tests how objects become selected: by tapping a tagged object, by looking closely enough at one,
 * and through contexts that keep one item selected at a time. Scenes are spawned from JSON whose
 * events are wired to a Notebook component, which adds its argument to a list shared by the whole
 * file. The tests then compare that list, the log and the state of the scene. The order of the
 * notes matters, since it shows which event came first.
 */
#include "session/selection/SelectionContexts.h"
#include "session/selection/SelectionManager.h"
#include "session/selection/SelectionResponses.h"
#include "session/selection/Selectors.h"

#include "../SessionFixture.h"
#include "engine/canvas/Image.h"

namespace fennick::session {
namespace {

using namespace testing;

// Points in pixels with y up. In the tag scene a ray through Middle meets the crate and one
// through Corner passes it.
constexpr Vector2 Middle = {270, 480};
constexpr Vector2 Corner = {5, 5};

// Outside the component, so that notes from any Notebook land in one list and outlive the engine
// that made them. SetUp has to empty it for that reason.
std::vector<std::string> Notes;

/// Notes what wired events tell it.
class Notebook final : public Component {
public:
    static void Describe(TypeBuilder<Notebook>& type) {
        // The JSON scenes wire their events to this operation by the name "Note" and give the text
        // as its argument.
        type.Operation<std::string>("Note", [](Notebook&, const std::string& note) { Notes.push_back(note); });
    }
};

class SelectionTest : public SessionFixture {
protected:
    void SetUp() override {
        // Cleared before the base sets up, so that notes from an earlier test in the same process
        // are gone when this one begins.
        Notes.clear();
        SessionFixture::SetUp();
    }

    void Install(Engine& engine, TypeRegistry& types) override {
        SessionFixture::Install(engine, types);
        // The type must be known before a scene names "Notebook" in its JSON.
        types.Add<Notebook>();
    }

    /// A camera at z = -10 that looks along +z at a crate tagged "Selectable", and a manager that picks by tag.
    SelectionManager& SpawnTagScene(std::string_view response) {
        Spawn(R"({"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]})");
        // The collider is 2 wide around the origin, so its near face is at z = -1, 9 in front of
        // the camera. The outline sits on the child Rim, not on the tagged object itself.
        Spawn(R"({"name": "Crate", "tag": "Selectable", "components": [{"type": "BoxCollider", "size": [2, 2, 2]},
                                                                      {"type": "OutlineSaver"}],
                  "children": [{"name": "Rim", "components": [{"type": "Image", "outline": {"width": 2}}]}]})");
        // Doubled braces come out of the formatting as single ones; the lone pair near the end
        // takes the response's type. The target "." is the object that holds the manager, where
        // the Notebook is too.
        return Spawn(fmt::format(R"({{"name": "Selection", "components": [
            {{"type": "SelectionManager", "_events": {{
                "_onSelected": [{{"target": ".", "operation": "Note", "argument": "selected"}}],
                "_onSelectionEmpty": [{{"target": ".", "operation": "Note", "argument": "empty"}}]}}}},
            {{"type": "Notebook"}}, {{"type": "MouseScreenRayProvider"}}, {{"type": "RayCastBasedTagSelector"}}, {{"type": "{}"}}]}})",
                                 response))
            .Require<SelectionManager>();
    }

    // "deselected" also ends with "selected", so both kinds of message are kept and the rest of
    // the log is dropped. The list is taken by value, so the caller's own stays whole.
    static std::vector<std::string> Selections(std::vector<std::string> messages) {
        std::erase_if(messages, [](const std::string& message) { return !message.ends_with("selected"); });
        return messages;
    }
};

TEST_F(SelectionTest, ATapSelectsATaggedObjectOnceAndATapOnNothingEndsTheSelection) {
    const SelectionManager& manager = SpawnTagScene("DebugSelectionResponse");
    Tap(Middle);
    EXPECT_EQ(manager.CurrentSelection()->Owner().Name(), "Crate");
    Tap(Middle);
    EXPECT_THAT(Notes, ElementsAre("selected")) << "the selected object again changes nothing";
    // Taking the messages also empties them, so the later check sees just what is logged from here
    // on.
    EXPECT_THAT(Selections(TakeMessages()), ElementsAre("Crate selected"));

    Tap(Corner);
    EXPECT_FALSE(manager.CurrentSelection());
    // The collider stays in place, so the tag is all that differs from the first tap.
    World::Get().FindRoot("Crate")->SetTag("Untagged");
    Tap(Middle);
    EXPECT_FALSE(manager.CurrentSelection()) << "only the tag makes an object selectable";
    // The second "empty" comes from a tap that found nothing while nothing was selected. The event
    // is raised again, yet the response logs a single deselection.
    EXPECT_THAT(Notes, ElementsAre("selected", "empty", "empty"));
    EXPECT_THAT(Selections(TakeMessages()), ElementsAre("Crate deselected"));
}

TEST_F(SelectionTest, TheOutlineOfASelectedObjectShowsUntilItIsDeselected) {
    SpawnTagScene("OutlineSelectionResponse");
    const Graphic& rim = World::Get().FindRoot("Crate")->FindChild("Rim")->Require<Image>();
    // The outline is visible as spawned; it takes a frame to hide it.
    EXPECT_TRUE(rim.IsOutlineShown());
    Step();
    EXPECT_FALSE(rim.IsOutlineShown()) << "hidden from the first frame";
    Tap(Middle);
    EXPECT_TRUE(rim.IsOutlineShown());
    Tap(Corner);
    EXPECT_FALSE(rim.IsOutlineShown());
}

TEST_F(SelectionTest, TheSelectableAimedAtMostCloselyAboveTheThresholdWins) {
    // Gives a point 10 from the origin whose direction has the cosine `alignment` with +z. For
    // 0.98, x is 10 * sqrt(1 - 0.9604), about 1.99, and z is 9.8.
    const auto at = [](float alignment) { return Vector3(std::sqrt(1 - alignment * alignment), 0, alignment) * 10.0f; };
    struct Case {
        std::vector<float> alignments;
        std::string expected;
    };
    // The first two cases swap the same values, so the winner can't depend on the order of
    // spawning. 0.96 alone stays below the threshold, and of two equals the first spawned wins.
    const std::vector<Case> cases = {
        {{0.98f, 0.99f}, "S1"}, {{0.99f, 0.98f}, "S0"}, {{0.96f}, "none"}, {{0.99f, 0.99f}, "S0"}};
    for (const Case& each : cases) {
        // An empty scene for each case; otherwise selectables of the case before would compete and
        // FindRoot could return an old S0.
        Restart();
        for (std::size_t i = 0; i < each.alignments.size(); ++i) {
            const Vector3 position = at(each.alignments[i]);
            Spawn(
                fmt::format(R"({{"name": "S{}", "position": [{}, {}, {}], "components": [{{"type": "Selectable"}}]}})",
                            i, position.x, position.y, position.z));
        }
        ResponsiveSelector& selector =
            Spawn(R"({"components": [{"type": "ResponsiveSelector"}]})").Require<ResponsiveSelector>();
        // The direction has length 2 on purpose. Without normalizing, an alignment of 0.98 would
        // come out as 1.96 and fail the last check.
        selector.Check({.origin = {0, 0, 0}, .direction = {0, 0, 2}});
        const Handle<Transform> selection = selector.GetSelection();
        EXPECT_EQ(selection ? selection->Owner().Name() : "none", each.expected);
        // S0 gets its value even where it loses or stays below the threshold, as in the first and
        // third cases.
        EXPECT_NEAR(World::Get().FindRoot("S0")->Require<Selectable>().LookPercentage, each.alignments[0], 1e-4f);
    }
}

TEST_F(SelectionTest, AContextDeselectsTheLastItemBeforeItSelectsTheNext) {
    // B lies one level deeper than A, so its context has to be found further up than the parent.
    // The paths ".." and "../.." both lead to the Notebook on Menu.
    Spawn(
        R"({"name": "Menu", "components": [{"type": "UIBehaviorSelectionContext"}, {"type": "Notebook"}], "children": [
        {"name": "A", "components": [{"type": "SelectableUIBehavior",
            "Selected": [{"target": "..", "operation": "Note", "argument": "A on"}],
            "Deselected": [{"target": "..", "operation": "Note", "argument": "A off"}]}]},
        {"name": "Row", "children": [{"name": "B", "components": [{"type": "SelectableUIBehavior",
            "Selected": [{"target": "../..", "operation": "Note", "argument": "B on"}]}]}]}]})");
    SelectableUIBehavior& stray =
        Spawn(R"({"name": "Stray", "components": [{"type": "SelectableUIBehavior"}]})").Require<SelectableUIBehavior>();
    EXPECT_THAT(TakeMessages(), Contains("[SelectableUIBehavior] context not found!"));
    // Without a context, selecting must still return normally.
    stray.Select();

    const SceneObject& menu = *World::Get().FindRoot("Menu");
    menu.FindChild("A")->Require<SelectableUIBehavior>().Select();
    menu.FindChild("Row")->FindChild("B")->Require<SelectableUIBehavior>().Select();
    // "A off" before "B on" is the point: the context ends the old selection before it begins the
    // new one.
    EXPECT_THAT(Notes, ElementsAre("A on", "A off", "B on"));

    const auto root = [&](std::string_view name) -> presentation::RootBehavior& {
        return Spawn(fmt::format(R"({{"name": "{}", "components": [{{"type": "RootBehavior",
            "_root": {{"type": "TransformRoot", "_root": "Page"}}}}], "children": [{{"name": "Page", "active": false}}]}})",
                                 name))
            .Require<presentation::RootBehavior>();
    };
    presentation::RootBehavior& first = root("First");
    presentation::RootBehavior& second = root("Second");
    // Both pages start hidden, so what is active at the end is the work of the context alone.
    first.HideInstantly();
    second.HideInstantly();
    RootSelectionContext& tabs =
        Spawn(R"({"components": [{"type": "RootSelectionContext"}]})").Require<RootSelectionContext>();
    tabs.Select(first);
    tabs.Select(second);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    // After a selection this holds the item just selected, which is the one the next selection
    // will deselect.
    EXPECT_EQ(tabs.PreviousSelected, Handle<presentation::RootBehavior>(second));
}

} // namespace
} // namespace fennick::session
