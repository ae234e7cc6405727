#pragma once

#include <string>

namespace fennick::foundation {

/// Such as "2 minutes 5 seconds" or "1 minute". A time that is not above 0 is "0 seconds".
std::string ConvertSeconds(int time);

} // namespace fennick::foundation
