#pragma once

#include "engine/scene/Component.h"
#include "persistence/saving/FileSaveService.h"

#include <map>

namespace fennick::persistence {

/// Keeps the state of every `SaveableEntity` of the loaded scenes in one file of its back end, named by its key.
/// A save keeps the entries of entities that are not loaded now.
class SaveNode final : public Component {
public:
    static void Describe(TypeBuilder<SaveNode>& type);

    SaveNode();

    void Save();
    void Load();

    /// The file's key for the back end.
    std::string SavePath() const;

private:
    using States = std::map<std::string, Document>;

    States LoadFile() const;
    static void Capture(States& states);
    static void Restore(const States& states);

    std::string _key = "SaveData";
    std::unique_ptr<FileSaveService> _backend;
};

} // namespace fennick::persistence
