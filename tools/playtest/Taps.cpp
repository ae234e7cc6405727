#include "playtest/Taps.h"

#include "engine/input/Input.h"

#include <fmt/core.h>

#include <sstream>

namespace fennick::playtest {

Tap Tap::Parse(const std::string& text) {
    Tap tap;
    char colon = 0;
    char comma = 0;
    std::istringstream stream(text);
    stream >> tap.seconds >> colon >> tap.point.x >> comma >> tap.point.y;
    if (!stream || !stream.eof() || colon != ':' || comma != ',' || tap.seconds < 0) {
        throw ArgumentError(fmt::format("--tap: expected SECONDS:X,Y, such as 1.5:270,480, found \"{}\"", text));
    }
    return tap;
}

void PostTaps(std::span<const Tap> taps, double from, double to) {
    for (const Tap& tap : taps) {
        if (tap.seconds >= from && tap.seconds < to) {
            Input::Get().Post(MouseButtonEvent{tap.point, true});
            Input::Get().Post(MouseButtonEvent{tap.point, false});
        }
    }
}

} // namespace fennick::playtest
