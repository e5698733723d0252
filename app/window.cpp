#include "app/window.h"

#include "app/window_probe.h"

#include "platform/device.h"
#include "platform/engine.h"
#include "platform/network.h"
#include "platform/render.h"
#include "platform/timer.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

constexpr double kNetworkPollMs = 1000;

// The stage's shape: the window is kept at it.
constexpr int kShapeW = 5, kShapeH = 3;

// Is there a display? SDL falls back to its offscreen or dummy driver when
// it finds none, and a window there is never seen: the game would run for
// ever with no way to play or close it.
bool invisibleDriver() {
    const char* d = SDL_GetCurrentVideoDriver();
    if (!d) return true;
    std::string name = d;
    if (name != "offscreen" && name != "dummy") return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !(asked && name == asked);  // asked for by name (tests): fine
}

// Whether libdbus can find a session bus: one named in the environment or
// at its usual place, or a dbus-launch on PATH to start or find one.
bool busReachable() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return true;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) {
        struct stat st{};
        if (::stat((std::string(run) + "/bus").c_str(), &st) == 0) return true;
    }
    const char* path = std::getenv("PATH");
    if (!path) return true;  // libdbus would try its own default folders
    const std::string_view all = path;
    for (size_t from = 0; from <= all.size();) {
        const size_t colon = std::min(all.find(':', from), all.size());
        const std::string dir = colon == from ? std::string(".") : std::string(all.substr(from, colon - from));
        if (::access((dir + "/dbus-launch").c_str(), X_OK) == 0) return true;
        from = colon + 1;
    }
    return false;
}

}  // namespace

class GameWindow::Impl {
public:
    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl() { close(); }

    bool open(const WindowOptions& o);
    bool step();
    void run();
    GameWindow::StagePoint toStage(int x, int y) const;

    SDL_Window* win_ = nullptr;
    long long presented_ = 0;

private:
    void close();
    bool fitToOutput();
    void keepShape();
    void draw();
    bool faultInPixels();
    void startFresh();
    void present(const std::vector<pf::StageRenderer::PixelRect>& rects);
    void handle(const SDL_Event& e);
    void updateCursor();
    void syncTextInput();
    void setActive(bool on);
    pf::Ref<pf::TextField> typingTarget() const;

    bool bindToScreen();
    SDL_Renderer* ren_ = nullptr;  // only when SDL_RENDER_DRIVER asks for one
    // The window's own surface the picture is drawn onto, and its pixels as
    // they were when bound (SDL makes a new surface after a resize). Null:
    // the picture keeps pixels of its own and a present copies them over.
    SDL_Surface* onto_ = nullptr;
    void* ontoPixels_ = nullptr;
    SDL_Texture* tex_ = nullptr;
    pf::StageRenderer picture_;
    int pw_ = 0, ph_ = 0;  // output pixels
    int drawnW_ = 0, drawnH_ = 0;  // the size the kept pictures were made for
    // The first picture after a resize, one step a turn (see draw()).
    enum class Fresh { None, Pages, Draw, Present };
    Fresh fresh_ = Fresh::None;
    int freshPart_ = 0, freshParts_ = 1;  // the part of the picture drawn next, of how many
    bool newPixels_ = false;  // the picture was given new pixels since the last turn
    const unsigned char* freshPixels_ = nullptr;  // the pixels being faulted in
    size_t freshDone_ = 0;  // bytes of them faulted in so far
    SDL_Cursor* hand_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    bool handShown_ = false;
    bool sdlUp_ = false;
    bool active_ = true;  // the game starts active
    bool quit_ = false;
    bool exposed_ = true;  // the whole picture must go to the screen again
    bool pointerInside_ = false;
    pf::Point pointer_;
    double nextPoll_ = 0;
    double lastFrame_ = 0;
    bool started_ = false;
    WindowProbe* probe_ = nullptr;
};

bool GameWindow::Impl::open(const WindowOptions& o) {
    // Leave the screen saver to the game's keep-awake switch; SDL would
    // otherwise keep the screen on all the time.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // On X11, SDL opens an input method at start, and Xlib's reads the
    // locale's whole Compose table then: about 10 ms of a cold start. The
    // game's one typed field takes a code of plain letters and digits, so
    // it needs no composed characters; a player's own XCOMPOSEFILE is kept.
    // Only SDL_Init sees the empty table: nothing the game starts later
    // (a browser) inherits it.
    const bool quietCompose = !std::getenv("XCOMPOSEFILE") && ::setenv("XCOMPOSEFILE", "/dev/null", 0) == 0;
    // SDL_Init looks for the session bus (input methods, the screen saver).
    // With no bus known, libdbus would fork and try dbus-launch in every
    // folder of PATH, a few milliseconds of the start; with no dbus-launch
    // anywhere that can only fail, so it is told at once there is no bus.
    const bool noBus = !busReachable() && ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 0) == 0;
#ifdef __GLIBC__
    // Each drawing thread would take a malloc arena of its own, each holding
    // on to the blocks its pictures freed: two arenas serve them all.
    mallopt(M_ARENA_MAX, 2);
    // Blocks of a megabyte and more (pictures at a large window's size, a
    // gradient's pixels) are mapped on their own and go back to the system
    // when freed. Left to itself, malloc raises that line to the largest
    // block freed so far, after which such blocks come from the arenas and
    // their pages stay with the process once freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    const int up = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (noBus) ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    if (quietCompose) ::unsetenv("XCOMPOSEFILE");
    if (up != 0) {
        std::fprintf(stderr, "escape: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    sdlUp_ = true;
    probe_ = o.probe;
    if (invisibleDriver()) {
        std::fprintf(stderr, "escape: cannot open a window: no display found (is DISPLAY or WAYLAND_DISPLAY set?)\n");
        return false;
    }
    int w = o.width > 0 ? o.width : 800, h = o.height > 0 ? o.height : 480;
    win_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win_) {
        std::fprintf(stderr, "escape: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    // Every frame is drawn by cairo on the CPU, so the default is the
    // window's own software surface (SDL would otherwise put an OpenGL
    // texture behind it); an accelerated renderer only when asked.
    if (const char* driver = SDL_getenv("SDL_RENDER_DRIVER"); !driver || !*driver) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    } else {
        ren_ = SDL_CreateRenderer(win_, -1, 0);
        if (!ren_) {
            std::fprintf(stderr, "escape: cannot draw into the window with %s: %s\n", driver, SDL_GetError());
            return false;
        }
    }
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    keepShape();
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

void GameWindow::Impl::close() {
    if (sdlUp_) pf::Device::setKeepAwakeHook({});
    picture_.resize(0, 0);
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
    onto_ = nullptr;
    ontoPixels_ = nullptr;
}

// The largest 5:3 size inside the one the window was given. A maximised
// window is given back its normal state first: the window manager would
// hold it at the screen's shape.
void GameWindow::Impl::keepShape() {
    int w = 0, h = 0;
    SDL_GetWindowSize(win_, &w, &h);
    if (w <= 0 || h <= 0) return;
    int fw = w, fh = w * kShapeH / kShapeW;
    if (fh > h) {
        fh = h;
        fw = h * kShapeW / kShapeH;
    }
    if (std::abs(fw - w) <= 1 && std::abs(fh - h) <= 1) return;
    if (SDL_GetWindowFlags(win_) & SDL_WINDOW_MAXIMIZED) {
        int x = 0, y = 0;
        SDL_GetWindowPosition(win_, &x, &y);
        SDL_RestoreWindow(win_);
        SDL_SetWindowSize(win_, fw, fh);
        SDL_SetWindowPosition(win_, x + (w - fw) / 2, y + (h - fh) / 2);
    } else {
        SDL_SetWindowSize(win_, fw, fh);
    }
}

// Matches the kept picture (and the texture, with a renderer) to the
// window's pixels. A window with no area (minimised) keeps none and draws
// nothing.
bool GameWindow::Impl::fitToOutput() {
    int w = 0, h = 0;
    if (ren_) {
        if (SDL_GetRendererOutputSize(ren_, &w, &h) != 0) SDL_GetWindowSize(win_, &w, &h);
    } else {
        SDL_GetWindowSizeInPixels(win_, &w, &h);
    }
    exposed_ = true;
    if (!ren_ && w > 0 && h > 0 && bindToScreen()) return true;
    if (w == pw_ && h == ph_ && !onto_ && (picture_.surface() || w <= 0 || h <= 0)) return true;
    onto_ = nullptr;
    if (tex_) SDL_DestroyTexture(tex_);
    tex_ = nullptr;
    pw_ = w;
    ph_ = h;
    if (!picture_.resize(std::max(w, 0), std::max(h, 0))) return false;
    newPixels_ = true;
    if (w <= 0 || h <= 0 || !ren_) return true;
    tex_ = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!tex_) {
        std::fprintf(stderr, "escape: cannot make a %dx%d picture for the window: %s\n", w, h, SDL_GetError());
        return false;
    }
    return true;
}

// The software window draws straight onto the window's own surface when
// that holds the picture's kind of pixels: a present then copies nothing.
// True while the picture is bound to the surface SDL has now (binding it
// again when SDL made a new one); false when it cannot be bound.
bool GameWindow::Impl::bindToScreen() {
    SDL_Surface* screen = SDL_GetWindowSurface(win_);
    if (!screen) {
        if (onto_) picture_.resize(0, 0);
        onto_ = nullptr;
        return false;
    }
    if (screen == onto_ && screen->pixels == ontoPixels_ && screen->w == pw_ && screen->h == ph_) return true;
    if (onto_) picture_.resize(0, 0);  // the old surface's pixels are going
    onto_ = nullptr;
    const Uint32 f = screen->format->format;
    if ((f != SDL_PIXELFORMAT_RGB888 && f != SDL_PIXELFORMAT_ARGB8888) || SDL_MUSTLOCK(screen)) return false;
    if (!picture_.resizeOnto(screen->w, screen->h, static_cast<unsigned char*>(screen->pixels), screen->pitch))
        return false;
    onto_ = screen;
    ontoPixels_ = screen->pixels;
    pw_ = screen->w;
    ph_ = screen->h;
    exposed_ = true;
    newPixels_ = true;
    return true;
}

// Sends the redrawn rectangles to the screen; nothing when none changed and
// the window was not uncovered.
void GameWindow::Impl::present(const std::vector<pf::StageRenderer::PixelRect>& changed) {
    std::vector<SDL_Rect> rects;
    if (exposed_) {
        rects.push_back({0, 0, pw_, ph_});
    } else {
        for (const auto& r : changed) rects.push_back({r.x, r.y, r.w, r.h});
    }
    exposed_ = false;
    if (rects.empty()) return;
    cairo_surface_t* surf = picture_.surface();
    unsigned char* data = cairo_image_surface_get_data(surf);
    const int stride = cairo_image_surface_get_stride(surf);
    for (const auto& r : rects) presented_ += static_cast<long long>(r.w) * r.h;
    if (ren_) {
        // Cairo's RGB24 and SDL's ARGB8888 are both one native 32-bit word per pixel.
        for (const auto& r : rects) SDL_UpdateTexture(tex_, &r, data + r.y * stride + r.x * 4, stride);
        SDL_RenderClear(ren_);
        SDL_RenderCopy(ren_, tex_, nullptr, nullptr);
        SDL_RenderPresent(ren_);
        return;
    }
    if (onto_) {
        SDL_UpdateWindowSurfaceRects(win_, rects.data(), static_cast<int>(rects.size()));
        return;
    }
    SDL_Surface* screen = SDL_GetWindowSurface(win_);
    if (!screen) return;
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(data, pw_, ph_, 32, stride, SDL_PIXELFORMAT_RGB888);
    if (!from) return;
    for (auto r : rects) {
        SDL_Rect to = r;
        SDL_BlitSurface(from, &r, screen, &to);
    }
    SDL_FreeSurface(from);
    SDL_UpdateWindowSurfaceRects(win_, rects.data(), static_cast<int>(rects.size()));
}

// The first picture after a resize is spread over a few turns, so that
// events and frame logic keep their pace: the new pixels' pages are faulted
// in (a new window surface is fresh memory, and faulting it in page by page
// while drawing costs as much as the drawing), a little at a time; the
// picture is drawn, a large one in parts of rows over a turn each; and it
// goes to the screen whole the turn after, where the display server meets
// the new memory too. Nothing is shown before every part is drawn at the new
// size, and what changed meanwhile is drawn again with the next part.
void GameWindow::Impl::draw() {
    // A surface SDL replaced is never drawn on: the picture moves to the new one.
    if (onto_ && !bindToScreen()) fitToOutput();
    if (!picture_.surface()) {
        fresh_ = Fresh::None;
        if (probe_) probe_->redrawn();
        return;
    }
    if (pw_ != drawnW_ || ph_ != drawnH_) {
        if (drawnW_ > 0) {
            // Kept pictures are made for one size of the window and none
            // serves another; those of objects not drawn again soon (a
            // screen under the one shown) would hold their memory for
            // nothing after a resize.
            pf::forgetKept(pf::Engine::stage());
#ifdef __GLIBC__
            // Their pages, freed between blocks still in use, go back to the
            // system before the pictures of the new size are made.
            malloc_trim(0);
#endif
        }
        drawnW_ = pw_;
        drawnH_ = ph_;
    }
    // New pixels (a resize, a return from minimised) start the first
    // picture on them over, parts drawn on the old ones included; the first
    // picture of all is drawn at once: a cold start has nothing to show yet.
    if (std::exchange(newPixels_, false) && presented_ > 0) {
        startFresh();
        if (probe_) probe_->redrawn();
        return;
    }
    if (fresh_ == Fresh::Pages) {
        if (faultInPixels()) fresh_ = Fresh::Draw;
        if (probe_) probe_->redrawn();
        return;
    }
    if (fresh_ == Fresh::Draw && freshParts_ > 1) {
        const int y0 = ph_ * freshPart_ / freshParts_, y1 = ph_ * (freshPart_ + 1) / freshParts_;
        picture_.drawPart({0, y0, pw_, y1 - y0});
    }
    const auto& changed = picture_.update(pf::Engine::stage());
    if (probe_) probe_->redrawn();
    if (fresh_ == Fresh::Draw) {
        // exposed_ holds: the present after the last part sends it whole.
        if (++freshPart_ >= freshParts_) fresh_ = Fresh::Present;
        return;
    }
    fresh_ = Fresh::None;
    present(changed);
}

// The first picture on new pixels starts over, from their pages.
void GameWindow::Impl::startFresh() {
    fresh_ = Fresh::Pages;
    freshPixels_ = nullptr;
    freshPart_ = 0;
    constexpr long kPartPixels = 400000;  // a turn draws about this many well within a frame
    freshParts_ = static_cast<int>(std::clamp((static_cast<long>(pw_) * ph_ + kPartPixels - 1) / kPartPixels, 1L, 4L));
}

// Faults in the pages of the picture's pixels, a slice at a time for a
// couple of milliseconds a turn; true once they are all in. Their content
// does not matter: the whole picture is drawn over them next.
bool GameWindow::Impl::faultInPixels() {
    cairo_surface_t* surf = picture_.surface();
    unsigned char* data = cairo_image_surface_get_data(surf);
    if (!data) return true;
    const size_t size = static_cast<size_t>(cairo_image_surface_get_stride(surf)) * static_cast<size_t>(ph_);
    if (data != freshPixels_) {
        freshPixels_ = data;
        freshDone_ = 0;
    }
    static const size_t page = static_cast<size_t>(std::max(4096L, ::sysconf(_SC_PAGESIZE)));
    constexpr size_t kSlice = 256 * 1024;
    constexpr auto kBudget = std::chrono::microseconds(2000);
    const auto start = std::chrono::steady_clock::now();
    while (freshDone_ < size) {
        const size_t n = std::min(kSlice, size - freshDone_);
        unsigned char* from = data + freshDone_;
        bool done = false;
#ifdef MADV_POPULATE_WRITE
        // Whole pages only: the pages the slice shares with its neighbours
        // are taken by them, or by the drawing.
        const auto a = (reinterpret_cast<uintptr_t>(from) + page - 1) / page * page;
        const auto b = (reinterpret_cast<uintptr_t>(from) + n) / page * page;
        done = b <= a || ::madvise(reinterpret_cast<void*>(a), b - a, MADV_POPULATE_WRITE) == 0;
#endif
        if (!done)
            for (size_t i = 0; i < n; i += page) static_cast<volatile unsigned char*>(from)[i] = 0;
        freshDone_ += n;
        if (std::chrono::steady_clock::now() - start >= kBudget) break;
    }
    return freshDone_ >= size;
}

// Mouse events come in window units, which differ from pixels on HiDPI.
GameWindow::StagePoint GameWindow::Impl::toStage(int x, int y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(win_, &w, &h);
    if (w <= 0 || h <= 0) return {};
    return {x * pf::kStageWidth / w, y * pf::kStageHeight / h};
}

void GameWindow::Impl::updateCursor() {
    bool hand = false;
    if (pointerInside_) {
        auto target = pf::Engine::stage().hitTarget(pointer_.x, pointer_.y).lock();
        for (const pf::DisplayObject* p = target.get(); p && !hand; p = p->parentPtr()) hand = p->handCursor();
    }
    if (hand == handShown_) return;
    handShown_ = hand;
    if (SDL_Cursor* c = hand ? hand_ : arrow_) SDL_SetCursor(c);
}

pf::Ref<pf::TextField> GameWindow::Impl::typingTarget() const {
    auto f = pf::Engine::stage().focus();
    return f && f->input ? f : pf::Ref<pf::TextField>();
}

// Text input runs only while an input field has the focus, so a device
// with an on-screen keyboard shows it just then.
void GameWindow::Impl::syncTextInput() {
    bool want = static_cast<bool>(typingTarget());
    if (want != static_cast<bool>(SDL_IsTextInputActive())) {
        if (want)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
}

void GameWindow::Impl::setActive(bool on) {
    if (on == active_) return;
    active_ = on;
    if (on)
        pf::Engine::stage().activate();
    else
        pf::Engine::stage().deactivate();
}

void GameWindow::Impl::handle(const SDL_Event& e) {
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
                case SDL_WINDOWEVENT_MAXIMIZED:
                    keepShape();
                    if (!fitToOutput()) quit_ = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED: exposed_ = true; break;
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
            auto p = toStage(e.button.x, e.button.y);
            pointer_ = {p.x, p.y};
            if (e.type == SDL_MOUSEBUTTONDOWN)
                stage.touchDown(pointer_.x, pointer_.y);
            else
                stage.touchUp(pointer_.x, pointer_.y);
            updateCursor();
            break;
        }
        case SDL_MOUSEMOTION:
            pointerInside_ = true;
            {
                auto p = toStage(e.motion.x, e.motion.y);
                pointer_ = {p.x, p.y};
            }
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

bool GameWindow::Impl::step() {
    if (!started_) {
        started_ = true;
        pf::Network::poll();  // takes the present list in; changes count from here
        nextPoll_ = pf::Clock::now() + kNetworkPollMs;
        lastFrame_ = pf::Clock::now();
    }
    const long long presentedBefore = presented_;
    if (probe_) probe_->begin(win_);
    SDL_Event e;
    int events = 0;
    while (!quit_ && SDL_PollEvent(&e)) {
        handle(e);
        ++events;
    }
    if (probe_) probe_->events(events);
    if (quit_ || pf::Device::quitRequested()) return false;
    double now = pf::Clock::now();
    if (now >= nextPoll_) {
        nextPoll_ = now + kNetworkPollMs;
        if (pf::Network::poll()) pf::Engine::stage().networkChanged();
    }
    const int frames = pf::Engine::pumpWall();
    if (frames > 0) {
        lastFrame_ = pf::Clock::now();
        // Things move under a still pointer too.
        updateCursor();
    }
    syncTextInput();
    if (probe_) probe_->logic(frames);
    draw();
    if (probe_) probe_->end(presented_ - presentedBefore);
    return !quit_ && !pf::Device::quitRequested();
}

void GameWindow::Impl::run() {
    while (step()) {
        if (fresh_ != Fresh::None) continue;  // the new picture's next step
        // Sleep until the next frame or timer is due, a little at a time so
        // input stays lively.
        double due = lastFrame_ + pf::Engine::kFrameMs;
        if (auto t = pf::Timers::nextDue()) due = std::min(due, *t);
        double wait = std::clamp(std::floor(due - pf::Clock::now()), 1.0, 10.0);
        SDL_Delay(static_cast<Uint32>(wait));
    }
}

namespace {
bool bootOnWall(Host& host) {
    pf::Clock::useWall();
    pf::Engine::reset();
    try {
        host.boot();
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "escape: cannot start: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "escape: cannot start: unknown error\n");
    }
    return false;
}
}  // namespace

GameWindow::GameWindow() : impl_(std::make_unique<Impl>()) {}
GameWindow::~GameWindow() = default;
bool GameWindow::open(const WindowOptions& opts) { return impl_->open(opts); }
bool GameWindow::step() { return impl_->step(); }
void GameWindow::run() { impl_->run(); }
GameWindow::StagePoint GameWindow::toStage(int x, int y) const { return impl_->toStage(x, y); }
SDL_Window* GameWindow::sdlWindow() const { return impl_->win_; }
long long GameWindow::presentedPixels() const { return impl_->presented_; }

int runWindow(Host& host, const WindowOptions& opts) {
    if (!opts.booted && !bootOnWall(host)) return 1;
    std::unique_ptr<WindowProbe> probe;
    WindowOptions o = opts;
    try {
        probe = WindowProbe::fromEnvironment(host);
        o.probe = probe.get();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "escape: %s\n", e.what());
        return 1;
    }
    GameWindow w;
    if (!w.open(o)) return 1;
    try {
        w.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "escape: stopped by an error: %s\n", e.what());
        return 1;
    }
    return probe && probe->failed() ? 1 : 0;
}

}  // namespace app
