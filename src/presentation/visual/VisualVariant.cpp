/*
 * Switches scene objects on and off as the selected look changes. One static listener serves all
 * the variants: it walks a shared registry and lets each compare its look with the selected one.
 */
#include "presentation/visual/VisualVariant.h"

#include "engine/scene/SceneObject.h"
#include "presentation/visual/VisualManager.h"

namespace fennick::presentation {

namespace {
constexpr const char* HandlersNamespace = "Corvane.Modules.Visual.Runtime.Handlers";
}

void VisualVariant::Describe(TypeBuilder<VisualVariant>& type) {
    type.Namespace(HandlersNamespace)
        .Field("_visual", &VisualVariant::_visual)
        .Operation("ChangeVisual", &VisualVariant::ChangeVisual);
}

bool VisualVariant::IsUsed() const {
    return VisualManager::SelectedVisual() == _visual;
}

void VisualVariant::ChangeVisual() {
    Owner().SetActive(IsUsed());
}

void VisualVariant::OnCreate() {
    // The flag is shared, so the first variant created subscribes for the rest; a listener for
    // each would walk the whole registry once per variant.
    if (!_visuals->isSubscribed) {
        _visuals->isSubscribed = true;
        VisualManager::OnChangeVisual().Add(&VisualVariant::UpdateAllVisuals);
    }
}

void VisualVariant::OnFirstFrame() {
    ChangeVisual();
    // Registered even when the line above has just deactivated the object, since an inactive
    // variant has to hear of the change that brings it back. It leaves the list on destruction,
    // not on deactivation.
    _visuals->visuals.emplace_back(this);
}

void VisualVariant::OnDestroy() {
    std::erase(_visuals->visuals, Handle<VisualVariant>(this));
}

void VisualVariant::UpdateAllVisuals(const VisualData& /*visual*/) {
    // A copy: a variant may be destroyed by what its object's activation sets off.
    const std::vector<Handle<VisualVariant>> visuals = _visuals->visuals;
    for (const Handle<VisualVariant>& variant : visuals) {
        // The copied list can hold handles to variants destroyed earlier in this same loop.
        if (variant) {
            variant->ChangeVisual();
        }
    }
}

void VisualSwitcher::Describe(TypeBuilder<VisualSwitcher>& type) {
    type.Namespace(HandlersNamespace).Operation("Switch", &VisualSwitcher::Switch);
}

void VisualSwitcher::Switch() {
    VisualManager::NextVisual();
}

} // namespace fennick::presentation
