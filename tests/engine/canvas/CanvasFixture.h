#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Canvases.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace fennick {

/// A screen of 720 by 1280, so that a unit is two pixels.
class CanvasFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Get().Resize({720, 1280});
    }

    /// A screen canvas with those children, after one frame.
    SceneObject& Show(const std::string& children) {
        SceneObject& canvas = Spawn(R"({"components": [{"type": "Canvas"}], "children": [)" + children + "]}");
        Step();
        return canvas;
    }

    static SceneObject& Named(std::string_view name) {
        Handle<SceneObject> found;
        World::Get().ForEach(Search::All, [&](SceneObject& object) { found = object.Name() == name ? object : found; });
        return *found;
    }

    template <class T>
    static T& On(std::string_view name) {
        return Named(name).Require<T>();
    }

    /// Its box on the screen: left, bottom, right and top, in whole pixels.
    static std::array<long, 4> Pixels(std::string_view name) {
        const Rect box = ScreenMap::Of(Named(name))->BoundsOf(On<AnchoredRect>(name).Area()).value();
        return {std::lround(box.min.x), std::lround(box.min.y), std::lround(box.max.x), std::lround(box.max.y)};
    }

    static std::string NameAt(const Vector2& point) {
        const Handle<SceneObject> hit = Canvases::Get().FindAt(point);
        return hit ? hit->Name() : "";
    }

    void Send(InputEvent event) {
        Input::Get().Post(std::move(event));
        Step();
    }

    void Press(const Vector2& point) { Send(MouseButtonEvent{point, true}); }
    void Release(const Vector2& point) { Send(MouseButtonEvent{point, false}); }

    void Tap(const Vector2& point) {
        Press(point);
        Release(point);
    }

    /// Presses and moves, and is still held.
    void Drag(const Vector2& from, const Vector2& to, int frames = 10) {
        Press(from);
        for (int i = 1; i <= frames; ++i) {
            Send(MouseMoveEvent{Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames))});
        }
    }

    static constexpr Vector2 Middle = {360, 640};
};

} // namespace fennick
