#pragma once

#include "engine/data/References.h"
#include "engine/scene/Component.h"

namespace fennick::console {

/// Puts a copy of the console's template under its parent when it is created, where `ConsoleConfig` enables the
/// console, and otherwise does nothing.
class ConsoleSpawner final : public Component {
public:
    static void Describe(TypeBuilder<ConsoleSpawner>& type);

private:
    void OnCreate() override;

    Asset<SceneObject> _template;
    Handle<Transform> _parent;
};

} // namespace fennick::console
