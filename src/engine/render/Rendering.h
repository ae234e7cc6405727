#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Service.h"

#include <vector>

namespace fennick::inline engine {

class Display;
class DrawListBuilder;
class Renderer;
class VisibilityProbe;
struct DrawList;

/// Knows the live renderers, and turns them into a draw list for the display each frame.
class Rendering : public Service<Rendering> {
public:
    /// `display` may be null.
    explicit Rendering(std::shared_ptr<Display> display);
    ~Rendering();

private:
    friend class Engine;
    friend class Renderer;
    friend class VisibilityProbe;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    void DrawFrame();
    void UpdateProbes();

    std::shared_ptr<Display> _display;
    std::vector<Renderer*> _renderers;
    std::vector<Handle<VisibilityProbe>> _probes;
    /// A copy to walk, since the messages may add and remove probes.
    std::vector<Handle<VisibilityProbe>> _probesToUpdate;
    std::unique_ptr<DrawList> _list;
    std::unique_ptr<DrawListBuilder> _builder;
};

} // namespace fennick::inline engine
