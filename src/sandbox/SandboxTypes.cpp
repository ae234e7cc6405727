#include "sandbox/SandboxTypes.h"

#include "engine/data/TypeRegistry.h"

namespace fennick::sandbox {

void RegisterTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace fennick::sandbox
