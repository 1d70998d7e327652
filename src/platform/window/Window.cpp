/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's events into calls on Input and
 * Application. The order of setting up matters: hints come before SDL_Init, and context attributes
 * before the window is created, because SDL reads them at those points. Pump empties the event
 * queue and sends touch and mouse positions through ToScreen. That fits the screen into the window
 * with the same Letterbox that gives the picture its place, so a touch lands on what is shown
 * there.
 */
#include "platform/window/Window.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/input/Input.h"
#include "platform/scene/Application.h"

namespace Platform {
namespace {

// ParseSize refuses sides outside these two limits; the smaller is also the least size the user
// can drag the window to.
constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;
/// Leaves room for the title bar.
constexpr float ShareOfDisplay = 0.92f;

// SDL keeps only its latest error, so call this before another SDL call can replace it.
[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

// Scancodes stand for places on the keyboard, not letters, so W, A, S and D keep their shape on
// other layouts. Where two codes share a Key, Input cannot tell them apart.
std::optional<Key> KeyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_V: return Key::V;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_K: return Key::K;
        case SDL_SCANCODE_1: return Key::Digit1;
        case SDL_SCANCODE_2: return Key::Digit2;
        default: return std::nullopt;
    }
}

/// A finger on a touchpad moves the mouse, which says all there is to say; only one on the display is a touch.
bool IsOnScreen(const SDL_TouchFingerEvent& finger) {
    return SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT;
}

/// Wayland finds its display through the user's runtime folder, unless it is given a full path.
bool IsWaylandReachable() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    return std::getenv("XDG_RUNTIME_DIR") || (display && display[0] == '/');
}

// With 1920 x 1040 usable and a screen of 1080 x 2338, the share is about 1766 x 956. The width is
// cut to 1080, and the letterbox in that is 442 x 956. If the display's bounds are unknown, half
// the screen size serves.
glm::ivec2 SizeThatFits(glm::vec2 screenSize) {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return screenSize / 2.0f;
    return Letterbox(glm::min(glm::vec2(display.w, display.h) * ShareOfDisplay, screenSize), screenSize).Size;
}

}  // namespace

std::optional<glm::ivec2> ParseSize(std::string_view text) {
    glm::ivec2 size(0);
    const char* end = text.data() + text.size();
    const char* cross = std::from_chars(text.data(), end, size.x).ptr;
    // A missing or overflowing number leaves its side at 0. "540x" therefore passes this line, as
    // the second read stops at the end, and fails the range check below.
    if (cross == end || *cross != 'x' || std::from_chars(cross + 1, end, size.y).ptr != end) return std::nullopt;
    return size == glm::clamp(size, SmallestSide, LargestSide) ? std::optional(size) : std::nullopt;
}

// The smaller scale wins, so the whole screen fits. A window of 1000 x 1000 and a screen of 1080 x
// 2338 give a size of 462 x 1000 at corner (269, 0). No side falls below 1, as ToScreen divides by
// them.
Letterbox::Letterbox(glm::ivec2 windowSize, glm::vec2 screenSize) {
    const glm::vec2 scales = glm::vec2(windowSize) / screenSize;
    Size = glm::max(glm::ivec2(glm::round(screenSize * glm::min(scales.x, scales.y))), 1);
    Corner = (windowSize - Size) / 2;
}

// Owns what SDL has created and gives it back in order: the context before its window, and SDL
// last. It is complete before the body of Window's constructor runs, so a throw from there still
// cleans up, although ~Window does not run then.
struct Window::Device {
    ~Device() {
        if (Context) SDL_GL_DeleteContext(Context);
        if (Frame) SDL_DestroyWindow(Frame);
        SDL_Quit();
    }

    SDL_Window* Frame = nullptr;
    SDL_GLContext Context = nullptr;
};

Window::Window(const WindowSettings& settings) : _screenSize(settings.ScreenSize), _device(std::make_unique<Device>()) {
    if (settings.Offscreen) {
        // The override outweighs a driver named in the environment, which a plain SDL_SetHint
        // gives way to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Leaves Ctrl+C to end the program directly instead of arriving as an SDL_QUIT event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!IsWaylandReachable()) {
        // Trying it anyway only adds a line of complaint to the one that explains.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    // Typing reaches X programs in the user's language settings. Without any, it would know only ASCII.
    if (!std::getenv("LC_ALL") && !std::getenv("LC_CTYPE") && !std::getenv("LANG")) setenv("LC_CTYPE", "C.UTF-8", 0);
    // Without these two, SDL would also report a finger as a mouse and a mouse as a finger, and
    // one press would reach Input twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front counts as a press too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Where the system would otherwise blow up a window drawn at low resolution, it gets the real pixels.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    // Without a display SDL falls back on a driver that shows nothing.
    if (const std::string_view driver = SDL_GetCurrentVideoDriver();
        (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // An offscreen window does not end up here, because its driver hint is set.
        throw std::runtime_error("There is no display to open a window on");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const glm::ivec2 size = settings.Size ? *settings.Size : SizeThatFits(_screenSize);
    _device->Frame = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                      size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // If the window failed, the context stays null, so the next check covers both.
    if (_device->Frame) _device->Context = SDL_GL_CreateContext(_device->Frame);
    if (!_device->Context) Fail("The graphics driver does not offer OpenGL ES 3.0");
    SDL_SetWindowMinimumSize(_device->Frame, SmallestSide, SmallestSide);
    SDL_GL_SetSwapInterval(1);
}

// Defined here because the unique_ptr needs the whole of Device to delete it.
Window::~Window() = default;

void Window::Pump(Input& input, Application& application) {
    // Compared with SDL's own state, so text input is switched only when the wish has changed.
    if (input.WantsText() != (SDL_IsTextInputActive() == SDL_TRUE))
        input.WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();

    // A key or finger held as the focus goes may be let go without an event reaching this window,
    // so input is cancelled before the application pauses.
    const auto setPaused = [&](bool paused) {
        if (paused) input.CancelAll();
        application.SetPaused(paused);
    };
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Only a name for part of the event's union; it holds a finger just in the three finger
        // cases.
        const SDL_TouchFingerEvent& finger = event.tfinger;
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: application.Quit(); break;
            case SDL_APP_WILLENTERBACKGROUND: setPaused(true); break;
            case SDL_APP_DIDENTERFOREGROUND: setPaused(false); break;
            case SDL_WINDOWEVENT:
                // Some desktops minimise a window without taking its focus away first.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    setPaused(true);
                // Only regained focus ends the pause here; a restored window that has no focus
                // stays paused.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setPaused(false);
                break;
            case SDL_FINGERDOWN:
                // Finger positions are already shares of the window from 0 to 1, while mouse
                // positions need MouseToScreen first.
                if (IsOnScreen(finger)) input.Press(finger.fingerId, ToScreen({finger.x, finger.y}));
                break;
            case SDL_FINGERMOTION:
                if (IsOnScreen(finger)) input.Move(finger.fingerId, ToScreen({finger.x, finger.y}));
                break;
            case SDL_FINGERUP:
                if (IsOnScreen(finger)) input.Release(finger.fingerId, ToScreen({finger.x, finger.y}));
                break;
            case SDL_MOUSEMOTION: input.Move(Input::Mouse, MouseToScreen(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    input.Press(Input::Mouse, MouseToScreen(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    input.Release(Input::Mouse, MouseToScreen(event.button.x, event.button.y));
                break;
            case SDL_MOUSEWHEEL:
                input.TurnWheel(MouseToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key repeats SDL_KEYDOWN, and the repeats reach PressKey as well. While
                // text input is on, a letter can arrive both here and as SDL_TEXTINPUT.
                if (const std::optional<Key> key = KeyOf(event.key.keysym.scancode)) {
                    event.type == SDL_KEYDOWN ? input.PressKey(*key) : input.ReleaseKey(*key);
                }
                break;
            case SDL_TEXTINPUT: input.Type(event.text.text); break;
        }
    }
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_device->Frame, &size.x, &size.y);
    return size;
}

bool Window::IsMinimized() const {
    return SDL_GetWindowFlags(_device->Frame) & SDL_WINDOW_MINIMIZED;
}

double Window::RefreshSeconds() const {
    SDL_DisplayMode mode;
    // SDL gives a rate of 0 when it does not know, and 60 then stands in. A rate of 144 gives
    // about 0.0069 seconds.
    const bool isKnown =
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_device->Frame), &mode) == 0 && mode.refresh_rate > 0;
    return 1.0 / (isKnown ? mode.refresh_rate : 60);
}

void Window::Swap() {
    SDL_GL_SwapWindow(_device->Frame);
}

// Flips y, as shares count from the top and screen units from the bottom. In a 1000 x 1000 window
// with the box 462 x 1000 at (269, 0), the share (0.5, 0.25) is pixel (500, 750). That is (0.5,
// 0.75) of the box, or (540, 1753.5) on a 1080 x 2338 screen. Points on the bars beside the box
// come out below 0 or beyond the screen size.
glm::vec2 Window::ToScreen(glm::vec2 share) const {
    const glm::ivec2 pixels = PixelSize();
    const Letterbox box(pixels, _screenSize);
    return (glm::vec2(share.x, 1 - share.y) * glm::vec2(pixels) - glm::vec2(box.Corner)) / glm::vec2(box.Size) *
           _screenSize;
}

// SDL reports the mouse in window units, so it is divided by the window's size and not by
// PixelSize, which can be larger. The half aims at the middle of a unit: x = 0 in a window 540
// wide is 0.5 / 540.
glm::vec2 Window::MouseToScreen(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(_device->Frame, &size.x, &size.y);
    return ToScreen((glm::vec2(x, y) + 0.5f) / glm::vec2(size));
}

}  // namespace Platform
