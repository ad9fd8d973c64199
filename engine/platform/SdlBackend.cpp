/*
 * Runs the game's window through SDL2. Open must succeed before polling, presenting or taking a
 * screenshot, because those use the renderer and drawer without null checks. UpdateSize ties the
 * parts together: it refreshes the drawing size and the window-to-pixel scale, on which pointer
 * positions, screenshots and Screen then depend. EndFrame paces the loop against m_lastFrame, the
 * counter value taken when the previous frame ended.
 */
#include "engine/platform/SdlBackend.h"

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"

namespace engine {

// Also runs after a failed Open, so the handles are tested first. The drawer goes before the
// renderer because its destructor destroys textures that belong to that renderer.
SdlBackend::~SdlBackend() {
    m_drawer.reset();
    if (m_window) SDL_StopTextInput();
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlBackend::Open(const BackendOptions& options, std::string& error) {
    SetTargetFrameRate(options.targetFrameRate);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("could not start the video system: ") + SDL_GetError();
        return false;
    }
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.width, options.height, SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        error = std::string("could not open a window: ") + SDL_GetError();
        return false;
    }
    // Without an accelerated renderer, SDL's software one is tried before giving up. On failure
    // the window stays in m_window for the destructor to close.
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer) {
        error = std::string("could not create a renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m_renderer, &info) == 0) Log::Info(std::string("Renderer: ") + info.name);
    m_drawer = std::make_unique<SdlDrawer>(m_renderer);
    UpdateSize();
    // Starting the clock last keeps the setup time above out of the first frame delta.
    m_lastFrame = SDL_GetPerformanceCounter();
    return true;
}

void SdlBackend::UpdateSize() {
    int w = 0, h = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    SDL_GetWindowSize(m_window, &ww, &wh);
    // A zero size keeps the last good values. On a high-DPI screen a 540x960 window may have a
    // 1080x1920 output, which makes both scales 2.
    if (w <= 0 || h <= 0) return;
    m_width = w;
    m_height = h;
    m_scaleX = ww > 0 ? static_cast<float>(w) / static_cast<float>(ww) : 1.0f;
    m_scaleY = wh > 0 ? static_cast<float>(h) / static_cast<float>(wh) : 1.0f;
    Screen::SetSize(w, h);
}

glm::vec2 SdlBackend::ToEngine(float x, float y) const {
    // Window y grows downwards and engine y upwards. With m_height 1920 and a scale of 2, y = 0
    // becomes 1919 and y = 959 becomes 1; the 1 taken off puts the top on the last row index, not
    // one past it.
    return {x * m_scaleX, static_cast<float>(m_height) - 1.0f - y * m_scaleY};
}

void SdlBackend::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Made afresh for each event: queued ones are moved away, and no field may carry over into
        // the next.
        InputEvent in;
        switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                World::Get().RaiseFocus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                World::Get().RaiseFocus(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                m_minimised = true;
                World::Get().RaisePause(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                // SDL also reports a restore when a maximised window returns to normal size, so
                // only one that follows a minimise lifts the pause.
                if (m_minimised) World::Get().RaisePause(false);
                m_minimised = false;
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                UpdateSize();
                break;
            default:
                break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            in.type =
                e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
            in.position = ToEngine(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            // SDL counts left, middle, right as 1, 2, 3; here left is 0, right is 1 and everything
            // else, the middle button included, is 2.
            in.button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            Input::Queue(std::move(in));
            break;
        }
        case SDL_MOUSEMOTION:
            in.type = InputEvent::Type::PointerMove;
            in.position = ToEngine(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            Input::Queue(std::move(in));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Finger positions come normalised to the window.
            in.type = e.type == SDL_FINGERDOWN ? InputEvent::Type::TouchDown
                      : e.type == SDL_FINGERUP ? InputEvent::Type::TouchUp
                                               : InputEvent::Type::TouchMove;
            in.finger = static_cast<int>(e.tfinger.fingerId);
            in.position = {e.tfinger.x * static_cast<float>(m_width),
                           (1.0f - e.tfinger.y) * static_cast<float>(m_height) - 1.0f};
            Input::Queue(std::move(in));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key sends further key-down events marked as repeats; dropping them leaves one
            // KeyDown per press. Text has its own event and is not filtered here.
            if (e.key.repeat) break;
            const KeyCode key = KeyCodeFromSdl(e.key.keysym.sym);
            if (key == KeyCode::None) break;
            in.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            in.key = key;
            Input::Queue(std::move(in));
            break;
        }
        case SDL_TEXTINPUT:
            in.type = InputEvent::Type::Text;
            in.text = e.text.text;
            Input::Queue(std::move(in));
            break;
        default:
            break;
        }
    }
}

void SdlBackend::Present(const DrawList& frame) {
    m_drawer->Draw(frame);
    SDL_RenderPresent(m_renderer);
}

bool SdlBackend::SaveScreenshot(const DrawList& frame, const std::string& path, std::string& error) {
    // Paint the frame again and read it back before it is shown: what a buffer holds after a present
    // is undefined.
    m_drawer->Draw(frame);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    // A null rectangle reads the whole output, so the surface must be that large: m_width and
    // m_height come from the renderer's output size. Both sides use RGBA32, so rows land without
    // conversion.
    bool ok = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                   surface->pitch) == 0;
    if (!ok) error = std::string("could not read the frame back: ") + SDL_GetError();
    if (ok) ok = SavePng(*surface, path, error);
    SDL_FreeSurface(surface);
    SDL_RenderPresent(m_renderer);
    return ok;
}

// Sleeps through most of the spare time, then spins, because SDL_Delay takes whole milliseconds
// and may oversleep. At 60 fps the budget is 16.67 ms: a frame that took 10 ms has 6.67 left,
// sleeps 5 (5.67 cut down) and spins for the remainder. A frame over budget skips the wait and
// returns its real length.
double SdlBackend::EndFrame() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double budget = 1.0 / m_targetFrameRate;
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - m_lastFrame) / frequency;
    // The cap holds even where vsync is off or ignored (software renderer, Xvfb).
    if (elapsed < budget) {
        const double rest = budget - elapsed;
        if (rest > 0.002) SDL_Delay(static_cast<Uint32>((rest - 0.001) * 1000.0));
        while ((elapsed = static_cast<double>(SDL_GetPerformanceCounter() - m_lastFrame) / frequency) <
               budget) {
        }
    }
    m_lastFrame = SDL_GetPerformanceCounter();
    return elapsed;
}

} // namespace engine
