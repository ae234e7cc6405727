#pragma once

#include "engine/scene/Component.h"
#include "presentation/roots/RootProvider.h"

namespace fennick::presentation {

/// Holds a way of showing and hiding, and shows when enabled.
class RootBehavior final : public Component, public IRootProvider {
public:
    static void Describe(TypeBuilder<RootBehavior>& type);

    RootBehavior();

    bool IsActive() const override { return _root->IsActive(); }

    /// Only while hidden, as `RootProvider::TryShow`.
    void Show(Callback onComplete) override;
    void Show() { Show({}); }

    /// Only while shown, as `RootProvider::TryHide`.
    void Hide(Callback onComplete) override;
    void Hide() { Hide({}); }

    void ShowInstantly() { _root->ShowInstantly(); }
    void HideInstantly() override { _root->HideInstantly(); }

    /// Throws a `NullReferenceError` for none.
    void ChangeType(std::unique_ptr<RootProvider> newRoot);

    /// Fills the strategy's references from this object.
    void Reset();

    RootProvider& Root() const { return *_root; }

private:
    void OnEnable() override;

    std::unique_ptr<RootProvider> _root;
};

/// Passes everything on to a `RootBehavior`.
class RootBehaviorRouter final : public IRootProvider {
public:
    static void Describe(TypeBuilder<RootBehaviorRouter>& type);

    bool IsActive() const override { return _behavior->IsActive(); }
    void Show(Callback onComplete) override { _behavior->Show(std::move(onComplete)); }
    void Hide(Callback onComplete) override { _behavior->Hide(std::move(onComplete)); }
    void HideInstantly() override { _behavior->HideInstantly(); }

private:
    Handle<RootBehavior> _behavior;
};

} // namespace fennick::presentation
