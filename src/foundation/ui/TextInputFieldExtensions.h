#pragma once

#include "engine/canvas/controls/TextField.h"

namespace fennick::foundation {

/// Listens to the field's submits, all but those that end a cancelled edit.
inline void OnActuallySubmitted(TextField& inputField, Delegate<void(std::string)> onActuallySubmittedCallback) {
    const auto listener = [&inputField, callback = std::move(onActuallySubmittedCallback)](std::string text) {
        if (!inputField.WasCancelled()) {
            callback(std::move(text));
        }
    };
    inputField.Submitted.Add({&inputField, listener});
}

} // namespace fennick::foundation
