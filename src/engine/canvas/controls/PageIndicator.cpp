/*
 * Ties the toggles among the object's shown children to the pages of a view. `Rebuild` numbers
 * them and wires their taps; after that the view's current page decides, in each late update,
 * which toggle is on.
 */
#include "engine/canvas/controls/PageIndicator.h"

#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/controls/PagedView.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/data/TypeBuilder.h"

namespace fennick::inline engine {

void PageIndicator::Describe(TypeBuilder<PageIndicator>& type) {
    type.Field("view", &PageIndicator::_view)
        .Operation("Rebuild", &PageIndicator::Rebuild)
        .AfterRead([](PageIndicator& indicator) { Expect(!!indicator._view, "a view"); });
}

void PageIndicator::Rebuild() {
    // The old handlers come off first, or a toggle found again would answer one tap twice.
    for (const Dot& dot : std::exchange(_dots, {})) {
        if (dot.toggle) {
            dot.toggle->ValueChanged.Remove(dot.onTap);
        }
    }
    ForEachShownChild(Owner(), [&](const SceneObject& child) {
        if (const auto toggle = child.Find<Toggle>()) {
            // The number is that of the toggles found before it, so a child without one takes up
            // no page.
            const int page = static_cast<int>(_dots.size());
            _dots.push_back({toggle, {this, [this, page](bool) { _view->GoToPage(page); }}});
            toggle->ValueChanged.Add(_dots.back().onTap);
        }
    });
    ShowCurrentPage();
}

void PageIndicator::ShowCurrentPage() {
    // With no view, -1 matches no page and every toggle goes off.
    const int current = _view ? _view->CurrentPage() : -1;
    for (int page = 0; page < std::ssize(_dots); ++page) {
        if (const Handle<Toggle> toggle = _dots[page].toggle) {
            // This also turns the current page's toggle back on after a tap has switched it off.
            toggle->SetOnSilently(page == current);
        }
    }
}

} // namespace fennick::inline engine
