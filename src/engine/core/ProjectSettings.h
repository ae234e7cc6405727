#pragma once

#include "engine/data/Forward.h"
#include "engine/math/Vectors.h"

#include <map>
#include <string>
#include <vector>

namespace fennick::inline engine {

/// What `Project.json` at the root of the assets says about the game as a whole.
struct ProjectSettings {
    static void Describe(TypeBuilder<ProjectSettings>& type);

    /// Resource paths of the game's scenes. The game starts in the first; a scene's place here is its build index.
    std::vector<std::string> scenes;
    /// The names of layers 0 to at most 31.
    std::vector<std::string> layers = {"Default"};
    /// For a layer, those that it passes through without collision or trigger. It holds both ways.
    std::map<std::string, std::vector<std::string>> ignoredContacts;
    double physicsStep = 0.02;
    /// The game's version, as players see it.
    std::string version;
    Vector3 gravity = {0, -9.81f, 0};
};

} // namespace fennick::inline engine
