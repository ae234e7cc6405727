/*
 * Sets up two notification channels on the first frame and schedules messages on them by channel
 * id. The default and important variants pick a shared channel and pass through `SendNotify`. The
 * channels are static, so they outlive the component that filled them. `NavigationTest` is
 * separate and steers an agent towards a target.
 */
#include "session/notifications/PushNotifications.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace fennick::session {

void PushNotifications::Describe(TypeBuilder<PushNotifications>& type) {
    type.Namespace("Corvane.Core.Runtime.Notifications");
}

void PushNotifications::OnFirstFrame() {
    Notifications& device = Notifications::Get();
    // Stored as well as registered, because the send methods later read the id from here. They
    // should therefore be called after this frame.
    _channels->defaultChannel = {.id = "game_default_channel_id",
                                 .name = "Default Channel",
                                 .description = "Generic notifications",
                                 .importance = NotificationImportance::Default};
    device.RegisterChannel(_channels->defaultChannel);
    _channels->importantChannel = {.id = "game_important_channel_id",
                                   .name = "Important Channel",
                                   .description = "Important messages",
                                   .importance = NotificationImportance::High};
    device.RegisterChannel(_channels->importantChannel);
}

void PushNotifications::SendNotify(const NotificationChannel& _channel, std::string _title, std::string _text,
                                   Clock::LocalTime _time) {
    // Only the channel's id goes along, so that id must already be registered with the device.
    Notifications::Get().Schedule({.title = std::move(_title), .text = std::move(_text), .fireTime = _time},
                                  _channel.id);
}

void PushNotifications::SendDefaultNotify(std::string _title, std::string _text, Clock::LocalTime _time) {
    SendNotify(_channels->defaultChannel, std::move(_title), std::move(_text), _time);
}

void PushNotifications::SendImportantNotify(std::string _title, std::string _text, Clock::LocalTime _time) {
    SendNotify(_channels->importantChannel, std::move(_title), std::move(_text), _time);
}

void NavigationTest::Describe(TypeBuilder<NavigationTest>& type) {
    type.Namespace("Corvane.Core.Runtime")
        .Field("_target", &NavigationTest::_target)
        .Field("_agent", &NavigationTest::_agent);
}

void NavigationTest::OnUpdate() {
    // Set again on every update, so the agent follows a target that moves.
    _agent->SetDestination(_target->Position());
}

} // namespace fennick::session
