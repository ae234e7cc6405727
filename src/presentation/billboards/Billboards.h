#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"

namespace fennick::inline engine {
class Camera;
class Canvas;
} // namespace fennick::inline engine

namespace fennick::presentation {

/// Keeps a flat visual turned by a target of its own each frame.
class BillboardBase : public Component {
public:
    static void Describe(TypeBuilder<BillboardBase>& type);

    void Init(Handle<Transform> target) { Target = target; }

    virtual void LookAtTarget() = 0;

    Handle<Transform> Target;

protected:
    BillboardBase() = default;
};

/// Faces the way the main camera faces, turned further by `rotationOffset`.
class CameraBillboard final : public BillboardBase {
public:
    static void Describe(TypeBuilder<CameraBillboard>& type);

    void LookAtTarget() override;

private:
    void OnCreate() override;
    void OnLateUpdate() override { LookAtTarget(); }

    /// Euler angles in degrees.
    Vector3 rotationOffset{0};
};

/// A label over something: it hangs `_yOffset` above its target (the parent it starts under) from under the main
/// camera, and goes when the target does, whether or not it is in view meanwhile.
class UIBillboard final : public BillboardBase {
public:
    static void Describe(TypeBuilder<UIBillboard>& type);

    void LookAtTarget() override {}

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Handle<Canvas> _canvas;
    float _yOffset = 1.5f;
    Handle<Camera> _camera;
};

/// Holds a fixed world direction: `_direction` counts quarter turns about each axis.
class DirectionBillboard final : public Component {
public:
    static void Describe(TypeBuilder<DirectionBillboard>& type);

private:
    void OnLateUpdate() override;

    Vector3 _direction{0};
};

/// Takes the main camera's orientation after everything has moved.
class LookAtCamera final : public Component {
public:
    static void Describe(TypeBuilder<LookAtCamera>& type);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Handle<Camera> _mCamera;
};

} // namespace fennick::presentation
