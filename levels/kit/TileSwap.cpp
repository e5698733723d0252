#include "levels/kit/TileSwap.h"

#include "levels/kit/Buttons.h"
#include "levels/kit/Record.h"
#include "platform/tween.h"
#include "shell/Art.h"

#include <algorithm>
#include <map>
#include <utility>

namespace game::kit {

namespace {

struct Use {
    TileSwap t;
    TileSwapState s;
};

// Every use that has been set up, by level and spot. Entries are never
// erased, so a timer's look-up finds a use or nothing, never a freed one.
std::map<std::pair<const Level*, int>, Use>& uses() {
    static std::map<std::pair<const Level*, int>, Use> all;
    return all;
}

Use* useOf(const Level& L, int n) {
    auto it = uses().find({&L, n});
    return it == uses().end() ? nullptr : &it->second;
}

int tileCount(const TileSwap& t) { return t.start.size(); }

Ref<Clip> tileOf(const Ref<Clip>& content, const TileSwap& t, int k) {
    return Art::clipIn(*content, t.prefix + std::to_string(k));
}

void glowOn(const Ref<Clip>& tile) { tile->setFilters({glow()}); }
void glowOff(const Ref<Clip>& tile) { tile->setFilters({}); }

bool neighbours(const TileSwap& t, int a, int b) {
    if (a < 0 || static_cast<size_t>(a) >= t.neighbours.size()) return false;
    const auto& row = t.neighbours[static_cast<size_t>(a)];
    return std::find(row.begin(), row.end(), b) != row.end();
}

// Runs `f` on spot n's use under the handler's debug name, if the use exists.
template <typename F>
void named(Level& L, int n, const char* fun, F&& f) {
    runNamed(L.handlerName(n, fun), [&] {
        Use* u = useOf(L, n);
        if (!u) return;
        Ctx c{.L = L, .n = n};
        f(c, *u);
    });
}

void checkTiles(Ctx& c, Use& u);
void slideEnded(Ctx& c, Use& u);

void check(Ctx& c) {
    named(c.L, c.n, "checkFun", [](Ctx& c2, Use& u) { checkTiles(c2, u); });
}

void slideTo(Ctx& c, const Ref<Clip>& tile, double x, double y, const TileSwap& t) {
    Level* L = &c.L;
    const int n = c.n;
    pf::Tween::to(tile, t.slideSeconds, pf::TweenTo{.x = x, .y = y}, pf::Ease::Default, [L, n] {
        named(*L, n, "endFun", [](Ctx& c2, Use& u) { slideEnded(c2, u); });
    });
}

const void* tapKey(Ctx& c) { return c.L.key(c.L.handlerName(c.n, "fun1")); }

void tapTile(Ctx& c, Use& u, const Ref<Clip>& tile) {
    const TileSwap& t = u.t;
    TileSwapState& s = u.s;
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
        glowOn(tile);
        return;
    }
    s.GlowCount = 2;
    if (neighbours(t, s.temp->propInt("num"), tile->propInt("num"))) {
        Ref<Clip> first = s.temp;
        s.secondclip = tile;
        first->setProp("fm", first->currentFrame());
        tile->setProp("fm", tile->currentFrame());
        glowOn(tile);
        MainClass::DisabledFunc();
        const double fx = first->x(), fy = first->y();
        slideTo(c, first, tile->x(), tile->y(), t);
        slideTo(c, tile, fx, fy, t);
        return;
    }
    // The tile itself again, or one that is not beside it: nothing moves.
    check(c);
    static int misses = 0;
    const int miss = ++misses;
    s.missDue = miss;
    const Level* L = &c.L;
    const int n = c.n;
    after(t.deselectMs, [L, n, miss] {
        // A tap meanwhile took the selection over, or the tiles were set up
        // again: this deselection is not due any more.
        Use* due = useOf(*L, n);
        if (!due || due->s.missDue != miss) return;
        TileSwapState& st = due->s;
        st.missDue = 0;
        if (st.temp) glowOff(st.temp);
        st.temp = nullptr;
        st.GlowCount = 0;
    });
}

void slideEnded(Ctx& c, Use& u) {
    TileSwapState& s = u.s;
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
    check(c);
}

// Counts the tiles on their goal frames; solves when all are and the clues are in.
void checkTiles(Ctx& c, Use& u) {
    const TileSwap& t = u.t;
    Ref<Clip> content = c.clip();
    if (!content) return;
    for (int k = 1; k <= tileCount(t); ++k)
        if (tileOf(content, t, k)->currentFrame() != t.goal.get(k)) return;
    if (!flags(c.L, t.clueFlags)) return;
    set(c.L, t.solvedFlag);
    MainClass::DisabledFunc();
    const void* key = tapKey(c);
    for (int k = 1; k <= tileCount(t); ++k) disarmClip(tileOf(content, t, k), key);
    playFrom(content, t.solvedLabel);
}

}  // namespace

Stage tileSwap(TileSwap t) {
    const int solved = t.solvedFlag;
    return custom(solved, [t = std::move(t)](Ctx& c) { setUpTiles(c, t); });
}

void setUpTiles(Ctx& c, const TileSwap& t) {
    runNamed(c.L.handlerName(c.n, "MoveFun1"), [&] {
        Use& u = uses()[{&c.L, c.n}];
        u.t = t;
        u.s.reset();
        Ref<Clip> content = c.clip();
        const void* key = tapKey(c);
        Level* L = &c.L;
        const int n = c.n;
        for (int k = 1; k <= tileCount(t); ++k) {
            Ref<Clip> tile = tileOf(content, t, k);
            tile->gotoAndStop(t.start.get(k));
            tile->setProp("num", k);
            tile->setProp("dx", tile->x());
            tile->setProp("dy", tile->y());
            glowOff(tile);
            armClip(tile, key, [L, n](Event& e) {
                named(*L, n, "fun1", [&](Ctx& c2, Use& use) { tapTile(c2, use, e.currentTarget.as<Clip>()); });
            });
        }
    });
}

TileSwapState& tileSwapState(const Level& L, int n) { return uses()[{&L, n}].s; }

void resetTileSwaps(const Level& L) {
    for (auto& [key, u] : uses())
        if (key.first == &L) u.s.reset();
}

}  // namespace game::kit
