#pragma once

#include "engine/camera/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "foundation/behaviors/ComponentProvider.h"

namespace fennick::presentation {

/// How far and how fast a renderer fades.
class FadeableParameters {
public:
    static void Describe(TypeBuilder<FadeableParameters>& type);

    bool Enabled = true;

    /// Of the faded renderer, 0 to 1.
    float Alpha() const { return _alpha; }

    /// Seconds.
    float FadeInDuration() const { return _fadeInDuration; }
    float FadeOutDuration() const { return _fadeOutDuration; }

private:
    float _alpha = 0.2f;
    float _fadeInDuration = 1;
    float _fadeOutDuration = 1;
};

/// A renderer that can turn translucent, on its own copy of its material.
class FadeableRenderer final : public Component {
public:
    static void Describe(TypeBuilder<FadeableRenderer>& type);

    /// Nothing when already faded.
    void FadeOut();

    /// Nothing unless faded, so a renderer never faded is never touched.
    void FadeIn();
    void SetParameters(const FadeableParameters& parameters) { _parameters = parameters; }

    bool IsHided() const { return _isHided; }

private:
    void OnCreate() override;
    void StartFade(float alpha, float seconds, Callback completed);

    Handle<Renderer> _renderer;
    FadeableParameters _parameters;
    bool _isHided = false;
    Tween _fadeTween;
};

/// The fadeable renderers of a level.
class LevelFadeableProvider final : public foundation::ComponentProvider<FadeableRenderer> {
public:
    static void Describe(TypeBuilder<LevelFadeableProvider>& type);

    const std::vector<Handle<FadeableRenderer>>& Components() const override { return _components; }
    void SetComponents(std::vector<Handle<FadeableRenderer>> components) override {
        _components = std::move(components);
    }

private:
    std::vector<Handle<FadeableRenderer>> _components;
};

/// Fades what stands between a camera and a target, so that the target stays in sight.
class FadeableController final : public Component {
public:
    static void Describe(TypeBuilder<FadeableController>& type);

    /// A fresh record of the defaults, each time.
    static FadeableParameters Parameters() { return {}; }

    /// Gives every renderer the default parameters.
    void Init();

    /// Takes the first provider on or below its object, and `Init`s.
    void Reset();

    void Enable(const Handle<Transform>& target) { _target = target; }

    /// Forgets the target and shows everything again.
    void Disable();
    void ShowAll();
    void HideAll();

private:
    void OnCreate() override;
    void OnUpdate() override;

    template <class Act>
    void ForEachRenderer(Act act) const;

    Handle<LevelFadeableProvider> _fadeablesProvider;
    Handle<Camera> _camera;
    Handle<Transform> _target;
};

} // namespace fennick::presentation
