#pragma once

#include "engine/data/Document.h"
#include "engine/scene/Component.h"

namespace fennick::persistence {

/// Gives its object a stable identifier, under which a `SaveNode` keeps the state of every `ISaveable` component
/// on it. Identifiers are set in data; nothing hands them out at run time.
class SaveableEntity final : public Component {
public:
    static void Describe(TypeBuilder<SaveableEntity>& type);

    const std::string& Id() const { return _id; }

    /// A record from each `ISaveable` component's full type name to its state. Two of one type share an entry,
    /// and the later wins.
    Document CaptureState() const;

    /// Gives each `ISaveable` component the entry under its full type name, if there is one.
    void RestoreState(const Document& state) const;

private:
    std::string _id;
};

} // namespace fennick::persistence
