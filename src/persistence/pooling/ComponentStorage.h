#pragma once

#include "engine/core/Static.h"
#include "engine/scene/SceneObject.h"

#include <map>
#include <typeindex>

namespace fennick::persistence {

class BaseComponentSaver {
public:
    virtual ~BaseComponentSaver() = default;
};

/// One type's registrations, by the identifier of the component's object.
template <class T>
class ComponentSaver final : public BaseComponentSaver {
public:
    std::map<ObjectId, Handle<T>> components;
};

/// Finds the one registered component of a type on an object, for code that holds only the object. The first
/// registration on an object stays; nothing is removed unless asked, even after the engine destroyed it.
class ComponentStorage {
public:
    ComponentStorage() = delete;

    template <class T>
    static void Add(T& element) {
        auto& saver = _storage->try_emplace(typeid(T), std::make_unique<ComponentSaver<T>>()).first->second;
        static_cast<ComponentSaver<T>&>(*saver).components.try_emplace(element.Owner().Id(), element);
    }

    /// Empty when the type or the object is not registered.
    template <class T>
    static Handle<T> GetElement(ObjectId id) {
        if (ComponentSaver<T>* saver = Find<T>()) {
            if (const auto found = saver->components.find(id); found != saver->components.end()) {
                return found->second;
            }
        }
        return {};
    }

    template <class T>
    static Handle<T> GetElement(const SceneObject& object) {
        return GetElement<T>(object.Id());
    }

    template <class T>
    static Handle<T> GetElement(const Component& component) {
        return GetElement<T>(component.Owner().Id());
    }

    template <class T>
    static void Remove(ObjectId id) {
        if (ComponentSaver<T>* saver = Find<T>()) {
            saver->components.erase(id);
        }
    }

    template <class T>
    static void Remove(const SceneObject& object) {
        Remove<T>(object.Id());
    }

    template <class T>
    static void Remove(const Component& component) {
        Remove<T>(component.Owner().Id());
    }

private:
    template <class T>
    static ComponentSaver<T>* Find() {
        const auto found = _storage->find(typeid(T));
        return found != _storage->end() ? static_cast<ComponentSaver<T>*>(found->second.get()) : nullptr;
    }

    static inline Static<std::map<std::type_index, std::unique_ptr<BaseComponentSaver>>> _storage;
};

} // namespace fennick::persistence
