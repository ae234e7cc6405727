/*
 * Checks that a key leads to a picture and that two ways of showing it work: one reuses a single
 * bubble on a canvas, the other makes a new bubble for a request. Both draw on the definitions in
 * the configuration, which EmojiManager indexes by key. SetUp writes four definitions, two of them
 * sharing the key "joy", so that one key has more than one picture to choose from.
 */
#include "ui/emoji/Emoji.h"
#include "ui/UiTypes.h"

#include "engine/data/Assets.h"
#include "engine/math/Rotations.h"
#include "foundation/FoundationTypes.h"
#include "presentation/PresentationTypes.h"
#include "support/EngineTest.h"

namespace fennick::ui {
namespace {

using namespace testing;

class EmojiTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override {
        foundation::RegisterTypes(types);
        presentation::RegisterTypes(types);
        RegisterTypes(types);
    }

    void SetUp() override {
        EngineTest::SetUp();
        // The assets are written here and not in Configure, which runs again on Restart: the last
        // test swaps the configuration, restarts, and needs its own version to survive.
        for (const auto* name : {"Happy", "Grin", "Angry"}) {
            WriteAsset(fmt::format("Icons/{}", name), R"({"type": "Sprite", "icon": "star"})");
        }
        WriteAsset("Emoji/Happy", R"({"type": "EmojiObject", "Key": "joy", "Sprites": ["Icons/Happy"]})");
        WriteAsset("Emoji/Grin", R"({"type": "EmojiObject", "Key": "joy", "Sprites": ["Icons/Grin"]})");
        WriteAsset("Emoji/Angry", R"({"type": "EmojiObject", "Key": "anger", "Sprites": ["Icons/Angry"]})");
        WriteAsset("Emoji/Blank", R"({"type": "EmojiObject", "Key": "blank", "Sprites": []})");
        WriteAsset("Configs/EmojiConfig", R"({"type": "EmojiConfig",
            "_emojis": ["Emoji/Happy", "Emoji/Grin", "Emoji/Angry", "Emoji/Blank"]})");
        WriteAsset("Templates/Bubble", R"({"name": "Bubble", "components": [{"type": "Image"},
            {"type": "EmojiImageView", "_image": "#Image", "Root": {"type": "TransformRoot", "_root": "."}}]})");
    }

    static Asset<Sprite> Icon(std::string_view name) {
        return Assets::Get().Find<Sprite>(fmt::format("Icons/{}", name));
    }
};

TEST_F(EmojiTest, TheCanvasShowerShowsAPictureOfTheKeyAndHidesItWhenShown) {
    SceneObject& shower =
        Spawn(R"({"components": [{"type": "Canvas"}, {"type": "EmojiCanvasShower", "_view": "Bubble"}],
        "children": [{"name": "Bubble", "components": [{"type": "Image"}, {"type": "CanvasGroup", "alpha": 0},
            {"type": "EmojiImageView", "_image": "#Image",
             "Root": {"type": "CanvasGroupRoot", "_canvasGroup": "#CanvasGroup"}}]}]})");
    SceneObject& bubble = *shower.FindChild("Bubble");
    bubble.SetActive(false);
    auto& show = shower.Require<EmojiCanvasShower>();

    // Pointers are compared, so a repeat of the same sprite counts once. If the picks are even and
    // independent, 20 tries miss one of the two pictures about once in 524288 runs (2 / 2^20).
    std::set<const Sprite*> seen;
    for (int i = 0; i < 20; ++i) {
        show.TryShow("joy");
        seen.insert(&*bubble.Require<Image>().GetSprite());
        EXPECT_TRUE(bubble.IsActive());
        RunFor(0.5);
        EXPECT_FALSE(bubble.IsActive()) << "hidden once its show has ended";
    }
    EXPECT_THAT(seen, UnorderedElementsAre(&*Icon("Happy"), &*Icon("Grin")));

    show.TryShow("blank");
    // The bubble held a picture from the loop, so an empty sprite here means that it was cleared.
    EXPECT_FALSE(bubble.Require<Image>().GetSprite()) << "a definition without pictures shows none";

    // Lets the blank show end; otherwise the bubble would still be active from it and the check
    // below would fail.
    RunFor(0.5);
    show.TryShow("Joy");
    EXPECT_FALSE(bubble.IsActive()) << "keys are compared exactly";
    EXPECT_THAT(TakeMessages(), Contains(HasSubstr("Emoji not found!")));
}

TEST_F(EmojiTest, TheSpawnerMakesANewBubbleAtItsOriginForEachRequest) {
    SceneObject& scene =
        Spawn(R"({"components": [{"type": "EmojiSpawner", "_context": "Bubbles#LocalTransformContextProvider",
        "_template": "Templates/Bubble", "_origin": "Head"}], "children": [
        {"name": "Bubbles", "components": [{"type": "LocalTransformContextProvider"}]},
        {"name": "Head", "position": [1, 2, 3], "rotation": [0, 90, 0]}]})");
    auto& spawner = scene.Require<EmojiSpawner>();
    spawner.TryShow("anger");
    spawner.TryShow("anger");
    spawner.TryShow("nothing");
    SceneObject& bubbles = *scene.FindChild("Bubbles");
    // Two of the three requests have a known key. No time is run between the requests and this
    // count, so the bubbles' shows have not ended yet.
    ASSERT_EQ(bubbles.ChildCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const SceneObject& bubble = bubbles.Child(i);
        EXPECT_EQ(bubble.Require<Image>().GetSprite(), Icon("Angry"));
        // Bubbles is given no position or rotation in the scene, so this pose has to come from
        // Head.
        EXPECT_THAT(bubble.GetTransform().Position(), IsWithinDistance(Vector3(1, 2, 3), 1e-4f));
        EXPECT_NEAR(ToEuler(bubble.GetTransform().Rotation()).y, 90, 1e-3);
    }
    EXPECT_THAT(TakeMessages(), Contains(HasSubstr("Emoji not found!")));
}

TEST_F(EmojiTest, TheIndexIsBuiltOnceFromTheConfigurationAtFirstUse) {
    const IEmojiData* emoji = nullptr;
    EXPECT_TRUE(EmojiManager::TryGetEmoji("anger", emoji));
    ASSERT_TRUE(emoji);
    EXPECT_EQ(emoji->Key(), "anger");
    // The pointer still holds the earlier find, so the next check shows that a miss resets it to
    // null.
    EXPECT_FALSE(EmojiManager::TryGetEmoji("nothing", emoji));
    EXPECT_FALSE(emoji);

    WriteAsset("Configs/EmojiConfig", R"({"type": "EmojiConfig", "_emojis": ["Emoji/Blank"]})");
    EXPECT_TRUE(EmojiManager::TryGetEmoji("anger", emoji)) << "later changes are not seen";

    WriteAsset("Emoji/Nameless", R"({"type": "EmojiObject", "Sprites": []})");
    WriteAsset("Configs/EmojiConfig", R"({"type": "EmojiConfig", "_emojis": ["Emoji/Nameless"]})");
    // Drops the index built above, so the next use reads the new configuration, whose definition
    // has no Key.
    Restart();
    EXPECT_THROW(EmojiManager::Service(), ArgumentError);
}

} // namespace
} // namespace fennick::ui
