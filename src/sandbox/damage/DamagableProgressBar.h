#pragma once

#include "engine/scene/Component.h"
#include "sandbox/damage/Damageable.h"
#include "ui/widgets/Progressbar.h"

namespace fennick::sandbox {

/// Shows a damageable's hit points on the progress bar of its own object.
class DamagableProgressBar final : public Component {
public:
    static void Describe(TypeBuilder<DamagableProgressBar>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    void UpdateBar(int hp);

    Handle<Damageable> _damagable;
    Handle<ui::Progressbar> _progressbar;
};

} // namespace fennick::sandbox
