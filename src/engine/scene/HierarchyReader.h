#pragma once

#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {

/// Makes dormant objects of a scene or template file. It builds all objects and components first and reads their
/// fields afterwards, so a reference may point anywhere in the file. The documents must outlive it.
class HierarchyReader {
public:
    std::unique_ptr<SceneObject> BuildTemplate(const DataReader& data, std::string name);

    /// The scene's roots are the children of the object returned.
    std::unique_ptr<SceneObject> BuildScene(const DataReader& data);

    /// Reads the fields of the next `count` components. That loads the assets they name, so it is most of the work.
    void ReadFields(std::size_t count = SIZE_MAX);

    std::size_t ReadCount() const { return _readCount; }
    std::size_t TotalCount() const { return _records.size(); }

private:
    struct ComponentRecord {
        Component* component = nullptr;
        DataReader data;
    };

    /// `root` is the top of the file that `data` is in, and `depth` counts nested templates as well as parents.
    void Build(SceneObject& object, const DataReader& data, SceneObject& root, int depth);
    void BuildNested(SceneObject& object, const DataReader& path, int depth);
    void BuildComponents(SceneObject& object, const DataReader& list);
    void BuildChildren(SceneObject& parent, const DataReader& list, SceneObject& root, int depth);

    std::vector<ComponentRecord> _records;
    std::size_t _readCount = 0;
    std::vector<const Document*> _openFiles;
    std::size_t _objectCount = 0;
};

} // namespace fennick::inline engine
