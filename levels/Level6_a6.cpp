// View a6 of level 1: its zoom spots' scripts and the level's ending. The
// exit hall holds two item targets, a rug to lift, the notice board that
// shows the shed lock's code once item 16 pins it, and the exit door: item
// 40 opens it, the zoom closes itself, the ending clip plays in the closed
// picture and the level ends on the finish page.
#include "levels/Level6.h"
#include "levels/Steps.h"
#include "shell/Art.h"

namespace game {

namespace {

using step::Arm;

Ref<Clip>& spot(int n) { return Level6::LEVEL6_FRAMEMC_SUB[static_cast<size_t>(n)]; }
Ref<Clip>& content(int n) { return Level6::LEVEL6_FRAMEMC_SUB_M[static_cast<size_t>(n)]; }

// Progress flags and items of the view.
constexpr step::ItemTarget kM37{48, 35, 2};
constexpr step::ItemTarget kM40{25, 19, 20};
constexpr int kM38Lifted = 1, kM38Gives = 6;
constexpr int kM39Opened = 57, kM39Ended = 58, kM39Item = 40;
constexpr int kM41Pinned = 17, kM41Item = 16, kM41Shown = 18;

}  // namespace

void Level6::installViewA6() {
    auto& s = spotScripts();
    s[37] = {&LEVEL6_FRAMEMC6_SUB37FUN_1, &LEVEL6_FRAMEMC6_SUB37FUN_2};
    s[38] = {&LEVEL6_FRAMEMC6_SUB38FUN_1, &LEVEL6_FRAMEMC6_SUB38FUN_2};
    s[39] = {&LEVEL6_FRAMEMC6_SUB39FUN_1, &LEVEL6_FRAMEMC6_SUB39FUN_2};
    s[40] = {&LEVEL6_FRAMEMC6_SUB40FUN_1, &LEVEL6_FRAMEMC6_SUB40FUN_2};
    s[41] = {&LEVEL6_FRAMEMC6_SUB41FUN_1, &LEVEL6_FRAMEMC6_SUB41FUN_2};
}

// ---------------------------------------------------------------- m37, m40: item targets

void Level6::LEVEL6_FRAMEMC6_SUB37FUN_1() { step::itemTargetClosed(spot(37), 37, kM37); }
void Level6::LEVEL6_FRAMEMC6_SUB37FUN_2() {
    step::openSpot(spot(37), 37, content(37),
                   {{"a1", &LEVEL6_FRAMEMC6_SUB37FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC6_SUB37FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC6_SUB37FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC6_SUB37FUN_2_1() { step::itemTargetWait(content(37), kM37); }
void Level6::LEVEL6_FRAMEMC6_SUB37FUN_2_2() { step::itemTargetPlaced(kM37); }
void Level6::LEVEL6_FRAMEMC6_SUB37FUN_2_3() { step::itemTargetReveal(content(37), kM37); }

void Level6::LEVEL6_FRAMEMC6_SUB40FUN_1() { step::itemTargetClosed(spot(40), 40, kM40); }
void Level6::LEVEL6_FRAMEMC6_SUB40FUN_2() {
    step::openSpot(spot(40), 40, content(40),
                   {{"a1", &LEVEL6_FRAMEMC6_SUB40FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC6_SUB40FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC6_SUB40FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC6_SUB40FUN_2_1() { step::itemTargetWait(content(40), kM40); }
void Level6::LEVEL6_FRAMEMC6_SUB40FUN_2_2() { step::itemTargetPlaced(kM40); }
void Level6::LEVEL6_FRAMEMC6_SUB40FUN_2_3() { step::itemTargetReveal(content(40), kM40); }

// ---------------------------------------------------------------- m38: tap reveal

void Level6::LEVEL6_FRAMEMC6_SUB38FUN_1() { step::closedReward(spot(38), 38, kM38Lifted, kM38Gives); }
void Level6::LEVEL6_FRAMEMC6_SUB38FUN_2() {
    step::openSpot(spot(38), 38, content(38),
                   {{"a1", &LEVEL6_FRAMEMC6_SUB38FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC6_SUB38FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC6_SUB38FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC6_SUB38FUN_2_1() {
    step::awaitTap(content(38), "a1", kM38Lifted, "a3", "clickmc", &LEVEL6_FRAMEMC6_SUB38_M38_clickmcfun);
}
void Level6::LEVEL6_FRAMEMC6_SUB38_M38_clickmcfun(pf::Event& e) {
    step::takeButton(e, &LEVEL6_FRAMEMC6_SUB38_M38_clickmcfun);
    step::playFrom(content(38), "a2");
}
void Level6::LEVEL6_FRAMEMC6_SUB38FUN_2_2() { step::lockStep(kM38Lifted); }
void Level6::LEVEL6_FRAMEMC6_SUB38FUN_2_3() { step::reveal(content(38), "a3", kM38Gives); }

// ---------------------------------------------------------------- m41: item target, then a tap

void Level6::LEVEL6_FRAMEMC6_SUB41FUN_1() {
    step::closeSpot(spot(41));
    step::closedPicture(spot(41), 41, {{kM41Shown, "a3"}, {kM41Pinned, "a2"}});
}
void Level6::LEVEL6_FRAMEMC6_SUB41FUN_2() {
    step::openSpot(spot(41), 41, content(41),
                   {{"a1", &LEVEL6_FRAMEMC6_SUB41FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC6_SUB41FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC6_SUB41FUN_2_3},
                    {"a4", &LEVEL6_FRAMEMC6_SUB41FUN_2_4}});
}
void Level6::LEVEL6_FRAMEMC6_SUB41FUN_2_1() {
    step::awaitItem(content(41), "a1", kM41Pinned, "a3", "hitMc", kM41Item, Arm::Now);
}
void Level6::LEVEL6_FRAMEMC6_SUB41FUN_2_2() { step::lockStep(kM41Pinned); }
void Level6::LEVEL6_FRAMEMC6_SUB41FUN_2_3() {
    step::endStep(content(41), "a3");
    step::awaitTap(content(41), "a3", kM41Shown, "a4", "clickmc", &LEVEL6_FRAMEMC6_SUB41_M41_clickmcfun);
}
// The notice turns over at once: no animation, no input lock.
void Level6::LEVEL6_FRAMEMC6_SUB41_M41_clickmcfun(pf::Event& e) {
    step::takeButton(e, &LEVEL6_FRAMEMC6_SUB41_M41_clickmcfun);
    step::stopOn(content(41), "a4");
}
void Level6::LEVEL6_FRAMEMC6_SUB41FUN_2_4() {
    step::stopOn(content(41), "a4");
    step::set(kM41Shown);
}

// ---------------------------------------------------------------- m39: the ending

// The door's first step unlocks input whatever came before, so a game
// continued in the middle of the door's animation is never left locked.
void Level6::LEVEL6_FRAMEMC6_SUB39FUN_2_1() {
    MainClass::EnabledFunc();
    step::awaitItem(content(39), "a1", kM39Opened, "a3", "hitMc", kM39Item, Arm::Now);
}
void Level6::LEVEL6_FRAMEMC6_SUB39FUN_2() {
    step::openSpot(spot(39), 39, content(39),
                   {{"a1", &LEVEL6_FRAMEMC6_SUB39FUN_2_1},
                    {"a2", &LEVEL6_FRAMEMC6_SUB39FUN_2_2},
                    {"a3", &LEVEL6_FRAMEMC6_SUB39FUN_2_3}});
}
void Level6::LEVEL6_FRAMEMC6_SUB39FUN_2_2() { step::lockStep(kM39Opened); }
// The ending shows in the closed picture, so the open door closes itself.
void Level6::LEVEL6_FRAMEMC6_SUB39FUN_2_3() { step::autoClose(content(39), "a3", kM39Ended); }

// Closed: once the door is open, the ending clip takes over the picture. It
// stands on "a1", so its first script runs at the next frame.
void Level6::LEVEL6_FRAMEMC6_SUB39FUN_1() {
    step::closeSpot(spot(39));
    Ref<Clip> pic = step::closedPicture(spot(39), 39, {{kM39Opened, "a2"}});
    if (!step::flag(kM39Opened)) return;
    step::set(kM39Ended);
    LEVEL6_THANKYOUMC = Art::clipIn(*pic, "Thankyoumc");
    LEVEL6_THANKYOUMC->registerLabelScripts({{"a1", &LEVEL6_THANKYOUMC_1}, {"a2", &LEVEL6_THANKYOUMC_2}});
}

// A game saved during the ending is made again at level select, behind the
// selection panel: the ending waits there for continue, whose refresh of the
// view runs this again, so the level does not end unseen under the panel.
void Level6::LEVEL6_THANKYOUMC_1() {
    step::stopOn(LEVEL6_THANKYOUMC, "a1");
    if (!step::flag(kM39Ended) || MainClass::child("SelectionMc")->currentLabel() == "a1") return;
    MainClass::DisabledFunc();
    LEVEL6_THANKYOUMC->gotoAndPlay(2);
}

// The level ends once per ending. A view refresh may register these scripts
// again while the clip rests here; by then the level end has reset the
// record (flag 58 is gone) and the finish page shows, so nothing ends twice.
void Level6::LEVEL6_THANKYOUMC_2() {
    MainClass::EnabledFunc();
    step::stopOn(LEVEL6_THANKYOUMC, "a2");
    Ref<Clip> fin = MainClass::child("FinPage");
    if (!step::flag(kM39Ended) || fin->currentLabel() == "a1") return;
    fin->gotoAndStop("a1");
    MainClass::FinLevelFun();
}

}  // namespace game
