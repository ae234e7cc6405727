/*
 * Plays the quest samples through, from giving a quest to collecting its reward. The fixture
 * writes the quests, their currency and the panel template as JSON assets, and the test spawns
 * scenes that refer to them by path. Kills move a quest's progress, the window copies it into its
 * panels on its own timer, and collecting pays out and drops the quest. Time therefore has to run
 * between a kill and a look at the panels.
 */
#include "meta/quests/samples/QuestSamples.h"

#include "../MetaTest.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/scene/SceneObject.h"
#include "meta/economic/currencies/Currency.h"
#include "meta/quests/QuestManager.h"
#include "persistence/analytics/VariableTracker.h"

namespace fennick::meta {
namespace {

using namespace testing;

class QuestSamplesTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        WriteAsset("Configs/QuestsConfig", R"({"type": "QuestsConfig"})");
        WriteAsset("Currencies/Gold", R"({"type": "Currency", "StartCount": 0})");
        // The panel's fields find their parts by child name, so renaming a child means changing
        // its field too. Collect has no components because the test looks just at whether it is
        // active.
        WriteAsset("Templates/QuestPanel", R"({"name": "Panel", "components": [{"type": "Canvas"},
            {"type": "QuestPanel", "_questNameText": "Name", "_questDescriptionText": "About",
             "_progressSlider": "Slider", "_startValueText": "Start", "_currentValueText": "Current",
             "_endValueText": "End", "_remainingTimeText": "Time", "_earnRewardButton": "Collect"}],
            "children": [{"name": "Name", "components": [{"type": "Text"}]},
                {"name": "About", "components": [{"type": "Text"}]},
                {"name": "Slider", "components": [{"type": "AnchoredRect"}, {"type": "Slider"}]},
                {"name": "Start", "components": [{"type": "Text"}]},
                {"name": "Current", "components": [{"type": "Text"}]},
                {"name": "End", "components": [{"type": "Text"}]},
                {"name": "Time", "components": [{"type": "Text"}]}, {"name": "Collect"}]})");
        for (const auto& [name, lifeTime] :
             std::vector<std::pair<std::string, std::string>>{{"Wolves", R"({"type": "InGameTime", "Seconds": 3725})"},
                                                              {"Forever", R"({"type": "Infinity"})"},
                                                              {"Third", R"({"type": "Infinity"})"}}) {
            // The first letter of the reward's currency key is Cyrillic, so the same word typed in
            // Latin letters would be another key.
            WriteAsset("Quests/" + name,
                       fmt::format(R"({{"type": "Quest", "HeaderName": "{0} quest", "Description": "About {0}",
                            "AttachedVariable": {{"Key": "wolfs kills"}},
                            "CompletionType": {{"type": "GetScore", "_targetScore": 2}},
                            "Reward": {{"type": "CurrencyReward", "Сurrency": "Currencies/Gold", "Count": 9}},
                            "LifeTime": {1}}})",
                                   name, lifeTime));
        }
    }

    static std::string TextOf(const QuestPanel& panel, std::string_view child) {
        return panel.Owner().FindChild(child)->Require<Text>().GetText();
    }
};

TEST_F(QuestSamplesTest, TheWindowListsTheQuestsThatTheSamplesGiveAndCollect) {
    SceneObject& scene = Spawn(R"({"components": [{"type": "WolfKiller", "_KillBar": "Bar"}],
        "children": [{"name": "Bar", "components": [{"type": "Text"}]},
            {"name": "Give", "components": [{"type": "AddQuest", "SO": "Quests/Wolves"}]},
            {"name": "List"}]})");
    Step();
    EXPECT_EQ(scene.FindChild("Bar")->Require<Text>().GetText(), "0");
    // Quests are given in the order Wolves, Forever, Third, and panels 0, 1 and 2 follow that
    // order.
    scene.FindChild("Give")->Require<AddQuest>().Give();
    for (const char* name : {"Forever", "Third"}) {
        QuestManager::GiveQuest(Assets::Get().Find<Quest>(std::string("Quests/") + name));
    }
    SceneObject& window = Spawn(R"({"components": [{"type": "QuestsWindow", "PanelTemplate": "Templates/QuestPanel",
        "_updateDelay": 0.5}]})");
    Step();
    QuestsWindow& list = window.Require<QuestsWindow>();
    ASSERT_THAT(list.Panels(), SizeIs(3));
    QuestPanel& wolves = *list.Panels()[0];
    EXPECT_EQ(TextOf(wolves, "Name"), "Wolves quest");
    EXPECT_EQ(TextOf(wolves, "About"), "About Wolves");
    // 3725 s is 1 h (3600), 2 min (120) and 5 s; the parts are not padded with zeros.
    EXPECT_EQ(TextOf(wolves, "Time"), "1:2:5");
    EXPECT_EQ(TextOf(*list.Panels()[1], "Time"), "infinity");
    EXPECT_FALSE(wolves.Owner().FindChild("Collect")->IsActive());

    WolfKiller& killer = scene.Require<WolfKiller>();
    killer.KillWolf();
    // 0.6 s is longer than the _updateDelay of 0.5 s. After a shorter run the panel could still
    // show the old count.
    RunFor(0.6); // the window's tick
    EXPECT_EQ(scene.FindChild("Bar")->Require<Text>().GetText(), "1");
    EXPECT_EQ(TextOf(wolves, "Current"), "1");
    EXPECT_EQ(TextOf(wolves, "End"), "2");
    EXPECT_FLOAT_EQ(wolves.Owner().FindChild("Slider")->Require<Slider>().Value(), 0.5f);
    // One kill of two is not enough, so this call must leave the quest in the list.
    wolves.CompleteQuest();
    EXPECT_THAT(QuestManager::QuestsData(), SizeIs(3));

    killer.KillWolf();
    RunFor(0.6);
    EXPECT_TRUE(wolves.Owner().FindChild("Collect")->IsActive());
    // With both kills made, the same call pays 9 onto a Gold count that started at 0 and removes
    // the quest, leaving two.
    wolves.CompleteQuest();
    EXPECT_EQ(Assets::Get().Load<Currency>("Currencies/Gold").Count(), 9);
    EXPECT_THAT(QuestManager::QuestsData(), SizeIs(2));
    // The panels move up: the first shows the next quest.
    EXPECT_EQ(TextOf(wolves, "Name"), "Forever quest");
    // The window keeps its three panel objects and hides the spare last one, so wolves still
    // refers to panel 0 although that now shows another quest.
    EXPECT_TRUE(list.Panels()[1]->Owner().IsActive());
    EXPECT_FALSE(list.Panels()[2]->Owner().IsActive());
}

} // namespace
} // namespace fennick::meta
