#pragma once

#include <nlohmann/json_fwd.hpp>

namespace fennick::inline engine {

/// Keeps members in the order they were written.
using Json = nlohmann::ordered_json;

struct TypeInfo;
class TypeRegistry;

template <class T>
class TypeBuilder;

/// How values of a `T` are read, written and copied; see Codec.h.
template <class T>
struct Codec;

} // namespace fennick::inline engine
