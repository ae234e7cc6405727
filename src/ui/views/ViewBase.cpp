/*
 * Shows and hides a view through the root provider it owns, after one shared check that the
 * provider is there.
 */
#include "ui/views/ViewBase.h"

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"

namespace fennick::ui {

void ViewBase::Describe(TypeBuilder<ViewBase>& type) {
    type.Abstract()
        .Field("Root", &ViewBase::_root)
        .Operation("Enable", [](ViewBase& view) { view.Enable(); })
        .Operation("Disable", [](ViewBase& view) { view.Disable(); });
}

presentation::RootProvider& ViewBase::RequireRoot() const {
    // Root() may hand out null, but Enable and Disable cannot go on without a provider, so they
    // throw here.
    if (!_root) {
        throw NullReferenceError(Owner().Label() + " has no root provider");
    }
    return *_root;
}

void ViewBase::Enable() {
    RequireRoot().TryShow();
}

void ViewBase::Disable() {
    RequireRoot().TryHide();
}

} // namespace fennick::ui
