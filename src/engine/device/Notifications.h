#pragma once

#include "engine/device/Clock.h"

#include <string>
#include <string_view>

namespace fennick::inline engine {

enum class NotificationImportance { Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    Clock::LocalTime fireTime;
};

/// Messages that the device shows later, whether or not the game runs. This base only writes a log line.
class Notifications : public Service<Notifications> {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel);
    virtual void Schedule(const Notification& notification, std::string_view channelId);
};

} // namespace fennick::inline engine
