#include "Harness.h"

#include "engine/data/Assets.h"
#include "engine/scene/HierarchyReader.h"

// The bytes as a file of the game's data: as an asset or a template, which is what a file without a "type" is,
// and as a scene. Reading loads whatever the file names from the shipped data.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace fennick;
    fuzzing::WriteAsset("Fuzzed", fuzzing::AsText(bytes, size));
    fuzzing::GameEngine engine;
    try {
        Assets::Get().Find("Fuzzed");
    } catch (const DataError&) {
    }
    try {
        if (const Document* document = Assets::Get().FindDocument("Fuzzed")) {
            HierarchyReader reader;
            const std::unique_ptr<SceneObject> scene = reader.BuildScene(DataReader(*document, ReadMode::Authored));
            reader.ReadFields();
        }
    } catch (const DataError&) {
    }
    return 0;
}
