#pragma once

#include "engine/scene/Component.h"

namespace fennick::events {

/// Where the actions stand in data's full names.
inline constexpr const char* ActionsNamespace = "Utils.Triggers.Actions";

/// Something that happens when fired: by a trigger, by another action, or by whatever holds it.
class ActionBase : public Component {
public:
    static void Describe(TypeBuilder<ActionBase>& type);

    virtual void Fire();
};

} // namespace fennick::events
