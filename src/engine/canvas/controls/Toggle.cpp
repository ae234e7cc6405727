/*
 * Keeps an on-off state and shows one of two objects to match. A click goes through SetOn, which
 * switches the objects first and then raises ValueChanged, and only when the state differs.
 */
#include "engine/canvas/controls/Toggle.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Control>()
        .Field("on", &Toggle::_isOn)
        .Field("whenOn", &Toggle::_whenOn)
        .Field("whenOff", &Toggle::_whenOff)
        .Field("ValueChanged", &Toggle::ValueChanged)
        .Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool isOn) {
    if (isOn != _isOn) {
        SetOnSilently(isOn);
        ValueChanged.Invoke(isOn);
    }
}

// Applies the state even when it is unchanged, because OnEnable relies on it to bring both objects
// in line with the loaded value.
void Toggle::SetOnSilently(bool isOn) {
    _isOn = isOn;
    if (_whenOn) {
        _whenOn->SetActive(isOn);
    }
    if (_whenOff) {
        _whenOff->SetActive(!isOn);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) {
        SetOn(!_isOn);
    }
}

} // namespace fennick::inline engine
