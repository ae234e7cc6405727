/*
 * Checks the life of a popup on a screen: it is found in a catalogue or given in hand, opened over
 * a background, faded in, closed by one of several routes and destroyed after fading out. The
 * screen keeps a list of open popups and one of backgrounds, and closing takes entries off both at
 * once while the objects live on until their fade ends. The tests therefore look at the lists
 * right after a close, and at the objects in the world after running for longer than the fade. A
 * listening sound system records the click of a close.
 */
#include "ui/UiTypes.h"
#include "ui/popups/BaseScreen.h"

#include "engine/animation/Animator.h"
#include "engine/data/Assets.h"
#include "engine/device/Screen.h"
#include "presentation/PresentationTypes.h"
#include "presentation/sound/SoundPlayer.h"
#include "presentation/sound/SoundSystem.h"
#include "support/EngineTest.h"
#include "support/SoundEar.h"

namespace fennick::ui {
namespace {

using namespace testing;

/// A popup that notes what happened to it.
class NotePopup : public Popup {
public:
    // Records the order of the hooks. An opener's callback can read it too, and so tell whether
    // the popup was already awake.
    std::vector<std::string> notes;

protected:
    void OnAwake() override { notes.emplace_back("awake"); }
    void OnStart() override { notes.emplace_back("start"); }
};

// Does nothing of its own; a second popup type is needed to tell a search by type from one by
// name.
class OtherPopup final : public Popup {
    void OnAwake() override {}
    void OnStart() override {}
};

// Sets up a small catalogue, a screen with a separate parent for its popups, and a sound system
// that remembers the keys it was asked to play.
class PopupsTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override {
        options.assetFolders.push_back(SourceFolder() / "assets");
        // A box in the middle, which fades in and out over 0.2 s; a tap at the edge of the screen falls on the
        // background.
        const auto popup = [](std::string_view name, std::string_view type, std::string_view root) {
            // The last placeholder has no quotes around it, so the root can be a whole JSON object
            // or the word null.
            return fmt::format(R"({{"name": "{}", "components": [
                {{"type": "AnchoredRect", "anchors": "Center", "size": [100, 100]}}, {{"type": "Image"}},
                {{"type": "CanvasGroup", "alpha": 0}}, {{"type": "{}", "_root": {}}}]}})",
                               name, type, root);
        };
        const std::string_view fading = R"({"type": "CanvasGroupRoot", "_canvasGroup": "#CanvasGroup"})";
        WriteAsset("Templates/Test/Shop", popup("Shop", "NotePopup", fading));
        WriteAsset("Templates/Test/Bag", popup("Bag", "NotePopup", fading));
        // Shares the name Shop with the template above but not its type, which the tests of the
        // catalogue's search rely on.
        WriteAsset("Templates/Test/Other", popup("Shop", "OtherPopup", fading));
        WriteAsset("Templates/Test/Bare", popup("Bare", "NotePopup", "null"));
        // The order counts: a search takes the first match, so the NotePopup named Shop has to
        // come before the OtherPopup of that name.
        WriteAsset("Configs/PopupsConfig", R"({"type": "PopupsConfig",
            "popups": ["Templates/Test/Shop", "Templates/Test/Other", "Templates/Test/Bag", "Templates/Test/Bare"],
            "PopupsBackground": "Templates/UI/PopupBackground"})");
    }

    void Install(Engine&, TypeRegistry& types) override {
        presentation::RegisterTypes(types);
        RegisterTypes(types);
        // The popups and the ear are named in JSON like other components, so they have to be
        // registered as well.
        types.Add<NotePopup, OtherPopup, Ear>();
    }

    void SetUp() override {
        EngineTest::SetUp();
        Screen::Get().Resize({360, 640});
        SceneObject& canvas = Spawn(R"({"name": "Canvas", "components": [{"type": "Canvas"},
            {"type": "BaseScreen", "popupsParentToScale": "Popups"}], "children": [{"name": "Popups"}]})");
        _screen = canvas.Require<BaseScreen>();
        _ear = Spawn(R"({"components": [{"type": "Ear"}]})").Require<Ear>();
        // Sounds played through the player now end up in the ear's keys, where the tests count the
        // clicks.
        presentation::SoundPlayer::Initialize(_ear.As<presentation::ISoundSystem>());
        Step();
    }

    NotePopup& Open(std::string_view name, bool skipBlackButton = false) {
        return _screen->OpenPopup<NotePopup>(name, {}, {}, skipBlackButton);
    }

    // Looks through the world and not the screen's list, so a popup that is closed but still
    // fading, or merely taken off the list, is still counted.
    static int Count(std::string_view name) {
        int count = 0;
        World::Get().ForEach(Search::All, [&](SceneObject& object) { count += object.Name() == name ? 1 : 0; });
        return count;
    }

    // Well outside the centred box of 100 by 100, which spans 130 to 230 across and 270 to 370
    // down.
    static constexpr Vector2 Edge = {10, 10};

    Handle<BaseScreen> _screen;
    Handle<Ear> _ear;
};

// Follows one popup from opening to destruction and fixes the order in which its listeners hear of
// it.
TEST_F(PopupsTest, APopupOpensOverABackgroundAndClosesWithBoth) {
    std::vector<std::string> events;
    int opened = 0;
    BaseScreen::PopupOpened().Add({&*_screen, [&](Popup&) { ++opened; }});
    NotePopup& shop = _screen->OpenPopup<NotePopup>(
        "Shop", [&](NotePopup& popup) { events.push_back(popup.notes.back() + ", then told"); },
        [&] { events.emplace_back("opener's close"); });
    // Subscribing after OpenPopup is early enough, since Opened waits for the fade to end.
    shop.Callbacks().Opened.Add({&shop, [&] { events.emplace_back("opened"); }});
    shop.Callbacks().Closed.Add({&shop, [&] { events.emplace_back("closed"); }});
    shop.Callbacks().ClosedByDefault.Add({&shop, [&] { events.emplace_back("by default"); }});
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(shop.ParentScreen(), _screen);
    EXPECT_EQ(shop.Owner().Parent()->Name(), "Popups");
    EXPECT_THAT(_screen->CurrentPopupsP(), ElementsAre(Handle<Popup>(shop)));
    EXPECT_EQ(_screen->BackgroundCount(), 1);
    EXPECT_EQ(BaseScreen::CurrentBackground()->Owner().Parent()->Name(), "Popups");

    Step();
    EXPECT_THAT(shop.notes, ElementsAre("awake", "start"));
    EXPECT_THAT(events, ElementsAre("awake, then told"));
    // Longer than the 0.2 s fade; after the single frame above, the popup had started but was not
    // yet reported as open.
    RunFor(0.3);
    EXPECT_THAT(events, ElementsAre("awake, then told", "opened"));

    // Both lists shrink and the click sounds at once, whereas the listeners hear of the close only
    // when the fade out has ended.
    shop.Close();
    EXPECT_THAT(_screen->CurrentPopupsP(), IsEmpty());
    EXPECT_EQ(_screen->BackgroundCount(), 0);
    EXPECT_THAT(_ear->keys, ElementsAre("Click"));
    RunFor(0.3);
    // On a plain close the popup's own Closed comes first, then the opener's callback, then
    // ClosedByDefault.
    EXPECT_THAT(events, ElementsAre("awake, then told", "opened", "closed", "opener's close", "by default"));
    EXPECT_EQ(Count("Shop"), 0);
    EXPECT_EQ(Count("PopupBackground"), 0) << "its wiring faded it out and away";
}

TEST_F(PopupsTest, ASecondCloseDoesNothing) {
    NotePopup& shop = Open("Shop");
    NotePopup& bag = Open("Bag");
    RunFor(0.3);
    bag.Close();
    // The bag is still fading out and therefore still a live object. A second close that took the
    // top entry blindly would remove the shop and its background, and click again.
    bag.Close();
    EXPECT_THAT(_screen->CurrentPopupsP(), ElementsAre(Handle<Popup>(shop)));
    EXPECT_EQ(_screen->BackgroundCount(), 1);
    EXPECT_THAT(_ear->keys, ElementsAre("Click"));
    RunFor(0.3);
    EXPECT_EQ(Count("Bag"), 0);
    EXPECT_EQ(Count("Shop"), 1);
    EXPECT_EQ(Count("PopupBackground"), 1);
}

// The lower of two popups closes first, so its entries have to be found by identity and not taken
// from the top.
TEST_F(PopupsTest, APopupClosingOutOfOrderTakesOnlyItsOwnEntries) {
    NotePopup& shop = Open("Shop");
    // CurrentBackground gives the newest one, so each handle has to be taken before the next popup
    // opens.
    const Handle<PopupBackground> shopBackground = BaseScreen::CurrentBackground();
    NotePopup& bag = Open("Bag");
    const Handle<PopupBackground> bagBackground = BaseScreen::CurrentBackground();
    RunFor(0.3);
    shop.CloseMute(false);
    // Repeated to show that it does not take the bag's entries once the shop's are gone.
    shop.CloseMute(false);
    EXPECT_THAT(_screen->CurrentPopupsP(), ElementsAre(Handle<Popup>(bag)));
    EXPECT_EQ(_screen->BackgroundCount(), 1);
    RunFor(0.3);
    EXPECT_FALSE(shopBackground);
    // Without a live background the tap below would have nothing to hit, so the test stops here.
    ASSERT_TRUE(bagBackground);
    EXPECT_EQ(Count("Shop"), 0);

    // The background left is the one under the popup left, and a tap on it still closes that popup.
    Tap(Edge);
    RunFor(0.3);
    EXPECT_EQ(Count("Bag"), 0);
    EXPECT_FALSE(bagBackground);
    EXPECT_THAT(_screen->CurrentPopupsP(), IsEmpty());
}

// FastClose and ClosePopup act on the newest entry without being given a popup. The first drops
// the background at once with no fade and leaves the popup object in the world, off the list.
TEST_F(PopupsTest, TheScreensOwnClosesTakeTheTop) {
    NotePopup& shop = Open("Shop");
    Open("Bag");
    const Handle<PopupBackground> bagBackground = BaseScreen::CurrentBackground();
    RunFor(0.3);
    _screen->FastClose();
    EXPECT_TRUE(bagBackground->IsDoomed()) << "at once";
    EXPECT_THAT(_screen->CurrentPopupsP(), ElementsAre(Handle<Popup>(shop)));
    EXPECT_EQ(Count("Bag"), 1) << "the popup itself stays";

    _screen->ClosePopup();
    EXPECT_THAT(_screen->CurrentPopupsP(), IsEmpty());
    EXPECT_EQ(_screen->BackgroundCount(), 0);
    // Nothing is open any more, and closing an empty screen must do no harm.
    _screen->ClosePopup();
    RunFor(0.3);
    EXPECT_EQ(Count("PopupBackground"), 0);
}

TEST_F(PopupsTest, ATapOnTheBackgroundClosesThePopupUnlessItWasToldNotTo) {
    Open("Shop");
    RunFor(0.3);
    Tap(Edge);
    RunFor(0.3);
    EXPECT_EQ(Count("Shop"), 0);
    EXPECT_THAT(_ear->keys, ElementsAre("Click"));

    // The flag stops the tap from closing the popup but does not remove the background.
    Open("Shop", true);
    RunFor(0.3);
    Tap(Edge);
    RunFor(0.3);
    EXPECT_EQ(Count("Shop"), 1);
    EXPECT_EQ(Count("PopupBackground"), 1) << "and it still takes the tap";
}

// The three waits close the popup before its first frame, after one frame, and halfway through the
// 0.2 s fade.
TEST_F(PopupsTest, APopupClosedBeforeItHasShownOrWhileItFadesInIsGone) {
    for (const double wait : {0.0, FrameSeconds, 0.1}) {
        NotePopup& shop = Open("Shop");
        bool isClosed = false;
        shop.Callbacks().Closed.Add({&shop, [&] { isClosed = true; }});
        if (wait > 0) {
            RunFor(wait);
        }
        shop.Close();
        // With no wait there is nothing to fade out, so Closed fires inside Close. In the other
        // two cases it comes later, while the frames below run.
        EXPECT_EQ(isClosed, wait == 0) << "at once only when it never began to show";
        RunFor(0.3);
        EXPECT_TRUE(isClosed) << wait;
        EXPECT_EQ(Count("Shop"), 0) << wait;
        EXPECT_EQ(Count("PopupBackground"), 0) << wait;
    }
}

TEST_F(PopupsTest, AnInternalCloseTellsOnlyClosed) {
    std::vector<std::string> events;
    NotePopup& shop = _screen->OpenPopup<NotePopup>("Shop", {}, [&] { events.emplace_back("opener's close"); });
    shop.Callbacks().Closed.Add({&shop, [&] { events.emplace_back("closed"); }});
    RunFor(0.3);
    // Passing true keeps the opener's callback from being told; the same callback does run on the
    // plain close tested earlier.
    shop.Close(true);
    RunFor(0.3);
    EXPECT_THAT(events, ElementsAre("closed"));
}

// CloseWithTransition only passes the name on to ClosedByCondition, so whoever listens there has
// to close the popup. A name missing from CloseCallbacks logs an error but is still reported.
TEST_F(PopupsTest, ATransitionIsReportedAndLeavesThePopupOpen) {
    NotePopup& shop = Open("Shop");
    shop.Callbacks().CloseCallbacks = {"Next", "Back"};
    std::vector<std::string> reported;
    shop.Callbacks().ClosedByCondition.Add({&shop, [&](const std::string& name) { reported.push_back(name); }});
    RunFor(0.3);
    shop.CloseWithTransition("Back");
    EXPECT_THAT(TakeErrors(), IsEmpty());
    shop.CloseWithTransition("Onward");
    EXPECT_THAT(TakeErrors(), ElementsAre("Onward not found in the popup"));
    EXPECT_THAT(reported, ElementsAre("Back", "Onward"));
    RunFor(0.3);
    EXPECT_EQ(Count("Shop"), 1);
    EXPECT_THAT(_screen->CurrentPopupsP(), SizeIs(1));
}

// With no root there is no fade to wait for. The first frame logs the error and reports Opened,
// Close reports Closed before it returns, and the object is gone a frame later.
TEST_F(PopupsTest, APopupWithoutARootOpensAndClosesAtOnce) {
    std::vector<std::string> events;
    NotePopup& bare = Open("Bare");
    bare.Callbacks().Opened.Add({&bare, [&] { events.emplace_back("opened"); }});
    bare.Callbacks().Closed.Add({&bare, [&] { events.emplace_back("closed"); }});
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre("root provider equal null"));
    EXPECT_THAT(events, ElementsAre("opened"));
    bare.Close();
    EXPECT_THAT(events, ElementsAre("opened", "closed"));
    Step();
    EXPECT_EQ(Count("Bare"), 0);
}

TEST_F(PopupsTest, TheCatalogueFindsByTypeAndByTheFirstName) {
    const PopupsConfig& config = *PopupsConfig::Instance();
    EXPECT_EQ(config.GetPopup<NotePopup>().Owner().RootOf()->Path(), "Templates/Test/Shop");
    EXPECT_EQ(config.GetPopup<Popup>("Shop")->Owner().RootOf()->Path(), "Templates/Test/Shop") << "the first";
    // The name is matched first and the type checked afterwards. The search does not go on to the
    // second Shop, although that one is an OtherPopup; asking by type alone, as below, finds it.
    EXPECT_EQ(config.GetPopup<OtherPopup>("Shop"), nullptr) << "the first of the name is not one";
    EXPECT_EQ(_screen->OpenPopup<OtherPopup>().Owner().Name(), "Shop");
}

// The lookup has to fail before a background is made, or a popup that does not exist would leave a
// dark screen behind. Each way of failing has its own message.
TEST_F(PopupsTest, WhatTheCatalogueLacksThrowsBeforeAnythingIsMade) {
    class Missing final : public Popup {
        void OnAwake() override {}
        void OnStart() override {}
    };
    EXPECT_THAT([&] { _screen->OpenPopup<Missing>(); },
                ThrowsWith<NullReferenceError>(
                    fmt::format("Popup With Type {} not exist in config", TypeOf<Missing>().FullName())));
    EXPECT_THAT([&] { _screen->OpenPopup<NotePopup>("Attic"); },
                ThrowsWith<NullReferenceError>("Popup With Name Attic not exist in config"));
    EXPECT_THAT([&] { _screen->OpenPopup<OtherPopup>("Shop"); },
                ThrowsWith<NullReferenceError>(
                    fmt::format("Popup With Name Shop is not a {}", TypeOf<OtherPopup>().FullName())));
    EXPECT_EQ(_screen->BackgroundCount(), 0);
    EXPECT_EQ(Count("PopupBackground"), 0);
}

TEST_F(PopupsTest, AFastPopupPlaysItsAnimationsAHundredTimesAsFast) {
    WriteAsset("Templates/Test/Dancer", R"({"name": "Dancer", "components": [{"type": "Animator"},
        {"type": "NotePopup"}]})");
    const auto& dancer = Assets::Get().Load<Template>("Templates/Test/Dancer").Root().Require<NotePopup>();
    EXPECT_EQ(_screen->OpenPopup(dancer, {}, {}, false, true).Owner().Require<Animator>().Speed(), 100);
    // The same template opens at normal speed again, so the factor of 100 was set on the copy and
    // not on the template.
    EXPECT_EQ(_screen->OpenPopup(dancer).Owner().Require<Animator>().Speed(), 1);
    TakeErrors();
}

// The newest screen takes over as the instance. When it goes the instance is empty and does not
// fall back to the first screen, which is still alive.
TEST_F(PopupsTest, TheScreenIsTheInstanceUntilAnyScreenGoes) {
    EXPECT_EQ(BaseScreen::Instance(), _screen);
    SceneObject& other = Spawn(R"({"components": [{"type": "BaseScreen"}]})");
    EXPECT_EQ(BaseScreen::Instance(), Handle<BaseScreen>(other.Require<BaseScreen>()));
    Destroy(other);
    Step();
    EXPECT_FALSE(BaseScreen::Instance());
}

/// The game's own catalogue and background, and popups given in hand.
class ShippedPopupsTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override { options.assetFolders.push_back(SourceFolder() / "assets"); }

    void Install(Engine&, TypeRegistry& types) override {
        presentation::RegisterTypes(types);
        RegisterTypes(types);
        types.Add<NotePopup>();
    }
};

TEST_F(ShippedPopupsTest, TheBackgroundFadesInAndOutAndAway) {
    Screen::Get().Resize({360, 640});
    // The shipped catalogue lists the game's popups, which this layer cannot load; its background is this layer's.
    WriteAsset("Configs/PopupsConfig",
               R"({"type": "PopupsConfig", "PopupsBackground": "Templates/UI/PopupBackground"})");
    auto& screen = Spawn(R"({"components": [{"type": "Canvas"}, {"type": "BaseScreen"}]})").Require<BaseScreen>();
    WriteAsset("Templates/Test/Plain", R"({"name": "Plain", "components": [{"type": "NotePopup"}]})");
    auto& original = Assets::Get().Load<Template>("Templates/Test/Plain").Root().Require<NotePopup>();
    NotePopup& popup = screen.OpenPopup(original);
    // Reset gives the popup a root that stands on its own object, as the template named none.
    popup.Reset();
    ASSERT_NE(popup.Root(), nullptr);
    EXPECT_EQ(popup.Root()->Root(), Handle<SceneObject>(popup.Owner()));

    const Handle<PopupBackground> background = BaseScreen::CurrentBackground();
    EXPECT_EQ(background->Owner().Parent(), Handle<SceneObject>(screen.Owner())) << "with no parent given";
    const CanvasGroup& group = *background->GetCanvasGroup();
    EXPECT_EQ(group.Alpha(), 0);
    RunFor(0.3);
    EXPECT_EQ(group.Alpha(), 1);
    // The reference must not be used once the popup is destroyed; the handle can still be asked
    // whether it is alive.
    const Handle<NotePopup> handle = popup;
    popup.Close();
    // Halfway through the fade out, so the alpha must lie strictly between its ends. The next 0.2
    // s take it past the end, and both objects are gone.
    RunFor(0.1);
    EXPECT_GT(group.Alpha(), 0);
    EXPECT_LT(group.Alpha(), 1);
    RunFor(0.2);
    EXPECT_FALSE(background);
    EXPECT_FALSE(handle);
}

} // namespace
} // namespace fennick::ui
