/*
 * Opens an SDL window with an OpenGL ES 3 context, and connects it to the engine. Video has to be
 * up before the window, and the window before its context. After that, `PollEvents` empties SDL's
 * queue: quit and window events change the window's own state, and the rest go through
 * `TranslateInput` to `Input`. It then brings `Screen` up to the drawable's size, and `Present`
 * shows what was drawn.
 */
#include "platform/window/Window.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "platform/PlatformError.h"
#include "platform/window/SdlInput.h"

#include <SDL.h>
#include <fmt/core.h>

namespace fennick::platform {
namespace {

constexpr Vector2Int SmallestSize = {90, 160};

/// The rest is left for the title bar and the frame.
constexpr float ShareOfDisplay = 0.92f;

/// Left to itself, SDL settles for a driver that shows nothing, and the game would run unseen.
std::string DisplayDrivers() {
    // A variable that is set but empty counts as not set.
    const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
    return isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

Vector2Int FitToDisplay(Vector2Int size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return size;
    }
    // A window of 1080 x 1920 on a usable area of 1920 x 1040 has room for 1.64 times its width
    // but 0.498 times its height. The smaller factor wins and gives 538 x 957. The 1 keeps a
    // window that fits from being enlarged.
    const Vector2 room = Vector2(usable.w, usable.h) * ShareOfDisplay / Vector2(size);
    return glm::round(Vector2(size) * std::min({room.x, room.y, 1.0f}));
}

SDL_Window* CreateWindow(const WindowOptions& options) {
    // SDL reads these attributes when it makes the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Vector2Int size = options.isOffscreen ? options.size : FitToDisplay(options.size);
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

} // namespace

Window::VideoSystem::VideoSystem(bool isOffscreen) {
    // The override beats an SDL_VIDEODRIVER in the environment, so an offscreen run never opens a
    // visible window. At normal priority the user's variable wins.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffscreen ? "offscreen" : DisplayDrivers().c_str(),
                            isOffscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    // Otherwise SDL would take SIGINT and SIGTERM for itself where no handler is set yet.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without this a finger would also arrive as a mouse, and each touch would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // Copied before SDL_Quit, which may clear it. The quit is needed here because a
        // constructor that throws does not get its destructor run.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw PlatformError(fmt::format("There is no display to open the game's window on ({}).", reason));
    }
}

Window::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

Window::Window(const WindowOptions& options)
    : _video(options.isOffscreen),
      _window(CreateWindow(options), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
    // A window that could not be made leaves the context null too, so this one check covers both
    // failures.
    if (!_context) {
        throw PlatformError(
            fmt::format("The game needs OpenGL ES 3, which this system does not offer ({}).", SDL_GetError()));
    }
    if (!options.isOffscreen) {
        SDL_SetWindowMinimumSize(_window.get(), SmallestSize.x, SmallestSize.y);
        // Asks that `Present` keep step with the display. The result is not checked, so frame
        // pacing must not rely on it.
        SDL_GL_SetSwapInterval(1);
    }
}

Vector2Int Window::Size() const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Asked anew for each event, since the window may change size while the queue is being
        // emptied. Mouse places come in these points, which on a dense display are fewer than the
        // pixels of `Size`.
        Vector2Int points;
        SDL_GetWindowSize(_window.get(), &points.x, &points.y);
        if (event.type == SDL_QUIT) {
            _isCloseRequested = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            Handle(event.window);
        } else if (auto input = TranslateInput(event, points, Size())) {
            Input::Get().Post(std::move(*input));
        }
    }
    // Compared once the queue is empty, so a run of resize events leads to one `Resize`, and a
    // change of pixel density is noticed too.
    if (Screen::Get().Size() != Size()) {
        Screen::Get().Resize(Size());
    }
}

void Window::WaitForEvents(std::chrono::milliseconds longest) {
    // With no event to fill in, SDL leaves what arrived in the queue for `PollEvents`.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(longest.count()));
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

void Window::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        _isMinimised = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        _isMinimised = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Once the focus is gone, key releases may go to another window, so the engine is told of
        // the loss itself.
        Input::Get().Post(FocusLostEvent{});
        break;
    default:
        break;
    }
}

void ShowErrorBox(const std::string& title, const std::string& text) {
    // With no parent window given, this can be called even when video or the window could not be
    // set up.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0) {
        Log::Warning("This could not be shown in a message box ({}).", SDL_GetError());
    }
}

} // namespace fennick::platform
