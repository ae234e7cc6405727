#pragma once

namespace fennick::session {

/// Where the selection's types stand in data's full names.
inline constexpr const char* SelectionNamespace = "Corvane.Core.Runtime.Selection";

} // namespace fennick::session
