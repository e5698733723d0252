#include "app/window.h"

#include "platform/device.h"
#include "platform/engine.h"
#include "platform/network.h"
#include "platform/render.h"
#include "platform/timer.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

namespace app {

namespace {

constexpr double kNetworkPollMs = 1000;

class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() { close(); }

    bool open(const WindowOptions& o);
    void run();

private:
    void close();
    bool fitToOutput();
    void draw();
    void handle(const SDL_Event& e);
    pf::Point toStage(int x, int y) const;
    void updateCursor();
    void syncTextInput();
    void setActive(bool on);
    pf::Ref<pf::TextField> typingTarget() const;

    SDL_Window* win_ = nullptr;
    SDL_Renderer* ren_ = nullptr;
    SDL_Texture* tex_ = nullptr;
    cairo_surface_t* surf_ = nullptr;
    int pw_ = 0, ph_ = 0;  // output pixels
    SDL_Cursor* hand_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    bool handShown_ = false;
    bool sdlUp_ = false;
    bool active_ = true;  // the game starts active
    bool quit_ = false;
    bool dirty_ = true;
    bool pointerInside_ = false;
    pf::Point pointer_;
};

bool Window::open(const WindowOptions& o) {
    // Leave the screen saver to the game's keep-awake switch; SDL would
    // otherwise keep the screen on all the time.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "escape: cannot start SDL: %s\n", SDL_GetError());
        return false;
    }
    sdlUp_ = true;
    int w = o.width > 0 ? o.width : 800, h = o.height > 0 ? o.height : 480;
    win_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win_) {
        std::fprintf(stderr, "escape: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    ren_ = SDL_CreateRenderer(win_, -1, 0);
    if (!ren_) ren_ = SDL_CreateRenderer(win_, -1, SDL_RENDERER_SOFTWARE);
    if (!ren_) {
        std::fprintf(stderr, "escape: cannot draw into the window: %s\n", SDL_GetError());
        return false;
    }
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (!fitToOutput()) return false;

    pf::Device::setKeepAwakeHook([](bool on) {
        if (on)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    });
    // The game may have asked for it while booting, before the hook existed.
    if (pf::Device::keepAwake()) SDL_DisableScreenSaver();
    return true;
}

void Window::close() {
    if (sdlUp_) pf::Device::setKeepAwakeHook({});
    if (surf_) cairo_surface_destroy(surf_);
    surf_ = nullptr;
    if (tex_) SDL_DestroyTexture(tex_);
    tex_ = nullptr;
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
    hand_ = arrow_ = nullptr;
    if (ren_) SDL_DestroyRenderer(ren_);
    ren_ = nullptr;
    if (win_) SDL_DestroyWindow(win_);
    win_ = nullptr;
    if (sdlUp_) SDL_Quit();
    sdlUp_ = false;
}

// Matches the drawing surface and texture to the window's pixels. A window
// with no area (minimised) keeps none and draws nothing.
bool Window::fitToOutput() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(ren_, &w, &h) != 0) SDL_GetWindowSize(win_, &w, &h);
    if (w == pw_ && h == ph_ && (tex_ || w <= 0 || h <= 0)) return true;
    if (surf_) cairo_surface_destroy(surf_);
    if (tex_) SDL_DestroyTexture(tex_);
    surf_ = nullptr;
    tex_ = nullptr;
    pw_ = w;
    ph_ = h;
    dirty_ = true;
    if (w <= 0 || h <= 0) return true;
    tex_ = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!tex_) {
        std::fprintf(stderr, "escape: cannot make a %dx%d picture for the window: %s\n", w, h, SDL_GetError());
        return false;
    }
    // Cairo's RGB24 and SDL's ARGB8888 are both one native 32-bit word per pixel.
    surf_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    if (cairo_surface_status(surf_) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "escape: cannot make a %dx%d drawing surface: %s\n", w, h,
                     cairo_status_to_string(cairo_surface_status(surf_)));
        cairo_surface_destroy(surf_);
        surf_ = nullptr;
        return false;
    }
    return true;
}

void Window::draw() {
    dirty_ = false;
    if (!surf_ || !tex_) return;
    cairo_t* cr = cairo_create(surf_);
    // The stage fills the window exactly, stretched on each axis.
    cairo_scale(cr, pw_ / pf::kStageWidth, ph_ / pf::kStageHeight);
    pf::renderStage(cr, pf::Engine::stage());
    cairo_destroy(cr);
    cairo_surface_flush(surf_);
    SDL_UpdateTexture(tex_, nullptr, cairo_image_surface_get_data(surf_), cairo_image_surface_get_stride(surf_));
    SDL_RenderClear(ren_);
    SDL_RenderCopy(ren_, tex_, nullptr, nullptr);
    SDL_RenderPresent(ren_);
}

// Mouse events come in window units, which differ from pixels on HiDPI.
pf::Point Window::toStage(int x, int y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(win_, &w, &h);
    if (w <= 0 || h <= 0) return {};
    return {x * pf::kStageWidth / w, y * pf::kStageHeight / h};
}

void Window::updateCursor() {
    bool hand = false;
    if (pointerInside_) {
        auto target = pf::Engine::stage().hitTarget(pointer_.x, pointer_.y).lock();
        for (const pf::DisplayObject* p = target.get(); p && !hand; p = p->parentPtr()) hand = p->handCursor();
    }
    if (hand == handShown_) return;
    handShown_ = hand;
    if (SDL_Cursor* c = hand ? hand_ : arrow_) SDL_SetCursor(c);
}

pf::Ref<pf::TextField> Window::typingTarget() const {
    auto f = pf::Engine::stage().focus();
    return f && f->input ? f : pf::Ref<pf::TextField>();
}

// Text input runs only while an input field has the focus, so a device
// with an on-screen keyboard shows it just then.
void Window::syncTextInput() {
    bool want = static_cast<bool>(typingTarget());
    if (want != static_cast<bool>(SDL_IsTextInputActive())) {
        if (want)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
}

void Window::setActive(bool on) {
    if (on == active_) return;
    active_ = on;
    if (on)
        pf::Engine::stage().activate();
    else
        pf::Engine::stage().deactivate();
}

void Window::handle(const SDL_Event& e) {
    pf::Stage& stage = pf::Engine::stage();
    switch (e.type) {
        case SDL_QUIT:
            // Closing is leaving the game: it saves on deactivate.
            setActive(false);
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: setActive(false); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    if (!fitToOutput()) quit_ = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED: dirty_ = true; break;
                case SDL_WINDOWEVENT_ENTER: pointerInside_ = true; break;
                case SDL_WINDOWEVENT_LEAVE:
                    pointerInside_ = false;
                    updateCursor();
                    break;
                default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT) break;
            pointer_ = toStage(e.button.x, e.button.y);
            if (e.type == SDL_MOUSEBUTTONDOWN)
                stage.touchDown(pointer_.x, pointer_.y);
            else
                stage.touchUp(pointer_.x, pointer_.y);
            updateCursor();
            break;
        }
        case SDL_MOUSEMOTION:
            pointerInside_ = true;
            pointer_ = toStage(e.motion.x, e.motion.y);
            stage.touchMove(pointer_.x, pointer_.y);
            updateCursor();
            break;
        case SDL_KEYDOWN: {
            SDL_Keycode k = e.key.keysym.sym;
            if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) {
                if (!e.key.repeat) stage.keyDown(pf::Key::Back, static_cast<int>(k));
            } else if (k == SDLK_BACKSPACE) {
                if (auto f = typingTarget()) f->userBackspace();
            } else if (k == SDLK_v && (e.key.keysym.mod & KMOD_CTRL)) {
                // Pasting is typing all at once: the field's limits hold.
                if (auto f = typingTarget(); f && SDL_HasClipboardText()) {
                    if (char* clip = SDL_GetClipboardText()) {
                        f->userInput(clip);
                        SDL_free(clip);
                    }
                }
            }
            break;
        }
        case SDL_TEXTINPUT:
            if (auto f = typingTarget()) f->userInput(e.text.text);
            break;
        default: break;
    }
}

void Window::run() {
    pf::Network::poll();  // takes the present list in; changes count from here
    double nextPoll = pf::Clock::now() + kNetworkPollMs;
    double lastFrame = pf::Clock::now();
    SDL_Event e;
    while (!quit_ && !pf::Device::quitRequested()) {
        while (!quit_ && SDL_PollEvent(&e)) handle(e);
        if (quit_) break;
        double now = pf::Clock::now();
        if (now >= nextPoll) {
            nextPoll = now + kNetworkPollMs;
            if (pf::Network::poll()) pf::Engine::stage().networkChanged();
        }
        if (pf::Engine::pumpWall() > 0) {
            lastFrame = pf::Clock::now();
            dirty_ = true;
            // Things move under a still pointer too.
            updateCursor();
        }
        syncTextInput();
        if (dirty_) draw();
        // Sleep until the next frame or timer is due, a little at a time so
        // input stays lively.
        double due = lastFrame + pf::Engine::kFrameMs;
        if (auto t = pf::Timers::nextDue()) due = std::min(due, *t);
        double wait = std::clamp(std::floor(due - pf::Clock::now()), 1.0, 10.0);
        SDL_Delay(static_cast<Uint32>(wait));
    }
}

}  // namespace

int runWindow(Host& host, const WindowOptions& opts) {
    pf::Clock::useWall();
    pf::Engine::reset();
    try {
        host.boot();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "escape: cannot start: %s\n", e.what());
        return 1;
    } catch (...) {
        std::fprintf(stderr, "escape: cannot start: unknown error\n");
        return 1;
    }
    Window w;
    if (!w.open(opts)) return 1;
    try {
        w.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "escape: stopped by an error: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace app
