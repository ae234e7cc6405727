/*
 * Gives scene events two operations named `Invoke`: one hands an object to `Destroy`, the other
 * instantiates a template at its own position.
 */
#include "sandbox/obstacles/SceneEventObjects.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/Template.h"

namespace fennick::sandbox {

void DestroyObject::Describe(TypeBuilder<DestroyObject>& type) {
    type.Field("DestroySelfObject", &DestroyObject::DestroySelfObject)
        .Field("Target", &DestroyObject::Target)
        .Operation("Invoke", &DestroyObject::Invoke);
}

void DestroyObject::Invoke() {
    // While the flag is on, which is the default, `Target` is ignored even if it is set.
    if (DestroySelfObject) {
        Destroy(Owner());
    } else {
        Destroy(Target);
    }
}

void CreateObject::Describe(TypeBuilder<CreateObject>& type) {
    type.Field("Template", &CreateObject::Template).Operation("Invoke", &CreateObject::Invoke);
}

void CreateObject::Invoke() {
    Instantiate(*Template, {.position = GetTransform().Position(), .rotation = Quaternion()});
}

} // namespace fennick::sandbox
