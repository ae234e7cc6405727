/*
 * Registers the condition types for reading from data and answers the licence question from the
 * player's saved values, read afresh at each check.
 */
#include "ui/graph/GraphConditions.h"

#include "engine/data/TypeBuilder.h"
#include "persistence/saving/SaveManager.h"

namespace fennick::ui {

void ICondition::Describe(TypeBuilder<ICondition>& type) {
    type.Abstract();
}

void EulaAcceptedCondition::Describe(TypeBuilder<EulaAcceptedCondition>& type) {
    type.Base<ICondition>();
}

bool EulaAcceptedCondition::Check() {
    return persistence::SaveManager::Load<int>("LicenseAccept", 0) != 0;
}

} // namespace fennick::ui
