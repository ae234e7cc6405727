#pragma once

#include "engine/scene/SceneObject.h"

namespace fennick::foundation {

/// A component that offers a list of components of one type. The subclass keeps the list; where data leaves it
/// empty, it is filled at creation.
template <std::derived_from<Component> T>
class ComponentProvider : public Component {
public:
    static void Describe(TypeBuilder<ComponentProvider>& type) { type.Operation("Reset", &ComponentProvider::Reset); }

    virtual const std::vector<Handle<T>>& Components() const = 0;
    virtual void SetComponents(std::vector<Handle<T>> components) = 0;

    /// Lists every `T` on this object and the active ones below it.
    void Reset() { SetComponents(Owner().template FindAllInChildren<T>()); }

protected:
    void OnCreate() override {
        if (Components().empty()) {
            Reset();
        }
    }
};

} // namespace fennick::foundation
