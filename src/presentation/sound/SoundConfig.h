#pragma once

#include "persistence/config/ObjectConfig.h"
#include "presentation/sound/SoundEntry.h"

namespace fennick::presentation {

/// The game's sound library. A sound system points at it; it is not looked up by its class.
class SoundConfig final : public persistence::ObjectConfig<>, public ISoundLibrary {
public:
    static void Describe(TypeBuilder<SoundConfig>& type);

    const std::vector<SoundEntry>& GetAllSound() const override { return _sounds; }

private:
    std::vector<SoundEntry> _sounds;
};

} // namespace fennick::presentation
