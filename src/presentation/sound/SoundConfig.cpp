/*
 * Exposes the list of sound entries to the data system, so that the library is filled from data.
 */
#include "presentation/sound/SoundConfig.h"

#include "engine/data/TypeBuilder.h"

namespace fennick::presentation {

void SoundConfig::Describe(TypeBuilder<SoundConfig>& type) {
    type.Namespace("Corvane.Modules.Sound.Runtime.Configuration").Field("_sounds", &SoundConfig::_sounds);
}

} // namespace fennick::presentation
