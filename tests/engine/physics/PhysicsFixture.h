/*
 * Builds physics scenes from short JSON snippets. Configure writes the project asset that defines
 * the layers, while Thing joins component snippets into one object description and spawns it.
 * Ground is one such object, with its own collider size in place of the shared Box snippet.
 */
#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace fennick {

/// An engine with layers "Ghost" and "Wall", which pass through each other.
class PhysicsFixture : public EngineTest {
protected:
    static constexpr std::string_view Box = R"({"type": "BoxCollider"})";
    static constexpr std::string_view Ball = R"({"type": "SphereCollider"})";
    static constexpr std::string_view Dynamic = R"({"type": "RigidBody"})";
    static constexpr std::string_view Kinematic = R"({"type": "RigidBody", "kinematic": true})";

    void Configure(EngineOptions&) override {
        WriteAsset("Project", R"({"layers": ["Default", "Ghost", "Wall"], "ignoredContacts": {"Ghost": ["Wall"]}})");
    }

    SceneObject& Thing(std::string_view name, const Vector3& at, std::initializer_list<std::string_view> components) {
        std::string list;
        for (const std::string_view component : components) {
            list.append(list.empty() ? "" : ", ").append(component);
        }
        // Doubled braces are fmt's escape for literal ones. The name and snippets are pasted in as
        // they stand, so each must already be valid JSON at its place.
        return Spawn(fmt::format(R"({{"name": "{}", "position": [{}, {}, {}], "components": [{}]}})", name, at.x, at.y,
                                 at.z, list));
    }

    /// Its top is at 0.
    SceneObject& Ground() {
        return Thing("Ground", {0, -0.5f, 0}, {R"({"type": "BoxCollider", "size": [99, 1, 99]})"});
    }
};

} // namespace fennick
