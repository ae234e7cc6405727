/*
 * Checks that an address is a plain web address before handing it to Show, which a platform
 * overrides.
 */
#include "engine/device/Browser.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace fennick::inline engine {
namespace {

bool IsWebAddress(std::string_view address) {
    // The letter is unsigned so that bytes above 0x7f, as in UTF-8 text, do not turn negative and
    // count as control characters.
    const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' ' || letter == 0x7f; };
    return (address.starts_with("http://") || address.starts_with("https://")) && !address.ends_with("://") &&
           std::ranges::none_of(address, isBlankOrControl);
}

} // namespace

void Browser::Open(const std::string& address) {
    if (!IsWebAddress(address)) {
        throw ArgumentError(fmt::format("Expected an http or https address, found \"{}\"", address));
    }
    Show(address);
}

void Browser::Show(const std::string& address) {
    Log::Info("browser: {}", address);
}

} // namespace fennick::inline engine
