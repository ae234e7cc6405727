/*
 * Registers the generators' common base as abstract, under the levels' namespace.
 */
#include "session/levels/LevelGeneratorBase.h"

#include "engine/data/TypeBuilder.h"

namespace fennick::session {

void LevelGeneratorBase::Describe(TypeBuilder<LevelGeneratorBase>& type) {
    type.Namespace("Corvane.Core.Runtime.Levels").Abstract();
}

} // namespace fennick::session
