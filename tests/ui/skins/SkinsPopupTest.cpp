/*
 * Runs the skins popup in a live engine and compares what it shows with what SkinsManager holds.
 * The fixture spawns the popup template on a canvas, finds its parts by path and taps the middle
 * of them on the screen. The popup's selection and the worn skin are separate states: a locked
 * skin can be on offer while another is worn, and buying it brings the two together. The later
 * tests leave the popup aside and check how types that share a short name are told apart in data,
 * and how a context passes the selection between items.
 */
#include "ui/skins/SkinsPopup.h"

#include "engine/canvas/AnchoredRect.h"
#include "engine/canvas/ScreenMap.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/data/Assets.h"
#include "engine/device/Screen.h"
#include "events/EventsTypes.h"
#include "foundation/FoundationTypes.h"
#include "meta/MetaTypes.h"
#include "meta/economic/currencies/Currency.h"
#include "meta/samples/ShopSamples.h"
#include "meta/skins/SkinsManager.h"
#include "persistence/PersistenceTypes.h"
#include "presentation/PresentationTypes.h"
#include "support/EngineTest.h"
#include "support/Matchers.h"
#include "ui/UiTypes.h"

#include <fstream>
#include <sstream>

namespace fennick::ui {
namespace {

using namespace testing;
using meta::SkinsManager;

/// Counts the calls that wired events make to it.
struct Tally final : Component {
    // The operations are bound by name, so events wired in JSON can reach them through the target
    // "#Tally". Each call appends a word, which records the order of the calls as well as their
    // number.
    static void Describe(TypeBuilder<Tally>& type) {
        type.Operation("Selected", [](Tally& tally) { tally.calls.emplace_back("selected"); })
            .Operation("Deselected", [](Tally& tally) { tally.calls.emplace_back("deselected"); });
    }

    std::vector<std::string> calls;
};

/// The skins popup of the skins scene, with its nine skins of which the first is open, four to a page.
class SkinsPopupTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override {
        options.assetFolders.push_back(SourceFolder() / "tests" / "scenes");
        options.assetFolders.push_back(SourceFolder() / "assets");
    }

    // Tally is registered along with the game's types, since spawned JSON can name only registered
    // components.
    void Install(Engine&, TypeRegistry& types) override {
        foundation::RegisterTypes(types);
        events::RegisterTypes(types);
        persistence::RegisterTypes(types);
        presentation::RegisterTypes(types);
        meta::RegisterTypes(types);
        RegisterTypes(types);
        types.Add<Tally>();
    }

    void SetUp() override {
        EngineTest::SetUp();
        Screen::Get().Resize({540, 960});
    }

    // Called by the tests and not by SetUp, so that a test can first open and select skins or
    // write a changed template. The popup is then found by its type, so a test should open just
    // one.
    SkinsPopup& Open(std::string_view popup = "Skins/SkinsPopup") {
        Spawn(fmt::format(R"({{"name": "Screen", "components": [{{"type": "Canvas"}}],
            "children": [{{"template": "{}"}}]}})",
                          popup));
        RunFor(0.5);
        return *Found<SkinsPopup>();
    }

    template <class T>
    static Handle<T> Found() {
        Handle<T> found;
        // The first match is kept and later objects are passed over; with no match the handle
        // stays empty.
        World::Get().ForEach(Search::All, [&](SceneObject& object) { found = found ? found : object.Find<T>(); });
        return found;
    }

    static SceneObject& Named(std::string_view path) { return *FindBelow(Found<SkinsPopup>()->Owner(), path); }

    /// The middle of the object on the screen.
    static Vector2 Middle(const SceneObject& object) {
        // The area is in the object's own coordinates, so it is mapped to the screen before the
        // middle is taken.
        const Rect box = ScreenMap::Of(object)->BoundsOf(object.Require<AnchoredRect>().Area()).value();
        return (box.min + box.max) / 2.0f;
    }

    void TapOn(const SceneObject& object) {
        Tap(Middle(object));
        RunFor(0.5);
    }

    static std::string ButtonLabel() { return Named("Panel/Button/Label").Require<Text>().GetText(); }
    // The price is hidden by the alpha of its group, so this value tells whether it shows, not the
    // activity of the object.
    static float PriceAlpha() { return Named("Panel/Button/Price").Require<CanvasGroup>().Alpha(); }
    static std::string PriceText() { return Named("Panel/Button/Price/Coins/Amount").Require<Text>().GetText(); }

    static meta::Currency& Coins() { return Assets::Get().Load<meta::Currency>("Skins/Coins"); }

    // Gives the raw JSON, so that a test can alter a field and write the result under another
    // name.
    static std::string ReadTemplate() {
        std::ifstream file(SourceFolder() / "tests" / "scenes" / "Skins" / "SkinsPopup.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(SkinsPopupTest, PagesHoldFourSkinsAndOpenOnTheSelectedOnesPage) {
    // The skin is opened and selected before the popup exists, because the starting page is
    // settled on opening. With four to a page, skin 5 lies on page 5 / 4 = 1, counted from zero.
    SkinsManager::OpenSkin(5);
    SkinsManager::SetSelectedSkinIndex(5);
    SkinsPopup& popup = Open();
    EXPECT_THAT(TakeErrors(), IsEmpty());
    ASSERT_EQ(popup.PagesCount(), 3);
    std::vector<int> icons;
    for (const Handle<SceneObject>& page : popup.Pages()) {
        icons.push_back(page->ChildCount());
    }
    // Nine skins fill two pages and leave one for the third.
    EXPECT_THAT(icons, ElementsAre(4, 4, 1));
    EXPECT_EQ(popup.Skins().size(), 9u);
    EXPECT_EQ(Named("Panel/Dots").ChildCount(), 3);
    EXPECT_EQ(popup.CurrentPage(), 1);
    EXPECT_EQ(Named("Panel/Pages").Require<PagedView>().CurrentPage(), 1);
    // The selected skin's icon carries the mark, and the button says it is worn.
    EXPECT_TRUE(popup.Skins()[5]->Owner().FindChild("Mark")->IsActive());
    EXPECT_FALSE(popup.Skins()[4]->Owner().FindChild("Mark")->IsActive());
    EXPECT_EQ(ButtonLabel(), "Selected");
    EXPECT_EQ(PriceAlpha(), 0);
}

TEST_F(SkinsPopupTest, TapsPageBuyAndSelectSkins) {
    SkinsPopup& popup = Open();
    ASSERT_EQ(Named("Panel/Pages").Require<PagedView>().CurrentPage(), 0);
    const int coins = Coins().Count();

    // To the second page by its dot, and offer its first skin, which is locked.
    TapOn(Named("Panel/Dots").Child(1));
    EXPECT_EQ(Named("Panel/Pages").Require<PagedView>().CurrentPage(), 1);
    EXPECT_TRUE(Named("Panel/Dots").Child(1).Require<Toggle>().IsOn());
    TapOn(popup.Skins()[4]->Owner());
    // Tapping a locked skin moves only the popup's selection and its mark; the manager keeps skin
    // 0 worn until the purchase. The button's label gives way to the price.
    EXPECT_EQ(popup.SelectedSkinIndex(), 4);
    EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 0);
    EXPECT_EQ(ButtonLabel(), "");
    EXPECT_EQ(PriceAlpha(), 1);
    EXPECT_EQ(PriceText(), "Buy 60");
    EXPECT_TRUE(popup.Skins()[4]->Owner().FindChild("Mark")->IsActive());
    EXPECT_FALSE(popup.Skins()[0]->Owner().FindChild("Mark")->IsActive());

    // The button buys it and wears it.
    TapOn(Named("Panel/Button"));
    EXPECT_EQ(Coins().Count(), coins - 60);
    EXPECT_TRUE(SkinsManager::IsSkinOpen(4));
    EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 4);
    EXPECT_EQ(ButtonLabel(), "Selected");
    EXPECT_EQ(PriceAlpha(), 0);

    // One that costs more than is left is not bought.
    TapOn(popup.Skins()[7]->Owner());
    // Skin 7 is on the page already shown, 7 / 4 = 1, so its icon could be tapped without paging.
    // The refused purchase must change neither the coins nor the worn skin.
    TapOn(Named("Panel/Button"));
    EXPECT_FALSE(SkinsManager::IsSkinOpen(7));
    EXPECT_EQ(Coins().Count(), coins - 60);
    EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 4);

    // Back on the first page, a tap wears an open skin at once.
    Drag(Middle(Named("Panel/Pages")), Middle(Named("Panel/Pages")) + Vector2(200, 0));
    // Dragging to the right brings back the page on the left, and the second lets it settle before
    // an icon is tapped.
    RunFor(1);
    EXPECT_EQ(Named("Panel/Pages").Require<PagedView>().CurrentPage(), 0);
    TapOn(popup.Skins()[0]->Owner());
    EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 0);
    EXPECT_EQ(ButtonLabel(), "Selected");
    EXPECT_EQ(popup.Skins()[0]->Owner().FindChild("Mark")->IsActive(), true);
    EXPECT_EQ(popup.Skins()[7]->Owner().FindChild("Mark")->IsActive(), false);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // An open skin that is not worn offers to be selected.
    popup.Skins()[4]->Selection()->Select();
    // Skin 4 was bought above, so selecting its item wears it at once, although its page is not
    // the one showing.
    EXPECT_EQ(ButtonLabel(), "Selected");
    SkinsManager::SetSelectedSkinIndex(0);
    // The worn skin was changed in the manager alone, and the button is now told to show skin 4. A
    // tap would not lead here, since tapping an open skin wears it.
    Named("Panel/Button").Require<SkinSelectionButtonPresentor>().UpdateView(4);
    EXPECT_EQ(ButtonLabel(), "Select");
}

TEST_F(SkinsPopupTest, NoSkinsOnAPageIsAConfigurationError) {
    std::string popup = ReadTemplate();
    const std::string field = R"("_skinsCountInPage": 4)";
    // If the text were not found, replace would throw for a position of npos; this check stops the
    // test with a plainer failure.
    ASSERT_NE(popup.find(field), std::string::npos);
    popup.replace(popup.find(field), field.size(), R"("_skinsCountInPage": 0)");
    // A name of its own leaves the template used by the other tests as it is.
    WriteAsset("Skins/EmptyPages", popup);
    Open("Skins/EmptyPages");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("must hold at least one skin on a page, not 0")));
}

TEST_F(SkinsPopupTest, TheSelectionContextsAreNamedInFull) {
    // The interface's context and the shop sample's share their short name, so data must say which it means.
    EXPECT_THAT([&] { Spawn(R"({"components": [{"type": "SelectionContext"}]})"); },
                ThrowsWith<DataError>("a full name, such as "));
    EXPECT_TRUE(Spawn(R"({"components": [{"type": "Corvane.Meta.Usage.Shop.Scripts.Shop.SelectionContext"}]})")
                    .Find<meta::SelectionContext>());
    EXPECT_TRUE(Spawn(R"({"components": [{"type": "Core.UI.Main.SelectionContext"}]})").Find<SelectionContext>());
    // The interface's price views have no namespace, so their bare name is their full name.
    EXPECT_TRUE(Spawn(R"({"components": [{"type": "PriceUI"}]})").Find<PriceUI>());
    EXPECT_TRUE(
        Spawn(R"({"components": [{"type": "Corvane.Meta.Usage.Shop.Scripts.Shop.PriceUI"}]})").Find<meta::PriceUI>());
}

TEST_F(SkinsPopupTest, AContextMovesTheSelectionFromItemToItem) {
    SceneObject& group = Spawn(R"({"components": [{"type": "Core.UI.Main.SelectionContext"}], "children": [
        {"name": "First", "components": [{"type": "Tally"}, {"type": "Core.UI.Main.SelectionItem",
            "Selected": [{"target": "#Tally", "operation": "Selected"}], "Deselected": [{"target": "#Tally", "operation": "Deselected"}]}]},
        {"name": "Second", "components": [{"type": "Tally"}, {"type": "Core.UI.Main.SelectionItem",
            "Selected": [{"target": "#Tally", "operation": "Selected"}], "Deselected": [{"target": "#Tally", "operation": "Deselected"}]}]}]})");
    SceneObject& first = *group.FindChild("First");
    SceneObject& second = *group.FindChild("Second");
    // Each item reports to the Tally on its own object, so the lists show which item was told
    // what. First is deselected by the selection of Second, with no call of its own.
    first.Require<SelectionItem>().Select();
    second.Require<SelectionItem>().Select();
    EXPECT_THAT(first.Require<Tally>().calls, ElementsAre("selected", "deselected"));
    EXPECT_THAT(second.Require<Tally>().calls, ElementsAre("selected"));
    EXPECT_EQ(group.Require<SelectionContext>().PreviewSelected().Get(), &second.Require<SelectionItem>());
    // Selecting the item that is already selected is not ignored: it is deselected and selected
    // again, so both events fire.
    second.Require<SelectionItem>().Select();
    EXPECT_THAT(second.Require<Tally>().calls, ElementsAre("selected", "deselected", "selected"));

    SceneObject& lone = Spawn(R"({"components": [{"type": "Tally"}, {"type": "Core.UI.Main.SelectionItem",
        "Selected": [{"target": "#Tally", "operation": "Selected"}]}]})");
    // The message says that the item has no context. It is taken before Select is called, so it
    // comes from the spawn; Select then fires no event.
    EXPECT_THAT(TakeMessages(), Contains(HasSubstr("у выбераемого айтема нету контекста")).Times(1));
    lone.Require<SelectionItem>().Select();
    EXPECT_THAT(lone.Require<Tally>().calls, IsEmpty());
}

} // namespace
} // namespace fennick::ui
