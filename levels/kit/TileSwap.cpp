#include "levels/kit/TileSwap.h"

#include "levels/kit/Record.h"
#include "platform/tween.h"
#include "shell/Art.h"

#include <algorithm>

namespace game::kit {

namespace {

Ref<Clip> tileOf(const Ref<Clip>& content, const TileSwap& t, int k) {
    return Art::clipIn(*content, t.prefix + std::to_string(k));
}

void glowOn(const Ref<Clip>& tile, const TileSwap& t) {
    if (t.glow) tile->setFilters({t.glow()});
}
void glowOff(const Ref<Clip>& tile) { tile->setFilters({}); }

bool neighbours(const TileSwap& t, int a, int b) {
    if (a < 0 || static_cast<size_t>(a) >= t.neighbours.size()) return false;
    const auto& row = t.neighbours[static_cast<size_t>(a)];
    return std::find(row.begin(), row.end(), b) != row.end();
}

void slideTo(const Ref<Clip>& tile, double x, double y, const TileSwap& t) {
    std::function<void()> end = t.slideEnd;
    pf::Tween::to(tile, t.slideSeconds, pf::TweenTo{.x = x, .y = y}, pf::Ease::Default, [end] {
        if (end) end();
    });
}

// The answer check, through the level's named check where it has one.
void check(Ctx& c, const TileSwap& t, TileSwapState& s) {
    if (t.check)
        t.check();
    else
        checkTiles(c, t, s);
}

}  // namespace

void setUpTiles(Ctx& c, const TileSwap& t, TileSwapState& s) {
    Ref<Clip> content = c.clip();
    s.reset();
    for (int k = 1; k <= t.tiles; ++k) {
        Ref<Clip> tile = tileOf(content, t, k);
        tile->gotoAndStop(t.start.get(k));
        tile->setProp("num", k);
        tile->setProp("dx", tile->x());
        tile->setProp("dy", tile->y());
        glowOff(tile);
        tile->setHandCursor(true);
        tile->addEventListener(pf::ev::Tap, t.tap);
    }
}

void tapTile(Ctx& c, const TileSwap& t, TileSwapState& s, const Ref<Clip>& tile) {
    if (!tile || s.secondclip) return;  // a swap runs (input is locked meanwhile)
    if (s.missDue) {
        // The selected tile is losing its selection: the tap starts a new one.
        if (s.temp) glowOff(s.temp);
        s.temp = nullptr;
        s.GlowCount = 0;
        s.missDue = 0;
    }
    s.GlowCount += 1;
    if (!s.temp) {
        s.temp = tile;
        s.GlowCount = 1;
        glowOn(tile, t);
        return;
    }
    s.GlowCount = 2;
    if (neighbours(t, s.temp->propInt("num"), tile->propInt("num"))) {
        Ref<Clip> first = s.temp;
        s.secondclip = tile;
        first->setProp("fm", first->currentFrame());
        tile->setProp("fm", tile->currentFrame());
        glowOn(tile, t);
        MainClass::DisabledFunc();
        const double fx = first->x(), fy = first->y();
        slideTo(first, tile->x(), tile->y(), t);
        slideTo(tile, fx, fy, t);
        return;
    }
    // The tile itself again, or one that is not beside it: nothing moves.
    check(c, t, s);
    static int misses = 0;
    const int miss = ++misses;
    s.missDue = miss;
    TileSwapState* state = &s;
    after(t.deselectMs, [state, miss] {
        // A tap meanwhile took the selection over, or the tiles were set up
        // again: this deselection is not due any more.
        if (state->missDue != miss) return;
        state->missDue = 0;
        if (state->temp) glowOff(state->temp);
        state->temp = nullptr;
        state->GlowCount = 0;
    });
}

void slideEnded(Ctx& c, const TileSwap& t, TileSwapState& s) {
    Ref<Clip> first = s.temp, second = s.secondclip;
    if (!first || !second) return;  // the tiles are gone with their spot: nothing to put back
    s.correctCount += 1;
    if (s.correctCount < 2) return;
    for (const Ref<Clip>& tile : {first, second}) {
        const pf::Value dx = tile->prop("dx"), dy = tile->prop("dy");
        if (dx.is_number() && dy.is_number()) tile->setPos(dx.get<double>(), dy.get<double>());
        glowOff(tile);
    }
    first->gotoAndStop(second->propInt("fm"));
    second->gotoAndStop(first->propInt("fm"));
    MainClass::EnabledFunc();
    s.temp = nullptr;
    s.secondclip = nullptr;
    s.correctCount = 0;
    check(c, t, s);
}

void checkTiles(Ctx& c, const TileSwap& t, TileSwapState& s) {
    Ref<Clip> content = c.clip();
    if (!content || !t.goal) return;
    const Table& goal = t.goal();
    for (int k = 1; k <= t.tiles; ++k)
        if (tileOf(content, t, k)->currentFrame() != goal.get(k)) return;
    if (!flags(c.L, t.clueFlags)) return;
    set(c.L, t.solvedFlag);
    MainClass::DisabledFunc();
    for (int k = 1; k <= t.tiles; ++k) {
        Ref<Clip> tile = tileOf(content, t, k);
        tile->setHandCursor(false);
        tile->removeEventListener(pf::ev::Tap, t.tap);
    }
    (void)s;
    if (t.onSolved) t.onSolved(c);
}

}  // namespace game::kit
