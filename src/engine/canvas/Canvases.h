#pragma once

#include "engine/canvas/CanvasPart.h"
#include "engine/canvas/PointerRouter.h"
#include "engine/core/Service.h"

#include <vector>

namespace fennick::inline engine {

class Canvas;
class CanvasDrawList;

/// Lays out and draws every live canvas, and gives the pointer to what is topmost under it.
class Canvases : public Service<Canvases> {
public:
    /// The topmost object that catches a pointer at that screen point.
    Handle<SceneObject> FindAt(const Vector2& point);

    /// As things stood when the frame began, so it is still true of the tap that has just closed a popup.
    bool IsPointerOverInterface() const { return _isPointerOver; }

    /// Replaces what the list holds.
    void Paint(CanvasDrawList& list);

private:
    friend class Canvas;
    friend class Engine;

    struct Root {
        Canvas* canvas;
        CanvasState state;
        /// Screen over world, then sort order, then nearer over farther, then enabled later over earlier.
        std::tuple<bool, int, float, std::size_t> rank;
    };

    void RoutePointer();
    void LayOutAll();

    /// From the back to the front, and good until the next call.
    const std::vector<Root>& VisibleRoots();

    /// In the order they were enabled. Each takes itself out when it is disabled.
    std::vector<Canvas*> _live;
    std::vector<Root> _roots;
    PointerRouter _router;
    Vector2Int _laidOutFor;
    bool _isPointerOver = false;
    bool _holdsPress = false;
};

} // namespace fennick::inline engine
