/*
 * Finds, inspects and closes windows over an X connection that lives as long as the object. Find()
 * gives the id that the other methods take. A window may vanish between two calls, so X errors are
 * ignored and results start out as zero or empty, which is what a caller sees when a request
 * fails.
 */
#include "programs/Desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>
#include <span>
#include <stdexcept>

namespace fennick {

Desktop::Desktop() : _display(XOpenDisplay(nullptr)) {
    if (!_display) {
        throw std::runtime_error("These tests need a display of their own: run them through CTest or xvfb-run.");
    }
    // Windows come and go while they are looked at, and the default handler would end the process for that.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

Desktop::~Desktop() {
    XCloseDisplay(_display);
}

std::optional<Desktop::WindowId> Desktop::Find(std::string_view title) const {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(_display, DefaultRootWindow(_display), &root, &parent, &children, &count);
    const std::unique_ptr<Window, decltype(&XFree)> childrenOwner(children, XFree);

    // Only direct children of the root are searched, so a window that a window manager has put
    // inside a frame would not be found. If the query failed, count is still 0.
    for (const Window window : std::span(children, count)) {
        XTextProperty name = {};
        XGetWMName(_display, window, &name);
        const std::unique_ptr<unsigned char, decltype(&XFree)> nameOwner(name.value, XFree);
        XWindowAttributes state = {};
        XGetWindowAttributes(_display, window, &state);
        if (name.value && title == reinterpret_cast<char*>(name.value) && state.map_state == IsViewable) {
            return window;
        }
    }
    return std::nullopt;
}

Vector2Int Desktop::SizeOf(WindowId window) const {
    XWindowAttributes state = {};
    XGetWindowAttributes(_display, window, &state);
    return {state.width, state.height};
}

std::optional<unsigned long> Desktop::ColorAt(WindowId window, Vector2Int point) const {
    // Null if the point lies outside the window or the window is not on show.
    XImage* image = XGetImage(_display, window, point.x, point.y, 1, 1, AllPlanes, ZPixmap);
    if (!image) {
        return std::nullopt;
    }
    // Drops whatever lies above the low 24 bits, so that the result compares equal to 0xRRGGBB.
    const unsigned long color = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return color;
}

void Desktop::Close(WindowId window) const {
    XEvent event = {.xclient = {.type = ClientMessage,
                                .window = window,
                                .message_type = XInternAtom(_display, "WM_PROTOCOLS", False),
                                .format = 32}};
    // This asks the program to close its window, so it can still save and choose its exit code.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(_display, "WM_DELETE_WINDOW", False));
    XSendEvent(_display, window, False, NoEventMask, &event);
    // XSendEvent only queues the request; this sends it and waits until the server has handled it.
    XSync(_display, False);
}

} // namespace fennick
