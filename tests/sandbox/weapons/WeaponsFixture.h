#pragma once

#include "../SandboxFixture.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "sandbox/spells/SpellsConfig.h"
#include "sandbox/weapons/ProjectileBase.h"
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

    /// A copy of the spell's weapon, held by `owner`, in use.
    template <class T = WeaponBase>
    T& SpawnWeapon(Damageable& owner, const SpellData& spell) {
        WeaponBase& weapon = Instantiate(*spell.Data()->WeaponBaseTemplate(), {.parent = owner.Owner()});
        weapon.Init(owner, spell);
        weapon.OnStartUse();
        return dynamic_cast<T&>(weapon);
    }

    /// A copy of that projectile template at `from`, turned along +z and set up with the spell's stats.
    template <class T = ProjectileBase>
    T& Launch(std::string_view path, Damageable::Team team, const Vector3& from, Handle<Transform> target = {},
              const SpellData& spell = Spell()) {
        auto& projectile = Instantiate(Assets::Get().Load<Template>(path), {.position = from}).template Require<T>();
        const std::shared_ptr<const SpellData> shared = spell.Share();
        projectile.InitBase(team, std::shared_ptr<const StatBase>(shared, &shared->Data()->BaseStats()),
                            std::shared_ptr<const SpellDataBase<>>(shared, shared->Data()), target);
        return projectile;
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
