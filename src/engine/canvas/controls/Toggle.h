#pragma once

#include "engine/canvas/controls/Control.h"
#include "engine/data/WiredEvent.h"

namespace fennick::inline engine {

/// A switch or tick box: a tap flips it, and it shows one object when on and another when off.
class Toggle final : public Control {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    Toggle() : Control(0.94f, {0.88f, 0.88f, 0.88f, 1}) {}

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);
    void SetOnSilently(bool isOn);

    WiredEvent<bool> ValueChanged;

private:
    void OnEnable() override { SetOnSilently(_isOn); }
    void OnPointerClick(const PointerEvent&) override;

    bool _isOn = false;
    Handle<SceneObject> _whenOn;
    Handle<SceneObject> _whenOff;
};

} // namespace fennick::inline engine
