#pragma once

#include "engine/data/Document.h"

namespace fennick::persistence {

/// A component whose state a `SaveableEntity` captures and gives back. The state is any data document, which
/// goes into the save file as it is.
class ISaveable {
public:
    virtual ~ISaveable() = default;

    virtual Document CaptureState() = 0;

    /// Throws a `DataError` for a state of the wrong kind.
    virtual void RestoreState(const Document& state) = 0;
};

} // namespace fennick::persistence
