/*
 * Gives weapon tests targets that write down every hit, so a test can check amount, team, push and
 * time of damage and not just lost health. The fixture writes templates for projectiles and the
 * weapons that fire them, registers HitLog and spawns targets with a Damageable beside a HitLog. A
 * projectile's hit goes to the Damageable, whose hit reactions include the log, and the test reads
 * it from the returned Target. Overrides call the WeaponsFixture version first and then add their
 * own part.
 */
#pragma once

#include "WeaponsFixture.h"
#include "sandbox/damage/DamagablesEffect.h"
#include "sandbox/damage/RepulsionParameter.h"

#include <optional>

namespace fennick::sandbox {

/// One hit that a damageable took, as its hit reactions saw it.
struct LoggedHit {
    int value = 0;
    Damageable::Team team = Damageable::Team::Neitral;
    /// The push it carried, if any.
    std::optional<Vector3> direction;
    // Stays 0 without a push, so `direction` is what tells whether there was one.
    float power = 0;
    // Engine time at the moment of the hit, which lets a test measure the gaps between hits.
    double time = 0;
};

/// A hit reaction that only writes down what reaches it.
class HitLog final : public DamagablesEffect {
public:
    // Only the base is described, so a HitLog in JSON takes no settings of its own.
    static void Describe(TypeBuilder<HitLog>& type) { type.Base<DamagablesEffect>(); }

    void TakeDamage(int count, Damageable::Team team, const DamageParameters& damageParameters) override {
        LoggedHit hit{.value = count, .team = team, .time = Time::Get().Now()};
        // The parameters are only looked at during the call and their values copied, so a logged
        // hit does not depend on them afterwards.
        if (const auto* push = FindDamageParameter<RepulsionParameter>(damageParameters)) {
            hit.direction = push->Direction();
            hit.power = push->Power();
        }
        hits.push_back(hit);
    }

    // In order of arrival, with nothing merged: two hits in the same frame make two entries.
    std::vector<LoggedHit> hits;
};

/// Weapons fired at damageables that log their hits. Targets are kinematic bodies, so that a test may move them
/// into a projectile's trigger.
class HitLogFixture : public WeaponsFixture {
protected:
    void Configure(EngineOptions& options) override {
        WeaponsFixture::Configure(options);
        WriteAsset("Templates/Test/Blob", R"({"name": "Blob",
            "components": [{"type": "RigidBody", "kinematic": true},
                {"type": "SphereCollider", "radius": 0.25, "trigger": true},
                {"type": "WaterProjectile", "_hitTemplate": "Templates/Test/Spark"}]})");
        // Templates refer to each other by path: this gun fires the blob above, and the cascade
        // below is built from four of these guns.
        WriteAsset("Templates/Test/WaterGun", R"({"name": "WaterGun", "position": [0, 0.5, 0],
            "components": [{"type": "WaterWeapon", "_template": "Templates/Test/Blob"}]})");
        WriteAsset("Templates/Test/Cloud", R"({"name": "Cloud",
            "components": [{"type": "RigidBody", "kinematic": true},
                {"type": "SphereCollider", "radius": 1.5, "trigger": true},
                {"type": "SteamProjectile", "_hitTemplate": "Templates/Test/Spark"}]})");
        WriteAsset("Templates/Test/SteamGun", R"({"name": "SteamGun",
            "components": [{"type": "SteamProjectileWeapon", "_template": "Templates/Test/Cloud"}]})");
        // The entries of `weapons` are the names of the children, so both lists have to be changed
        // together.
        WriteAsset("Templates/Test/Cascade", R"({"name": "Cascade",
            "components": [{"type": "WaterCascadeWeapon", "weapons": ["A", "B", "C", "D"]}],
            "children": [{"name": "A", "template": "Templates/Test/WaterGun"},
                {"name": "B", "template": "Templates/Test/WaterGun"},
                {"name": "C", "template": "Templates/Test/WaterGun"},
                {"name": "D", "template": "Templates/Test/WaterGun"}]})");
        // The references follow the children below: `Beam` is an object, `Beam#LineRenderer` a
        // component on it and `Beam/End` its child. Renaming a child breaks them.
        WriteAsset("Templates/Test/Laser", R"({"name": "Laser",
            "components": [{"type": "LaserWeapon", "_laserObj": "Beam", "_isMirrorLaser": true,
                "_endPointOffset": 0.5, "_lineRenderers": ["Beam#LineRenderer"], "_endPoint": "Beam/End"}],
            "children": [{"name": "Beam", "components": [{"type": "LineRenderer", "points": [[0, 0, -4], [0, 0, 0]]}],
                "children": [{"name": "End"}]}]})");
    }

    void Install(Engine& engine, TypeRegistry& types) override {
        WeaponsFixture::Install(engine, types);
        // Needed before SpawnTarget is used, as its JSON names HitLog as a component.
        types.Add<HitLog>();
    }

    // Holds references into the spawned object, so it must not be used once that object is
    // destroyed.
    struct Target {
        Damageable& damageable;
        HitLog& log;
    };

    // The target's box is solid and the projectiles carry the triggers. `team` and `name` go into
    // the JSON unescaped.
    Target SpawnTarget(std::string_view team, const Vector3& position, std::string_view name = "Target") {
        SceneObject& object = Spawn(fmt::format(R"({{"name": "{}", "position": [{}, {}, {}],
            "components": [{{"type": "RigidBody", "kinematic": true}}, {{"type": "BoxCollider", "size": [1, 2, 1]}},
                {{"type": "HitLog"}}, {{"type": "Damageable", "_team": "{}", "_maxHp": 100}}]}})",
                                                name, position.x, position.y, position.z, team));
        return {object.Require<Damageable>(), object.Require<HitLog>()};
    }

    /// A spell of that data kind with that weapon template and those stats, as JSON for `WriteSpells`.
    static std::string SpellOf(std::string_view name, std::string_view dataType, std::string_view weapon,
                               std::string_view stats, std::string_view more = "") {
        // `stats` is a list of members without braces. `more` follows the closing brace of _stats,
        // so it has to begin with a comma unless it is empty.
        return fmt::format(R"({{"name": "{}", "_spellData": {{"type": "{}", "_weaponBaseTemplate": "{}",
            "_stats": {{{}}}{}}}}})",
                           name, dataType, weapon, stats, more);
    }
};

} // namespace fennick::sandbox
