// Level 4 (class number 9) on the level kit: its descriptor and its two
// puzzles of its own. The level starts in the hallway (view a1) and ends at
// the hatch m16 in the attic: two discs in its sockets, then its four bars
// let out one by one with the knob, and the roof opens on the stars.
#include "levels/level4/Level9.h"

#include "levels/kit/Kit.h"
#include "levels/level4/rows.h"
#include "platform/tween.h"
#include "shell/Art.h"

namespace game {

using namespace kit;

const kit::Lazy<ArrowTable> Level9::kDeclaredArrows{+[] { return kit::declaredArrows(4); }};

const kit::Lazy<Table> Level9::LEVEL9_FRAMEMC3_SUB18_M18_FINARRAY{+[] { return answerTable(4, "dials", "m18"); }};
const kit::Lazy<Table> Level9::LEVEL9_FRAMEMC5_SUB32_M32_FINARRAY{+[] { return answerTable(4, "dials", "m32"); }};

namespace {

Level& L() { return Level9::kit(); }

Ref<Clip> content(int n) {
    const auto& all = Level9::LEVEL9_FRAMEMC_SUB_M;
    return static_cast<size_t>(n) < all.size() ? all[static_cast<size_t>(n)] : Ref<Clip>();
}

const nlohmann::json& hatch() { return answers(4).at("m16"); }

constexpr int kM6 = 6, kKeys = 3, kKeysSolved = 47;
constexpr int kM16 = 16, kBars = 4, kBarsOut = 53;

std::string handler(int n, const char* fun) { return L().handlerName(n, fun); }

}  // namespace

double Level9::rotationGoal(int spot) { return answers(4).at("rotation").at("m" + std::to_string(spot)).at("goal"); }
double Level9::rotationStart(int spot) { return answers(4).at("rotation").at("m" + std::to_string(spot)).at("start"); }

int Level9::barAngle(int k) { return hatch().at("angles").at(static_cast<size_t>(k - 1)); }

std::vector<double> Level9::barHeights(int out) {
    const auto& h = hatch();
    if (out == 0) return h.at("rest").get<std::vector<double>>();
    const auto& after = h.at("after");
    // Once the last bar is out no bar is left to place.
    return static_cast<size_t>(out) <= after.size() ? after.at(static_cast<size_t>(out - 1)).get<std::vector<double>>()
                                                    : std::vector<double>{};
}

void Level9::resetPuzzleVariables() {
    LEVEL9_FRAMEMC1_SUB4_M4_clip = nullptr;
    LEVEL9_FRAMEMC1_SUB6_M6_Clip = nullptr;
    LEVEL9_FRAMEMC1_SUB6_M6_count = 0;
    LEVEL9_FRAMEMC3_SUB16_M16_clip = nullptr;
    LEVEL9_FRAMEMC3_SUB16_M16_count = 0;
    LEVEL9_FRAMEMC4_SUB25_M25_clip = nullptr;
}

// ---------------------------------------------------------------- m6
// The keys d1, d2, d3 count only in the order of the answers file: the next
// one in order goes down and stays; any other press changes nothing.

void Level9::LEVEL9_FRAMEMC1_SUB6_M6_startfun() {
    Ref<Clip> c = content(kM6);
    const auto& order = answers(4).at("m6").at("order");
    const void* key = L().key(handler(kM6, "Numberfun"));
    for (size_t i = 0; i < order.size(); ++i) {
        Ref<Clip> k = Art::clipIn(*c, order[i].get<std::string>());
        k->setProp("num", static_cast<int>(i + 1));
        armClip(k, key, &LEVEL9_FRAMEMC1_SUB6_M6_Numberfun);
    }
}

void Level9::LEVEL9_FRAMEMC1_SUB6_M6_Numberfun(pf::Event& e) {
    auto k = e.currentTarget.as<pf::Clip>();
    if (!k) return;
    LEVEL9_FRAMEMC1_SUB6_M6_Clip = k;
    const int num = k->propInt("num");
    if (num != LEVEL9_FRAMEMC1_SUB6_M6_count + 1) return;
    LEVEL9_FRAMEMC1_SUB6_M6_count = num;
    k->setHandCursor(false);
    k->gotoAndStop(2);
    if (LEVEL9_FRAMEMC1_SUB6_M6_count < kKeys) return;
    set(L(), kKeysSolved);
    Ref<Clip> c = content(kM6);
    const void* key = L().key(handler(kM6, "Numberfun"));
    for (const auto& name : answers(4).at("m6").at("order")) disarmClip(Art::clipIn(*c, name.get<std::string>()), key);
    playFrom(c, "a6");
}

// ---------------------------------------------------------------- m16
// The knob bb turns 90 degrees a tap; the lowest bar still in slides out
// when the knob stands at its angle, and the bars above it drop one place.

void Level9::LEVEL9_FRAMEMC3_SUB16_M16_startfun() {
    Ref<Clip> c = content(kM16);
    const void* move = L().key(handler(kM16, "movefun"));
    for (int k = 1; k <= kBars; ++k) {
        Ref<Clip> bar = Art::clipIn(*c, "m" + std::to_string(k));
        bar->setProp("num", k);
        armClip(bar, move, &LEVEL9_FRAMEMC3_SUB16_M16_movefun);
    }
    armClip(Art::clipIn(*c, "rr"), L().key(handler(kM16, "rotate")), &LEVEL9_FRAMEMC3_SUB16_M16_rotate);
}

void Level9::LEVEL9_FRAMEMC3_SUB16_M16_rotate(pf::Event&) {
    Ref<Clip> c = content(kM16);
    if (!c) return;
    Ref<Clip> knob = Art::clipIn(*c, "bb");
    if (turning(*knob)) return;  // a tap let in mid-turn by another unlock
    turn(knob, knob->rotation() + 90, 0.3, {});
}

void Level9::LEVEL9_FRAMEMC3_SUB16_M16_movefun(pf::Event& e) {
    auto bar = e.currentTarget.as<pf::Clip>();
    Ref<Clip> c = content(kM16);
    if (!bar || !c) return;
    LEVEL9_FRAMEMC3_SUB16_M16_clip = bar;
    const int k = bar->propInt("num");
    Ref<Clip> knob = Art::clipIn(*c, "bb");
    // Nothing moves while the knob turns or a bar slides, whatever unlocked input.
    for (int i = 1; i <= kBars; ++i)
        if (turning(*Art::clipIn(*c, "m" + std::to_string(i)))) return;
    if (k != LEVEL9_FRAMEMC3_SUB16_M16_count + 1 || turning(*knob) || knob->rotation() != barAngle(k)) return;
    LEVEL9_FRAMEMC3_SUB16_M16_count = k;
    const auto& slide = hatch().at("slide");
    const double dx = slide.at(0), dy = k == 1 ? 0.0 : slide.at(1).get<double>();
    bar->setProp("turning", 1);
    MainClass::DisabledFunc();
    pf::Tween::to(bar, 0.3, pf::TweenTo{.x = bar->x() + dx, .y = bar->y() + dy}, pf::Ease::Default, [bar, k] {
        bar->setProp("turning", 0);
        LEVEL9_FRAMEMC3_SUB16_M16_LEVEL9_FRAMEMC3_SUB16_M16_endFun1(k);
    });
}

void Level9::LEVEL9_FRAMEMC3_SUB16_M16_LEVEL9_FRAMEMC3_SUB16_M16_endFun1(int k) {
    Ref<Clip> c = content(kM16);
    if (c) {
        Art::clipIn(*c, "m" + std::to_string(k))->setVisible(false);
        Art::clipIn(*Art::clipIn(*c, "bb"), "m" + std::to_string(k))->gotoAndStop(2);
        const std::vector<double> heights = barHeights(k);
        for (size_t i = 0; i < heights.size(); ++i)
            Art::clipIn(*c, "m" + std::to_string(k + 1 + static_cast<int>(i)))->setY(heights[i]);
        if (k == kBars) LEVEL9_FRAMEMC3_SUB16_M16_checkfun();
    }
    MainClass::EnabledFunc();
}

void Level9::LEVEL9_FRAMEMC3_SUB16_M16_checkfun() {
    if (LEVEL9_FRAMEMC3_SUB16_M16_count != kBars) return;
    Ref<Clip> c = content(kM16);
    set(L(), kBarsOut);
    disarmClip(Art::clipIn(*c, "rr"), L().key(handler(kM16, "rotate")));
    const void* move = L().key(handler(kM16, "movefun"));
    for (int k = 1; k <= kBars; ++k) disarmClip(Art::clipIn(*c, "m" + std::to_string(k)), move);
    playFrom(c, "a4");
}

// ---------------------------------------------------------------- the level

kit::Desc Level9::descriptor() {
    kit::Desc d = kit::described(4);  // views, openers, arrows, timer store ... from level.json
    d.resetVariables = &resetPuzzleVariables;
    d.spots = level4::spots();
    d.pages = level4::pages();
    return d;
}

pf::Store& Level9::SUBLEVEL_SO() { return kit().timerStore(); }

void registerLevel9() { Level9::registerClass(); }

}  // namespace game
