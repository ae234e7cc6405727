/*
 * Turns command-line text into timed clicks and keystrokes, and posts to the engine's input those
 * that fall within a given stretch of time. Posting keeps no record of what was sent, so the
 * caller must pass stretches that neither overlap nor leave gaps.
 */
#include "playtest/Taps.h"

#include "engine/core/Names.h"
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
    // Reading the last number up to the end of the text sets only the end mark, so a valid tap
    // passes. In "1.5:270,480,9" reading stops at the second comma, short of the end, and the tap
    // is refused.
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

Keystroke Keystroke::Parse(const std::string& text, bool isText) {
    const std::string expected = isText ? "--text: expected SECONDS:TEXT, such as 2:cfg.printall"
                                        : "--key: expected SECONDS:KEY, such as 2:Return";
    Keystroke keystroke;
    const auto colon = text.find(':');
    std::istringstream stream(text.substr(0, colon));
    stream >> keystroke.seconds;
    if (colon == std::string::npos || !stream || !stream.eof() || keystroke.seconds < 0) {
        throw ArgumentError(fmt::format("{}, found \"{}\"", expected, text));
    }
    if (isText) {
        // Only the first colon divides, so "2:a:b" types "a:b".
        keystroke.text = text.substr(colon + 1);
    } else if (const auto key = ParseEnum<Key>(text.substr(colon + 1)); key && *key != Key::None) {
        keystroke.key = *key;
    } else {
        throw ArgumentError(fmt::format("{}, found \"{}\"", expected, text));
    }
    return keystroke;
}

void PostKeystrokes(std::span<const Keystroke> keystrokes, double from, double to) {
    for (const Keystroke& keystroke : keystrokes) {
        if (keystroke.seconds >= from && keystroke.seconds < to) {
            // Having no key is what marks typed text, which is why parsing refuses the key None.
            if (keystroke.key != Key::None) {
                Input::Get().Post(KeyEvent{keystroke.key, true});
                Input::Get().Post(KeyEvent{keystroke.key, false});
            } else {
                Input::Get().Post(TextEvent{keystroke.text});
            }
        }
    }
}

} // namespace fennick::playtest
