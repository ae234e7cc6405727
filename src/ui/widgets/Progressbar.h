#pragma once

#include "engine/scene/Transform.h"

namespace fennick::ui {

/// A bar whose width shows current points over maximum points, over a background shown while there are points.
class Progressbar final : public Component {
public:
    static void Describe(TypeBuilder<Progressbar>& type);

    /// Stands for full.
    static constexpr float Full = -1;

    /// Does nothing at all when the maximum is the one it has.
    void SetupProgressbar(float _maxPoints, float _curPoints);
    void UpdateProgressbar(float points);

    float maxPoints = 0;
    float curPoints = 0;

private:
    void OnFirstFrame() override;

    Handle<SceneObject> bar;
    Handle<SceneObject> barBg;
    Vector3 initBarScale{};
};

} // namespace fennick::ui
