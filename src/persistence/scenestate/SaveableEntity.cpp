/*
 * Gathers the states of an object's `ISaveable` components into one document and deals them out
 * again, leaving the content of each state to its component.
 */
#include "persistence/scenestate/SaveableEntity.h"

#include "engine/data/Document.h"
#include "engine/scene/SceneObject.h"
#include "persistence/scenestate/ISaveable.h"

#include <map>

namespace fennick::persistence {

void SaveableEntity::Describe(TypeBuilder<SaveableEntity>& type) {
    type.Field("_id", &SaveableEntity::_id);
}

Document SaveableEntity::CaptureState() const {
    std::map<std::string, Document> state;
    for (const auto& component : Owner().Components()) {
        if (auto* saveable = dynamic_cast<ISaveable*>(component.get())) {
            // The key ties saved data to the class's full name; if that name changes, older
            // entries match nothing and are passed over.
            state[component->Type().FullName()] = saveable->CaptureState();
        }
    }
    return Document::From(state);
}

void SaveableEntity::RestoreState(const Document& state) const {
    const auto states = state.As<std::map<std::string, Document>>(ReadMode::Saved);
    for (const auto& component : Owner().Components()) {
        auto* saveable = dynamic_cast<ISaveable*>(component.get());
        // Components that are not `ISaveable` give a null pointer here. Two components of one type
        // both receive the same entry.
        if (const auto entry = states.find(component->Type().FullName()); saveable && entry != states.end()) {
            saveable->RestoreState(entry->second);
        }
    }
}

} // namespace fennick::persistence
