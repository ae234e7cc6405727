/*
 * Plays tweens that are set up in JSON alone and checks the values they reach after a number of
 * frames. Players start when enabled or through the Completed event of another, so timing and
 * wiring are tested together. A frame lasts a sixtieth of a second.
 */
#include "engine/tween/TweenPlayer.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace testing;

using TweenPlayerTest = EngineTest;

TEST_F(TweenPlayerTest, WiredPlayersRunOneAfterAnotherAndARepeatedPlayChangesNothing) {
    SceneObject& box = Spawn(R"({"position": [1, 0, 0], "components": [
        {"type": "TweenPlayer", "motion": "MoveBy", "amount": [0, 2, 0], "duration": 0.5, "playOnEnable": true,
         "Completed": [{"target": "#TweenPlayer[1]", "operation": "Play"},
                       {"target": "#TweenPlayer[1]", "operation": "Play"}]},
        {"type": "TweenPlayer", "target": "Lid", "motion": "ScaleTo", "from": 0, "amount": 4, "ease": "Linear",
         "Completed": [{"target": "Lid", "operation": "SetActive", "argument": false}]}],
        "children": [{"name": "Lid"}]})");
    SceneObject& lid = box.Child(0);

    Step(15);
    // The first player is halfway through its 30 frames. Starting over would delay its end to
    // frame 45.
    box.Require<TweenPlayer>().Play();
    EXPECT_EQ(lid.GetTransform().LocalScale(), Vector3(1));
    Step(30);
    EXPECT_EQ(box.GetTransform().Position(), Vector3(1, 2, 0));
    // The second player began at frame 30 and is 15 of 60 frames along: a quarter of the way from
    // 0 to 4 is 1.
    EXPECT_THAT(lid.GetTransform().LocalScale(), IsNear(Vector3(1)));
    Step(44);
    EXPECT_TRUE(lid.IsActive());
    Step();
    EXPECT_FALSE(lid.IsActive());
    EXPECT_EQ(lid.GetTransform().LocalScale(), Vector3(4));

    Destroy(lid);
    Step();
    // With its named target gone, the player must not fall back to its own object.
    box.FindAll<TweenPlayer>()[1]->Play();
    EXPECT_EQ(box.GetTransform().LocalScale(), Vector3(1));
}

TEST_F(TweenPlayerTest, FadesAGroupBeforeAGraphicAndFillsAnImage) {
    const std::string fade = R"({"type": "TweenPlayer", "motion": "FadeTo", "amount": 0, "playOnEnable": true})";
    SceneObject& panel = Spawn(R"({"components": [{"type": "Image"}, {"type": "CanvasGroup"}, )" + fade + "]}");
    SceneObject& bar = Spawn(R"({"components": [{"type": "Image", "color": "#00ff00"}, )" + fade + R"(,
        {"type": "TweenPlayer", "motion": "FillTo", "from": 0, "amount": 0.8, "playOnEnable": true}]})");
    Spawn(R"({"components": [)" + fade + "]}");
    // This player has nothing to fade, and says so when it is enabled, before a frame has run.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no canvas group or graphic")));

    Step(30);
    // At half time the default ease is three quarters through: 1 - 0.75 = 0.25 for the fade, and
    // 0.8 * 0.75 = 0.6 for the fill.
    EXPECT_NEAR(panel.Require<CanvasGroup>().Alpha(), 0.25f, 1e-4f);
    EXPECT_EQ(panel.Require<Image>().GetColor().a, 1);
    EXPECT_THAT(bar.Require<Image>().GetColor(), FieldsAre(0, 1, 0, FloatNear(0.25f, 1e-4f)));
    EXPECT_NEAR(bar.Require<Image>().FillAmount(), 0.6f, 1e-4f);
}

} // namespace
} // namespace fennick
