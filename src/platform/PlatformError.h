#pragma once

#include <stdexcept>

namespace fennick::platform {

/// The machine lacks something that the game cannot do without. The message is one sentence, for the player.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace fennick::platform
