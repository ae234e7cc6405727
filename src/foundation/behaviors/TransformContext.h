#pragma once

#include "engine/core/Static.h"
#include "engine/scene/Transform.h"

namespace fennick::foundation {

/// Says under which transform new objects belong.
class ITransformContextProvider {
public:
    virtual ~ITransformContextProvider() = default;
    virtual Handle<Transform> Root() const = 0;
};

/// Offers its own transform.
class LocalTransformContextProvider final : public Component, public ITransformContextProvider {
public:
    static void Describe(TypeBuilder<LocalTransformContextProvider>& type);

    Handle<Transform> Root() const override { return GetTransform(); }
};

/// Offers a root to the whole game: the one that data names, or else its own transform.
class GlobalTransformContextProvider final : public Component, public ITransformContextProvider {
public:
    static void Describe(TypeBuilder<GlobalTransformContextProvider>& type);

    /// The last one created.
    static Handle<GlobalTransformContextProvider> Instance() { return *_instance; }

    Handle<Transform> Root() const override { return _root; }
    void Reset() { _root = GetTransform(); }

private:
    void OnCreate() override;

    static inline Static<Handle<GlobalTransformContextProvider>> _instance;

    Handle<Transform> _root;
};

/// Passes on the global provider's root, for a template, which cannot refer into a scene. Empty while there is none.
class GlobalTransformContextRouter final : public Component, public ITransformContextProvider {
public:
    static void Describe(TypeBuilder<GlobalTransformContextRouter>& type);

    Handle<Transform> Root() const override;
};

} // namespace fennick::foundation
