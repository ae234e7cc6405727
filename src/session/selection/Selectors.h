#pragma once

#include "engine/camera/Camera.h"
#include "engine/scene/Component.h"
#include "session/selection/SelectionInterfaces.h"

#include <string>
#include <vector>

namespace fennick::session {

/// The main camera's ray through the pointer, or that of a camera of its own.
class MouseScreenRayProvider final : public Component, public IRayProvider {
public:
    static void Describe(TypeBuilder<MouseScreenRayProvider>& type);

    Ray CreateRay() override;

    /// Takes the first camera of the scene.
    void Reset();

private:
    void OnCreate() override;
    /// The ray through the pointer, in red.
    void OnDebugDraw(DebugDraw& draw) override;

    Handle<Camera> _camera;
};

/// Selects the collider that the ray meets first, if its object has the tag.
class RayCastBasedTagSelector final : public Component, public ISelector {
public:
    static void Describe(TypeBuilder<RayCastBasedTagSelector>& type);

    void Check(const Ray& ray) override;
    Handle<Transform> GetSelection() const override { return _selection; }

private:
    std::string _selectableTag = "Selectable";
    Handle<Transform> _selection;
};

/// What a `ResponsiveSelector` may pick.
class Selectable final : public Component {
public:
    static void Describe(TypeBuilder<Selectable>& type);

    /// How closely the last ray pointed at it: the cosine of the angle between them.
    float LookPercentage = 0;
};

/// Selects the selectable that the ray points at most closely, if closely enough, whatever lies between.
class ResponsiveSelector final : public Component, public ISelector {
public:
    static void Describe(TypeBuilder<ResponsiveSelector>& type);

    void Check(const Ray& ray) override;
    Handle<Transform> GetSelection() const override { return _selection; }

    /// Takes every `Selectable` in the scenes.
    void Reset();

private:
    void OnCreate() override;

    std::vector<Handle<Selectable>> _selectables;
    float _threshold = 0.97f;
    Handle<Transform> _selection;
};

} // namespace fennick::session
