#pragma once

#include "engine/canvas/CanvasPart.h"

namespace fennick::inline engine {

class Camera;

enum class CanvasSpace {
    /// Covers the screen. Its world units are pixels unless it has a camera, in front of which it then stands.
    Screen,
    /// Stands where its transform puts it, at the size of its rectangle. The scene does not hide it.
    World,
};

/// The top of a tree of interface objects. Disabling it hides the tree and lets the pointer through. Inside another
/// canvas, that is all it does.
class Canvas final : public CanvasPart {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// The outermost canvas at or above the object.
    static Handle<Canvas> FindRoot(const SceneObject& object);

    CanvasSpace Space() const { return _space; }
    void SetSpace(CanvasSpace space) { _space = space; }
    bool FillsScreen() const { return _space == CanvasSpace::Screen; }

    /// A world canvas that has none is seen through the main camera.
    Handle<Camera> GetCamera() const { return _camera; }
    void SetCamera(Handle<Camera> camera);

    /// Higher is in front. Every screen canvas is in front of every world canvas.
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }

    /// Pixels to the unit on a screen canvas: the most at which the reference size still fits the screen.
    float Scale() const;

    /// The screen's size in those units.
    Vector2 Size() const;

    Rect PixelRect() const;

    /// Gives pixels once divided by w. Empty when no camera sees the canvas.
    std::optional<Matrix4> WorldToScreen() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Arrange() override;

    CanvasSpace _space = CanvasSpace::Screen;
    Handle<Camera> _camera;
    float _distance = 1;
    Vector2 _referenceSize = {360, 640};
    int _sortOrder = 0;
};

} // namespace fennick::inline engine
