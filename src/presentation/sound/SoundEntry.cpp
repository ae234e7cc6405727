/*
 * Maps an entry's key, volume and clips to data fields, whose names differ from those of the
 * members.
 */
#include "presentation/sound/SoundEntry.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"

namespace fennick::presentation {

void SoundEntry::Describe(TypeBuilder<SoundEntry>& type) {
    type.Namespace("Corvane.Modules.Sound.Runtime.Configuration")
        .Field("Key", &SoundEntry::_key)
        .Field("Volume", &SoundEntry::_volume)
        .Field("Clips", &SoundEntry::_clips);
}

} // namespace fennick::presentation
