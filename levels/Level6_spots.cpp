// Level 1's zoom spots: which view holds which spots, and the wiring every
// spot gets from ZoomScriptFun. A spot m<n> shows its closed picture m<n>_2
// on its frame "a1" and its zoom content m<n>_1 on "a2"; the shell moves it
// between the two by frame number, which runs the scripts wired here.
#include "levels/Level6.h"

#include "shell/Art.h"

#include <string>

namespace game {

namespace {

// Spots by view; row 0 is no view.
constexpr Level6::SpotRange kViews[] = {{0, -1}, {1, 7}, {8, 17}, {18, 23}, {24, 31}, {32, 36}, {37, 41}};
constexpr int kViewCount = 6;

std::string spotName(int n) { return "m" + std::to_string(n); }

// Closed: the spot stands on "a1" and its closed picture on the first of its
// labels. The pictures that mirror a spot's progress take their own label
// from the record once the spot's steps exist.
void closedScript(int n) {
    Ref<Clip> spot = Level6::LEVEL6_FRAMEMC_SUB[static_cast<size_t>(n)];
    if (!spot) return;
    spot->gotoAndStop("a1");
    Ref<Clip> picture = Art::clipIn(*spot, spotName(n) + "_2");
    const auto labels = picture->labels();
    if (labels.empty())
        picture->stop();
    else
        picture->gotoAndStop(labels.front().first);
}

// Open: the spot stands on "a2" and its zoom content is kept in the level's
// field (it stays there after the spot closes).
void openScript(int n) {
    Ref<Clip> spot = Level6::LEVEL6_FRAMEMC_SUB[static_cast<size_t>(n)];
    if (!spot) return;
    spot->gotoAndStop("a2");
    Level6::LEVEL6_FRAMEMC_SUB_M[static_cast<size_t>(n)] = Art::clipIn(*spot, spotName(n) + "_1");
}

}  // namespace

Level6::SpotRange Level6::spotsOfView(int v) { return v >= 1 && v <= kViewCount ? kViews[v] : kViews[0]; }

int Level6::viewOfSpot(int n) {
    for (int v = 1; v <= kViewCount; ++v)
        if (n >= kViews[v].first && n <= kViews[v].last) return v;
    return 0;
}

Ref<Clip>* Level6::viewField(int v) {
    switch (v) {
        case 1: return &LEVEL6_FRAMEMC1;
        case 2: return &LEVEL6_FRAMEMC2;
        case 3: return &LEVEL6_FRAMEMC3;
        case 4: return &LEVEL6_FRAMEMC4;
        case 5: return &LEVEL6_FRAMEMC5;
        case 6: return &LEVEL6_FRAMEMC6;
        default: return nullptr;
    }
}

// LEVEL6_M<n>Fun: spot m<n> of its view clip into LEVEL6_FRAMEMC<v>_SUB<n>,
// the closed script on "a1" and the open script on "a2". The spot shows one
// of the two, so that one runs at the next frame.
void Level6::spotWiring(int n) {
    const int v = viewOfSpot(n);
    if (v == 0) return;
    Ref<Clip> view = *viewField(v);
    Ref<Clip> spot = Art::clipIn(*view, spotName(n));
    if (!spot) return;  // the view clip is gone: nothing to wire
    LEVEL6_FRAMEMC_SUB[static_cast<size_t>(n)] = spot;
    const SpotScripts& own = spotScripts()[static_cast<size_t>(n)];
    Clip::Script closed = own.closed ? own.closed : Clip::Script([n] { closedScript(n); });
    Clip::Script open = own.open ? own.open : Clip::Script([n] { openScript(n); });
    spot->registerLabelScripts({{"a1", closed}, {"a2", open}});
}

std::vector<Level6::SpotScripts>& Level6::spotScripts() {
    static std::vector<SpotScripts> table(42);
    static bool installed = false;
    if (!installed) {
        installed = true;  // the installers below write into this table
        installViewA1();
        installViewA2();
        installViewA3();
        installViewA4();
        installViewA5();
        installViewA6();
    }
    return table;
}

void Level6::ZoomScriptFun() {
    const std::string label = LevelMC6->currentLabel();
    int v = 0;
    for (int k = 1; k <= kViewCount; ++k)
        if (label == "a" + std::to_string(k)) v = k;
    const SpotRange r = spotsOfView(v);
    for (int n = r.first; n <= r.last; ++n) spotWiring(n);
}

}  // namespace game
