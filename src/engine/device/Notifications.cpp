#include "engine/device/Notifications.h"

#include "engine/core/Log.h"

#include <fmt/chrono.h>

namespace fennick::inline engine {

void Notifications::RegisterChannel(const NotificationChannel& channel) {
    Log::Info("notifications: channel {} \"{}\" ({}), importance {}", channel.id, channel.name, channel.description,
              EnumName(channel.importance));
}

void Notifications::Schedule(const Notification& notification, std::string_view channelId) {
    // The time is local already, so no zone is applied to it.
    const std::time_t seconds = floor<std::chrono::seconds>(notification.fireTime).time_since_epoch().count();
    Log::Info("notifications: \"{}\" ({}) on {} at {:%F %T}", notification.title, notification.text, channelId,
              fmt::gmtime(seconds));
}

} // namespace fennick::inline engine
