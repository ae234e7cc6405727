/*
 * Lists the probe with Rendering while it is enabled, and turns the visibility worked out there
 * each frame into messages, sent only on a change.
 */
#include "engine/render/VisibilityProbe.h"

#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {

void VisibilityProbe::Describe(TypeBuilder<VisibilityProbe>& type) {
    type.Field("size", &VisibilityProbe::_size);
}

void VisibilityProbe::OnEnable() {
    Rendering::Get()._probes.emplace_back(this);
}

void VisibilityProbe::OnDisable() {
    std::erase(Rendering::Get()._probes, Handle(this));
    SetVisible(false);
}

Bounds VisibilityProbe::WorldBounds() const {
    if (const Handle<Renderer> renderer = Owner().Find<Renderer>()) {
        // A renderer that is not live yields an empty box; the probe's own size is not used in its
        // place.
        return renderer->IsLive() ? renderer->WorldBounds() : Bounds();
    }
    return Bounds::Around(GetTransform().Position(), _size);
}

void VisibilityProbe::SetVisible(bool isVisible) {
    // The new value is stored before the message goes out, so a handler that reads IsVisible
    // already sees it.
    if (std::exchange(_isVisible, isVisible) != isVisible) {
        Owner().Send(isVisible ? &Component::OnBecameVisible : &Component::OnBecameInvisible);
    }
}

} // namespace fennick::inline engine
