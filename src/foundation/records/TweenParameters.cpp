/*
 * Describes the tween settings to the data system by field name. The extended type names the plain
 * one as its base, and so adds just the two fields of its own.
 */
#include "foundation/records/TweenParameters.h"

#include "engine/data/TypeBuilder.h"

namespace fennick::foundation {

void TweenParameters::Describe(TypeBuilder<TweenParameters>& type) {
    type.Namespace("Extensions.Structs").Field("Duration", &TweenParameters::Duration);
}

void ExtendedTweenParameters::Describe(TypeBuilder<ExtendedTweenParameters>& type) {
    type.Namespace("Extensions.Structs")
        .Base<TweenParameters>()
        .Field("Update", &ExtendedTweenParameters::Update)
        .Field("Ease", &ExtendedTweenParameters::Ease);
}

} // namespace fennick::foundation
