#pragma once

namespace fennick::session {

/// What the application sets up once the first scene has loaded.
class AppSetup {
public:
    AppSetup() = delete;

    /// Paces the frames as `ApplicationConfig` says.
    static void Init();

private:
    static void SetTargetFrameRate(int frameRate);
};

} // namespace fennick::session
