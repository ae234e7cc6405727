/*
 * Gives the data namespaces as compile-time views; a `Describe` that uses one copies it into a
 * `std::string` for the type builder.
 */
#pragma once

#include <string_view>

namespace fennick::game {

// The dotted namespaces of the city's types in data.
inline constexpr std::string_view GridNamespace = "Corvane.Fennick.Runtime.Level.Grid";
// Each name is written out in full, not built from its parent, so a changed prefix must be changed
// in every line.
inline constexpr std::string_view GridCoreNamespace = "Corvane.Fennick.Runtime.Level.Grid.Core";
inline constexpr std::string_view GridRuntimeNamespace = "Corvane.Fennick.Runtime.Level.Grid.Runtime";
inline constexpr std::string_view GridObjectsNamespace = "Corvane.Fennick.Runtime.Level.Grid.Runtime.GridObjects";
inline constexpr std::string_view LevelNamespace = "Corvane.Fennick.Runtime.Level";
inline constexpr std::string_view GenerationNamespace = "Corvane.Fennick.Runtime.Level.Generation";
inline constexpr std::string_view UtilsNamespace = "Corvane.Fennick.Runtime.Utils";

} // namespace fennick::game
