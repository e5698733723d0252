// Level 2's locks: the five dial locks, the shop door's code pad and the
// till's typed code.
#include "tests/level2/fixture.h"

#include <set>

namespace {

class Level7Locks : public Level7Test {};

struct DialCase {
    int spot, positions, clue, clueItem, solved, reward;
    const Table& answer;
};

// One table for the five dial locks: the dials wrap, the answer counts only
// at a tap with the clue flag set, the solving tap sets the flag and spends
// the clue item at once, the lock opens 300 ms later, and Down in the
// nested zoom leads back to the close-up.
TEST_F(Level7Locks, DialLocksWrapWaitForTheirClueAndOpenOnTheSolvingTap) {
    const DialCase cases[] = {
        {1, 7, 27, 6, 5, 2, Level7::LEVEL7_FRAMEMC1_SUB1_M1_FINARRAY},
        {12, 10, 36, 24, 37, 16, Level7::LEVEL7_FRAMEMC2_SUB12_M12_FINARRAY},
        {19, 9, 55, 8, 56, 21, Level7::LEVEL7_FRAMEMC3_SUB19_M19_FINARRAY},
        {29, 9, 4, 13, 11, 27, Level7::LEVEL7_FRAMEMC3_SUB29_M29_FINARRAY},
        {34, 4, 28, 0, 29, 34, Level7::LEVEL7_FRAMEMC4_SUB34_M34_FINARRAY},
    };
    for (const DialCase& c : cases) {
        SCOPED_TRACE("m" + std::to_string(c.spot));
        TearDown();
        SetUp();
        // Every answer takes real play: not all of it on the first position.
        bool moved = false;
        for (int k = 1; k <= 4; ++k) {
            EXPECT_GE(c.answer.get(k), 1);
            EXPECT_LE(c.answer.get(k), c.positions);
            moved = moved || c.answer.get(k) != 1;
        }
        EXPECT_TRUE(moved);

        enter(kit().viewOfSpot(c.spot));
        if (c.clueItem) hold(c.clueItem);
        auto content = open(c.spot);
        tap(content->child("ClickMc"));
        ASSERT_TRUE(MainClass::DOWNPARENT_PRESSED);
        EXPECT_EQ(content->currentLabel(), "a2");

        // A dial passes its wrap frame straight back to the first position.
        auto d1 = content->clip("d1");
        for (int i = 1; i <= c.positions; ++i) {
            tap(d1);
            EXPECT_LE(d1->currentFrame(), c.positions);
        }
        EXPECT_EQ(d1->currentFrame(), 1);

        // The answer without its clue opens nothing.
        for (int k = 1; k <= 4; ++k) turnTo(content, k, c.answer.get(k));
        EXPECT_EQ(flag(c.solved), 0);
        EXPECT_TRUE(armed(d1, handler(kit().handlerName(c.spot, "Numberfun"))));

        // Down leaves the nested zoom: the close-up again, its button armed,
        // the dials where the art has them.
        down();
        EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
        EXPECT_EQ(content->currentLabel(), "a1");
        EXPECT_EQ(spot(c.spot)->currentLabel(), "a2");
        tap(content->child("ClickMc"));
        EXPECT_EQ(content->clip("d1")->currentFrame(), 1);

        // With the clue the last dial set is the solving tap.
        rec().setFlag(c.clue, 1);
        for (int k = 1; k <= 4; ++k) turnTo(content, k, k == 4 && c.answer.get(4) == 1 ? 2 : c.answer.get(k));
        if (c.answer.get(4) == 1) turnTo(content, 4, 1);
        EXPECT_EQ(flag(c.solved), 1);
        if (c.clueItem) {
            EXPECT_FALSE(rec().holds(c.clueItem));
        }
        EXPECT_TRUE(MainClass::inputLocked());
        EXPECT_TRUE(MainClass::DOWNPARENT_PRESSED);  // until the lock turns
        wait(299);
        EXPECT_EQ(content->currentLabel(), "a2");
        settleInput();
        EXPECT_EQ(content->currentLabel(), "a4");
        EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
        EXPECT_TRUE(armed(item(content, c.reward), &MainClass::ObjectTakeClipFun));
    }
}

// ---------------------------------------------------------------- m35

class Level7Pad : public Level7Test {
protected:
    Ref<pf::Clip> pad() {
        enter(4);
        auto c = open(35);
        tap(c->child("ClickMc"));
        return c;
    }
    void press(const Ref<pf::Clip>& c, const std::string& keys) {
        for (size_t i = 0; i < keys.size();) {
            size_t j = keys.find('d', i + 1);
            tap(c->child(keys.substr(i, j == std::string::npos ? std::string::npos : j - i)));
            i = j == std::string::npos ? keys.size() : j;
        }
    }
    const std::string& answer() { return Level7::LEVEL7_FRAMEMC4_SUB35_M35_str1; }
};

TEST_F(Level7Pad, TheAnswerIsFourDifferentKeysOfTheFirstNine) {
    const std::string& a = answer();
    ASSERT_EQ(a.size(), 8u);
    std::set<std::string> keys;
    for (size_t i = 0; i < 8; i += 2) {
        EXPECT_EQ(a[i], 'd');
        EXPECT_TRUE(a[i + 1] >= '1' && a[i + 1] <= '9');
        keys.insert(a.substr(i, 2));
    }
    EXPECT_GT(keys.size(), 1u);  // never one key pressed four times
}

TEST_F(Level7Pad, TheRightCodeOpensTheDoorOnlyWithTheShelfsClue) {
    for (bool clue : {false, true}) {
        SCOPED_TRACE(clue ? "with flag 65" : "without flag 65");
        TearDown();
        SetUp();
        if (clue) setFlags({65});
        auto c = pad();
        press(c, answer());
        EXPECT_EQ(flag(66), clue ? 1 : 0);
        EXPECT_EQ(MainClass::inputLocked(), clue);
        if (!clue) {
            // Whole but not counted; the next press makes it too long.
            EXPECT_EQ(Level7::LEVEL7_FRAMEMC4_SUB35_M35_str, answer());
            tap(c->child("d1"));
            EXPECT_EQ(Level7::LEVEL7_FRAMEMC4_SUB35_M35_str, "");
            EXPECT_EQ(c->clip("d1")->currentFrame(), 1);
            continue;
        }
        // The keys go dead; 300 ms later the lock turns and the zoom closes.
        EXPECT_FALSE(c->clip("d1")->handCursor());
        wait(320);
        EXPECT_FALSE(MainClass::DOWNPARENT_PRESSED);
        for (int i = 0; i < 60 && spot(35)->currentLabel() != "a1"; ++i) frames(1);
        EXPECT_EQ(spot(35)->currentLabel(), "a1");
        EXPECT_EQ(flag(67), 1);
        EXPECT_TRUE(MainClass::inputLocked());
    }
}

TEST_F(Level7Pad, AWrongKeyOrDownEmptiesTheEntry) {
    setFlags({65});
    auto c = pad();
    const std::string first = answer().substr(0, 2);
    press(c, first);
    EXPECT_EQ(Level7::LEVEL7_FRAMEMC4_SUB35_M35_str, first);
    EXPECT_EQ(c->clip(first)->currentFrame(), 2);
    // d10 adds three characters and is never the start of the answer.
    tap(c->child("d10"));
    EXPECT_EQ(Level7::LEVEL7_FRAMEMC4_SUB35_M35_str, "");
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(c->clip("d" + std::to_string(k))->currentFrame(), 1);

    press(c, answer().substr(0, 6));
    down();  // out of the nested zoom: the entry starts again
    EXPECT_EQ(Level7::LEVEL7_FRAMEMC4_SUB35_M35_str, "");
    tap(c->child("ClickMc"));
    press(c, answer().substr(6));
    EXPECT_EQ(flag(66), 0);
    press(c, answer());
    EXPECT_EQ(flag(66), 1);
}

// Home and continue make the art afresh, every key drawn unlit: the entry
// starts empty too, so the whole code opens the door.
TEST_F(Level7Pad, AContinuedPadStartsWithAnEmptyEntry) {
    setFlags({65});
    auto c = pad();
    press(c, answer().substr(0, 4));
    ASSERT_EQ(Level7::LEVEL7_FRAMEMC4_SUB35_M35_str, answer().substr(0, 4));
    homeAndContinue();
    EXPECT_EQ(Level7::LEVEL7_FRAMEMC4_SUB35_M35_str, "");
    EXPECT_EQ(Level7::LEVEL7_FRAMEMC4_SUB35_M35_Clip, nullptr);
    c = content(35);
    ASSERT_EQ(spot(35)->currentLabel(), "a2");
    tap(c->child("ClickMc"));
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(c->clip("d" + std::to_string(k))->currentFrame(), 1);
    press(c, answer());
    EXPECT_EQ(flag(66), 1);
}

// ---------------------------------------------------------------- m37

class Level7Till : public Level7Test {
protected:
    Ref<pf::TextField> field() { return content(37)->text("t1"); }
    Ref<pf::Clip> wake() {
        enter(4);
        hold(4);
        auto c = open(37);
        tap(c->child("ClickMc"));
        frames(1);
        return c;
    }
};

TEST_F(Level7Till, TheFieldTakesTheFocusSixCapitalsAndAnyText) {
    auto c = wake();
    ASSERT_EQ(c->currentLabel(), "a2");
    EXPECT_EQ(flag(60), 1);
    ASSERT_TRUE(pf::Engine::stage().focus().is(field().get()));
    struct Typed {
        std::string typed, shows;
    } cases[] = {
        {"ab", "AB"},
        {"c\u00e9\u20ac", "ABC\u00e9\u20ac"},  // letters beyond ASCII stay whole
        {"xyz", "ABC\u00e9\u20acX"},           // the seventh character is refused
    };
    for (const Typed& t : cases) {
        field()->userInput(t.typed);
        EXPECT_EQ(field()->text(), t.shows) << t.typed;
    }
    EXPECT_EQ(flag(61), 0);
    EXPECT_TRUE(rec().holds(4));
    // A touch beside the field takes the focus away; a touch on it gives it back.
    auto& stage = pf::Engine::stage();
    stage.touchDown(60, 300);
    stage.touchUp(60, 300);
    EXPECT_FALSE(stage.focus());
    tap(field());
    EXPECT_TRUE(stage.focus().is(field().get()));
}

TEST_F(Level7Till, TheCodeCountsOnceTheEnvelopeWasReadAndOpensTheShelf) {
    auto c = wake();
    const std::string& code = Level7::typedCode();
    ASSERT_EQ(code.size(), 6u);
    field()->userInput(code);
    EXPECT_EQ(flag(61), 0);  // the envelope not read yet
    field()->userBackspace();
    setFlags({59});
    field()->userInput(code.substr(5));
    EXPECT_EQ(flag(61), 1);
    EXPECT_EQ(flag(62), 1);
    EXPECT_FALSE(rec().holds(4));
    EXPECT_EQ(c->currentLabel(), "a3");
    EXPECT_FALSE(pf::Engine::stage().focus());
    down();
    EXPECT_EQ(picture(37)->currentLabel(), "a3");
}

TEST_F(Level7Till, DownTakesTheFocusAndTheHandlerWithTheField) {
    wake();
    Ref<pf::TextField> t1 = field();
    ASSERT_TRUE(pf::Engine::stage().focus());
    down();
    EXPECT_FALSE(pf::Engine::stage().focus());
    EXPECT_FALSE(t1);  // gone with the close-up, and its change handler with it
    // Reopened: the till is awake, its field empty and focused again.
    auto c = open(37);
    frames(1);
    EXPECT_EQ(c->currentLabel(), "a2");
    EXPECT_TRUE(pf::Engine::stage().focus().is(field().get()));
    EXPECT_EQ(field()->text(), "");
}

}  // namespace
