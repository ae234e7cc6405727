/*
 * Holds the one back end that all the static calls of `SaveManager` go through.
 */
#include "persistence/saving/SaveManager.h"

#include "persistence/saving/SaveConfig.h"

namespace fennick::persistence {
namespace {

// The constructor keeps a failure instead of throwing it, so construction counts as done: the
// configuration is not tried again, and `InternalService` rethrows the same error at each use.
struct Binding {
    Binding() {
        try {
            service = SaveConfig::Instance()->CopyBackend();
        } catch (...) {
            error = std::current_exception();
        }
    }

    std::unique_ptr<IRawSaveService> service;
    std::exception_ptr error;
};

Static<Binding> binding;

} // namespace

std::optional<std::string> SaveManager::LoadRaw(std::string_view key) {
    const std::optional<RawValue> value = InternalService().LoadRaw(key);
    // No value stays `nullopt`, which a caller can tell from a saved empty text.
    return value ? std::optional(ToText(*value)) : std::nullopt;
}

IRawSaveService& SaveManager::InternalService() {
    if (binding->error) {
        std::rethrow_exception(binding->error);
    }
    return *binding->service;
}

} // namespace fennick::persistence
