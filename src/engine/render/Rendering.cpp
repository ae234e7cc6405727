#include "engine/render/Rendering.h"

#include "engine/camera/Camera.h"
#include "engine/canvas/Canvases.h"
#include "engine/device/Display.h"
#include "engine/device/Screen.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Renderer.h"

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

void Rendering::Remove(Renderer& renderer) {
    _renderers.back()->_place = renderer._place;
    _renderers[renderer._place] = _renderers.back();
    _renderers.pop_back();
}

void Rendering::DrawFrame() {
    if (!_display || !_display->WantsFrame()) {
        return;
    }
    _list->screenSize = Screen::Get().Size();
    _builder->Clear();
    if (const Handle<Camera> camera = Camera::Main()) {
        _builder->Begin(*camera);
        for (const Renderer* renderer : _renderers) {
            _builder->Add(*renderer);
        }
        _builder->Finish();
    }
    Canvases::Get().Paint(_list->canvas);
    _display->Show(*_list);
}

} // namespace fennick::inline engine
