/*
 * Starts the cloud's main particles together with those of one emotion, picked from a list by
 * type, and schedules the whole object to be destroyed.
 */
#include "presentation/effects/CloudHandler.h"

#include "engine/core/Errors.h"
#include "engine/core/Names.h"
#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace fennick::presentation {

void EmoContainer::Describe(TypeBuilder<EmoContainer>& type) {
    type.Field("emoPart", &EmoContainer::emoPart).Field("emoType", &EmoContainer::emoType);
}

void CloudHandler::Describe(TypeBuilder<CloudHandler>& type) {
    type.Field("mainParticle", &CloudHandler::mainParticle).Field("emotions", &CloudHandler::emotions);
}

void CloudHandler::Initialize(EmoType emotion) {
    const auto found = std::ranges::find(emotions, emotion, &EmoContainer::emoType);
    // This is checked before anything plays, so a failed call neither starts the cloud nor
    // schedules its end. Only the first entry of a type counts: if its `emoPart` is empty, a later
    // duplicate does not help.
    if (found == emotions.end() || !found->emoPart) {
        throw ArgumentError(fmt::format("The cloud {} has no {} emotion", Owner().Label(), EnumName(emotion)));
    }
    mainParticle->Play();
    found->emoPart->Owner().SetActive(true);
    found->emoPart->Play();
    DestroyAfter(Owner(), LifeTime);
}

} // namespace fennick::presentation
