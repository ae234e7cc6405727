/*
 * Keeps the tree of objects, in which each linked object is owned by its parent's list of children
 * or by its scene's list of roots. Scene, activity and doom flow down the tree and are stored on
 * each object; Refresh works them out again through Inherit and has Lifecycle settle the
 * components affected. Without a scene Refresh does nothing, which keeps templates dormant.
 * Copying first makes all objects and components and then copies fields, so that a field can be
 * pointed at any copy in the tree.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

namespace fennick::inline engine {

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
    type.Operation("SetActive", &SceneObject::SetActive).Operation("Destroy", [](SceneObject& self) { Destroy(self); });
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)), _transform(new Transform()) {
    // The component list owns the transform, and _transform merely points to it. Being attached
    // here makes it the first component, which CopyFields relies on.
    Attach(std::unique_ptr<Component>(_transform), TypeOf<Transform>());
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        throw ArgumentError(fmt::format("There is no layer {}", layer));
    }
    if (std::exchange(_layer, layer) != layer) {
        Send(&Component::OnLayerChanged);
    }
}

void SceneObject::SetActive(bool isActive) {
    // This is only the object's own switch. Refresh works out whether it is active in the
    // hierarchy, which depends on its parents too.
    if (std::exchange(_isActive, isActive) != isActive) {
        Refresh();
    }
}

Handle<Scene> SceneObject::GetScene() const {
    return _scene;
}

void SceneObject::SetParent(Handle<SceneObject> parent, KeepPose keep) {
    // Once the destruction hooks have begun, it is too late to rescue anything.
    if (parent.Get() == _parent || (_isDoomed && Lifecycle::Get().IsDestroying())) {
        return;
    }
    if (!_scene || (parent && !parent->_scene)) {
        throw InvalidOperationError(Label() + " cannot be moved into or out of a template");
    }
    // IsWithin is also true for the object itself. Without this check the subtree would own itself
    // and be cut off from the scene.
    if (parent && parent->IsWithin(*this)) {
        throw InvalidOperationError(Label() + " cannot be put inside itself");
    }

    // The world pose is read before the move, because afterwards it would be worked out from the
    // new parent.
    const Vector3 position = _transform->Position();
    const Quaternion rotation = _transform->Rotation();
    const Vector3 scale = _transform->Scale();
    // With an empty `parent`, the object becomes a root of the scene it is in.
    Link(Unlink(), parent.Get(), _scene);
    if (keep == KeepPose::World) {
        _transform->SetPosition(position);
        _transform->SetRotation(rotation);
        _transform->SetScale(scale);
    }

    // Gathered before Refresh, whose hooks may rearrange the tree; each object that moved still
    // hears of it.
    std::vector<SceneObject*> moved;
    ForEach(Search::All, [&](SceneObject& object) { moved.push_back(&object); });
    Refresh();
    for (SceneObject* object : moved) {
        object->Send(&Component::OnReparented);
    }
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Handle<SceneObject>> SceneObject::Children() const {
    std::vector<Handle<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) {
        children.emplace_back(*child);
    }
    return children;
}

Handle<SceneObject> SceneObject::FindChild(std::string_view name) const {
    // Looks at direct children only, and takes the first of several with the same name.
    const auto found = std::ranges::find(_children, name, &SceneObject::_name);
    return found != _children.end() ? found->get() : nullptr;
}

SceneObject& SceneObject::CreateChild(std::string name) {
    SceneObject& child = Link(std::make_unique<SceneObject>(std::move(name)), this, _scene);
    child.Refresh();
    return child;
}

int SceneObject::SiblingIndex() const {
    const List& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &List::value_type::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    List& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings) - 1);
    // Shifts the objects between the two places by one. In A, B, C, D, moving A to 2 gives B, C,
    // A, D, and moving D to 1 gives A, D, B, C. Equal places change nothing.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

std::unique_ptr<SceneObject> SceneObject::Copy() const {
    CopyMap copies;
    std::unique_ptr<SceneObject> copy = CopyShape(copies);
    copy->CopyFields(*this, copies);
    return copy;
}

const TypeInfo& SceneObject::Type() const {
    return TypeOf<SceneObject>();
}

std::string SceneObject::Label() const {
    return _parent ? _parent->Label() + "/" + _name : _name;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    component->_owner = this;
    component->_type = &type;
    return *_components.emplace_back(std::move(component));
}

Component& SceneObject::AttachWithRequirements(std::unique_ptr<Component> component, const TypeInfo& type) {
    const std::size_t countBefore = _components.size();
    Component& attached = Attach(std::move(component), type);
    try {
        AddRequirements(type);
    } catch (...) {
        // Drops the new component along with any requirements already attached after it. None has
        // been settled yet, so no hook needs undoing.
        _components.resize(countBefore);
        throw;
    }
    return attached;
}

void SceneObject::AddRequirements(const TypeInfo& type) {
    for (const auto requirement : type.requirements) {
        const TypeInfo& required = requirement();
        // A component of a derived type meets the requirement too.
        if (std::ranges::any_of(_components, [&](const auto& each) { return each->Type().IsA(required); })) {
            continue;
        }
        if (required.IsAbstract()) {
            throw InvalidOperationError(fmt::format("{} needs some {} on its object", type.name, required.name));
        }
        // Attached before its own requirements are looked at, so that two types requiring each
        // other find one another and the recursion ends.
        Attach(CreateAs<Component>(required), required);
        AddRequirements(required);
    }
}

void SceneObject::WakeFrom(std::size_t firstNew) {
    // Collected first, since the hooks that Settle runs may attach more components.
    std::vector<Component*> added;
    for (std::size_t i = firstNew; i < _components.size(); ++i) {
        added.push_back(_components[i].get());
    }
    Lifecycle::Get().Settle(added);
}

std::unique_ptr<SceneObject> SceneObject::CopyShape(CopyMap& copies) const {
    auto copy = std::make_unique<SceneObject>(_name);
    copy->_tag = _tag;
    copy->_layer = _layer;
    copy->_isActive = _isActive;
    copy->_transform->_localPosition = _transform->_localPosition;
    copy->_transform->_localRotation = _transform->_localRotation;
    copy->_transform->_localScale = _transform->_localScale;
    copies[this] = copy.get();
    copies[_transform] = copy->_transform;

    for (const auto& component : _components) {
        // The constructor has already given the copy a transform, whose pose was set above.
        if (component.get() != _transform) {
            copies[component.get()] = &copy->Attach(CreateAs<Component>(component->Type()), component->Type());
        }
    }
    for (const auto& child : _children) {
        // With no scene given, the copy stays dormant until a scene adopts it.
        Link(child->CopyShape(copies), copy.get(), nullptr);
    }
    return copy;
}

void SceneObject::CopyFields(const SceneObject& original, const CopyMap& copies) {
    // Matches components by index, which works because CopyShape attached them in the same order.
    // Index 0 is the transform, already copied there.
    for (std::size_t i = 1; i < _components.size(); ++i) {
        _components[i]->Type().CopyFields(dynamic_cast<void*>(_components[i].get()),
                                          dynamic_cast<const void*>(original._components[i].get()), copies);
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        _children[i]->CopyFields(*original._children[i], copies);
    }
}

SceneObject::List& SceneObject::Siblings() const {
    if (!_parent && !_scene) {
        throw InvalidOperationError(Label() + " is in no scene");
    }
    return _parent ? _parent->_children : _scene->_roots;
}

std::unique_ptr<SceneObject> SceneObject::Unlink() {
    List& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    // Taken out before the erase, which would otherwise destroy the object. Its parent and scene
    // stay as they were until Link sets them.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

SceneObject& SceneObject::Link(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene) {
    object->_parent = parent;
    // The parent's scene takes precedence over `scene`. Children keep their old scene until
    // Inherit reaches them.
    object->_scene = parent ? parent->_scene : scene;
    object->_transform->MarkMoved();
    List& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

void SceneObject::Refresh() {
    if (!_scene) {
        return;
    }
    // The whole subtree is brought up to date before any hook can see or change it.
    std::vector<Component*> affected;
    Inherit(affected);
    Lifecycle::Get().Settle(affected);
}

void SceneObject::Inherit(std::vector<Component*>& affected) {
    _scene = _parent ? _parent->_scene : _scene;
    // Worked out afresh each time, so a child moved away from a doomed parent is spared, unless
    // its own destruction was requested or it ends up under something else that is doomed.
    _isDoomed = _isDestroyRequested || (_parent ? _parent->_isDoomed : _scene->IsUnloading());

    const bool isActive = _isActive && (!_parent || _parent->_isActiveInHierarchy);
    // Only objects whose activity in the hierarchy has changed add components. Switching off a
    // child under an inactive parent adds none.
    if (std::exchange(_isActiveInHierarchy, isActive) != isActive) {
        for (const auto& component : _components) {
            affected.push_back(component.get());
        }
    }
    for (const auto& child : _children) {
        // Goes after the object's own state is set, because the child reads it from its parent.
        child->Inherit(affected);
    }
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw NullReferenceError(fmt::format("{} has no {}", Label(), ShortName(type)));
}

void SceneObject::LogException(const Component& component) {
    Log::CurrentException(component.Label());
}

void Destroy(SceneObject& object) {
    Lifecycle::Get().Doom(object);
}

void DestroyAfter(SceneObject& object, float seconds) {
    Lifecycle::Get().DoomAfter(object, seconds);
}

void Discard(SceneObject& object) {
    Destroy(object);
    // The object is freed only later, so switching it off and detaching it takes it out of play at
    // once. Destroy comes first and throws for a template, leaving it unchanged.
    object.SetActive(false);
    object.SetParent(nullptr);
}

} // namespace fennick::inline engine
