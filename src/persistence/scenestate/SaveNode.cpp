/*
 * Moves the states of entities between the loaded scenes and one file, as a map from entity
 * identifier to document. Saving reads the file, overwrites the entries of the entities it finds
 * and writes the whole map back; loading hands each entity its entry.
 */
#include "persistence/scenestate/SaveNode.h"

#include "engine/scene/World.h"
#include "persistence/scenestate/SaveableEntity.h"

namespace fennick::persistence {

void SaveNode::Describe(TypeBuilder<SaveNode>& type) {
    type.Field("_key", &SaveNode::_key)
        .Field("_backend", &SaveNode::_backend)
        .Operation("Save", &SaveNode::Save)
        .Operation("Load", &SaveNode::Load)
        .AfterRead([](SaveNode& node) { Expect(!!node._backend, "a _backend"); });
}

SaveNode::SaveNode() : _backend(std::make_unique<FileSaveService>()) {}

std::string SaveNode::SavePath() const {
    return _backend->GetFullPath(_key);
}

void SaveNode::Save() {
    // Starting from the file keeps what is not loaded: if it holds A and B and only B is in a
    // scene, A stays as it was and B is replaced.
    States states = LoadFile();
    Capture(states);
    _backend->Save(SavePath(), states);
}

void SaveNode::Load() {
    Restore(LoadFile());
}

SaveNode::States SaveNode::LoadFile() const {
    return _backend->Load(SavePath(), States());
}

void SaveNode::Capture(States& states) {
    for (const Handle<SaveableEntity>& entity : World::Get().FindAll<SaveableEntity>(Search::All)) {
        // Entities that share an identifier share an entry, and the last one visited wins.
        states[entity->Id()] = entity->CaptureState();
    }
    // This key lies among the entity identifiers and is written last, so it replaces the entry of
    // an entity with that very identifier.
    states["lastSceneBuildIndex"] = Document::From(World::Get().ActiveScene().BuildIndex());
}

void SaveNode::Restore(const States& states) {
    for (const Handle<SaveableEntity>& entity : World::Get().FindAll<SaveableEntity>(Search::All)) {
        // An entity without an entry keeps its present state.
        if (const auto state = states.find(entity->Id()); state != states.end()) {
            entity->RestoreState(state->second);
        }
    }
}

} // namespace fennick::persistence
