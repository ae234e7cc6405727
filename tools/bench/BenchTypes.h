#pragma once

#include "engine/data/TypeRegistry.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace fennick::bench {

/// An active object's work: each update it reads its world position and steps to and fro along x.
class Drifter final : public Component {
public:
    static void Describe(TypeBuilder<Drifter>& type);

    /// Updates by all drifters so far, and the distance they have covered.
    static inline std::uint64_t updates = 0;
    static inline double distance = 0;

private:
    void OnUpdate() override;

    float _step = 0.01f;
};

/// Resumes a routine in every frame, and counts its resumes.
class Looper final : public Component {
public:
    static void Describe(TypeBuilder<Looper>& type);

    static inline std::uint64_t resumes = 0;

private:
    void OnEnable() override;
    Routine Loop();
};

void RegisterTypes(TypeRegistry& types);

} // namespace fennick::bench
