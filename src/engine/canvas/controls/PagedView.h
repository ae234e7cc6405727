#pragma once

#include "engine/canvas/controls/ScrollView.h"
#include "engine/data/WiredEvent.h"

namespace fennick::inline engine {

/// A scroll view whose content's active children are pages, each as large as the view. It comes to rest on one.
class PagedView final : public ScrollView {
public:
    static void Describe(TypeBuilder<PagedView>& type);

    PagedView() : ScrollView(false) {}

    /// Puts them under the content, in this order, after any others that are there.
    void SetPages(const std::vector<Handle<SceneObject>>& pages);
    int PageCount() const;

    /// The page it rests on, or is on its way to.
    int CurrentPage() const { return std::clamp(_page, 0, std::max(PageCount() - 1, 0)); }

    /// Slides there. A number out of range means the nearest end.
    void GoToPage(int page);
    void JumpToPage(int page);
    void NextPage() { GoToPage(CurrentPage() + 1); }
    void PreviousPage() { GoToPage(CurrentPage() - 1); }

    WiredEvent<int> PageChanged;

private:
    void Arrange() override;
    void OnDragEnd(const PointerEvent& event) override;
    std::optional<float> RestingOffset() const override { return PageOffset(); }
    float PageOffset() const;

    int _page = 0;
    float _pageLength = 0;
};

} // namespace fennick::inline engine
