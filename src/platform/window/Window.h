#pragma once

#include "engine/device/Screen.h"

#include <chrono>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_WindowEvent;

namespace fennick::platform {

/// How the window opens.
struct WindowOptions {
    std::string title;
    /// A window on a display is made smaller, in proportion, if it would not fit.
    Vector2Int size = Screen::DefaultSize;
    /// Draws into memory, and needs no display.
    bool isOffscreen = false;
};

/// The game's window, with an OpenGL ES 3 context that is current for as long as it lives. There is one at a time.
class Window {
public:
    /// Throws a `PlatformError` if there is no display or no GL.
    explicit Window(const WindowOptions& options);

    /// In pixels, of which a dense display has several to each of its points.
    Vector2Int Size() const;

    /// Hands what has happened since the last call to the running engine's `Input` and `Screen`.
    void PollEvents();

    /// Sleeps until there is something for `PollEvents`, or that long at most.
    void WaitForEvents(std::chrono::milliseconds longest);

    /// Shows what has been drawn.
    void Present();

    bool IsMinimised() const { return _isMinimised; }
    bool IsCloseRequested() const { return _isCloseRequested; }

private:
    struct VideoSystem {
        explicit VideoSystem(bool isOffscreen);
        ~VideoSystem();
    };

    void Handle(const SDL_WindowEvent& event);

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    bool _isMinimised = false;
    bool _isCloseRequested = false;
};

/// Shows the text in a box and waits for the player to dismiss it. Logs a warning if it cannot.
void ShowErrorBox(const std::string& title, const std::string& text);

} // namespace fennick::platform
