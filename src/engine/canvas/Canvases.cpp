/*
 * Collects the outermost live canvases, sorts them from back to front and walks their trees,
 * either to draw them or to find what lies under a point. Both walks share the order and the
 * inherited state, so what is drawn last is also what the pointer meets first. `RoutePointer`
 * brings the layout up to date, finds the hit, claims the pointer if need be and then tells the
 * router.
 */
#include "engine/canvas/Canvases.h"

#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/paint/CanvasPainter.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"

namespace fennick::inline engine {
namespace {

bool IsRoot(Canvas& canvas) {
    return !canvas.IsDoomed() && Canvas::FindRoot(canvas.Owner()).Get() == &canvas;
}

template <class Work>
void Guarded(const Canvas& canvas, Work&& work) {
    // An exception ends the work on this canvas alone: it is logged under the canvas's label, and
    // the caller's loop goes on to the next.
    try {
        work();
    } catch (...) {
        Log::CurrentException(canvas.Label());
    }
}

} // namespace

Handle<SceneObject> Canvases::FindAt(const Vector2& point) {
    Handle<SceneObject> topmost;
    const auto test = [&](const CanvasPart& part, const CanvasState& state) {
        if (state.blocksPointer && state.clip.Contains(point)) {
            const auto local = ScreenMap(state.worldToScreen, part.Owner()).ToLocal(point);
            if (local && part.Catches(*local)) {
                // The walk goes from back to front, so a later match lies in front and replaces
                // the earlier one.
                topmost = part.Owner();
            }
        }
    };
    for (const Root& root : VisibleRoots()) {
        Guarded(*root.canvas, [&] { WalkCanvas(root.canvas->Owner(), root.state, test); });
    }
    return topmost;
}

void Canvases::Paint(CanvasDrawList& list) {
    list.Clear();
    const auto paint = [&](const CanvasPart& part, const CanvasState& state) {
        if (CanvasPainter painter(list, state, part.Owner()); painter.IsVisible()) {
            part.Paint(painter);
        }
    };
    for (const Root& root : VisibleRoots()) {
        Guarded(*root.canvas, [&] { WalkCanvas(root.canvas->Owner(), root.state, paint); });
    }
}

void Canvases::RoutePointer() {
    // Hits are tested against rectangles, which are out of date once the screen has changed size.
    if (_laidOutFor != Screen::Get().Size()) {
        LayOutAll();
    }
    Input& input = Input::Get();
    const Handle<SceneObject> hit = input.IsPointerPresent() ? FindAt(input.PointerPosition()) : nullptr;
    _isPointerOver = !!hit;
    if (input.Pointer().wasPressed) {
        // A press that began on the interface stays claimed when the pointer slides off it. The
        // flag is cleared below, after the claim, so the release is claimed too.
        _holdsPress = _isPointerOver;
    }
    if (_isPointerOver || _holdsPress) {
        input.ClaimPointer();
    }

    _router.Move(input.PointerPosition(), hit);
    if (input.Pointer().wasPressed) {
        _router.Press(hit);
    } else if (input.Pointer().wasReleased) {
        _holdsPress = false;
        // A cancelled pointer counts as released over nothing, even if an object lies under it.
        _router.Release(input.WasPointerCancelled() ? nullptr : hit);
    }
}

void Canvases::LayOutAll() {
    _laidOutFor = Screen::Get().Size();
    for (Canvas* canvas : _live) {
        if (IsRoot(*canvas)) {
            Guarded(*canvas, [&] { LayOut(canvas->Owner()); });
        }
    }
}

const std::vector<Canvases::Root>& Canvases::VisibleRoots() {
    _roots.clear();
    for (Canvas* canvas : _live) {
        if (const auto toScreen = IsRoot(*canvas) ? canvas->WorldToScreen() : std::nullopt) {
            const float depth = (*toScreen * Vector4(canvas->GetTransform().Position(), 1)).z;
            const bool isOnScreen = canvas->FillsScreen();
            // False sorts before true, so world canvases come first. Depths of 0.9 and 0.2 become
            // -0.9 and -0.2, which puts the farther canvas behind. The index makes each rank
            // unique, which matters because this sort may swap equals.
            _roots.push_back({canvas,
                              {*toScreen, canvas->PixelRect()},
                              {isOnScreen, canvas->SortOrder(), isOnScreen ? 0 : -depth, _roots.size()}});
        }
    }
    std::ranges::sort(_roots, {}, &Root::rank);
    return _roots;
}

} // namespace fennick::inline engine
