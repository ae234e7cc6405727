#include "engine/core/ProjectSettings.h"

#include "engine/data/TypeBuilder.h"

namespace fennick::inline engine {

void ProjectSettings::Describe(TypeBuilder<ProjectSettings>& type) {
    type.Field("scenes", &ProjectSettings::scenes)
        .Field("layers", &ProjectSettings::layers)
        .Field("physicsStep", &ProjectSettings::physicsStep)
        .Field("gravity", &ProjectSettings::gravity)
        .AfterRead([](const ProjectSettings& settings) {
            Expect(!settings.layers.empty() && settings.layers.size() <= 32, "1 to 32 layers");
            Expect(settings.physicsStep >= 0.001 && settings.physicsStep <= 1, "a physicsStep of 0.001 to 1 seconds");
        });
}

} // namespace fennick::inline engine
