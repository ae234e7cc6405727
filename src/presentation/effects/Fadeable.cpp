/*
 * Fades renderers that are nearer to a camera than its target is, and brings them back when they
 * no longer are. On each update the controller compares distances and calls `FadeOut` or `FadeIn`
 * on the renderers of its provider. It repeats these calls without regard to earlier ones; the
 * renderer's own `_isHided` flag lets through only those that change its state, so a tween starts
 * once per change and not once per frame.
 */
#include "presentation/effects/Fadeable.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/tween/Fades.h"
#include "foundation/math/Vector3Extensions.h"

namespace fennick::presentation {

void FadeableParameters::Describe(TypeBuilder<FadeableParameters>& type) {
    type.Namespace("Misc.Fadeable")
        .Field("Enabled", &FadeableParameters::Enabled)
        .Field("_alpha", &FadeableParameters::_alpha)
        .Field("_fadeInDuration", &FadeableParameters::_fadeInDuration)
        .Field("_fadeOutDuration", &FadeableParameters::_fadeOutDuration)
        .AfterRead([](FadeableParameters& parameters) {
            Expect(parameters._alpha >= 0 && parameters._alpha <= 1, "an alpha from 0 to 1");
            Expect(parameters._fadeInDuration >= 0 && parameters._fadeOutDuration >= 0, "durations of 0 or more");
        });
}

void FadeableRenderer::Describe(TypeBuilder<FadeableRenderer>& type) {
    type.Namespace("Misc.Fadeable")
        .Field("_renderer", &FadeableRenderer::_renderer)
        .Field("parameters", &FadeableRenderer::_parameters)
        .Field("IsHided", &FadeableRenderer::_isHided)
        .Operation("FadeOut", &FadeableRenderer::FadeOut)
        .Operation("FadeIn", &FadeableRenderer::FadeIn);
}

void FadeableRenderer::OnCreate() {
    if (!_renderer) {
        _renderer = Owner().FindInChildren<Renderer>(Search::All);
    }
}

void FadeableRenderer::FadeOut() {
    if (_isHided) {
        return;
    }
    StartFade(_parameters.Alpha(), _parameters.FadeOutDuration(), {});
    // The flag flips when the fade starts, not when it ends, so a `FadeIn` that comes halfway is
    // let through and turns the fade round at once.
    _isHided = true;
}

void FadeableRenderer::FadeIn() {
    if (!_isHided) {
        return;
    }
    StartFade(1, _parameters.FadeInDuration(), {this, [this] {
                                                    // This runs when the tween completes, some time
                                                    // after the call, so the handle is checked again
                                                    // before the alpha is set to exactly 1.
                                                    if (_renderer) {
                                                        _renderer->OwnMaterial().color.a = 1;
                                                    }
                                                }});
    _isHided = false;
}

void FadeableRenderer::StartFade(float alpha, float seconds, Callback completed) {
    // Without this, a fade out still running towards 0.2 and a new fade in towards 1 would both
    // write the same material's alpha.
    _fadeTween.Kill();
    _fadeTween = TweenAlpha(_renderer->OwnMaterial(), alpha, seconds).Then(std::move(completed));
}

void LevelFadeableProvider::Describe(TypeBuilder<LevelFadeableProvider>& type) {
    type.Namespace("Misc.Fadeable").Field("Components", &LevelFadeableProvider::_components);
}

void FadeableController::Describe(TypeBuilder<FadeableController>& type) {
    type.Namespace("Misc.Fadeable")
        .Field("_fadeablesProvider", &FadeableController::_fadeablesProvider)
        .Field("_camera", &FadeableController::_camera)
        .Operation("Disable", &FadeableController::Disable)
        .Operation("ShowAll", &FadeableController::ShowAll)
        .Operation("HideAll", &FadeableController::HideAll)
        .Operation("Reset", &FadeableController::Reset);
}

void FadeableController::OnCreate() {
    // A provider set in the data skips `Reset` and with it `Init`, so its renderers keep the
    // parameters they were given until someone calls either.
    if (!_fadeablesProvider) {
        Reset();
    }
}

// The provider and its entries may be empty handles; both are passed over here, so `act` needs no
// check of its own.
template <class Act>
void FadeableController::ForEachRenderer(Act act) const {
    if (_fadeablesProvider) {
        for (const Handle<FadeableRenderer>& renderer : _fadeablesProvider->Components()) {
            if (renderer) {
                act(*renderer);
            }
        }
    }
}

void FadeableController::Init() {
    ForEachRenderer([](FadeableRenderer& renderer) { renderer.SetParameters(Parameters()); });
}

void FadeableController::Reset() {
    _fadeablesProvider = Owner().FindInChildren<LevelFadeableProvider>(Search::All);
    Init();
}

void FadeableController::Disable() {
    // The target goes first, so that no later `OnUpdate` fades out again what `ShowAll` brings
    // back.
    _target = nullptr;
    ShowAll();
}

void FadeableController::ShowAll() {
    ForEachRenderer([](FadeableRenderer& renderer) { renderer.FadeIn(); });
}

// While a target and a camera are set, this lasts only until the next `OnUpdate`, which decides
// for each renderer anew.
void FadeableController::HideAll() {
    ForEachRenderer([](FadeableRenderer& renderer) { renderer.FadeOut(); });
}

void FadeableController::OnUpdate() {
    if (!_target || !_camera) {
        return;
    }
    const Vector3 eye = _camera->GetTransform().Position();
    // Both sides of the comparison are squared, which keeps their order and saves the roots. With
    // the target 10 away and a renderer 6 away, 36 is less than 100 and the renderer fades; at an
    // equal distance it is shown. Distance from the eye alone decides, not direction, and it is
    // measured to the renderer's transform, not to its bounds.
    const float targetDistance = foundation::SqrDistance(eye, _target->Position());
    ForEachRenderer([&](FadeableRenderer& renderer) {
        if (foundation::SqrDistance(renderer.GetTransform().Position(), eye) < targetDistance) {
            renderer.FadeOut();
        } else {
            renderer.FadeIn();
        }
    });
}

} // namespace fennick::presentation
