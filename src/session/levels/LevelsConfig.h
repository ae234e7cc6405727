#pragma once

#include "persistence/config/ObjectConfig.h"
#include "session/levels/LevelDataBase.h"

namespace fennick::session {

/// The levels in the order they are played: the tutorial once, then the main levels round and round.
class LevelsConfig final : public persistence::ObjectConfig<LevelsConfig> {
public:
    static void Describe(TypeBuilder<LevelsConfig>& type);

    const std::vector<Asset<LevelDataBase>>& Tutorial() const { return _tutorial; }
    const std::vector<Asset<LevelDataBase>>& Main() const { return _main; }

private:
    std::vector<Asset<LevelDataBase>> _tutorial;
    std::vector<Asset<LevelDataBase>> _main;
};

} // namespace fennick::session
