#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/Tween.h"

#include "presentation/roots/RootProvider.h"
#include <optional>

namespace fennick::presentation {

/// Fades a canvas group in and out. It counts as shown only at its full alpha. Like the rest of the interface, the
/// fade runs in unscaled time. With a scale target it also shrinks that object to `_hiddenScale` as it fades out,
/// and gives it back its own scale when it shows again.
class CanvasGroupRoot final : public UIRootProvider {
public:
    static void Describe(TypeBuilder<CanvasGroupRoot>& type);

    CanvasGroupRoot() = default;

    /// A fade ends with the provider that started it, so that a replaced one cannot fight its successor.
    ~CanvasGroupRoot() override { StopTransition(); }

    bool IsActive() const override;
    Handle<SceneObject> Root() const override;
    void Reset(SceneObject& parent) override;
    bool IsValid() const override { return !!_canvasGroup; }

    /// The hidden alpha.
    float MinValue() const { return _minMaxValues.x; }

    /// The shown alpha.
    float MaxValue() const { return _minMaxValues.y; }

private:
    void ShowOverride(Callback onComplete) override;
    void HideOverride(Callback onComplete) override;
    void OnEnabled(Callback onComplete) override;
    void OnDisabled(Callback onComplete) override;
    void StopTransition() override;
    void RestoreScale();

    Handle<CanvasGroup> _canvasGroup;
    Vector2 _minMaxValues{0, 1};
    float _animationDuration = 0.2f;
    /// Empty: the hide only fades.
    Handle<SceneObject> _scaleTarget;
    float _hiddenScale = 1;
    Tween _fade;
    Tween _shrink;
    /// The target's scale before a hide shrank it.
    std::optional<Vector3> _shownScale;
};

} // namespace fennick::presentation
