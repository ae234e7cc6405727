#pragma once

#include "persistence/config/ObjectConfig.h"

namespace fennick::game {

/// Which scene the loading screen brings in.
class LoadingConfig final : public persistence::ObjectConfig<LoadingConfig> {
public:
    static void Describe(TypeBuilder<LoadingConfig>& type);

    const std::string& GameSceneName() const { return _gameSceneName; }

private:
    std::string _gameSceneName;
};

} // namespace fennick::game
