/*
 * Logs each request under one common prefix and moves nothing; a platform overrides the methods to
 * reach a motor.
 */
#include "engine/device/Haptics.h"

#include "engine/core/Log.h"

namespace fennick::inline engine {

void Haptics::Play(HapticKind kind) {
    Log::Info("haptics: {}", EnumName(kind));
}

void Haptics::Vibrate(std::chrono::milliseconds duration) {
    Log::Info("haptics: {} ms", duration.count());
}

void Haptics::Cancel() {
    Log::Info("haptics: cancel");
}

} // namespace fennick::inline engine
