#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fennick::console {

/// Splits a typed line into words at spaces. Double quotes hold a word that has spaces in it, or none at all, and
/// are not part of it: `cfg.members.set loadingconfig GameSceneName "Game"`. A word that begins with a bracket runs
/// to the bracket that closes it, and keeps its quotes, so that a list or record is typed as data files write it:
/// `[1, "two"]`. Throws an `ArgumentError` for a quote or bracket left open.
std::vector<std::string> SplitCommandLine(std::string_view line);

} // namespace fennick::console
