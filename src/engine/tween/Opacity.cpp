/*
 * Looks up an object's canvas group and graphic once, when constructed, and sends each later call
 * to the group if there is one, else to the graphic.
 */
#include "engine/tween/Opacity.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Fades.h"

namespace fennick::inline engine {

Opacity::Opacity(const SceneObject& object) : _group(object.Find<CanvasGroup>()), _graphic(object.Find<Graphic>()) {}

float Opacity::Alpha() const {
    if (_group) {
        return _group->Alpha();
    }
    return _graphic ? _graphic->GetColor().a : 1;
}

Tween Opacity::FadeTo(float alpha, float seconds) const {
    if (_group) {
        return TweenAlpha(*_group, alpha, seconds);
    }
    // With nothing to fade, the empty `Tween` accepts settings but never runs, so a callback given
    // to it is never called.
    return _graphic ? TweenAlpha(*_graphic, alpha, seconds) : Tween();
}

void Opacity::SetAlpha(float alpha) const {
    if (_group) {
        _group->SetAlpha(alpha);
    } else if (_graphic) {
        _graphic->SetColor(_graphic->GetColor().WithAlpha(Clamp01(alpha)));
    }
}

} // namespace fennick::inline engine
