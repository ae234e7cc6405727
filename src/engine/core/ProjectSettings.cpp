/*
 * Ties the project file's field names to the settings and checks the values after reading.
 */
#include "engine/core/ProjectSettings.h"

#include "engine/data/TypeBuilder.h"

namespace fennick::inline engine {

void ProjectSettings::Describe(TypeBuilder<ProjectSettings>& type) {
    type.Field("scenes", &ProjectSettings::scenes)
        .Field("layers", &ProjectSettings::layers)
        .Field("ignoredContacts", &ProjectSettings::ignoredContacts)
        .Field("physicsStep", &ProjectSettings::physicsStep)
        .Field("gravity", &ProjectSettings::gravity)
        .Field("version", &ProjectSettings::version)
        .AfterRead([](const ProjectSettings& settings) {
            Expect(!settings.layers.empty() && settings.layers.size() <= 32, "1 to 32 layers");
            // A step of zero would keep `Time::NextPhysicsStep` returning true forever.
            Expect(settings.physicsStep >= 0.001 && settings.physicsStep <= 1, "a physicsStep of 0.001 to 1 seconds");
            // Taken by value, so the key can join its own list and one loop checks both: "Ghost"
            // with ["Wall"] looks up "Wall", then "Ghost".
            for (auto [layer, names] : settings.ignoredContacts) {
                names.push_back(layer);
                for (const std::string& name : names) {
                    Expect(std::ranges::count(settings.layers, name) > 0, "a layer in ignoredContacts, not " + name);
                }
            }
        });
}

} // namespace fennick::inline engine
