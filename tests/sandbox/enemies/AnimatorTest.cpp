/*
 * Checks that enemies show the right animation for what happens to them: running, attacking,
 * standing still and losing. The tests raise OnAttack or call Death themselves, so the animation
 * is tried without the enemy having to decide on an attack. After some simulated time they read
 * the animator's state and values, and the scene objects that its clips move or show.
 */
#include "engine/animation/Animator.h"
#include "EnemyFixture.h"
#include "sandbox/enemies/EnemyAnimator.h"

namespace fennick::sandbox {
namespace {

using namespace testing;
using Team = Damageable::Team;

class AnimatorTest : public EnemyFixture {
protected:
    static std::string StateOf(SceneObject& enemy) {
        const auto state = enemy.Require<Animator>().CurrentState();
        // No current state gives an empty string, so a comparison fails with a readable message.
        return state ? std::string(state->name) : std::string();
    }
};

TEST_F(AnimatorTest, AGruntIdlesThenRunsAndPlaysEachAttackWithItsMarker) {
    const Handle<SceneObject> grunt = Grunt({});
    Enemy& enemy = grunt->Require<Enemy>();
    const SceneObject& marker = *grunt->FindChild("RangeOfAttack");
    EXPECT_EQ(StateOf(*grunt), "Idle");
    RunFor(0.3);
    EXPECT_EQ(StateOf(*grunt), "Run");

    enemy.OnAttack.Invoke();
    RunFor(0.2);
    EXPECT_EQ(StateOf(*grunt), "Attack");
    EXPECT_EQ(grunt->Require<Animator>().ValueOf("Attack mode"), 0);
    EXPECT_TRUE(marker.IsActive()) << "the clip shows where the blow lands";
    RunFor(0.8);
    EXPECT_FALSE(marker.IsActive());
    EXPECT_EQ(StateOf(*grunt), "Run");

    // Disabled, it plays no attack; enabled again, it does.
    EnemyAnimator& animator = grunt->Require<EnemyAnimator>();
    animator.SetEnabled(false);
    enemy.OnAttack.Invoke();
    RunFor(0.2);
    EXPECT_EQ(StateOf(*grunt), "Run");
    animator.SetEnabled(true);
    enemy.OnAttack.Invoke();
    RunFor(0.2);
    EXPECT_EQ(StateOf(*grunt), "Attack");
    // Makes sure the marker is showing in mid-attack; otherwise the check after the death would
    // prove nothing.
    ASSERT_TRUE(marker.IsActive());

    enemy.Damagable()->DealDamage(9, Team::Player);
    EXPECT_FALSE(marker.IsActive()) << "death hides the marker";
}

TEST_F(AnimatorTest, ARangedEnemyStandsAndAttacksInItsOwnMode) {
    const Handle<SceneObject> caster = Spawn(R"({"template": "Templates/Sandbox/Enemies/Grunt",
        "components": [{"type": "EnemyAnimator", "TypeOfAttack": "Range"}]})");
    // Longer than the 0.3 s after which a grunt already runs, so Idle here means that it stands.
    RunFor(0.5);
    EXPECT_EQ(StateOf(*caster), "Idle");
    caster->Require<Enemy>().OnAttack.Invoke();
    Step();
    EXPECT_EQ(caster->Require<Animator>().ValueOf("Attack mode"), 1);
}

TEST_F(AnimatorTest, AStandingEnemyHoldsStillUntilItLoses) {
    WriteAsset("Moves/Tower", R"({"type": "AnimationGraph", "start": "Idle", "states": {
        "Idle": {"clip": {"length": 1, "loop": true, "parts": {"Top": {"rotation": [[0, 0, 0, 0], [0.5, 0, 90, 0]]}}}},
        "Lose": {"clip": {"length": 1, "parts": {"Top": {"rotation": [[1, 80, 0, 0]]}}}}}})");
    SceneObject& tower = Spawn(R"({"components": [{"type": "Damageable", "_team": "Enemy", "_maxHp": 3},
        {"type": "Enemy"}, {"type": "Animator", "graph": "Moves/Tower"}, {"type": "EnemyTowerAnimator"}],
        "children": [{"name": "Top"}]})");
    // Half a second is where the idle clip would have turned the part by 90 degrees, so a part
    // still facing forward shows that the clip never played.
    RunFor(0.5);
    EXPECT_FALSE(tower.Require<Animator>().IsEnabled());
    EXPECT_THAT(tower.FindChild("Top")->GetTransform().LocalRotation() * Axis::Forward, IsNear(Axis::Forward));
    tower.Require<Enemy>().Death(false);
    EXPECT_TRUE(tower.Require<Animator>().IsEnabled());
    EXPECT_EQ(StateOf(tower), "Lose");
    RunFor(1.2);
    // The clip ends at 80 degrees about x and holds there, which turns up into (0, cos 80, sin
    // 80), about (0, 0.17, 0.98).
    EXPECT_THAT(tower.FindChild("Top")->GetTransform().LocalRotation() * Axis::Up,
                IsNear(Vector3(0, 0.17f, 0.98f), 0.02f));
}

} // namespace
} // namespace fennick::sandbox
