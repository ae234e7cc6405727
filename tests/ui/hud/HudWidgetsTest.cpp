/*
 * Drives the HUD widgets through a running engine: each test spawns its scene from JSON, changes a
 * currency, an upgrade or the clock, then reads the texts, fills and active flags that result. The
 * fixture writes the currency and upgrade assets once per test, and a test and its widgets reach
 * the same asset by its path, so a count set by the test is what the widgets hear. Some effects
 * are checked straight after the change and others after frames have run, so the places of Step
 * and RunFor are part of what is tested. A second fixture reads text back out of particle data.
 */
#include "ui/UiTypes.h"
#include "ui/hud/FillBars.h"
#include "ui/hud/HudButtons.h"
#include "ui/hud/TextRendererParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/device/Screen.h"
#include "foundation/FoundationTypes.h"
#include "meta/MetaTypes.h"
#include "meta/upgrades/InfinityUpgradesAsset.h"
#include "persistence/PersistenceTypes.h"
#include "presentation/PresentationTypes.h"
#include "support/EngineTest.h"

namespace fennick::ui {
namespace {

using namespace testing;

class HudWidgetsTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override { options.assetFolders.push_back(SourceFolder() / "assets"); }

    // The JSON names components by type, so the types of each layer used here have to be
    // registered before anything is spawned. The unqualified call adds those of this layer.
    void Install(Engine&, TypeRegistry& types) override {
        persistence::RegisterTypes(types);
        presentation::RegisterTypes(types);
        meta::RegisterTypes(types);
        RegisterTypes(types);
    }

    // The base set-up comes first, since the screen and the assets belong to the engine it
    // prepares. The tests lean on these numbers: 4 of 10 charges, 120 gold, and a price that grows
    // by 50 a level.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Get().Resize({360, 640});
        WriteAsset("Currencies/Charges", R"({"type": "LimitedRuntimeCurrency", "StartCount": 4, "MaxCount": 10})");
        // Has neither a start count nor a maximum, which gives the widgets a zero maximum to
        // divide by.
        WriteAsset("Currencies/None", R"({"type": "LimitedRuntimeCurrency"})");
        WriteAsset("Currencies/Gold", R"({"type": "RuntimeCurrency", "StartCount": 120})");
        // The first level costs 50 and the second 100, so 120 gold pays for one purchase and the
        // 70 left do not pay for another.
        WriteAsset("Upgrades/Damage", R"({"type": "InfinityUpgradesAsset", "Currency": "Currencies/Gold",
            "_upgrade": {"type": "ValueInfinityUpgrade", "UpgradeAmount": 5},
            "_upgradePriceMethod": {"type": "LinearUpgradeCost", "CountByLevel": 50}})");
    }

    template <class T>
    static T& Load(std::string_view path) {
        return Assets::Get().Load<T>(path);
    }

    /// What `json` describes, on a screen canvas.
    SceneObject& SpawnOnCanvas(std::string_view json) {
        // Doubled braces are literal ones to fmt, and the single pair takes the JSON. That text
        // goes in as an argument, so its own braces need no doubling here. Child(0) steps past the
        // canvas to the object described.
        return Spawn(fmt::format(R"({{"components": [{{"type": "Canvas"}}], "children": [{}]}})", json)).Child(0);
    }

    static Text& Label(const SceneObject& object, std::string_view child) {
        return object.FindChild(child)->Require<Text>();
    }

    /// A button that fills the screen, so that a tap anywhere reaches it.
    static constexpr std::string_view WholeScreenButton = R"({"name": "Button", "components": [
        {"type": "AnchoredRect", "anchors": "Fill"}, {"type": "Image"}, {"type": "Button"}]})";
    // Half of the 360 by 640 screen set in SetUp; change both together.
    static constexpr Vector2 Middle = {180, 320};
};

// Covers the fill and its label when spawned, on a change, across disabling and enabling, and with
// a maximum of zero.
TEST_F(HudWidgetsTest, ACurrencyFillShowsTheCountAgainstTheMaximum) {
    const auto spawn = [&](std::string_view currency) -> SceneObject& {
        return SpawnOnCanvas(fmt::format(R"({{"components": [
            {{"type": "CurrencyFill", "_fill": "Bar", "_limitedCurrency": "{}", "_currencyField": "Count"}}],
            "children": [{{"name": "Bar", "components": [{{"type": "Image"}}]}},
                         {{"name": "Count", "components": [{{"type": "Text"}}]}}]}})",
                                         currency));
    };
    SceneObject& charges = spawn("Currencies/Charges");
    Image& bar = charges.FindChild("Bar")->Require<Image>();
    // 4 of 10, already shown before a frame has run.
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.4f);
    EXPECT_EQ(Label(charges, "Count").GetText(), "4/10");
    Step();
    EXPECT_EQ(bar.GetFillMethod(), FillMethod::Horizontal);

    Load<meta::Currency>("Currencies/Charges").SetCount(7);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.7f);
    EXPECT_EQ(Label(charges, "Count").GetText(), "7/10");
    // Disabling has to stop the listening: the count drops to 1 below while the label keeps 7/10.
    // Enabling must then read the currency afresh, as no further change arrives to correct the
    // label.
    charges.Require<CurrencyFill>().SetEnabled(false);
    Load<meta::Currency>("Currencies/Charges").SetCount(1);
    EXPECT_EQ(Label(charges, "Count").GetText(), "7/10");
    charges.Require<CurrencyFill>().SetEnabled(true);
    EXPECT_EQ(Label(charges, "Count").GetText(), "1/10");

    SceneObject& none = spawn("Currencies/None");
    EXPECT_EQ(none.FindChild("Bar")->Require<Image>().FillAmount(), 0) << "nothing out of nothing";
    EXPECT_EQ(Label(none, "Count").GetText(), "0/0");
    // Zero over zero as floats would be NaN, which equals nothing, so this comparison also proves
    // that the division is avoided.
    none.Require<CurrencyFill>().UpdateFill(0, 0);
    EXPECT_EQ(none.FindChild("Bar")->Require<Image>().FillAmount(), 0);
    // The maximum is the first argument: 3 out of 4 gives 0.75, whereas the other order would be 4
    // out of 3.
    none.Require<CurrencyFill>().UpdateFill(4, 3);
    EXPECT_FLOAT_EQ(none.FindChild("Bar")->Require<Image>().FillAmount(), 0.75f) << "the current value comes second";
}

// Three lines cut the 300 units between the ends into four parts of 75, which puts them at -75, 0
// and 75. SetLines returns the share of one part, 1 / (3 + 1) = 0.25, and so 1 when there are no
// lines.
TEST_F(HudWidgetsTest, MarkerLinesAreSpreadEvenlyBetweenTheEnds) {
    SceneObject& bar = SpawnOnCanvas(R"({"components": [{"type": "AnchoredRect", "size": [400, 20]},
        {"type": "FillingBarZones", "LeftBoard": "Left", "RightBoard": "Right", "templateLine": "Line"}], "children": [
        {"name": "Left", "position": [-150, 4, 0], "components": [{"type": "AnchoredRect", "size": [1, 1]}]},
        {"name": "Right", "position": [150, 4, 0], "components": [{"type": "AnchoredRect", "size": [1, 1]}]},
        {"name": "Line", "active": false, "components": [{"type": "AnchoredRect", "size": [2, 20]}, {"type": "Image"}]}]})");
    auto& zones = bar.Require<FillingBarZones>();
    Step();
    EXPECT_FLOAT_EQ(zones.SetLines(3), 0.25f);
    std::vector<Vector3> places;
    for (const auto& line : zones.Lines()) {
        // The template line is inactive, so its copies have to be switched on. They also belong to
        // the bar, which makes their local positions comparable with those of the ends.
        EXPECT_TRUE(line->Owner().IsActive());
        EXPECT_EQ(line->Owner().Parent(), Handle<SceneObject>(bar));
        places.push_back(line->GetTransform().LocalPosition());
    }
    EXPECT_THAT(places, ElementsAre(Vector3(-75, 4, 0), Vector3(0, 4, 0), Vector3(75, 4, 0)));

    // Held by value, so that the handles outlive the list that SetLines empties. They compare
    // equal to an empty handle once their objects are destroyed, which is checked after a frame.
    const auto before = zones.Lines();
    EXPECT_FLOAT_EQ(zones.SetLines(0), 1);
    EXPECT_THAT(zones.Lines(), IsEmpty());
    Step();
    EXPECT_THAT(before, Each(Eq(Handle<AnchoredRect>()))) << "the old lines are gone";
}

// The button is hidden while it cools down, and the widget sits on the holder, so hiding the
// button does not switch off the component that has to bring it back.
TEST_F(HudWidgetsTest, TheRefillButtonFillsTheCurrencyAndComesBackAfterItsCooldown) {
    SceneObject& holder = SpawnOnCanvas(fmt::format(R"({{"components": [{{"type": "AnchoredRect", "anchors": "Fill"}},
        {{"type": "AdsButton", "_button": "Button", "_cooldown": 2, "_currency": "Currencies/Charges"}}],
        "children": [{}]}})",
                                                    WholeScreenButton));
    SceneObject& button = *holder.FindChild("Button");
    auto& charges = Load<meta::LimitedRuntimeCurrency>("Currencies/Charges");
    Step();
    Tap(Middle);
    EXPECT_EQ(charges.Count(), 10);
    EXPECT_FALSE(button.IsActive());

    // Leaves room for the second refill to be seen; at 10 of 10 the later tap would prove nothing.
    charges.SetCount(3);
    Time::Get().SetScale(0.5f);
    // At half speed 2.5 s are 1.25 s of game time, short of the cooldown of 2. The next 2 s bring
    // it to 2.25, and the button returns.
    RunFor(2.5);
    EXPECT_FALSE(button.IsActive()) << "the cooldown is in game time";
    RunFor(2);
    EXPECT_TRUE(button.IsActive());
    // Full speed matters below too: at half speed the 3 s wait would be 1.5 s of game time, and
    // the button would stay hidden even with the cooldown still running.
    Time::Get().SetScale(1);

    Tap(Middle);
    EXPECT_EQ(charges.Count(), 10);
    holder.Require<AdsButton>().SetEnabled(false);
    RunFor(3);
    EXPECT_FALSE(button.IsActive()) << "disabling stops the cooldown";
    // Enabling shows the button at once, so a cooldown cut short cannot leave it hidden for good.
    holder.Require<AdsButton>().SetEnabled(true);
    EXPECT_TRUE(button.IsActive());
}

// Three widgets follow one upgrade asset: the button buys, the label shows level and boost, and
// the effect marks the new level. One tap takes 50 of the 120 gold and raises the next price to
// 100.
TEST_F(HudWidgetsTest, TheUpgradeWidgetsBuyShowAndCelebrateEachLevel) {
    SceneObject& hud = SpawnOnCanvas(fmt::format(R"({{"components": [{{"type": "AnchoredRect", "anchors": "Fill"}},
        {{"type": "UpgradeButton", "_currency": "Currencies/Gold", "_upgradesAsset": "Upgrades/Damage",
          "_button": "Button", "_costText": "Cost"}},
        {{"type": "UpgradeLabel", "_upgradesAsset": "Upgrades/Damage", "_lvlField": "Level", "_boostField": "Boost",
          "_animation": "Flash"}},
        {{"type": "UpgradeEffect", "_effect": "Sparks", "_upgradesAssets": ["Upgrades/Damage"]}}],
        "children": [{}, {{"name": "Cost", "components": [{{"type": "Text"}}]}},
            {{"name": "Level", "components": [{{"type": "Text"}}]}}, {{"name": "Boost", "components": [{{"type": "Text"}}]}},
            {{"name": "Flash", "active": false, "components": [{{"type": "ClipPlayer", "clip": {{"length": 0.5}}}}]}},
            {{"name": "Sparks", "active": false}}]}})",
                                                 WholeScreenButton));
    auto& gold = Load<meta::Currency>("Currencies/Gold");
    auto& damage = Load<meta::InfinityUpgradesAsset>("Upgrades/Damage");
    Step();
    EXPECT_EQ(Label(hud, "Cost").GetText(), "50");
    EXPECT_EQ(Label(hud, "Level").GetText(), "0");
    EXPECT_EQ(Label(hud, "Boost").GetText(), "+0%");
    // The effect is switched off and on again at each level, so one that had ended plays again.
    SceneObject& sparks = *hud.FindChild("Sparks");

    Tap(Middle);
    EXPECT_EQ(damage.CurrentUpgradeIndex(), 1);
    EXPECT_EQ(gold.Count(), 70);
    EXPECT_EQ(Label(hud, "Cost").GetText(), "100");
    EXPECT_FALSE(hud.FindChild("Button")->Require<Button>().IsInteractable()) << "70 gold cannot pay 100";
    EXPECT_EQ(Label(hud, "Level").GetText(), "1");
    EXPECT_EQ(Label(hud, "Boost").GetText(), "+5%");
    EXPECT_TRUE(sparks.IsActive());
    EXPECT_TRUE(hud.FindChild("Flash")->IsActive());
    // Just past the 0.5 s clip, so the flash must have been switched off again.
    RunFor(0.6);
    EXPECT_FALSE(hud.FindChild("Flash")->IsActive()) << "the animation shows for its clip's length";

    Tap(Middle);
    EXPECT_EQ(damage.CurrentUpgradeIndex(), 1) << "a locked button buys nothing";
    // Exactly the price, which is enough. The button unlocks with no tap or upgrade in between.
    gold.SetCount(100);
    EXPECT_TRUE(hud.FindChild("Button")->Require<Button>().IsInteractable()) << "the currency's change is heard";
    // Upgrades the asset directly, without the button, to show that the label follows the asset
    // and not the purchase. Two levels of 5 give +10%.
    damage.Upgrade();
    EXPECT_EQ(Label(hud, "Level").GetText(), "2");
    EXPECT_EQ(Label(hud, "Boost").GetText(), "+10%");
}

// Scaled time stands still here, so a counter that used it would not reach its next refresh.
TEST_F(HudWidgetsTest, TheFrameRateIsShownOncePerRefreshInUnscaledTime) {
    SceneObject& counter = SpawnOnCanvas(R"({"components": [{"type": "Text"},
        {"type": "FPSCounter", "_fpsText": "#Text", "_hudRefreshRate": 0.5}]})");
    Text& text = counter.Require<Text>();
    Time::Get().SetScale(0);
    Step(1, 1.0 / 50);
    EXPECT_EQ(text.GetText(), "FPS: 50");
    // Ten frames of 0.04 s make 0.4 s, short of the 0.5 s refresh, so the old figure stays. The
    // five after them bring it to 0.6 s, and 1 / 0.04 = 25 appears.
    Step(10, 1.0 / 25);
    EXPECT_EQ(text.GetText(), "FPS: 50") << "not before the refresh";
    Step(5, 1.0 / 25);
    EXPECT_EQ(text.GetText(), "FPS: 25");
}

// The symbols fill a grid of ten columns from the top row, 9, downwards: index i lies at (i % 10,
// 9 - i / 10). So '+' at index 19 is at (9, 8). Indices count symbols and not bytes, and a symbol
// that is not listed gives (0, 0).
TEST_F(HudWidgetsTest, SymbolsAreFoundByTheirCellRegardlessOfCase) {
    SymbolsTextureData data;
    // The capital A at index 12 repeats the first letter when case is ignored, so it shows which
    // of two equal symbols wins.
    data.chars = "abcdefghijklAmnopq-+Ж";
    EXPECT_EQ(data.GetTextureCoordinates(U'a'), Vector2(0, 9));
    EXPECT_EQ(data.GetTextureCoordinates(U'A'), Vector2(0, 9)) << "the first of equal symbols";
    EXPECT_EQ(data.GetTextureCoordinates(U'k'), Vector2(0, 8));
    EXPECT_EQ(data.GetTextureCoordinates(U'+'), Vector2(9, 8));
    EXPECT_EQ(data.GetTextureCoordinates(U'ж'), Vector2(0, 7));
    EXPECT_EQ(data.GetTextureCoordinates(U'?'), Vector2(0, 0));
}

// Adds a particle system whose symbols are plain ASCII, and a decoder that turns a particle's
// custom data back into text.
class TextParticlesTest : public HudWidgetsTest {
protected:
    void SetUp() override {
        HudWidgetsTest::SetUp();
        _texts = Spawn(R"({"components": [{"type": "ParticleSystem", "size": [2, 2], "playOnEnable": false},
            {"type": "TextRendererParticleSystem", "textureData": {"chars": "0123456789+-abcdefghijklmnopqrstuvwxyz "}}]})")
                     .Require<TextRendererParticleSystem>();
    }

    std::span<Particle> Particles() const { return _texts->Owner().Require<ParticleSystem>().Particles(); }

    /// The text that a particle carries, read back through the cells of the symbols.
    std::string Decode(const Particle& particle) const {
        const auto digits = [&](int place) {
            // The largest packed value, 999999, is below 2^24, so a float holds it exactly and no
            // digit is lost.
            const float number = particle.custom[place / 12][place / 3 % 4];
            return static_cast<int>(std::lround(number)) / std::array{10'000, 100, 1}[place % 3] % 100;
        };
        std::string text;
        const std::string chars = _texts->textureData.chars;
        for (int place = 0; place < digits(23); ++place) {
            const int cell = digits(place);
            const int index = (9 - cell % 10) * 10 + cell / 10;
            // Indexes bytes, which matches symbols only while the table is ASCII; at() throws if a
            // cell lies outside it.
            text += chars.at(index);
        }
        return text;
    }

    Handle<TextRendererParticleSystem> _texts;
};

// Of the 30 symbols sent, the first 23 are kept, up to 'w', since the last of the 24 places is
// taken by the length.
TEST_F(TextParticlesTest, AMessageBecomesOneParticleOfUpTo23Symbols) {
    _texts->SpawnParticle({1, 2, 3}, std::string("abcdefghijklmnopqrstuvwxyz0123"), Color{0, 1, 0, 1});
    // Stops the test here on a wrong count, because the next line would otherwise index past the
    // end.
    ASSERT_THAT(Particles(), SizeIs(1));
    const Particle& particle = Particles()[0];
    EXPECT_EQ(Decode(particle), "abcdefghijklmnopqrstuvw");
    EXPECT_EQ(particle.size, Vector3(23, 1, 1));
    EXPECT_EQ(particle.color, Color(0, 1, 0, 1));
    EXPECT_EQ(particle.position, Vector3(1, 2, 3));
    EXPECT_EQ(_texts->Owner().Require<ParticleSystem>().Look().form, ParticleForm::Symbols);

    // A size of 1.5 times the system's 2 gives symbols 3 high, and four of them are 12 wide.
    // Without a size, as above, the system's own is left out. The capital comes back small because
    // the table has only small letters.
    _texts->SpawnParticle({}, std::string("Go 9"), Color::White(), 1.5f);
    EXPECT_EQ(Decode(Particles()[1]), "go 9");
    EXPECT_EQ(Particles()[1].size, Vector3(12, 3, 3)) << "times the size asked for and the system's own";
}

// Five amounts give three particles: 0.4 and -0.5 round to zero and draw nothing. 12.5 becomes 12
// and not 13, so a half is not simply rounded up.
TEST_F(TextParticlesTest, AnAmountIsDrawnRoundedWithItsSign) {
    for (const float amount : {-3.4f, 0.4f, 12.5f, 7.6f, -0.5f}) {
        _texts->SpawnParticle({}, amount, Color::White());
    }
    std::vector<std::string> drawn;
    for (const Particle& particle : Particles()) {
        drawn.push_back(Decode(particle));
    }
    EXPECT_THAT(drawn, ElementsAre("-3", "+12", "+8"));
}

} // namespace
} // namespace fennick::ui
