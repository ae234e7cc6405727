#pragma once

#include "engine/scene/Component.h"
#include "session/levels/LevelDataBase.h"

namespace fennick::session {

/// Builds its kind of level in the scene when the level manager asks, and takes it down again.
class LevelGeneratorBase : public Component {
public:
    static void Describe(TypeBuilder<LevelGeneratorBase>& type);

    /// Throws when the level is of another kind, or absent.
    virtual void Generate(Asset<LevelDataBase> data) = 0;
    virtual void CleanUp() = 0;

protected:
    LevelGeneratorBase() = default;
};

} // namespace fennick::session
