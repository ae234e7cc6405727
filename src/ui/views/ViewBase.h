#pragma once

#include "engine/scene/Component.h"
#include "presentation/roots/RootProvider.h"

#include <memory>

namespace fennick::ui {

/// A view of one value, shown and hidden through its root provider.
class ViewBase : public Component {
public:
    static void Describe(TypeBuilder<ViewBase>& type);

    /// Shows the root unless it is shown.
    virtual void Enable();

    /// Hides the root unless it is hidden.
    virtual void Disable();

    presentation::RootProvider* Root() const { return _root.get(); }

private:
    presentation::RootProvider& RequireRoot() const;

    std::unique_ptr<presentation::RootProvider> _root;
};

} // namespace fennick::ui
