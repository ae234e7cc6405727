#pragma once

#include <filesystem>
#include <string_view>

namespace fennick::persistence {

/// Writes the bytes beside `file` and then renames them over it, so that whatever happens it is either as it was or
/// wholly new. Throws a `filesystem_error`.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// Whether this is what a `ReplaceFile` left behind when the process died.
bool IsUnfinishedFile(const std::filesystem::path& file);

} // namespace fennick::persistence
