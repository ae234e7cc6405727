#pragma once

#include "engine/data/DataAsset.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "foundation/singletons/SceneSingleton.h"

#include <vector>

namespace fennick::session {

/// A piece of a runner track. Its position is its middle.
class LevelSegmentBase : public Component {
public:
    static void Describe(TypeBuilder<LevelSegmentBase>& type);

    /// The point that stands for the piece, such as where a finish is crossed.
    virtual Handle<Transform> Origin() const = 0;
    virtual Vector3 Size() const = 0;

protected:
    LevelSegmentBase() = default;
};

/// A segment of a set size, drawn as a box in the debug drawing.
class GameElement final : public LevelSegmentBase {
public:
    static void Describe(TypeBuilder<GameElement>& type);

    Handle<Transform> Origin() const override { return _point; }
    Vector3 Size() const override { return _size; }

    /// Takes its own transform as the point.
    void Reset();

private:
    void OnCreate() override;
    /// The box of `_size` round its middle.
    void OnDebugDraw(DebugDraw& draw) override;

    Handle<Transform> _point;
    Vector3 _size = {10, 20, 10};
    Color _gizmosColor = Color::White();
};

/// The segments of a runner level, as templates.
struct LevelSegmentsData {
    static void Describe(TypeBuilder<LevelSegmentsData>& type);

    /// A random one on every read; empty for an empty list.
    Asset<GameElement> Start() const;
    Asset<GameElement> Finish() const;
    const std::vector<Asset<GameElement>>& All() const { return _intermediateSegments; }

    bool RandomOrder = true;
    std::vector<Asset<GameElement>> _startSegments;
    std::vector<Asset<GameElement>> _finishSegments;
    std::vector<Asset<GameElement>> _intermediateSegments;
};

/// Shows or hides the background of its segment.
class LevelSegmentVisual final : public Component {
public:
    static void Describe(TypeBuilder<LevelSegmentVisual>& type);

    void ShowBackground();
    void HideBackground();

    Handle<LevelSegmentBase> Element() const { return _element; }

private:
    void OnCreate() override { _element = Owner().Find<LevelSegmentBase>(); }

    Handle<Renderer> _background;
    Handle<LevelSegmentBase> _element;
};

/// Makes copies of templates in the scene.
template <class T>
class ISceneFactory {
public:
    virtual ~ISceneFactory() = default;

    virtual Handle<T> Create(const T& original, const Vector3& position, const Quaternion& rotation,
                             Handle<Transform> parent) = 0;
};

/// Copies a segment's whole object at that pose under that parent.
class LevelSegmentFactory final : public ISceneFactory<LevelSegmentBase> {
public:
    Handle<LevelSegmentBase> Create(const LevelSegmentBase& original, const Vector3& position,
                                    const Quaternion& rotation, Handle<Transform> parent) override;
};

/// The point that a runner track is laid in front of.
class LevelFocusPoint final : public foundation::SceneSingleton<LevelFocusPoint> {
public:
    static void Describe(TypeBuilder<LevelFocusPoint>& type);
};

} // namespace fennick::session
