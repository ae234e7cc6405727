#pragma once

#include "engine/core/Service.h"
#include "engine/math/Shapes.h"

namespace fennick::inline engine {

/// The surface the game is shown on, in pixels with y up. The platform keeps it up to date.
class Screen : public Service<Screen> {
public:
    static constexpr Vector2Int DefaultSize = {540, 960};

    Vector2Int Size() const { return _size; }
    float Aspect() const { return static_cast<float>(_size.x) / static_cast<float>(_size.y); }

    /// The part that no notch or system bar covers.
    const Rect& SafeArea() const { return _safeArea; }
    void SetSafeArea(const Rect& area) { _safeArea = area; }

    /// Also makes the whole surface safe.
    void Resize(Vector2Int size) {
        _size = glm::max(size, 1);
        _safeArea = {{}, _size};
    }

private:
    Vector2Int _size = DefaultSize;
    Rect _safeArea = {{}, DefaultSize};
};

} // namespace fennick::inline engine
