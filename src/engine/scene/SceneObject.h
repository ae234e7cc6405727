#pragma once

#include "engine/data/References.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace fennick::inline engine {

class Scene;
class Template;

/// Whether a search goes into inactive objects.
enum class Search { Active, All };

/// Which pose an object keeps when it changes parent.
enum class KeepPose { World, Local };

/// A named node of a scene or a template, with a transform, components and ordered children. Outside a scene it is
/// dormant: never active in the hierarchy, so none of its hooks run.
class SceneObject final : public Object {
public:
    using List = std::vector<std::unique_ptr<SceneObject>>;

    static void Describe(TypeBuilder<SceneObject>& type);

    /// A dormant object. `World::Create` and `CreateChild` make live ones.
    explicit SceneObject(std::string name);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    Transform& GetTransform() const { return *_transform; }

    /// Its own flag, whatever its ancestors' are.
    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }

    /// The hooks that this calls for run before it returns.
    void SetActive(bool isActive);

    /// To be destroyed at the end of this frame. Until then it gets no updates, messages or routine steps.
    bool IsDoomed() const { return _isDoomed; }

    /// Empty while dormant.
    Handle<Scene> GetScene() const;

    /// The template whose root this is; empty for any other object.
    Handle<Template> RootOf() const { return _rootOf; }

    Handle<SceneObject> Parent() const { return _parent; }

    /// Makes it the last child of `parent`, in the parent's scene; with none, a root of the scene it is in.
    void SetParent(Handle<SceneObject> parent, KeepPose keep = KeepPose::World);

    /// Also true of the object itself.
    bool IsWithin(const SceneObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }

    /// A copy of the list, so the children may be moved or added to while it is walked.
    std::vector<Handle<SceneObject>> Children() const;

    /// The first direct child of that name.
    Handle<SceneObject> FindChild(std::string_view name) const;
    SceneObject& CreateChild(std::string name);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// Calls `visit` with this object and each below it, parents first. It must not change the hierarchy.
    template <class Visit>
    void ForEach(Search search, Visit&& visit) {
        visit(*this);
        for (const auto& child : _children) {
            if (child->_isActive || search == Search::All) {
                child->ForEach(search, visit);
            }
        }
    }

    /// Adds a component, and any that it requires and the object lacks. `setUp` fills it in before its hooks run.
    template <class T, class SetUp = void (*)(T&)>
    T& Add(SetUp setUp = [](T&) {}) {
        const std::size_t firstNew = _components.size();
        auto& component = static_cast<T&>(AttachWithRequirements(std::make_unique<T>(), TypeOf<T>()));
        setUp(component);
        WakeFrom(firstNew);
        return component;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // In the look-ups, `T` is a component's class or any base or interface of it. Those "in children" and
    // "in parents" begin with the object itself, active or not.

    template <class T>
    Handle<T> Find() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return {};
    }

    /// Throws where `Find` is empty.
    template <class T>
    T& Require() const {
        const Handle<T> component = Find<T>();
        if (!component) {
            ThrowMissing(typeid(T));
        }
        return *component;
    }

    template <class T>
    std::vector<Handle<T>> FindAll() const {
        std::vector<Handle<T>> found;
        Collect(found);
        return found;
    }

    template <class T>
    Handle<T> FindInChildren(Search search = Search::Active) const {
        Handle<T> found = Find<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            if ((*child)->_isActive || search == Search::All) {
                found = (*child)->FindInChildren<T>(search);
            }
        }
        return found;
    }

    template <class T>
    std::vector<Handle<T>> FindAllInChildren(Search search = Search::Active) {
        std::vector<Handle<T>> found;
        ForEach(search, [&](const SceneObject& object) { object.Collect(found); });
        return found;
    }

    template <class T>
    Handle<T> FindInParents() const {
        const Handle<T> found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }

    /// Calls a message hook of each component that has been created and is not doomed, enabled or not.
    template <class... Parameters, class... Args>
    void Send(void (Component::*hook)(Parameters...), Args&&... args) {
        // By index over those there at the start: a hook may add components, which moves the list, and they wait.
        for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
            Component& component = *_components[i];
            if (component._stage != Component::Stage::Created || component.IsDoomed()) {
                continue;
            }
            try {
                (component.*hook)(args...);
            } catch (...) {
                LogException(component);
            }
        }
    }

    /// A dormant copy of this object and all below it. References within it lead to the copies.
    std::unique_ptr<SceneObject> Copy() const;

    const TypeInfo& Type() const override;

    /// The names from its root down, joined by "/".
    std::string Label() const override;

private:
    friend class HierarchyReader;
    friend class Lifecycle;
    friend class Scene;
    friend class Template;
    friend class Transform;

    template <class T>
    void Collect(std::vector<Handle<T>>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                found.emplace_back(match);
            }
        }
    }

    Component& Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    Component& AttachWithRequirements(std::unique_ptr<Component> component, const TypeInfo& type);
    void AddRequirements(const TypeInfo& type);
    void WakeFrom(std::size_t firstNew);
    std::unique_ptr<SceneObject> CopyShape(CopyMap& copies) const;
    void CopyFields(const SceneObject& original, const CopyMap& copies);

    List& Siblings() const;

    /// Takes the object out of its parent or scene, and puts it in another, without running any hook.
    std::unique_ptr<SceneObject> Unlink();
    static SceneObject& Link(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene);

    /// Brings scene, activity and doom in line with the parent's, here and below, and runs the hooks due.
    void Refresh();
    void Inherit(std::vector<Component*>& affected);

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    static void LogException(const Component& component);

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    bool _isDestroyRequested = false;
    bool _isDoomed = false;

    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    Transform* _transform;
    Handle<Template> _rootOf;
    std::vector<std::unique_ptr<Component>> _components;
    List _children;
};

/// Destroys the object and all below it at the end of the frame.
void Destroy(SceneObject& object);

/// The same once that much game time has passed, whether or not the object is active meanwhile.
void DestroyAfter(SceneObject& object, float seconds);

/// `Destroy`, but out of play at once: it is deactivated and leaves its parent before this returns.
void Discard(SceneObject& object);

/// Does nothing with an empty handle.
template <class T>
void Destroy(const Handle<T>& handle) {
    if (handle) {
        Destroy(*handle);
    }
}

} // namespace fennick::inline engine
