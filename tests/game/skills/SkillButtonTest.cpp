/*
 * Puts shop-driven skill buttons into a scene, taps them and checks what the player sees and which
 * SkillEnum events go out. The fixture writes an item costing 100 gold and a currency that starts
 * at exactly 100, so one purchase empties it and the button has to deal with a cooldown and an
 * empty purse together. A test spawns its button from a template, taps the screen or raises level
 * events, and then reads labels, images and interactability from the live components. The last
 * test needs no button: it loads the shop assets themselves and checks their prices and rewards.
 */
#include "game/skills/SkillButton.h"

#include "../defenders/DefendersTest.h"
#include "game/skills/LimitedSkillButton.h"
#include "game/skills/SkillEnumReward.h"

namespace fennick::game {
namespace {

using namespace testing;
using events::EventManager;
using events::LevelEnum;
using events::SkillEnum;

class SkillButtonTest : public DefendersTest {
protected:
    void SetUp() override {
        DefendersTest::SetUp();
        WriteAsset("Currencies/Gold", R"({"type": "Currency", "StartCount": 100})");
        WriteAsset("Shop/Strike", R"({"type": "ShopItem", "Product": {
            "_price": {"type": "CurrencyPrice", "Currency": "Currencies/Gold", "Count": 100},
            "_reward": {"type": "SkillEnumReward", "_cooldownTime": 3, "_max": 3, "_eventAction": "Helicopter"}}})");
    }

    /// One of the shipped button templates in the middle of the screen, selling the test's item.
    template <class T>
    T& SpawnButton(std::string_view templatePath, std::string_view type, std::string_view item = "Shop/Strike") {
        // Doubled braces are fmt escapes for single ones in the JSON. The type text and T have to
        // agree, because T is looked up on the canvas's first child, the object made from the
        // template.
        SceneObject& canvas = Spawn(fmt::format(R"({{"name": "Canvas", "components": [{{"type": "Canvas"}}],
            "children": [{{"template": "{}", "components": [
                {{"type": "{}", "_currency": "Currencies/Gold", "_shopItem": "{}"}}]}}]}})",
                                                templatePath, type, item));
        // One frame passes before the button is handed out, so tests meet it with its labels
        // already filled in.
        Step();
        return canvas.Child(0).Require<T>();
    }

    static Text& Label(SkillButton& button, std::string_view path) {
        return FindBelow(button.Owner(), path)->Require<Text>();
    }

    static bool IsInteractable(const SkillButton& button) { return button.Owner().Require<Button>().IsInteractable(); }

    static constexpr Vector2 Middle = {180, 320};
};

TEST_F(SkillButtonTest, ACooldownCountsDownAndTheCurrencyUnlocksTheButtonAgain) {
    auto& button = SpawnButton<SkillButton>("Templates/UI/SkillButton", "SkillButton");
    // Counting has to start before the first tap. The result is dereferenced again at each check,
    // so it shows the running total and not a snapshot.
    auto raised = Count(SkillEnum::Helicopter);
    meta::Currency& gold = Assets::Get().Load<meta::Currency>("Currencies/Gold");
    Text& cooldown = Label(button, "Cooldown");
    EXPECT_EQ(Label(button, "Price/Count").GetText(), "100");
    EXPECT_TRUE(IsInteractable(button));
    EXPECT_FALSE(cooldown.IsEnabled());

    Tap(Middle);
    EXPECT_EQ(*raised, 1);
    EXPECT_EQ(gold.Count(), 0);
    EXPECT_TRUE(button.IsInCooldown());
    EXPECT_FALSE(IsInteractable(button));

    // Each figure for as many frames as the remaining time rounds to it, halves going to the even neighbour.
    std::vector<std::pair<std::string, int>> shown;
    // One pass samples one frame. A new text opens an entry and an unchanged text adds to the last
    // one, so "3" shown for 30 frames becomes the single pair ("3", 30).
    while (button.IsInCooldown() && shown.size() < 10) {
        EXPECT_TRUE(cooldown.IsEnabled());
        if (shown.empty() || shown.back().first != cooldown.GetText()) {
            shown.emplace_back(cooldown.GetText(), 0);
        }
        ++shown.back().second;
        Step();
    }
    ASSERT_THAT(shown, ElementsAre(Pair("3", _), Pair("2", _), Pair("1", _), Pair("0", _)));
    // At 60 frames a second, "3" covers 3.0 to 2.5 seconds, which is 30 frames. "2" lasts down to
    // 1.5 and "1" down to 0.5, 60 frames each, and "0" fills the last half second. Two frames of
    // slack absorb the edges.
    EXPECT_NEAR(shown[0].second, 30, 2);
    EXPECT_NEAR(shown[1].second, 60, 2);
    EXPECT_NEAR(shown[2].second, 60, 2);
    EXPECT_NEAR(shown[3].second, 30, 2);
    EXPECT_FALSE(cooldown.IsEnabled());
    EXPECT_FALSE(IsInteractable(button)) << "nothing to pay with";

    Tap(Middle);
    EXPECT_EQ(*raised, 1);
    // 99 is one short of the price and 100 meets it exactly, so the pair pins the boundary. No
    // frame runs between setting the count and the check: the button has to react within the
    // change itself.
    gold.SetCount(99);
    EXPECT_FALSE(IsInteractable(button));
    gold.SetCount(100);
    EXPECT_TRUE(IsInteractable(button)) << "re-evaluated on the currency's change";
    Tap(Middle);
    EXPECT_EQ(*raised, 2);
}

TEST_F(SkillButtonTest, ItLooksReadyCoolingDownUnaffordableOrLockedAtAGlance) {
    auto& button = SpawnButton<SkillButton>("Templates/UI/SkillButton", "SkillButton");
    meta::Currency& gold = Assets::Get().Load<meta::Currency>("Currencies/Gold");
    const SceneObject& object = button.Owner();
    const Image& face = object.Require<Image>();
    const Image& sweep = object.FindChild("Sweep")->Require<Image>();
    const Text& price = Label(button, "Price/Count");
    // The colour is copied while the button is ready, whereas face, sweep and price are
    // references. Later checks therefore compare the current look with this first one.
    const Color own = face.GetColor();
    const auto glowing = [&] { return object.FindChild("Glow")->IsActive(); };

    EXPECT_EQ(button.Look(), SkillLook::Ready);
    EXPECT_TRUE(glowing());
    EXPECT_FALSE(sweep.IsEnabled());
    const Color payable = price.GetColor();

    Tap(Middle);
    // The gold is spent as well at this moment, so cooling down takes precedence over being
    // unaffordable.
    EXPECT_EQ(button.Look(), SkillLook::CoolingDown);
    EXPECT_FALSE(glowing());
    EXPECT_EQ(face.GetColor(), own) << "a cooling button keeps its colour under the sweep";
    EXPECT_LT(object.FindChild("Icon")->Require<Image>().GetColor().a, 0.5f) << "its icon fades under the seconds";
    ASSERT_TRUE(sweep.IsEnabled());
    RunFor(1);
    // One of three seconds has passed, leaving 2/3 of the sweep. The tolerance of 0.03 is about
    // 0.09 seconds of a 3 second cooldown, or some five frames.
    EXPECT_NEAR(sweep.FillAmount(), 2.0f / 3, 0.03f) << "the sweep gives back the share still to wait";
    EXPECT_NE(price.GetColor(), payable) << "the gold is spent, so the price says it cannot be paid";
    // Together with the second already run this makes 3.1 seconds, just past the cooldown. With no
    // gold left the button goes to unaffordable and not back to ready.
    RunFor(2.1);

    EXPECT_EQ(button.Look(), SkillLook::Unaffordable);
    EXPECT_EQ(object.FindChild("Icon")->Require<Image>().GetColor().a, 1);
    EXPECT_FALSE(sweep.IsEnabled());
    EXPECT_FALSE(glowing());
    EXPECT_NE(face.GetColor(), own);
    EXPECT_GT(price.GetColor().r, price.GetColor().g + 0.3f) << "the price turns red";

    gold.SetCount(100);
    EXPECT_EQ(button.Look(), SkillLook::Ready);
    EXPECT_EQ(face.GetColor(), own);
    EXPECT_EQ(price.GetColor(), payable);

    // Held by the tutorial, it is greyed whatever the player could pay.
    button.SetEnabled(false);
    // The gold is back at 100 here, so being disabled outranks being payable. Enabling it again is
    // enough to return to ready, without a frame in between.
    EXPECT_EQ(button.Look(), SkillLook::Locked);
    EXPECT_NE(face.GetColor(), own);
    EXPECT_FALSE(glowing());
    button.SetEnabled(true);
    EXPECT_EQ(button.Look(), SkillLook::Ready);
    EXPECT_TRUE(glowing());
}

TEST_F(SkillButtonTest, ANewLevelEndsACooldown) {
    auto& button = SpawnButton<SkillButton>("Templates/UI/SkillButton", "SkillButton");
    // After one purchase 900 gold remains, so only the cooldown can keep the button locked and the
    // last check cannot fail for lack of money.
    Assets::Get().Load<meta::Currency>("Currencies/Gold").SetCount(1000);
    Tap(Middle);
    RunFor(1);
    ASSERT_TRUE(button.IsInCooldown());
    // Raised after one of three seconds and checked without a further frame, so the event handler
    // itself has to end the cooldown, hide the label and unlock the button.
    EventManager::Invoke(LevelEnum::LevelLoaded);
    EXPECT_FALSE(button.IsInCooldown());
    EXPECT_FALSE(Label(button, "Cooldown").IsEnabled());
    EXPECT_TRUE(IsInteractable(button));
}

TEST_F(SkillButtonTest, AnItemNotPricedInACurrencyDrivesNoButton) {
    WriteAsset("Shop/Gift", R"({"type": "ShopItem", "Product": {"_price": {"type": "Free"},
        "_reward": {"type": "SkillEnumReward", "_eventAction": "Mines"}}})");
    auto& button = SpawnButton<SkillButton>("Templates/UI/SkillButton", "SkillButton", "Shop/Gift");
    auto raised = Count(SkillEnum::Mines);
    // A null price is how the button reports an item whose price is not a currency price. It then
    // stays locked, and a tap does not raise the reward's event although the item is free.
    EXPECT_EQ(button.Price(), nullptr);
    EXPECT_FALSE(IsInteractable(button));
    Tap(Middle);
    EXPECT_EQ(*raised, 0);
}

TEST_F(SkillButtonTest, ALimitedButtonCountsTheSquadsLeftAndStartsAfreshWithEachLevel) {
    auto& button = SpawnButton<LimitedSkillButton>("Templates/UI/LimitedSkillButton", "LimitedSkillButton");
    auto raised = Count(SkillEnum::Helicopter);
    Text& count = Label(button, "Count/Text");
    EXPECT_EQ(count.GetText(), "3/3");

    // The event carries the squads placed, not those left: 3 of 3 placed reads "0/3", and 2 placed
    // reads "1/3".
    EventManager::Invoke<int>(LevelEnum::SquadCountChanged, 3);
    EXPECT_EQ(count.GetText(), "0/3");
    EXPECT_TRUE(IsInteractable(button)) << "the count does not lock the button's look";
    Tap(Middle);
    EXPECT_EQ(*raised, 0) << "no squad left to place";

    EventManager::Invoke<int>(LevelEnum::SquadCountChanged, 2);
    EXPECT_EQ(count.GetText(), "1/3");
    // The gold covers a single purchase. That this tap succeeds also shows that the refused one
    // before it took no payment.
    Tap(Middle);
    EXPECT_EQ(*raised, 1);

    // The squads of a finished level go with it and raise nothing.
    EventManager::Invoke<int>(LevelEnum::SquadCountChanged, 3);
    EventManager::Invoke(LevelEnum::LevelLoaded);
    EXPECT_EQ(count.GetText(), "3/3");
    EXPECT_EQ(button.LeftSquads(), 3);
}

TEST_F(SkillButtonTest, TheShippedSkillsRaiseTheirKeysForTheirCurrencies) {
    const std::tuple<std::string_view, std::string_view, SkillEnum> skills[] = {
        {"Shop/SpawnSquad", "Energy", SkillEnum::SpawnSquad},
        {"Shop/SniperShot", "Energy", SkillEnum::SniperShot},
        {"Shop/Mines", "Coins", SkillEnum::Mines},
        {"Shop/Helicopter", "Coins", SkillEnum::Helicopter}};
    for (const auto& [path, currency, key] : skills) {
        SCOPED_TRACE(path);
        const auto& item = Assets::Get().Load<meta::ShopItem>(path);
        const auto* price = dynamic_cast<meta::CurrencyPrice*>(item.Price());
        const auto* reward = dynamic_cast<SkillEnumReward*>(item.Reward());
        // Either cast gives null when the item has another kind of price or reward. The assertion
        // then leaves the whole test, so the skills after it in the table go unchecked, and the
        // trace names the path that failed.
        ASSERT_TRUE(price && reward);
        EXPECT_EQ(price->GetCurrency()->Name(), currency);
        EXPECT_GT(price->Count(), 0);
        EXPECT_GT(reward->CooldownTime(), 0);
        EXPECT_EQ(reward->EventAction(), key);
    }
    const auto& energy = Assets::Get().Load<meta::LimitedRuntimeCurrency>("Currencies/Energy");
    EXPECT_EQ(energy.StartCount(), energy.MaxCount());
    EXPECT_EQ(Assets::Get().Load<meta::Currency>("Currencies/Coins").Name(), "Coins");
}

} // namespace
} // namespace fennick::game
