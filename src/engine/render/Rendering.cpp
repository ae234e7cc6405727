/*
 * Keeps the live renderers in a dense array and, each frame, turns them into one reused draw list
 * for the display. DrawFrame settles the probes before it looks for a display, so their messages
 * go out even when nothing is drawn. Every renderer stores its own index in the array, and Add and
 * Remove must keep the two in step.
 */
#include "engine/render/Rendering.h"

#include "engine/camera/Camera.h"
#include "engine/canvas/Canvases.h"
#include "engine/core/Profiler.h"
#include "engine/device/Display.h"
#include "engine/device/Screen.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/VisibilityProbe.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {

Rendering::Rendering(std::shared_ptr<Display> display)
    : _display(std::move(display)),
      _list(std::make_unique<DrawList>()),
      _builder(std::make_unique<DrawListBuilder>(*_list)) {}

Rendering::~Rendering() = default;

void Rendering::Add(Renderer& renderer) {
    renderer._place = _renderers.size();
    _renderers.push_back(&renderer);
}

// Fills the gap with the last renderer, so order is not kept: removing A from [A, B, C] gives C
// place 0 and leaves [C, B]. The renderer must be in the array.
void Rendering::Remove(Renderer& renderer) {
    _renderers.back()->_place = renderer._place;
    _renderers[renderer._place] = _renderers.back();
    _renderers.pop_back();
}

void Rendering::UpdateProbes() {
    if (_probes.empty()) {
        return;
    }
    const Handle<Camera> camera = Camera::Main();
    const LayerMask layers = camera ? camera->CullingMask() : LayerMask();
    const Frustum view = camera ? Frustum(camera->WorldToClip()) : Frustum();
    _probesToUpdate = _probes;
    for (const Handle<VisibilityProbe>& probe : _probesToUpdate) {
        // A message sent earlier in this walk may have disabled the probe, and its OnDisable has
        // already made it invisible.
        if (probe->IsLive()) {
            probe->SetVisible(layers.Contains(probe->Owner().Layer()) && view.Touches(probe->WorldBounds()));
        }
    }
}

void Rendering::DrawFrame() {
    UpdateProbes();
    DebugDraw::Get().Refresh();
    if (!_display || !_display->WantsFrame()) {
        return;
    }
    const Profiled profiled(Spent::Drawing);
    _list->screenSize = Screen::Get().Size();
    _builder->Clear();
    // Without a main camera the world is left out, but the canvases are still painted and shown.
    if (const Handle<Camera> camera = Camera::Main()) {
        _builder->Begin(*camera);
        for (const Renderer* renderer : _renderers) {
            _builder->Add(*renderer);
        }
        DebugDraw::Get().Draw(*_builder);
        _builder->Finish();
    }
    Canvases::Get().Paint(_list->canvas);
    _display->Show(*_list);
}

} // namespace fennick::inline engine
