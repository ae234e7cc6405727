#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

#include <vector>

namespace fennick::inline engine {

class PagedView;
class Toggle;

/// A strip with one toggle among its children for each page of a view. The current page's is on, and a tap on
/// another goes to its page.
class PageIndicator final : public Component {
public:
    static void Describe(TypeBuilder<PageIndicator>& type);

    /// Looks for the toggles again. Children that are being destroyed do not count.
    void Rebuild();

private:
    struct Dot {
        Handle<Toggle> toggle;
        Delegate<void(bool)> onTap;
    };

    void OnCreate() override { Rebuild(); }
    void OnLateUpdate() override { ShowCurrentPage(); }
    void ShowCurrentPage();

    Handle<PagedView> _view;
    std::vector<Dot> _dots;
};

} // namespace fennick::inline engine
