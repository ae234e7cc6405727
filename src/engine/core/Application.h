#pragma once

#include "engine/core/ProjectSettings.h"
#include "engine/core/Service.h"

#include <filesystem>

namespace fennick::inline engine {

/// What the game knows of the program it runs in, and what it may ask of it.
class Application : public Service<Application> {
public:
    static constexpr bool IsDevelopmentBuild = FENNICK_DEVELOPMENT;

    Application(ProjectSettings settings, std::filesystem::path dataFolder)
        : _settings(std::move(settings)), _dataFolder(std::move(dataFolder)) {
        _onMainThread = true;
    }

    ~Application() { _onMainThread = false; }

    /// Whether the calling thread is the one that runs the engine. Any thread may ask, at any time.
    static bool OnMainThread() { return _onMainThread; }

    const ProjectSettings& Settings() const { return _settings; }

    /// Where the game may write. It outlasts the run.
    const std::filesystem::path& DataFolder() const { return _dataFolder; }

    /// Frames a second that the platform paces itself to; 0 or less leaves the choice to the platform.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }

    /// Asks the platform to end the application once this frame is over.
    void Quit() { _isQuitRequested = true; }
    bool IsQuitRequested() const { return _isQuitRequested; }

    /// Quits because the game cannot go on, for the reason given, which the platform tells the player.
    void Fail(std::string reason) {
        _failure = std::move(reason);
        Quit();
    }

    /// Empty unless the game has failed.
    const std::string& Failure() const { return _failure; }

private:
    static inline thread_local bool _onMainThread = false;

    ProjectSettings _settings;
    std::filesystem::path _dataFolder;
    int _targetFrameRate = 60;
    bool _isQuitRequested = false;
    std::string _failure;
};

} // namespace fennick::inline engine
