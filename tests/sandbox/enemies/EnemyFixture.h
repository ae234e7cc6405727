#pragma once

#include "../ragdolls/RagdollFixture.h"
#include "sandbox/damage/Damageable.h"
#include "sandbox/enemies/Enemy.h"

namespace fennick::sandbox {

/// Enemies on the real physics and navigation, with corpse timings of the test's own.
class EnemyFixture : public RagdollFixture {
protected:
    void Configure(EngineOptions& options) override {
        RagdollFixture::Configure(options);
        if (_usesShippedConfig) {
            std::filesystem::remove(AssetFolder() / "Configs/AIConfig.json");
            return;
        }
        WriteAsset("Configs/AIConfig", R"({"type": "AIConfig", "_corpseTime": 1, "_disposeYPoint": -3,
            "_minVelocity": 0.2, "_disposeTimeInMilisecond": 500, "_startSkillVFXDelayInMilisecond": 300,
            "_deathMaterial": {"type": "Material", "color": "#808080"}})");
    }

    /// Whether the runs to come use the game's own `AIConfig`.
    bool _usesShippedConfig = false;

    /// A floor 24 units across with a navigation mesh over it and whatever `children` add to it.
    SceneObject& Arena(std::string_view children = {}) {
        return Spawn(fmt::format(R"({{"name": "Arena", "components": [{{"type": "NavSurface"}}], "children": [
            {{"name": "Floor", "position": [0, -0.5, 0], "components": [{{"type": "BoxCollider", "size": [24, 1, 24]}}]}}
            {}{}]}})",
                                 children.empty() ? "" : ", ", children));
    }

    /// The player, on the player's side with 100 hit points and a body that shots can hit.
    Damageable& Player(const Vector3& at, std::string_view name = "Player") {
        return Spawn(fmt::format(R"({{"name": "{}", "position": [{}, {}, {}], "components": [
            {{"type": "CapsuleCollider", "radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}},
            {{"type": "Damageable", "_team": "Player", "_maxHp": 100}},
            {{"type": "SinglePlayer", "Damageable": "#Damageable"}}]}})",
                                 name, at.x, at.y, at.z))
            .Require<Damageable>();
    }

    /// Someone else on the player's side.
    Damageable& Ally(const Vector3& at, std::string_view name) {
        return Spawn(fmt::format(R"({{"name": "{}", "position": [{}, {}, {}], "components": [
            {{"type": "Damageable", "_team": "Player", "_maxHp": 5}}]}})",
                                 name, at.x, at.y, at.z))
            .Require<Damageable>();
    }

    SceneObject& Grunt(const Vector3& at) {
        return Spawn(fmt::format(R"({{"template": "Templates/Sandbox/Enemies/Grunt", "position": [{}, {}, {}]}})", at.x,
                                 at.y, at.z));
    }

    /// Horizontal distance.
    static float Apart(const Vector3& a, const Vector3& b) {
        return glm::distance(Vector2(a.x, a.z), Vector2(b.x, b.z));
    }

    /// Keeps what an enemy reports of its death.
    struct DeathLog {
        std::vector<Enemy::DeathState> states;
    };

    std::shared_ptr<DeathLog> Watch(Enemy& enemy) {
        auto log = std::make_shared<DeathLog>();
        enemy.Dead.Add([log](Enemy::DeathState state) { log->states.push_back(state); });
        return log;
    }
};

} // namespace fennick::sandbox
