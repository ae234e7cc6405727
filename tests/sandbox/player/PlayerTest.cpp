/*
 * Follows a player from the start of a session to the camera. The fixture writes the events it
 * hears into `_heard`, in order, and spawns a camera and a `PlayerLogic`; a test adds its players
 * and then starts the session. The session's first frame sets off the preparing and generating
 * events, and the player is announced with `SetPlayer`, which the camera's target setter answers.
 */
#include "sandbox/player/PlayerLogic.h"

#include "../SandboxFixture.h"
#include "engine/camera/VirtualCamera.h"
#include "sandbox/player/SinglePlayer.h"
#include "sandbox/player/VirtualCameraPlayerTargetSetter.h"
#include "session/levels/LevelDataBase.h"

namespace fennick::sandbox {
namespace {

using events::EventManager;
using events::GenerateEnumEM;
using events::MainEnumEvent;
using testing::ElementsAre;

class PlayerTest : public SandboxFixture {
protected:
    void SetUp() override {
        SandboxFixture::SetUp();
        // The listeners are added before any object is spawned, so no event those objects raise
        // can be missed.
        EventManager::Add<Asset<session::LevelDataBase>>(
            MainEnumEvent::PreparePlayer,
            [this](const Asset<session::LevelDataBase>&) { _heard.emplace_back("PreparePlayer"); });
        EventManager::Add(MainEnumEvent::GeneratePlayer, [this] { _heard.emplace_back("GeneratePlayer"); });
        EventManager::Add<Handle<SinglePlayer>>(GenerateEnumEM::SetPlayer, [this](const Handle<SinglePlayer>& player) {
            // The handle is empty when there is no player, and that announcement is recorded as
            // "none".
            _heard.push_back("SetPlayer " + (player ? player->Owner().Name() : std::string("none")));
        });
        // The camera begins with its own child as target, so a test can tell a target that was
        // kept from one that was replaced.
        _camera = &Spawn(R"({"name": "Camera", "components": [{"type": "VirtualCamera", "follow": "Start"},
            {"type": "VirtualCameraPlayerTargetSetter"}], "children": [{"name": "Start"}]})")
                       .Require<VirtualCamera>();
        Spawn(R"({"name": "Logic", "components": [{"type": "PlayerLogic"}]})");
    }

    /// The session's object, which prepares a game on its first frame.
    void StartSession() {
        Spawn(R"({"name": "Session", "components": [{"type": "GameLogic"}],
            "children": [{"name": "States", "components": [{"type": "GameStateHandler"}]}]})");
        Step();
    }

    std::vector<std::string> _heard;
    // Points into the scene, which owns the component.
    VirtualCamera* _camera = nullptr;
};

TEST_F(PlayerTest, APreparedGameAnnouncesThePlayerEnabledLastAndTheCameraFollowsIt) {
    SceneObject& first = Spawn(
        R"({"name": "First", "components": [{"type": "Damageable"}, {"type": "SinglePlayer", "Damageable": "."}]})");
    SceneObject& hero = Spawn(R"({"name": "Hero", "components": [{"type": "Damageable", "_maxHp": 7},
        {"type": "SinglePlayer", "Damageable": "."}]})");
    // The players must exist by now, as the announcement is made within the first frame of the
    // session.
    StartSession();
    EXPECT_THAT(_heard, ElementsAre("PreparePlayer", "GeneratePlayer", "SetPlayer Hero"));
    EXPECT_EQ(_camera->FollowTarget().Get(), &hero.GetTransform());
    // Hero's 7 hit points show that `Instance()` leads to Hero and not to First, whose maximum
    // isn't set.
    EXPECT_EQ(SinglePlayer::Instance()->GetDamageable()->MAXHp(), 7);

    // The one enabled last stays the player after it is disabled.
    first.SetActive(false);
    // Enabling First again makes it the one enabled last, in place of Hero; disabling it right
    // after must not hand the role back.
    first.SetActive(true);
    first.SetActive(false);
    _heard.clear();
    EventManager::Invoke(MainEnumEvent::GeneratePlayer);
    EXPECT_THAT(_heard, ElementsAre("GeneratePlayer", "SetPlayer First"));
    EXPECT_EQ(_camera->FollowTarget().Get(), &first.GetTransform());
}

TEST_F(PlayerTest, WithoutAPlayerTheCameraKeepsItsTarget) {
    const Transform* start = _camera->FollowTarget().Get();
    StartSession();
    // `SetPlayer` is sent even without a player, so its listeners have to cope with an empty
    // handle.
    EXPECT_THAT(_heard, ElementsAre("PreparePlayer", "GeneratePlayer", "SetPlayer none"));
    EXPECT_EQ(_camera->FollowTarget().Get(), start);
}

} // namespace
} // namespace fennick::sandbox
