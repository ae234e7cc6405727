/*
 * Lays pages out one view length apart and makes the scroll view come to rest on one of them.
 * `GoToPage` changes just the number; the slide comes from the base class, which springs towards
 * `RestingOffset`. Releasing a drag picks the page from the offset and the speed.
 */
#include "engine/canvas/controls/PagedView.h"

#include "engine/canvas/CanvasWalk.h"
#include "engine/data/TypeBuilder.h"

namespace fennick::inline engine {
namespace {

/// In units a second: a release this fast turns the page however short the drag was.
constexpr float FlickSpeed = 150;

} // namespace

void PagedView::Describe(TypeBuilder<PagedView>& type) {
    type.Base<ScrollView>()
        .Field("page", &PagedView::_page)
        .Field("PageChanged", &PagedView::PageChanged)
        .Operation("GoToPage", &PagedView::GoToPage)
        .Operation("NextPage", &PagedView::NextPage)
        .Operation("PreviousPage", &PagedView::PreviousPage);
}

void PagedView::SetPages(const std::vector<Handle<SceneObject>>& pages) {
    SceneObject& content = Content().Owner();
    for (const Handle<SceneObject>& page : pages) {
        page->SetParent(content, KeepPose::Local);
        // Moving each page to the end also puts pages that were already children into the given
        // order.
        page->SetSiblingIndex(content.ChildCount() - 1);
    }
}

int PagedView::PageCount() const {
    int count = 0;
    ForEachShownChild(Content().Owner(), [&](const SceneObject&) { ++count; });
    return count;
}

// The number is stored raw and read back clamped: with 3 pages, 7 becomes 2. `_page` is settled
// before the event, so a handler sees the new page.
void PagedView::GoToPage(int page) {
    const int before = CurrentPage();
    _page = page;
    _page = CurrentPage();
    if (_page != before) {
        PageChanged.Invoke(_page);
    }
}

void PagedView::JumpToPage(int page) {
    GoToPage(page);
    JumpTo(PageOffset());
}

void PagedView::Arrange() {
    // On the first layout, or when the view changes length, the old offset no longer fits the
    // page, so the view jumps there without a slide.
    if (std::exchange(_pageLength, ViewLength()) != ViewLength()) {
        JumpTo(PageOffset());
    }
    const Vector2 size = GetRect().Size();
    // Vertical pages run downwards, against the y axis.
    const Vector2 step = IsVertical() ? Vector2(0, -size.y) : Vector2(size.x, 0);
    // Three pages 300 wide make content 900 wide; with no pages it still has the size of one.
    Content().SetSize(size + glm::abs(step) * static_cast<float>(std::max(PageCount() - 1, 0)));

    Vector2 corner = PointIn(Content().Area(), {0, 1}) - Vector2(0, size.y);
    ForEachShownChild(Content().Owner(), [&](const SceneObject& page) {
        if (const auto rect = page.Find<AnchoredRect>()) {
            rect->Cover({corner, corner + size});
        }
        corner += step;
    });
    // It comes last because it places the content by the size set above.
    ScrollView::Arrange();
}

void PagedView::OnDragEnd(const PointerEvent& event) {
    // The base lets go of the content but keeps its speed, which is read below.
    ScrollView::OnDragEnd(event);
    if (ViewLength() > 0) {
        const float at = Offset() / ViewLength();
        // From 1.2 a flick forward leads to page 2 and one back to page 1. From exactly 1 they
        // lead to 2 and 0, where plain rounding up or down would stay on 1.
        const float flicked = Speed() > 0 ? std::floor(at) + 1 : std::ceil(at) - 1;
        GoToPage(static_cast<int>(std::abs(Speed()) > FlickSpeed ? flicked : std::round(at)));
    }
}

float PagedView::PageOffset() const {
    return static_cast<float>(CurrentPage()) * ViewLength();
}

} // namespace fennick::inline engine
