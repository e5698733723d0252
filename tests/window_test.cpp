// The window under SDL's offscreen driver: it keeps the stage's shape when
// given another, the mouse lands on the same stage points, and a frame in
// which nothing changed sends nothing to the screen.
#include "app/window.h"

#include "platform/engine.h"
#include "platform/render.h"
#include "platform/timer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::unsetenv("SDL_RENDER_DRIVER");
        pf::Clock::useVirtual(0);
        pf::Engine::reset();
        ASSERT_TRUE(win.open());
    }
    void TearDown() override { pf::Engine::reset(); }

    // A few turns of the loop, for the events a resize sends and the turns
    // its first picture takes.
    void turns(int n = 12) {
        for (int i = 0; i < n; ++i) win.step();
    }
    void expectStagePoints() {
        int w = 0, h = 0;
        SDL_GetWindowSize(win.sdlWindow(), &w, &h);
        const struct {
            double fx, fy;  // share of the window
            double sx, sy;  // the stage point expected there
        } cases[] = {{0, 0, 0, 0}, {0.5, 0.5, 400, 240}, {0.25, 0.75, 200, 360}, {1, 1, 800, 480}};
        for (const auto& c : cases) {
            auto p = win.toStage(static_cast<int>(w * c.fx), static_cast<int>(h * c.fy));
            EXPECT_NEAR(p.x, c.sx, 800.0 / w + 1e-9) << "at " << c.fx << ", " << c.fy << " of " << w << "x" << h;
            EXPECT_NEAR(p.y, c.sy, 480.0 / h + 1e-9) << "at " << c.fx << ", " << c.fy << " of " << w << "x" << h;
        }
    }

    app::GameWindow win;
};

}  // namespace

TEST_F(WindowTest, AResizeToAnotherShapeKeepsTheStageShapeAndItsPoints) {
    expectStagePoints();
    const struct {
        int w, h;
    } sizes[] = {{1000, 400}, {500, 900}, {1203, 721}};
    for (const auto& s : sizes) {
        SDL_SetWindowSize(win.sdlWindow(), s.w, s.h);
        turns();
        int w = 0, h = 0;
        SDL_GetWindowSize(win.sdlWindow(), &w, &h);
        EXPECT_NEAR(w * 3.0 / 5.0, h, 1.0) << "asked for " << s.w << "x" << s.h << ", got " << w << "x" << h;
        EXPECT_LE(w, s.w);
        EXPECT_LE(h, s.h);
        expectStagePoints();
    }
}

TEST_F(WindowTest, ASettledFrameSendsNothingToTheScreen) {
    auto box = std::make_shared<pf::Shape>();
    pf::Primitive p;
    p.w = p.h = 50;
    p.fill = 0x336699;
    box->prims.push_back(p);
    pf::Engine::stage().addChild(box);
    turns();
    const long long before = win.presentedPixels();
    EXPECT_GT(before, 0);
    pf::Clock::advanceTo(pf::Clock::now() + 200);
    turns();
    EXPECT_EQ(win.presentedPixels(), before);
    box->setX(100);
    turns();
    const long long moved = win.presentedPixels() - before;
    EXPECT_GT(moved, 0);
    EXPECT_LT(moved, 800LL * 480 / 4) << "a small move sent most of the picture";
}

// The picture is drawn straight onto the window's own surface; SDL makes a
// new one when the window is resized, and the picture must follow it there
// (drawing on the old one would go to freed memory, or to nothing seen).
TEST_F(WindowTest, TheWindowsOwnSurfaceShowsTheStageBeforeAndAfterAResize) {
    auto box = std::make_shared<pf::Shape>();
    pf::Primitive p;
    p.w = p.h = 100;
    p.fill = 0x336699;
    box->prims.push_back(p);
    box->setX(100);
    box->setY(100);
    pf::Engine::stage().addChild(box);
    auto pixelAt = [&](double sx, double sy) {
        SDL_Surface* s = SDL_GetWindowSurface(win.sdlWindow());
        if (!s) return 0u;
        const int x = static_cast<int>(sx * s->w / 800), y = static_cast<int>(sy * s->h / 480);
        const auto* row = static_cast<const unsigned char*>(s->pixels) + y * s->pitch;
        return reinterpret_cast<const Uint32*>(row)[x] & 0xFFFFFFu;
    };
    for (auto [w, h] : {std::pair{800, 480}, {1000, 600}, {500, 300}}) {
        SDL_SetWindowSize(win.sdlWindow(), w, h);
        turns();
        EXPECT_EQ(pixelAt(150, 150), 0x336699u) << "in the box at " << w << "x" << h;
        EXPECT_EQ(pixelAt(400, 300), pf::kStageBackground) << "beside the box at " << w << "x" << h;
    }
}

// Pictures kept of the stage's leaves are made for one size of the window:
// after a resize none serves, and those of objects no longer drawn (a screen
// hidden under another) would hold their memory for nothing. They go; what
// shows is drawn, and kept, at the new size.
TEST_F(WindowTest, AResizeLetsGoThePicturesKeptAtTheOldSize) {
    auto outlined = [](double x) {
        auto s = std::make_shared<pf::Shape>();
        pf::Primitive p;
        p.w = p.h = 60;
        p.fill = 0x336699;
        p.stroke = 0x112233;
        p.strokeWidth = 3;
        s->prims.push_back(p);
        s->setX(x);
        s->setY(100);
        pf::Engine::stage().addChild(s);
        return s;
    };
    auto shown = outlined(100), hidden = outlined(300);
    auto mover = std::make_shared<pf::Shape>();
    pf::Primitive p;
    p.w = 500;
    p.h = 10;
    p.fill = 0x993333;
    mover->prims.push_back(p);
    mover->setY(120);
    pf::Engine::stage().addChild(mover);
    // Drawn alike twice (the bar moving over both), each is kept.
    auto keepBoth = [&] {
        for (double x : {0.0, 20.0, 0.0}) {
            mover->setX(x);
            turns(2);
        }
    };
    keepBoth();
    ASSERT_TRUE(shown->renderCache);
    ASSERT_TRUE(hidden->renderCache);
    hidden->setVisible(false);
    turns();
    ASSERT_TRUE(hidden->renderCache) << "kept while hidden, as long as the size holds";

    SDL_SetWindowSize(win.sdlWindow(), 1000, 600);
    turns();
    EXPECT_FALSE(hidden->renderCache);
    keepBoth();
    EXPECT_TRUE(shown->renderCache) << "kept again at the new size";
    SDL_Surface* s = SDL_GetWindowSurface(win.sdlWindow());
    ASSERT_TRUE(s);
    const auto* row = static_cast<const unsigned char*>(s->pixels) + (140 * s->h / 480) * s->pitch;
    EXPECT_EQ(reinterpret_cast<const Uint32*>(row)[130 * s->w / 800] & 0xFFFFFFu, 0x336699u);
    EXPECT_EQ(reinterpret_cast<const Uint32*>(row)[330 * s->w / 800] & 0xFFFFFFu, pf::kStageBackground);
}

// After a resize the first picture at the new size is drawn over a few turns
// of the loop, and goes to the screen only once whole: no turn sends a part
// of it, and what moved while it was drawn shows where it went.
TEST_F(WindowTest, TheFirstPictureAfterAResizeIsSentOnlyWholeAndUpToDate) {
    auto square = [](double x, double y, uint32_t fill) {
        auto s = std::make_shared<pf::Shape>();
        pf::Primitive p;
        p.w = p.h = 60;
        p.fill = fill;
        s->prims.push_back(p);
        s->setPos(x, y);
        pf::Engine::stage().addChild(s);
        return s;
    };
    auto still = square(100, 40, 0x336699), mover = square(600, 400, 0x993333);
    turns();
    SDL_SetWindowSize(win.sdlWindow(), 1600, 960);
    const long long before = win.presentedPixels();
    int n = 0;
    double y = 400;
    for (; win.presentedPixels() == before && n < 100; ++n) {
        y = std::max(0.0, 400 - 30.0 * n);
        mover->setY(y);  // up through the parts drawn already and those to come
        win.step();
    }
    ASSERT_EQ(win.presentedPixels() - before, 1600LL * 960) << "the first picture was not sent whole";
    EXPECT_GT(n, 1) << "drawn and sent in the turn of the resize";
    SDL_Surface* s = SDL_GetWindowSurface(win.sdlWindow());
    ASSERT_TRUE(s);
    ASSERT_EQ(s->w, 1600);
    auto pixelAt = [&](double sx, double sy) {
        const auto* row = static_cast<const unsigned char*>(s->pixels) + static_cast<int>(sy * 2) * s->pitch;
        return reinterpret_cast<const Uint32*>(row)[static_cast<int>(sx * 2)] & 0xFFFFFFu;
    };
    EXPECT_EQ(pixelAt(130, 70), 0x336699u);
    EXPECT_EQ(pixelAt(630, y + 30), 0x993333u) << "where it moved, at " << y;
    if (y + 60 < 400) {
        EXPECT_EQ(pixelAt(630, 430), pf::kStageBackground) << "where it was";
    }
    EXPECT_EQ(pixelAt(400, 300), pf::kStageBackground);
}
