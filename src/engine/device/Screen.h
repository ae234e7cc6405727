#pragma once

#include "engine/core/Service.h"
#include "engine/math/Shapes.h"

namespace fennick::inline engine {

/// Which way up the device is held. The landscape ones are turned a quarter left or right from portrait.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

constexpr bool IsLandscape(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

/// The surface the game is shown on, in pixels with y up. The platform keeps it up to date.
class Screen : public Service<Screen> {
public:
    static constexpr Vector2Int DefaultSize = {540, 960};

    Vector2Int Size() const { return _size; }
    float Aspect() const { return static_cast<float>(_size.x) / static_cast<float>(_size.y); }

    /// The part that no notch or system bar covers.
    const Rect& SafeArea() const { return _safeArea; }
    void SetSafeArea(const Rect& area) { _safeArea = area; }

    ScreenOrientation Orientation() const { return _orientation; }
    void SetOrientation(ScreenOrientation orientation) { _orientation = orientation; }

    /// Also makes the whole surface safe, and takes the orientation from its shape: landscape when it is wider
    /// than high. A phone tells the way it is held afterwards.
    void Resize(Vector2Int size) {
        _size = glm::max(size, 1);
        _safeArea = {{}, _size};
        _orientation = _size.x > _size.y ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }

private:
    Vector2Int _size = DefaultSize;
    Rect _safeArea = {{}, DefaultSize};
    ScreenOrientation _orientation = ScreenOrientation::Portrait;
};

} // namespace fennick::inline engine
