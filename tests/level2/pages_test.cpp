// Level 2's inner window: the ten pages open from their openers, and the
// pages whose item goes on spend their opener with it.
#include "tests/level2/fixture.h"

namespace {

class Level7Pages : public Level7Test {};

// Each page walked through by taps and drops; the clue pages keep their
// opener, the others spend it with the item they give.
TEST_F(Level7Pages, EveryPageReachesItsLastStepFromItsOpener) {
    struct Step {
        const char* what;  // a button to tap, or "drop" of `item` on hitMc
        int item = 0;
    };
    struct Page {
        int k, opener;
        std::vector<Step> steps;
        int gives, sets;  // the item offered at the end, or the clue flag set
    };
    const Page pages[] = {
        {1, 4, {{"ClickMc"}}, 0, 59},
        {2, 10, {{"drop", 15}}, 37, 21},
        {3, 35, {{"drop", 11}}, 38, 18},
        {4, 24, {{"drop", 18}}, 0, 36},
        {5, 33, {{"ClickMc"}, {"drop", 30}}, 47, 24},
        {6, 6, {{"ClickMc"}, {"drop", 47}}, 0, 27},
        {7, 34, {{"ClickMc"}, {"ClickMc1"}, {"drop", 14}, {"ClickMc2"}, {"ClickMc3"}}, 39, 34},
        {8, 29, {{"ClickMc"}}, 46, 49},
        {9, 13, {{"ClickMc"}}, 0, 4},
        {10, 8, {{"ClickMc"}}, 0, 55},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE("page " + std::to_string(p.k));
        TearDown();
        SetUp();
        start(1);
        frames(1);
        hold(p.opener);
        openPage(p.opener);
        ASSERT_EQ(wind()->currentLabel(), "a" + std::to_string(p.k));
        for (const Step& s : p.steps) {
            if (std::string(s.what) == "drop")
                drop(s.item, page(p.k), "hitMc");
            else
                tap(page(p.k)->child(s.what));
            settleInput();
        }
        EXPECT_EQ(flag(p.sets), 1);
        if (p.gives) {
            EXPECT_TRUE(rec().holds(p.opener));
            take(page(p.k)->child("obj" + std::to_string(p.gives) + "_0"));
            EXPECT_TRUE(rec().holds(p.gives));
        }
        // Only the pages whose item goes on spend their opener.
        EXPECT_EQ(rec().holds(p.opener), p.gives == 0);
        // Shown again (while the opener lasts), the page is at its last step.
        if (rec().holds(p.opener)) {
            tap(art()->child("CloseBtn"));
            openPage(p.opener);
            EXPECT_EQ(page(p.k)->currentLabel(), page(p.k)->labels().back().first);
        }
    }
}

// The loose item 40 of the workshop lies outside the page: taking it while
// page 8 shows leaves the piggy bank where it is; the coin spends it.
TEST_F(Level7Pages, APickupFromOutsideTheOpenPageLeavesItsOpener) {
    start(2);
    frames(1);
    hold(29);
    auto loose = view(2)->child("obj40_0");
    ASSERT_TRUE(armed(loose, &MainClass::ObjectTakeClipFun));
    openPage(29);
    tap(page(8)->child("ClickMc"));
    settleInput();
    pf::Event e;
    e.type = pf::ev::Tap;
    e.target = e.currentTarget = loose;
    MainClass::ObjectTakeClipFun(e);
    wait(1500);
    EXPECT_TRUE(rec().holds(40));
    EXPECT_TRUE(rec().holds(29));
    take(page(8)->child("obj46_0"));
    EXPECT_FALSE(rec().holds(29));
}

}  // namespace
