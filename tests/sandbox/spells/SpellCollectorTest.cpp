/*
 * Plays pickups, shooting and running out of ammunition through a `SpellCollector` and checks
 * which weapon it holds and which events it raises. The spells come from a configuration that
 * `Configure()` writes before the engine starts, so a test that needs other spells stores them and
 * restarts. `SpawnCollector()` hooks up listeners that fill `shots`, `changes` and `removed`,
 * which the tests compare with the expected order. The later tests cover recipes built from other
 * spells, faulty configurations, and activated spells, which are held beside the main weapon.
 */
#include "sandbox/spells/SpellCollector.h"

#include "../weapons/WeaponsFixture.h"
#include "sandbox/weapons/SimpleProjectileWeapon.h"

namespace fennick::sandbox {
namespace {

using namespace testing;

/// Keeps the elements handed to it as synergies.
class RecordingWeapon final : public SimpleProjectileWeapon {
public:
    static void Describe(TypeBuilder<RecordingWeapon>& type) { type.Base<SimpleProjectileWeapon>(); }

    // Doesn't call the base class, so an element handed over is recorded and has no further effect
    // on the weapon.
    void AddSynergySpell(PickupType type) override { synergies.push_back(type); }

    std::vector<PickupType> synergies;
};

// Writes one spell record as JSON. `recipe` must be a complete array, such as "[]", while `more`
// is added to the record itself, outside `_spellData`, and has to begin with a comma when it isn't
// empty.
std::string SpellEntry(std::string_view name, std::string_view element, std::string_view recipe, int bullets,
                       std::string_view more = "") {
    return fmt::format(R"({{"name": "{}", "_mainType": "{}", "_spellData": {{"type": "SimpleSpellData",
        "_weaponBaseTemplate": "Templates/Test/Recorder", "_craft": {},
        "_stats": {{"_bulletCount": {}, "_shotDelayInMiliSecond": 100}}}}{}}})",
                       name, element, recipe, bullets, more);
}

// One step of a recipe: an element that is picked up.
std::string Element(std::string_view element) {
    return fmt::format(R"({{"_mode": {{"type": "CraftViaPickup", "PickupType": "{}"}}}})", element);
}

class SpellCollectorTest : public WeaponsFixture {
protected:
    // Runs again on each restart, so it reads the members a test has changed in the meantime. An
    // empty `_spells` stands for the standard set; a configuration without spells is "[]", which
    // isn't an empty string.
    void Configure(EngineOptions& options) override {
        WeaponsFixture::Configure(options);
        WriteAsset("Templates/Test/Recorder", R"({"name": "Recorder",
            "components": [{"type": "RecordingWeapon", "_template": "Templates/Test/Bolt"}]})");
        if (_spells.empty()) {
            WriteStandardSpells(_startMore);
        } else {
            WriteSpells(_spells, _startSpells);
        }
    }

    void Install(Engine& engine, TypeRegistry& types) override {
        WeaponsFixture::Install(engine, types);
        // The template "Recorder" names this type in its JSON, so the registry has to know it
        // before a weapon can be built from that template.
        types.Add<RecordingWeapon>();
    }

    /// Water and Fire have start spells of one element, Lighting has none; "Steam" is Water and Fire, and "Storm"
    /// is Steam and Lighting.
    void WriteStandardSpells(std::string_view startMore = "") {
        // The order matters: Storm's first step names `SpellIndex` 0, which is Steam. Its last
        // step has a null mode, for the test of recipes that come down to nothing. `startMore`
        // goes to the start spell of Water; the one of Fire stays plain.
        WriteSpells(
            fmt::format(R"([{}, {{"name": "Storm", "_spellData": {{"type": "SimpleSpellData",
                "_weaponBaseTemplate": "Templates/Test/Recorder",
                "_craft": [{{"_mode": {{"type": "CraftViaSpell", "SpellIndex": 0}}}}, {}, {{"_mode": null}}]}}}}])",
                        SpellEntry("Steam", "Water", fmt::format("[{}, {}]", Element("Water"), Element("Fire")), 5),
                        Element("Lighting")),
            fmt::format("[{}, {}]", SpellEntry("Water", "Water", fmt::format("[{}]", Element("Water")), 3, startMore),
                        SpellEntry("Fire", "Fire", fmt::format("[{}]", Element("Fire")), 2)));
    }

    /// Runs again with these spells in the configuration.
    void RestartWithSpells(std::string spells, std::string startSpells = "[]") {
        // Both strings have to be stored before `Restart()`, which is when `Configure()` picks
        // them up.
        _spells = std::move(spells);
        _startSpells = std::move(startSpells);
        Restart();
    }

    SpellCollector& SpawnCollector() {
        SceneObject& caster = Spawn(R"({"name": "Caster",
            "components": [{"type": "Damageable", "_team": "Player", "_maxHp": 10},
                {"type": "SpellCollector", "_weaponParent": "Hand", "damageable": "#Damageable"}],
            "children": [{"name": "Hand", "position": [0, 1, 0]}]})");
        SpellCollector& collector = caster.Require<SpellCollector>();
        // The listeners are added once the collector is there and before a test uses it, so the
        // lists hold what the test itself brings about.
        collector.OnShot.Add([this](bool isOn) { shots.push_back(isOn); });
        collector.OnWeaponChange.Add([this](Handle<WeaponBase> weapon) { changes.push_back(weapon); });
        collector.OnRemovePickup.Add([this](PickupType type) { removed.push_back(type); });
        return collector;
    }

    static RecordingWeapon& Weapon(const SpellCollector& collector) {
        // Needs a selected weapon. The cast to a reference throws if that weapon isn't a
        // `RecordingWeapon`, so a wrong template can't go unnoticed.
        return dynamic_cast<RecordingWeapon&>(*collector.SelectedWeaponBase());
    }

    static std::string WeaponSpell(const SpellCollector& collector) {
        // Can be asked at any time, as it gives "none" when no weapon is held.
        return collector.SelectedWeaponBase() ? collector.SelectedWeaponBase()->AttachedSpell().Name() : "none";
    }

    // One entry for each `OnShot`: true when shooting begins, false when it ends.
    std::vector<bool> shots;
    std::vector<Handle<WeaponBase>> changes;
    std::vector<PickupType> removed;
    /// Added to the start spells' records.
    std::string _startMore;

private:
    // Set by `RestartWithSpells()`; left empty, the standard spells are written.
    std::string _spells;
    std::string _startSpells;
};

TEST_F(SpellCollectorTest, WaterThenFireBuildsWatersWeaponAgainAndHandsItFireAsASynergy) {
    SpellCollector& collector = SpawnCollector();
    EXPECT_FALSE(collector.SelectedWeaponBase());
    collector.TakePickup(PickupType::Water);
    // A handle rather than a reference, because this weapon is replaced below and the handle can
    // still be asked about it.
    const Handle<WeaponBase> water = collector.SelectedWeaponBase();
    ASSERT_TRUE(water);
    EXPECT_EQ(WeaponSpell(collector), "Water");
    EXPECT_EQ(water->Owner().Parent()->Name(), "Hand");
    EXPECT_EQ(water->BulletCount(), 3);
    EXPECT_TRUE(collector.IsDefaultSpell());
    EXPECT_EQ(collector.LocalTear(), 0);

    // The first element decides the spell, so the weapon is still Water's with Fire as its
    // synergy. It is a new weapon all the same, not the old one with Fire added.
    collector.TakePickup(PickupType::Fire);
    EXPECT_EQ(WeaponSpell(collector), "Water");
    EXPECT_NE(collector.SelectedWeaponBase(), water);
    EXPECT_TRUE(water->Owner().IsDoomed());
    EXPECT_THAT(Weapon(collector).synergies, ElementsAre(PickupType::Fire));
    EXPECT_THAT(collector.Spells(), ElementsAre(PickupType::Water, PickupType::Fire));
    // The tear was 0 with one element and is 1 with two.
    EXPECT_EQ(collector.LocalTear(), 1);
    EXPECT_THAT(changes, ElementsAre(water, collector.SelectedWeaponBase()));
    // The replaced weapon was just marked as doomed; its object goes away with the frame, and the
    // handle turns false.
    Step();
    EXPECT_FALSE(water);
}

TEST_F(SpellCollectorTest, AWeaponThatRunsDryUsesUpItsElementAndTheNextOneTakesOverQuietly) {
    SpellCollector& collector = SpawnCollector();
    collector.TakePickup(PickupType::Water);
    collector.TakePickup(PickupType::Fire);
    collector.StartUse();
    EXPECT_THAT(shots, ElementsAre(true));
    std::vector<int> weaponShots;
    // The listener is on the collector and not on the weapon, so it is still in place when the
    // weapon is replaced.
    collector.OnWeaponShot.Add([&] { weaponShots.push_back(1); });

    // Lowering the count counts as a shot. Going from 3 straight to 1 is one change and gives one
    // event, and with a bullet left the weapon stays.
    Weapon(collector).SetBulletCount(1);
    EXPECT_THAT(weaponShots, SizeIs(1));
    EXPECT_EQ(WeaponSpell(collector), "Water");

    changes.clear();
    // At 0 the weapon's element is used up. Water leaves, Fire becomes the first element and gets
    // its own start spell.
    Weapon(collector).SetBulletCount(0);
    EXPECT_THAT(weaponShots, SizeIs(2));
    EXPECT_THAT(removed, ElementsAre(PickupType::Water));
    EXPECT_THAT(shots, ElementsAre(true)) << "two elements held: no end of shooting";
    EXPECT_EQ(WeaponSpell(collector), "Fire");
    EXPECT_TRUE(collector.SelectedWeaponBase()->IsShot()) << "the use goes on with the next weapon";
    EXPECT_THAT(changes, ElementsAre(collector.SelectedWeaponBase()));

    // The last element runs dry openly and leaves the holder empty-handed.
    changes.clear();
    // The weapon has to be looked up again, as this is Fire's and no longer the one emptied above.
    Weapon(collector).SetBulletCount(0);
    EXPECT_THAT(removed, ElementsAre(PickupType::Water, PickupType::Fire));
    EXPECT_THAT(shots, ElementsAre(true, false));
    // Losing the last weapon is also reported as a change, with an empty handle, so listeners must
    // not use it unchecked.
    EXPECT_THAT(changes, ElementsAre(Handle<WeaponBase>()));
    EXPECT_FALSE(collector.SelectedWeaponBase());
    EXPECT_EQ(collector.UsingSpell(), nullptr);
    EXPECT_EQ(collector.LocalTear(), 0);
}

TEST_F(SpellCollectorTest, ASpellOfInfiniteAmmunitionNeverRunsDry) {
    // Must be set before the restart, since it goes into the configuration file and not into the
    // running collector.
    _startMore = R"(, "_isInfinityAmmo": true)";
    Restart();
    SpellCollector& collector = SpawnCollector();
    collector.TakePickup(PickupType::Water);
    const Handle<WeaponBase> weapon = collector.SelectedWeaponBase();
    int counts = 0;
    weapon->OnBulletCountChange.Add([&](int) { ++counts; });
    // Would use up the element for an ordinary weapon. Here the count isn't even reported as
    // changed, and both weapon and element stay.
    weapon->SetBulletCount(0);
    EXPECT_EQ(counts, 0);
    EXPECT_EQ(collector.SelectedWeaponBase(), weapon);
    EXPECT_THAT(collector.Spells(), ElementsAre(PickupType::Water));
}

TEST_F(SpellCollectorTest, AWeaponSwappedInDuringUseShootsAndAReleaseWithoutAWeaponStillEndsTheUse) {
    SpellCollector& collector = SpawnCollector();
    collector.TakePickup(PickupType::Water);
    collector.StartUse();
    // Picked up between `StartUse()` and `EndUse()`: the collector remembers that it is in use and
    // passes this on to the weapon that replaces Water's.
    collector.TakePickup(PickupType::Fire);
    EXPECT_TRUE(collector.SelectedWeaponBase()->IsShot()) << "the rebuilt weapon carries on shooting";

    // Ends the shooting, hence the false, but not the use, which lasts until `EndUse()`.
    collector.RemoveAllSpells();
    EXPECT_THAT(removed, ElementsAre(PickupType::Water, PickupType::Fire));
    EXPECT_THAT(shots, ElementsAre(true, false));
    EXPECT_TRUE(collector.IsUsing()) << "the finger is still down";
    // Without a weapon there is nothing left to stop, yet the end is reported again, which makes
    // the second false.
    collector.EndUse();
    EXPECT_FALSE(collector.IsUsing());
    EXPECT_THAT(shots, ElementsAre(true, false, false));

    // A weapon that arrives after the release must stay quiet until the next `StartUse()`.
    collector.TakePickup(PickupType::Fire);
    EXPECT_FALSE(collector.SelectedWeaponBase()->IsShot()) << "released before this weapon came";
    collector.StartUse();
    EXPECT_TRUE(collector.SelectedWeaponBase()->IsShot());
}

TEST_F(SpellCollectorTest, AnElementWithoutAStartSpellIsAnErrorThatNamesIt) {
    SpellCollector& collector = SpawnCollector();
    // The text has to match in full here, since it names the element that is missing. Lighting
    // does exist as an element, in Storm's recipe, but has no start spell.
    EXPECT_THAT([&] { SpellsConfig::Instance()->GetStartSpell(PickupType::Lighting); },
                ThrowsMessage<ArgumentError>(StrEq("базовый спелл для пикапа Lighting")));
    // The error from the configuration comes through the pickup, and the collector is left without
    // a weapon.
    EXPECT_THAT([&] { collector.TakePickup(PickupType::Lighting); },
                ThrowsMessage<ArgumentError>(HasSubstr("Lighting")));
    EXPECT_FALSE(collector.SelectedWeaponBase());

    // With no start spells at all the error is of another type, as there is no single element to
    // blame.
    RestartWithSpells("[]");
    EXPECT_THAT([&] { SpawnCollector().SetStartSpell(); },
                ThrowsMessage<InvalidOperationError>(HasSubstr("no StartSpells")));
}

TEST_F(SpellCollectorTest, ARandomStartSpellIsOneOfTheStartSpells) {
    SpellCollector& collector = SpawnCollector();
    std::set<std::string> seen;
    // If both spells are equally likely, 20 draws miss one of them about once in 500,000 runs (2 /
    // 2^20).
    for (int draw = 0; draw < 20; ++draw) {
        collector.SetStartSpell();
        seen.insert(WeaponSpell(collector));
    }
    // The set is sorted by name, so Fire comes first whatever the order of the draws.
    EXPECT_THAT(seen, ElementsAre("Fire", "Water"));
}

TEST_F(SpellCollectorTest, ARecipeComesDownToItsElementsThroughTheSpellsItNames) {
    const SpellsConfig& config = *SpellsConfig::Instance();
    // Index 1 is Storm, the second record in `WriteStandardSpells()`.
    const std::vector<SpellCraft>& storm = config.Spells()[1].Data()->Craft();
    // The first step names Steam and is replaced by Steam's own elements, in the order of its
    // recipe.
    EXPECT_THAT(storm[0].GetBasicElements(), Optional(ElementsAre(PickupType::Water, PickupType::Fire)));
    EXPECT_THAT(storm[1].GetBasicElements(), Optional(ElementsAre(PickupType::Lighting)));
    // A step without a mode gives no value at all, which is different from an empty list of
    // elements.
    EXPECT_EQ(storm[2].GetBasicElements(), std::nullopt);
}

TEST_F(SpellCollectorTest, ARecipeThatNamesNoSpellOrComesBackToItselfIsAnErrorOfTheConfiguration) {
    // The % marks the place of the index. With fmt every brace of this JSON would have to be
    // doubled.
    const std::string viaSpell = R"({"_mode": {"type": "CraftViaSpell", "SpellIndex": %}})";
    const auto recipe = [&](int index) {
        std::string craft = viaSpell;
        return craft.replace(craft.find('%'), 1, std::to_string(index));
    };
    const struct {
        std::string spells;
        // A part of the message that has to appear, next to the word "SpellsConfig". The records
        // cover an index past the end, a negative one, a spell that names itself, and two that
        // name each other: Ping leads to index 1, Pong, which leads back to index 0.
        std::string error;
    } cases[] = {
        {fmt::format("[{}]", SpellEntry("Lost", "Water", fmt::format("[{}]", recipe(3)), 1)), "SpellIndex 3"},
        {fmt::format("[{}]", SpellEntry("Lost", "Water", fmt::format("[{}]", recipe(-1)), 1)), "SpellIndex -1"},
        {fmt::format("[{}]", SpellEntry("Loop", "Water", fmt::format("[{}]", recipe(0)), 1)), "\"Loop\""},
        {fmt::format("[{}, {}]", SpellEntry("Ping", "Water", fmt::format("[{}, {}]", Element("Fire"), recipe(1)), 1),
                     SpellEntry("Pong", "Fire", fmt::format("[{}]", recipe(0)), 1)),
         "comes back to itself"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.spells);
        RestartWithSpells(each.spells);
        // Fetching the configuration is enough to raise the error; no recipe has to be asked for
        // its elements and no collector is needed.
        EXPECT_THAT([] { SpellsConfig::Instance(); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("SpellsConfig"), HasSubstr(each.error))));
    }
}

TEST_F(SpellCollectorTest, TheAutoChangeSetterTakesTheSpellUpAgainOnlyWhenSwitchedOnWhileOn) {
    SpellCollector& collector = SpawnCollector();
    collector.TakePickup(PickupType::Fire);
    Handle<WeaponBase> weapon = collector.SelectedWeaponBase();
    collector.SetAutoChangeWeapon(false);
    EXPECT_EQ(collector.SelectedWeaponBase(), weapon);
    // With the automatic change off the weapon isn't rebuilt for the new element, as it was for
    // Fire after Water in the first test.
    collector.TakePickup(PickupType::Water);
    EXPECT_EQ(collector.SelectedWeaponBase(), weapon) << "off: a pickup is only kept";
    collector.SetAutoChangeWeapon(true);
    EXPECT_EQ(collector.SelectedWeaponBase(), weapon) << "switching on from off only stores it";
    // The second call finds the setting already on, and that is the case that takes the spell up
    // again. The spell is still Fire's, the element picked up first, but the weapon is a new one.
    collector.SetAutoChangeWeapon(true);
    EXPECT_NE(collector.SelectedWeaponBase(), weapon);
    EXPECT_EQ(WeaponSpell(collector), "Fire");
}

class ActivatedSpellTest : public SpellCollectorTest {
protected:
    /// Water's start spell is an activated one; "Tide" is a plain Water spell and "Surge" an activated one.
    void Configure(EngineOptions& options) override {
        SpellCollectorTest::Configure(options);
        // Written after the base class has written its own set, so these spells are the ones in
        // force, whatever `_spells` holds.
        WriteSpells(fmt::format("[{}, {}]", SpellEntry("Tide", "Water", "[]", 4),
                                SpellEntry("Surge", "Fire", "[]", 2, R"(, "_isActivateSpell": true)")),
                    fmt::format("[{}]", SpellEntry("Well", "Water", "[]", 3, R"(, "_isActivateSpell": true)")));
    }

    SpellCollector& SpawnWithTide() {
        SpellCollector& collector = SpawnCollector();
        // Added before the first spell is selected, so `actives` would also show an activated
        // spell reported by mistake for Tide.
        collector.OnSetActiveSpell.Add([this](Handle<WeaponBase> weapon) { actives.push_back(weapon); });
        // Selects the spell directly, without a pickup, so the collector holds no elements in
        // these tests.
        collector.SelectSpell(SpellsConfig::Instance()->Spells()[0]);
        return collector;
    }

    std::vector<Handle<WeaponBase>> actives;
};

TEST_F(ActivatedSpellTest, AnActivatedSpellRunsBesideTheMainWeaponWhichGoesBackToItsStartSpell) {
    SpellCollector& collector = SpawnWithTide();
    EXPECT_EQ(WeaponSpell(collector), "Tide");
    // Surge is marked as activated, so it goes into the place beside the main weapon. The main one
    // falls back from Tide to the start spell of Tide's element, Water, which is Well.
    collector.SelectSpell(SpellsConfig::Instance()->Spells()[1]);
    // Water's start spell is itself activated: it comes back as the main weapon, and nothing recurses.
    EXPECT_EQ(WeaponSpell(collector), "Well");
    const Handle<WeaponBase> surge = collector.ActivatedSpell();
    ASSERT_TRUE(surge);
    EXPECT_EQ(surge->AttachedSpell().Name(), "Surge");
    // A single entry: Well has the same mark, but as the main weapon it isn't reported as the
    // active spell.
    EXPECT_THAT(actives, ElementsAre(surge));

    collector.InvokeActivatedSpell();
    EXPECT_TRUE(surge->IsShot());
    // An emptied activated weapon is dropped in the same call and reported with an empty handle,
    // while its object waits for the end of the frame as doomed.
    surge->SetBulletCount(0);
    EXPECT_FALSE(collector.ActivatedSpell());
    EXPECT_TRUE(surge->Owner().IsDoomed());
    EXPECT_THAT(actives, ElementsAre(surge, Handle<WeaponBase>()));
}

TEST_F(ActivatedSpellTest, ARemovedActivatedSpellIsForgottenAtOnce) {
    SpellCollector& collector = SpawnWithTide();
    collector.SelectSpell(SpellsConfig::Instance()->Spells()[1]);
    // Kept by the test because the collector forgets the weapon in the next call, while its object
    // lives on until the step.
    const Handle<WeaponBase> surge = collector.ActivatedSpell();
    collector.RemoveActivationSpell();
    EXPECT_FALSE(collector.ActivatedSpell());
    EXPECT_THAT(actives, ElementsAre(surge, Handle<WeaponBase>()));
    // Does nothing without an activated spell. It has to be tried before the step, while the
    // doomed weapon can still be asked whether it was fired.
    collector.InvokeActivatedSpell();
    EXPECT_FALSE(surge->IsShot()) << "a doomed weapon is not fired";
    Step();
    EXPECT_FALSE(surge);
}

} // namespace
} // namespace fennick::sandbox
