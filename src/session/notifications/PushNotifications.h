#pragma once

#include "engine/core/Static.h"
#include "engine/device/Notifications.h"
#include "engine/navmesh/NavAgent.h"
#include "engine/scene/Component.h"

namespace fennick::session {

/// Registers the game's two notification channels with the device on its first frame, and schedules
/// notifications on them.
class PushNotifications final : public Component {
public:
    static void Describe(TypeBuilder<PushNotifications>& type);

    /// The one created last; empty before.
    static Handle<PushNotifications> Instance() { return *_instance; }

    /// Filled on the first frame of a `PushNotifications`.
    static const NotificationChannel& notifyDefaultChannel() { return _channels->defaultChannel; }
    static const NotificationChannel& notifyImportantChannel() { return _channels->importantChannel; }

    void SendNotify(const NotificationChannel& _channel, std::string _title, std::string _text, Clock::LocalTime _time);
    void SendDefaultNotify(std::string _title, std::string _text, Clock::LocalTime _time);
    void SendImportantNotify(std::string _title, std::string _text, Clock::LocalTime _time);

private:
    struct Channels {
        NotificationChannel defaultChannel;
        NotificationChannel importantChannel;
    };

    void OnCreate() override { *_instance = this; }
    void OnFirstFrame() override;

    static inline Static<Handle<PushNotifications>> _instance;
    static inline Static<Channels> _channels;
};

/// Sends its agent after its target, wherever that goes: an aid for trying out navigation in a scene.
class NavigationTest final : public Component {
public:
    static void Describe(TypeBuilder<NavigationTest>& type);

private:
    void OnUpdate() override;

    Handle<Transform> _target;
    Handle<NavAgent> _agent;
};

} // namespace fennick::session
