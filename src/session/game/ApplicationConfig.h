#pragma once

#include "persistence/config/ObjectConfig.h"

namespace fennick::session {

/// How the application runs as a whole.
class ApplicationConfig final : public persistence::ObjectConfig<ApplicationConfig> {
public:
    static void Describe(TypeBuilder<ApplicationConfig>& type);

    int TargetFrameRate() const { return _targetFrameRate; }

private:
    int _targetFrameRate = 60;
};

/// How long the game waits after a result before it asks for the result popup.
class GameLoopDelaysConfig final : public persistence::ObjectConfig<GameLoopDelaysConfig> {
public:
    static void Describe(TypeBuilder<GameLoopDelaysConfig>& type);

    float AfterWin() const { return _afterWin; }
    float AfterLose() const { return _afterLose; }

private:
    float _afterWin = 3;
    float _afterLose = 3;
};

} // namespace fennick::session
