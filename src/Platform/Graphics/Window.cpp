/*
 * Opens an SDL window with an accelerated renderer and keeps the game's screen centred in it, in
 * its own proportions. A visible window is opened by the constructor, a headless one when
 * Renderer() is first called. A frame goes from Clear(), which sets the viewport that later
 * drawing falls into, to Present(), and SavePng() belongs between the two. ScreenWithin() does the
 * sums both for output pixels in Clear() and for mouse units in ToScreen(), so that drawing and
 * input agree on where the screen lies.
 */
#include "Platform/Graphics/Window.h"

#include "Engine/Failure.h"
#include "Platform/Graphics/Surface.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

namespace Platform {

using Engine::FatalError;
using Engine::Rect;
using Engine::Vec2;

namespace {

constexpr int ICON_SIZE = 128;
constexpr int SMALLEST_SIDE = 180;
constexpr float SHARE_OF_DESKTOP = 0.85f;

// SDL falls back on drivers that show nothing; those count only when they were asked for.
bool HasDisplay() {
    // SDL answers null until video has been initialised, and a string_view must not be made from
    // null, so Open() creates the Video first.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // The hint also reflects the SDL_VIDEODRIVER environment variable, so a driver named there
    // counts as asked for, as does the one that Open() sets.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (asked && driver == asked) || (driver != "offscreen" && driver != "dummy");
}

// Shrinks the size to 85% of the usable desktop, keeping its proportions and never enlarging it.
// On a usable 1920x1040, a screen of 1920x1080 gets the factors 0.85 and about 0.819, and the
// smaller makes it 1572x884. Offscreen there is no desktop to fit, so the size stays whole.
Vec2 FitToDesktop(Vec2 size) {
    SDL_Rect desktop;
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" || SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return size;
    const Vec2 room = Vec2(desktop.w, desktop.h) * SHARE_OF_DESKTOP / size;
    return glm::round(size * std::min({room.x, room.y, 1.0f}));
}

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(Engine::Clamp01(channel) * 255));
}

} // namespace

// Ties SDL's video subsystem to the life of the window. When the constructor throws, the
// destructor does not run, so a failed start is not followed by a quit.
struct Window::Video {
    Video() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw FatalError(fmt::format("There is no display to open a window on: {}", SDL_GetError()));
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

Window::Window(WindowSettings settings)
    : _settings(std::move(settings)), _window(nullptr, SDL_DestroyWindow), _renderer(nullptr, SDL_DestroyRenderer) {
    if (!IsHeadless())
        Open();
}

// Defined here because the unique_ptr needs the complete Video. The members go in reverse order of
// declaration: the renderer, its window, then the subsystem that both need.
Window::~Window() = default;

void Window::Open() {
    if (IsHeadless()) {
        // SDL picks its driver when video starts, so the hints come before that. The override
        // priority wins over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    _video = std::make_unique<Video>();
    if (!HasDisplay())
        throw FatalError("There is no display to open a window on.");

    const glm::ivec2 size = FitToDesktop(_settings.screenSize);
    _window.reset(SDL_CreateWindow(_settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window)
        _renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED));
    // One test covers both failures, since without a window no renderer is made.
    if (!_renderer)
        throw FatalError(fmt::format("Cannot open a window with OpenGL: {}", SDL_GetError()));

    if (!IsHeadless())
        SDL_SetWindowMinimumSize(_window.get(), SMALLEST_SIDE, SMALLEST_SIDE);
}

SDL_Renderer* Window::Renderer() {
    if (!_renderer)
        Open();
    return _renderer.get();
}

// Before a headless window is opened, this gives the size from the settings, which is also the one
// it will be opened at.
Vec2 Window::Size() const {
    glm::ivec2 size = _settings.screenSize;
    if (_window)
        SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

// The largest centred rectangle with the screen's proportions. For a 1920x1080 screen in 1600x1000
// the factors are 0.833 and 0.926; the smaller gives 1600x900 with its corner at (0, 50). The
// minimum of 1 keeps ToScreen() from dividing by zero in a window without a size.
Rect Window::ScreenWithin(Vec2 size) const {
    const Vec2 room = size / _settings.screenSize;
    const Vec2 fitted = glm::max(glm::round(_settings.screenSize * std::min(room.x, room.y)), 1.0f);
    const Vec2 corner = glm::floor((size - fitted) / 2.0f);
    return {corner, corner + fitted};
}

// Nothing is clamped: a point on the black bars gives coordinates outside the screen, negative
// ones to the left of it or above.
Vec2 Window::ToScreen(Vec2 windowPoint) const {
    const Rect screen = ScreenWithin(Size());
    return (windowPoint - screen.min) / screen.Size() * _settings.screenSize;
}

// SDL is called only when the value changes. The headless test comes first, so this never opens a
// headless window.
void Window::SetVerticalSync(bool on) {
    if (!IsHeadless() && std::exchange(_verticalSync, on) != on)
        SDL_RenderSetVSync(Renderer(), on ? 1 : 0);
}

Vec2 Window::Clear(Engine::Color background) {
    SDL_Renderer* renderer = Renderer();
    glm::ivec2 output;
    // On a high-DPI display the output has more pixels than the window has units, so Size() would
    // give too small a viewport.
    SDL_GetRendererOutputSize(renderer, &output.x, &output.y);
    const Rect screen = ScreenWithin(output);
    const glm::ivec2 corner = screen.min;
    const glm::ivec2 size = screen.Size();
    const SDL_Rect viewport{corner.x, corner.y, size.x, size.y};
    SDL_RenderSetViewport(renderer, &viewport);

    // SDL_RenderClear() ignores the viewport and fills the whole output. With bars it therefore
    // paints the black, and the background follows as a rectangle, which does keep to the
    // viewport.
    const bool hasBars = size != output;
    if (hasBars) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, ToByte(background.r), ToByte(background.g), ToByte(background.b),
                           SDL_ALPHA_OPAQUE);
    if (hasBars)
        SDL_RenderFillRect(renderer, nullptr);
    else
        SDL_RenderClear(renderer);
    return size;
}

void Window::Present() {
    SDL_RenderPresent(Renderer());
    // Making the icon waits until the first frame is shown, which it would only hold up.
    if (!IsHeadless() && !std::exchange(_hasIcon, true))
        SDL_SetWindowIcon(_window.get(), LoadSvg(_settings.icon, ICON_SIZE, ICON_SIZE).get());
}

void Window::SavePng(const std::filesystem::path& file) {
    SDL_Rect viewport;
    // Without a rectangle, SDL_RenderReadPixels() reads the current viewport. The surface takes
    // that size, and the picture leaves out the bars.
    SDL_RenderGetViewport(Renderer(), &viewport);
    const Surface frame(SDL_CreateRGBSurfaceWithFormat(0, viewport.w, viewport.h, 0, SDL_PIXELFORMAT_RGB24));
    if (!frame || SDL_RenderReadPixels(Renderer(), nullptr, SDL_PIXELFORMAT_RGB24, frame->pixels, frame->pitch) != 0 ||
        IMG_SavePNG(frame.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot save {}: {}", file.string(), SDL_GetError()));
}

} // namespace Platform
