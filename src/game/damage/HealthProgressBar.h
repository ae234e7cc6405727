#pragma once

#include "engine/scene/Component.h"
#include "game/damage/Health.h"
#include "ui/widgets/Progressbar.h"

namespace fennick::game {

/// Shows a `Health` on the progress bar of its own object, on its first frame and at every `HPChanged` while
/// enabled.
class HealthProgressBar : public Component {
public:
    static void Describe(TypeBuilder<HealthProgressBar>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override { Show(); }

    void Show();

    Handle<Health> _health;
    Handle<ui::Progressbar> _progressbar;
    bool _isListening = false;
};

} // namespace fennick::game
