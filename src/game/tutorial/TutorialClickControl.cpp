#include "game/tutorial/TutorialClickControl.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace fennick::game {

void TutorialClickControl::Describe(TypeBuilder<TutorialClickControl>& type) {
    type.Field("_finger", &TutorialClickControl::_finger).Operation("Hide", &TutorialClickControl::Hide);
}

void TutorialClickControl::Show(const Vector3& position) {
    if (_finger) {
        _finger->SetActive(true);
        _finger->GetTransform().SetPosition(position);
    }
}

void TutorialClickControl::Hide() {
    if (_finger) {
        _finger->SetActive(false);
    }
}

} // namespace fennick::game
