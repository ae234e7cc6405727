#pragma once

#include "persistence/config/ObjectConfig.h"

namespace fennick::session {

/// How the swipe reader reads a drag.
enum class ControlType { Taps, LeftRigthSwipe, UpDownSwipe, SwipeTorsion };

/// The gain of every input provider, and the swipe reader's kind of control.
class InputConfig final : public persistence::ObjectConfig<InputConfig> {
public:
    static void Describe(TypeBuilder<InputConfig>& type);

    float Sensetivity() const { return _sensetivity; }
    /// `Type` is every object's class.
    ControlType GetType() const { return _type; }

private:
    float _sensetivity = 1;
    ControlType _type = ControlType::Taps;
};

} // namespace fennick::session
