#pragma once

#include "../SandboxFixture.h"

#include <stdexcept>

namespace fennick::sandbox {

/// The sandbox's engine, with a floor and a way to reach into a hierarchy.
class RagdollFixture : public SandboxFixture {
protected:
    /// The object at a path of names, "Arm/Hand", below `root`.
    static SceneObject& Below(SceneObject& root, std::string_view path) {
        const Handle<SceneObject> object = FindBelow(root, path);
        if (!object) {
            throw std::out_of_range(fmt::format("nothing at {} below {}", path, root.Name()));
        }
        return *object;
    }

    /// A solid floor whose top is at height 0.
    SceneObject& Floor() {
        return Spawn(R"({"name": "Floor", "position": [0, -0.5, 0],
            "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]})");
    }
};

} // namespace fennick::sandbox
