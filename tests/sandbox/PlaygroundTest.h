#pragma once

#include "SandboxFixture.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace fennick::sandbox {

/// Counts the calls that wiring makes to its `Count`.
class Tally final : public Component {
public:
    static void Describe(TypeBuilder<Tally>& type) {
        type.Operation("Count", [](Tally& tally) { ++tally.count; });
    }

    int count = 0;
};

/// The sandbox's level pieces on the real engine, with a floor to throw things on.
class PlaygroundTest : public SandboxFixture {
protected:
    void Install(Engine& engine, TypeRegistry& types) override {
        SandboxFixture::Install(engine, types);
        types.Add<Tally>();
        InstallMore(types);
    }

    /// For a test's own types.
    virtual void InstallMore(TypeRegistry& /*types*/) {}

    /// A wide solid floor whose top is at y = 0.
    SceneObject& Floor() {
        return Spawn(R"({"name": "Floor", "position": [0, -0.5, 0],
            "components": [{"type": "BoxCollider", "size": [200, 1, 200]}]})");
    }
};

} // namespace fennick::sandbox
