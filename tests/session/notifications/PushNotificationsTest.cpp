/*
 * Tests the push notification component against a recorder that takes the device's place, and a
 * navigation component that sends an agent after a target. The fixture puts the recorder into the
 * engine options, so whatever the game registers or schedules ends up in its lists. A test spawns
 * its components from JSON, lets frames run and then compares the lists or the scene with what it
 * expects.
 */
#include "session/notifications/PushNotifications.h"

#include "../SessionFixture.h"

namespace fennick::session {
namespace {

using namespace testing;

/// Keeps what the game asks of the device.
class RecordingNotifications final : public Notifications {
public:
    // Channels and notifications go into the same list, so a test also sees that the channels came
    // first.
    void RegisterChannel(const NotificationChannel& channel) override {
        notes.push_back(fmt::format("channel {} \"{}\" \"{}\" {}", channel.id, channel.name, channel.description,
                                    static_cast<int>(channel.importance)));
    }

    void Schedule(const Notification& notification, std::string_view channelId) override {
        notes.push_back(fmt::format("{}: {} / {}", channelId, notification.title, notification.text));
        times.push_back(notification.fireTime);
    }

    std::vector<std::string> notes;
    std::vector<Clock::LocalTime> times;
};

class PushNotificationsTest : public SessionFixture {
protected:
    // The base goes first so that this assignment has the last word on the notification device.
    void Configure(EngineOptions& options) override {
        SessionFixture::Configure(options);
        options.devices.notifications = _device;
    }

    std::shared_ptr<RecordingNotifications> _device = std::make_shared<RecordingNotifications>();
};

TEST_F(PushNotificationsTest, TheTwoChannelsAreRegisteredOnTheFirstFrameAndCarryNotifications) {
    Spawn(R"({"components": [{"type": "PushNotifications"}]})");
    // Spawning alone must register nothing; it is the first frame that does.
    EXPECT_THAT(_device->notes, IsEmpty());
    Step();
    EXPECT_THAT(_device->notes,
                ElementsAre(R"(channel game_default_channel_id "Default Channel" "Generic notifications" 3)",
                            R"(channel game_important_channel_id "Important Channel" "Important messages" 4)"));

    // 57 years of 365 days and 20 hours, which is 499,340 hours after the epoch of the clock's
    // time type.
    const Clock::LocalTime evening = Clock::LocalTime(std::chrono::hours(24 * 365 * 57 + 20));
    PushNotifications& notifications = *PushNotifications::Instance();
    notifications.SendDefaultNotify("Back?", "The city waits", evening);
    notifications.SendImportantNotify("Alarm", "A monster", evening + std::chrono::minutes(5));
    // The first two notes are the channel registrations, so the comparison starts at the third.
    EXPECT_THAT(
        std::vector(_device->notes.begin() + 2, _device->notes.end()),
        ElementsAre("game_default_channel_id: Back? / The city waits", "game_important_channel_id: Alarm / A monster"));
    EXPECT_THAT(_device->times, ElementsAre(evening, evening + std::chrono::minutes(5)));
}

TEST_F(PushNotificationsTest, TheNavigationTestSendsItsAgentAfterTheTarget) {
    // The floor box is 1 thick and centred at y = -0.5, so its top lies at y = 0, where walker and
    // target stand. It reaches 15 from the centre in x and z, which takes in all the points used
    // here.
    SceneObject& test = Spawn(R"({"components": [{"type": "NavSurface"},
            {"type": "NavigationTest", "_target": "Target", "_agent": "Walker#NavAgent"}],
        "children": [
            {"position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [30, 1, 30]}]},
            {"name": "Walker", "position": [0, 0, -10], "components": [{"type": "NavAgent"}]},
            {"name": "Target", "position": [8, 0, 8]}]})");
    const Transform& walker = test.FindChild("Walker")->GetTransform();
    // The way from (0, 0, -10) to (8, 0, 8) is about 19.7 long, so the agent must average some 2.4
    // a second to be within 0.5 after 8 simulated seconds.
    RunFor(8);
    EXPECT_THAT(walker.Position(), IsNear(Vector3(8, 0, 8), 0.5f));
    // The target moves while the scene runs on, so an agent that took its destination just once
    // would stay at (8, 0, 8).
    test.FindChild("Target")->GetTransform().SetPosition({-8, 0, 0});
    RunFor(8);
    EXPECT_THAT(walker.Position(), IsNear(Vector3(-8, 0, 0), 0.5f));
}

} // namespace
} // namespace fennick::session
