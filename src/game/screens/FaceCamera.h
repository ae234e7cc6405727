#pragma once

#include "engine/scene/Component.h"

namespace fennick::game {

/// Turns its object to face the main camera after everything has moved, so that a world-space bar over a turning
/// body reads square on.
class FaceCamera final : public Component {
public:
    static void Describe(TypeBuilder<FaceCamera>& type);

private:
    void OnLateUpdate() override;
};

} // namespace fennick::game
