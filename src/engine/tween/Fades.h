#pragma once

#include "engine/tween/Tween.h"

namespace fennick::inline engine {

class CanvasGroup;
class Graphic;
class Image;
class Material;

// Each of these starts from whatever the value is at the tween's first step.

Tween TweenAlpha(CanvasGroup& group, float to, float seconds);

/// These leave the rest of the colour alone.
Tween TweenAlpha(Graphic& graphic, float to, float seconds);
Tween TweenAlpha(Material& material, float to, float seconds);

Tween TweenFill(Image& image, float to, float seconds);

} // namespace fennick::inline engine
