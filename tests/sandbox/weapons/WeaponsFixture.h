#pragma once

#include "../SandboxFixture.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "sandbox/spells/SpellsConfig.h"
#include "sandbox/weapons/WeaponBase.h"

namespace fennick::sandbox {

/// Weapons on the real physics: a projectile is a kinematic body with a trigger sphere, and targets are damageables
/// on static boxes. `Configs/SpellsConfig` is the test's own, written by `WriteSpells`.
class WeaponsFixture : public SandboxFixture {
protected:
    void Configure(EngineOptions& options) override {
        SandboxFixture::Configure(options);
        WriteAsset("Templates/Test/Spark", R"({"name": "Spark"})");
        WriteAsset("Templates/Test/Bolt", R"({"name": "Bolt",
            "components": [{"type": "RigidBody", "kinematic": true},
                {"type": "SphereCollider", "radius": 0.25, "trigger": true},
                {"type": "SimpleProjectile", "_hitTemplate": "Templates/Test/Spark"}]})");
        WriteAsset("Templates/Test/Gun", R"({"name": "Gun",
            "components": [{"type": "SimpleProjectileWeapon", "_template": "Templates/Test/Bolt"}]})");
    }

    /// The spells, a JSON list of `SpellData`, as `Spells`; `StartSpells` as given.
    void WriteSpells(std::string_view spells, std::string_view startSpells = "[]") {
        WriteAsset("Configs/SpellsConfig", fmt::format(R"({{"type": "SpellsConfig", "_startSpells": {},
            "_spells": {}}})",
                                                       startSpells, spells));
    }

    /// A simple spell of the test gun with these stats.
    static std::string SimpleSpell(std::string_view stats, std::string_view more = "") {
        return fmt::format(R"({{"name": "Sparks", "_spellData": {{"type": "SimpleSpellData",
            "_weaponBaseTemplate": "Templates/Test/Gun", "_stats": {{{}}}}}{}}})",
                           stats, more);
    }

    static const SpellData& Spell(int index = 0) { return SpellsConfig::Instance()->Spells().at(index); }

    Damageable& SpawnDamageable(std::string_view team, const Vector3& position, int maxHp = 100,
                                std::string_view name = "Dummy") {
        return Spawn(fmt::format(R"({{"name": "{}", "position": [{}, {}, {}],
            "components": [{{"type": "BoxCollider", "size": [1, 2, 1]}},
                {{"type": "Damageable", "_team": "{}", "_maxHp": {}}}]}})",
                                 name, position.x, position.y, position.z, team, maxHp))
            .Require<Damageable>();
    }

    /// A copy of that template, held by `owner` with that spell, in use.
    template <class T = WeaponBase>
    T& SpawnWeapon(Damageable& owner, const SpellData& spell, std::string_view path = "Templates/Test/Gun") {
        T& weapon = dynamic_cast<T&>(
            Instantiate(Assets::Get().Load<Template>(path), {.parent = owner.Owner()}).Require<WeaponBase>());
        weapon.Init(owner, spell);
        weapon.OnStartUse();
        return weapon;
    }

    static int CountNamed(std::string_view name) {
        int count = 0;
        World::Get().ForEach(
            Search::All, [&](SceneObject& object) { count += object.Name() == name && !object.IsDoomed() ? 1 : 0; });
        return count;
    }

    static double Now() { return Time::Get().Now(); }
};

} // namespace fennick::sandbox
