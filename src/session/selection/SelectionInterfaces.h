#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/Transform.h"

// The roles that make up a selection. The manager takes one of each from its own object.

namespace fennick::session {

/// Turns the pointer into a ray into the scene.
class IRayProvider {
public:
    virtual ~IRayProvider() = default;

    virtual Ray CreateRay() = 0;
};

/// Decides what a ray selects.
class ISelector {
public:
    virtual ~ISelector() = default;

    virtual void Check(const Ray& ray) = 0;
    /// Empty for nothing.
    virtual Handle<Transform> GetSelection() const = 0;
};

/// Answers a selection and its end.
class ISelectionResponse {
public:
    virtual ~ISelectionResponse() = default;

    virtual void OnSelect(Transform& selection) = 0;
    virtual void OnDeselect(Transform& selection) = 0;
};

class ISelectable {
public:
    virtual ~ISelectable() = default;

    virtual void Select() = 0;
    virtual void Deselect() = 0;
};

class ISelectionCallbackReceiver {
public:
    virtual ~ISelectionCallbackReceiver() = default;

    virtual void OnSelected() = 0;
    virtual void OnDeselected() = 0;
};

class ILocker {
public:
    virtual ~ILocker() = default;

    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

/// Keeps one item of a group selected.
template <class T>
class ISelectionContext {
public:
    virtual ~ISelectionContext() = default;

    virtual void Select(Handle<T> item) = 0;
    virtual void Deselect(Handle<T> item) = 0;
};

} // namespace fennick::session
