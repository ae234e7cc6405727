#pragma once

#include "engine/core/Service.h"

#include <vector>

namespace fennick::inline engine {

class Display;
class DrawListBuilder;
class Renderer;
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

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    void DrawFrame();

    std::shared_ptr<Display> _display;
    std::vector<Renderer*> _renderers;
    std::unique_ptr<DrawList> _list;
    std::unique_ptr<DrawListBuilder> _builder;
};

} // namespace fennick::inline engine
