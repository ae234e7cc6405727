/*
 * Offers `Fire` to data as an operation; the base version does nothing but log a reminder to
 * override it.
 */
#include "events/actions/ActionBase.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace fennick::events {

void ActionBase::Describe(TypeBuilder<ActionBase>& type) {
    type.Namespace(ActionsNamespace).Operation("Fire", &ActionBase::Fire);
}

void ActionBase::Fire() {
    Log::Info("Override ActionBase!");
}

} // namespace fennick::events
