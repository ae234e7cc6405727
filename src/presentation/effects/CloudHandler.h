#pragma once

#include "engine/particles/ParticleSystem.h"

namespace fennick::presentation {

enum class EmoType { Cry, Happy, Falling, Scared };

/// The particles that show one emotion.
struct EmoContainer {
    static void Describe(TypeBuilder<EmoContainer>& type);

    Handle<ParticleSystem> emoPart;
    EmoType emoType = EmoType::Cry;
};

/// A cloud over someone's head with an emotion in it, which goes after a few seconds.
class CloudHandler final : public Component {
public:
    /// Seconds.
    static constexpr float LifeTime = 5;

    static void Describe(TypeBuilder<CloudHandler>& type);

    /// Throws an `ArgumentError` for an emotion that the cloud lacks.
    void Initialize(EmoType emotion);

private:
    Handle<ParticleSystem> mainParticle;
    std::vector<EmoContainer> emotions;
};

} // namespace fennick::presentation
