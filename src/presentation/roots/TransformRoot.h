#pragma once

#include "engine/scene/Transform.h"
#include "presentation/roots/RootProvider.h"
#include "presentation/roots/TransformSwitchEffect.h"

namespace fennick::presentation {

/// Switches a transform's object on and off, each with an optional effect.
class TransformRoot final : public RootProvider {
public:
    static void Describe(TypeBuilder<TransformRoot>& type);

    /// The root object's own flag.
    bool IsActive() const override;
    Handle<SceneObject> Root() const override;
    void Reset(SceneObject& parent) override;
    bool IsValid() const override { return !!_root; }

private:
    void ShowOverride(Callback onComplete) override;
    void HideOverride(Callback onComplete) override;
    void StopTransition() override;

    Handle<Transform> _root;
    std::unique_ptr<TransformSwitchEffect> _activationEffect;
    std::unique_ptr<TransformSwitchEffect> _deactivationEffect;
};

} // namespace fennick::presentation
