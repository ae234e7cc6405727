#pragma once

#include "engine/data/Forward.h"

namespace fennick::presentation {

class SoundFx;

/// Makes the objects that sounds play on.
class ISoundFactory {
public:
    virtual ~ISoundFactory() = default;

    virtual SoundFx& Create(const SoundFx& templateFx) = 0;
};

/// A fresh copy of the template for each sound, at the top of the scene.
class SoundFactory final : public ISoundFactory {
public:
    SoundFx& Create(const SoundFx& templateFx) override;
};

/// A pool of sound objects, not yet written: `Create` throws.
class SoundPool final : public ISoundFactory {
public:
    SoundFx& Create(const SoundFx& templateFx) override;
};

} // namespace fennick::presentation
