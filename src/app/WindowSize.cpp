/*
 * Splits the text at its first "x" and reads each half as a whole number within fixed limits.
 */
#include "app/WindowSize.h"

#include "engine/core/Errors.h"

#include <fmt/core.h>

#include <charconv>

namespace fennick::app {
namespace {

constexpr int ShortestSide = 16;
constexpr int LongestSide = 8192;

bool ReadSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // The number must use up its whole half: in "540x960x2" the second half is "960x2", where
    // reading stops at the "x", so the size is refused. An empty half fails too.
    return error == std::errc() && end == text.data() + text.size() && side >= ShortestSide && side <= LongestSide;
}

} // namespace

Vector2Int ParseWindowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    Vector2Int size;
    if (cross == std::string_view::npos || !ReadSide(text.substr(0, cross), size.x) ||
        !ReadSide(text.substr(cross + 1), size.y)) {
        throw ArgumentError(fmt::format("--size: expected WxH with sides of {} to {}, such as 540x960, found \"{}\"",
                                        ShortestSide, LongestSide, text));
    }
    return size;
}

} // namespace fennick::app
