#pragma once

#include "engine/tween/Tween.h"

namespace fennick::inline engine {

class CanvasGroup;
class Graphic;
class SceneObject;

/// What data means by an object's alpha: that of its canvas group or, failing that, of its graphic.
class Opacity {
public:
    Opacity() = default;
    explicit Opacity(const SceneObject& object);

    /// False when the object has neither. The alpha is then 1, and stays so.
    explicit operator bool() const { return _group || _graphic; }

    float Alpha() const;
    void SetAlpha(float alpha) const;
    Tween FadeTo(float alpha, float seconds) const;

private:
    Handle<CanvasGroup> _group;
    Handle<Graphic> _graphic;
};

} // namespace fennick::inline engine
