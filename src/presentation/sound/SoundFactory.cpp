/*
 * Supplies the object for each sound: `SoundFactory` copies the template on each call, while
 * `SoundPool` refuses with an exception.
 */
#include "presentation/sound/SoundFactory.h"

#include "engine/scene/Template.h"
#include "presentation/sound/SoundFx.h"

#include <stdexcept>

namespace fennick::presentation {

SoundFx& SoundFactory::Create(const SoundFx& templateFx) {
    return Instantiate(templateFx);
}

SoundFx& SoundPool::Create(const SoundFx&) {
    throw std::logic_error("SoundPool.Create is not implemented");
}

} // namespace fennick::presentation
