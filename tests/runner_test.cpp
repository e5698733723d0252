// The headless runner: the script parser's errors, and small scripts played
// in-process against a fixture built in code.
#include "app/runner/runner.h"

#include "platform/device.h"
#include "platform/engine.h"
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace app::runner;

namespace {

// ------------------------------------------------------------------ parser

struct BadLine {
    // May hold several lines; parsing stops at the first bad one, so each row checks a single
    // message.
    const char* text;
    const char* error;  // the whole message
};

TEST(RunnerParse, BadLinesNameFileAndLine) {
    const BadLine cases[] = {
        {"jump main", "s.txt:1: unknown command 'jump'"},
        {"tap", "s.txt:1: tap takes 1 argument (PATH), got 0"},
        {"tap main.a main.b", "s.txt:1: tap takes 1 argument (PATH), got 2"},
        {"tapxy 10", "s.txt:1: tapxy takes 2 arguments (X Y), got 1"},
        {"drag main.a", "s.txt:1: drag takes 2 arguments (PATH PATH), got 1"},
        {"release now", "s.txt:1: release takes no arguments, got 1"},
        {"type", "s.txt:1: type takes TEXT"},
        {"type \"\"", "s.txt:1: type takes TEXT, got nothing to type"},
        {"wait soon", "s.txt:1: bad number 'soon'"},
        {"wait 10ms", "s.txt:1: bad number '10ms'"},
        {"wait -5", "s.txt:1: wait takes a time of 0 ms or more, got -5"},
        {"move 1 nan", "s.txt:1: bad number 'nan'"},
        {"frames 2.5", "s.txt:1: bad count '2.5' (a whole number, 0 or more)"},
        {"idle 0", "s.txt:1: idle takes a time above 0 ms, got 0"},
        {"idle 1 2", "s.txt:1: idle takes at most one argument (MAX_MS), got 2"},
        {"key home", "s.txt:1: unknown key 'home' (known: back backspace)"},
        {"network maybe", "s.txt:1: network takes on or off, got 'maybe'"},
        {"screenshot a/b", "s.txt:1: screenshot NAME must be a plain file name, got 'a/b'"},
        {"goto main.door", "s.txt:1: goto takes 2 arguments (PATH LABEL), got 1"},
        {"tap door", "s.txt:1: path 'door' must start with main, art or inv"},
        {"tap main..door", "s.txt:1: path 'main..door' has an empty name in it"},
        {"expect main.a label ==", "s.txt:1: expect takes PATH PROP OP VALUE, got 3 of them"},
        {"expect main.a colour == red", "s.txt:1: unknown property 'colour' (known: label frame visible text x y alpha exists glow rotation)"},
        {"expect main.a x ~ 3", "s.txt:1: unknown comparison '~' (known: == !=)"},
        {"expect main.a x == ten", "s.txt:1: bad number 'ten'"},
        {"expect main.a visible == yes", "s.txt:1: visible compares with true or false, got 'yes'"},
        {"# comment\n\n  wait 1\nbogus", "s.txt:4: unknown command 'bogus'"},
        {"quit\n# fine\nwait 1", "s.txt:3: nothing may follow quit (line 1)"},
    };
    for (const BadLine& c : cases) {
        try {
            parseScript(c.text, "s.txt");
            // Reached only when parseScript accepted the text. ADD_FAILURE does not leave the
            // test, so the remaining rows are still checked.
            ADD_FAILURE() << "parsed: " << c.text;
        } catch (const ScriptError& e) {
            // Wrapping the expected text in std::string makes this compare characters; two plain
            // char pointers would be compared by address.
            EXPECT_EQ(e.what(), std::string(c.error)) << c.text;
        }
    }
}

TEST(RunnerParse, ValuesAndDefaults) {
    // Line endings are mixed on purpose: the first line ends in \r\n and its value must come out
    // without the \r. Quotes keep outer spaces, unquoted text runs to the end of the line, and a #
    // inside a value does not start a comment.
    Script s = parseScript(
        "expect main.t text == \"  two words \"\r\n"
        "expect main.t text != hello world\n"
        "expect main.t text == \"\"\n"
        "expect main.t label == #1\n"
        "type \"a b\"\n"
        "idle\n"
        "tapxy +3 -4.5\n"
        "expect main.c frame != 2\n"
        "restart\n"
        "expect main.c exists == false\n",
        "s.txt");
    // An ASSERT rather than an EXPECT, because the lines below index up to commands[9] and must
    // not run on a shorter list.
    ASSERT_EQ(s.commands.size(), 10u);
    EXPECT_EQ(s.commands[0].value, "  two words ");
    EXPECT_EQ(s.commands[1].value, "hello world");
    EXPECT_FALSE(s.commands[1].equal);
    EXPECT_EQ(s.commands[2].value, "");
    EXPECT_EQ(s.commands[3].value, "#1");
    EXPECT_EQ(s.commands[4].text, "a b");
    // A bare idle takes a default limit of 10000 ms.
    EXPECT_EQ(s.commands[5].ms, 10000);
    EXPECT_EQ(s.commands[6].x, 3);
    EXPECT_EQ(s.commands[6].y, -4.5);
    EXPECT_EQ(s.commands[7].number, 2);
    EXPECT_EQ(s.commands[9].line, 10);
    EXPECT_FALSE(s.commands[9].flag);
}

// ------------------------------------------------------------------ runs

std::shared_ptr<pf::Clip> box(const std::string& name, double x, double y, double w, double h) {
    // The rectangle is the clip's only child, so the point a tap aims at is the clip's position
    // plus half its size: box("door", 100, 100, 80, 160) is touched at (140, 180), the numbers the
    // error messages below expect.
    auto c = std::make_shared<pf::Clip>();
    c->setName(name);
    c->setPos(x, y);
    auto s = std::make_shared<pf::Shape>();
    pf::Primitive p;
    p.w = w;
    p.h = h;
    p.fill = 0x888888;
    s->prims.push_back(p);
    c->addChild(s);
    return c;
}

// A main clip with a door (labels closed/open) that opens when tapped, a
// text field, and whatever a test adds.
class FixtureHost : public app::Host {
public:
    // Builds a new tree on every call and replaces the pointers held here, so a test can call it
    // again after Engine::reset() to get a closed door. It leaves taps and locked as they were,
    // and the restart test relies on taps surviving.
    void boot() override {
        main = std::make_shared<pf::Clip>();
        main->setName("main");
        auto def = std::make_shared<pf::TimelineDef>();
        def->frames = 2;
        // Frames count from 1, so "open" is also frame 2, which lets scripts check the same state
        // by label or by number.
        def->labels = {{"closed", 1}, {"open", 2}};
        door = box("door", 100, 100, 80, 160);
        door->setTimeline(def, nullptr);
        // The handler captures this as a raw pointer, so the host has to outlive any tap delivered
        // to the door.
        door->addEventListener(pf::ev::Tap, pf::Handler(this, [this](pf::Event&) {
            ++taps;
            door->gotoAndStop("open");
        }));
        main->addChild(door);
        field = std::make_shared<pf::TextField>();
        field->setName("field");
        field->input = true;
        // Placed clear of the door, which covers x 100 to 180 and y 100 to 260, so a tap on one
        // cannot land on the other.
        field->setPos(400, 20);
        main->addChild(field);
        pf::Engine::stage().addChild(main);
    }
    // Any name but "main" gives an empty reference. A script path such as art.door still parses,
    // and the run then reports that there is no such root.
    pf::Ref<pf::Container> root(const std::string& name) override {
        return name == "main" ? pf::Ref<pf::Container>(main) : pf::Ref<pf::Container>();
    }
    // While this returns true, idle keeps counting the game as busy, and a home checkpoint is
    // passed over with a note.
    bool inputLocked() override { return locked; }

    std::shared_ptr<pf::Clip> main, door;
    std::shared_ptr<pf::TextField> field;
    int taps = 0;
    bool locked = false;
};

class RunnerRun : public ::testing::Test {
protected:
    // The engine's state is static and shared by all tests, so it is reset before boot() attaches
    // the main clip to the stage. Resetting after boot() would undo that setup.
    void SetUp() override {
        setUpHeadless();
        pf::Engine::reset();
        host.boot();
    }
    void TearDown() override { pf::Engine::reset(); }

    // A parse error leaves as a ScriptError exception, while a failure during play comes back in
    // RunResult. Output from repeated calls in one test piles up in out.
    RunResult play(const std::string& text, int startLine = 1) {
        RunOptions o;
        o.out = &out;
        o.startLine = startLine;
        return runScript(parseScript(text, "t.txt"), host, o);
    }

    FixtureHost host;
    std::ostringstream out;
};

// The target may be a label or a frame number. The tap count staying at 0 shows that goto moves
// the timeline without going through the door's tap handler.
TEST_F(RunnerRun, GotoSendsAClipToALabelOrFrame) {
    RunResult r = play(
        "goto main.door open\n"
        "expect main.door label == open\n"
        "goto main.door 1\n"
        "expect main.door label == closed\n");
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(host.taps, 0);
}

TEST_F(RunnerRun, TapTypeAndExpectsPass) {
    host.door->setFilters({pf::GlowFilter{}});
    // Rotation reads back in the range around zero: 210 - 360 = -150, which is what the script
    // expects.
    host.door->setRotation(210);
    // The x check passes against a real value of 100, so numbers need not match to the last digit.
    // Asking whether main.gone exists is no error, unlike asking for another property of a missing
    // object.
    RunResult r = play(
        "expect main.door glow == true\n"
        "expect main.door rotation == -150\n"
        "expect main.field glow == false\n"
        "expect main.door label == closed\n"
        "tap main.door\n"
        "expect main.door label == open\n"
        "expect main.door frame == 2\n"
        "expect main.door x == 100.0000001\n"
        "expect main.door visible == true\n"
        "expect main.gone exists == false\n"
        "tap main.field\n"
        "type hello there\n"
        "expect main.field text == hello there\n"
        "key backspace\n"
        "expect main.field text == hello ther\n");
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(host.taps, 1);
}

TEST_F(RunnerRun, FailuresReportLineExpectedAndGot) {
    struct Case {
        const char* script;
        const char* error;
    };
    // For a path with a missing step, the message names the parent where the lookup stopped:
    // main.nope.a fails at main, which has no child 'nope'.
    const Case cases[] = {
        {"wait 10\nexpect main.door label == open", "t.txt:2: expect main.door label == open (expected \"open\", got \"closed\")"},
        {"expect main.door x != 100", "t.txt:1: expect main.door x != 100 (expected not 100, got 100)"},
        {"expect main.field frame == 1", "t.txt:1: expect main.field frame == 1 (expected 1, got a text, not a clip)"},
        {"expect main.nope.a alpha == 1",
         "t.txt:1: expect main.nope.a alpha == 1 (expected 1, got no object: main has no child 'nope')"},
        {"expect main.door exists == false", "t.txt:1: expect main.door exists == false (expected false, got true)"},
        {"expect art.door exists == true",
         "t.txt:1: expect art.door exists == true (expected true, got false (there is no 'art' root now))"},
        {"tap main.door.x", "t.txt:1: main.door.x not found: main.door has no child 'x'"},
        {"type abc", "t.txt:1: type: no text field has the focus (tap one first)"},
        {"key backspace", "t.txt:1: key backspace: no text field has the focus (tap one first)"},
        {"expect main.door glow == true", "t.txt:1: expect main.door glow == true (expected true, got false)"},
        {"release", "t.txt:1: release: no touch is down"},
        {"press main.door\ntap main.door", "t.txt:2: tap main.door: a touch is already down at (140, 180) (release it first)"},
        {"goto main.door ajar", "t.txt:1: goto main.door ajar (main.door has no label 'ajar')"},
        {"goto main.door 3", "t.txt:1: goto main.door 3 (main.door has frames 1-2)"},
        {"goto main.field 1", "t.txt:1: goto main.field 1 (main.field is not a clip)"},
    };
    for (const Case& c : cases) {
        // A failed script can leave things changed, such as the touch still held by the press row,
        // so every row starts from a reset engine and a new tree.
        pf::Engine::reset();
        host.boot();
        RunResult r = play(c.script);
        EXPECT_EQ(r.end, RunResult::End::Failed) << c.script;
        EXPECT_EQ(r.error, c.error);
    }
}

TEST_F(RunnerRun, TapIsRefusedWhenCoveredOrHidden) {
    // The cover spans x 120 to 160 and y 150 to 190, and being added after the door it lies on top
    // of it.
    host.main->addChild(box("cover", 120, 150, 40, 40));  // over the door's centre (140, 180)
    RunResult r = play("tap main.door");
    EXPECT_EQ(r.error, "t.txt:1: main.door is covered at (140, 180): the touch goes to main.cover");
    EXPECT_EQ(host.taps, 0);

    host.main->child("cover")->setMouseEnabled(false);  // touches now pass through it
    EXPECT_TRUE(play("tap main.door").ok());
    EXPECT_EQ(host.taps, 1);

    // Hiding the parent is enough: the door's own flag is untouched, yet both tap and the visible
    // property treat it as hidden.
    host.main->setVisible(false);
    EXPECT_EQ(play("tap main.door").error, "t.txt:1: main.door is not visible");
    EXPECT_EQ(play("expect main.door visible == false").error, "");
}

TEST_F(RunnerRun, DragMovesThePressedObjectOntoTheTarget) {
    auto piece = box("piece", 500, 300, 20, 20);
    host.main->addChild(box("slot", 600, 40, 40, 40));
    host.main->addChild(piece);
    // Follows the pointer while pressed, like a game's drag.
    auto held = std::make_shared<bool>(false);
    // These handlers stay registered after the test body returns, until TearDown resets the
    // engine. Each lambda holds its own shared_ptr copy, so the flag lives as long as they do.
    piece->addEventListener(pf::ev::TouchDown, pf::Handler(held.get(), [held](pf::Event&) { *held = true; }));
    pf::Stage& st = pf::Engine::stage();
    // Listens on the stage, not on the piece, so moves are followed wherever the pointer goes.
    st.addEventListener(pf::ev::PointerMove, pf::Handler(held.get(), [held, p = piece.get()](pf::Event& e) {
        if (*held) p->setPos(e.stageX - 10, e.stageY - 10);
    }));
    st.addEventListener(pf::ev::Release, pf::Handler(held.get(), [held](pf::Event&) { *held = false; }));

    // The slot's centre is (600 + 20, 40 + 20) = (620, 60). The move handler subtracts 10 from
    // each, which leaves the piece at (610, 50).
    RunResult r = play("drag main.piece main.slot\nexpect main.piece x == 610\nexpect main.piece y == 50\n");
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_FALSE(st.touching());
}

TEST_F(RunnerRun, IdleWaitsForWorkAndTimesOut) {
    bool fired = false;
    // 400 ms is well inside idle's default limit, so idle has to wait for this pending timer and
    // still succeed.
    auto t = pf::setTimeout(400, [&] { fired = true; });
    double start = pf::Clock::now();
    EXPECT_TRUE(play("idle").ok());
    EXPECT_TRUE(fired);
    EXPECT_GE(pf::Clock::now() - start, 400);

    auto spin = std::make_shared<pf::Clip>();
    spin->setName("spinner");
    auto def = std::make_shared<pf::TimelineDef>();
    def->frames = 4;
    spin->setTimeline(def, nullptr);
    host.main->addChild(spin);
    // Nothing stops this four-frame clip, so it keeps idle busy until the limit runs out.
    spin->play();
    EXPECT_EQ(play("idle 500").error, "t.txt:1: idle: still busy after 500 ms (playing: main.spinner)");
    spin->ambient = true;  // looping decoration: idle ignores it
    EXPECT_TRUE(play("idle 500").ok());

    // The timer has fired and the spinner is ambient by now, so the lock is the only reason left
    // in the message.
    host.locked = true;
    EXPECT_EQ(play("idle 100").error, "t.txt:1: idle: still busy after 100 ms (input locked)");
}

TEST_F(RunnerRun, QuitRestartAndStartLine) {
    int deactivated = 0;
    pf::Engine::stage().addEventListener(pf::ev::Deactivate,
                                         pf::Handler(&deactivated, [&](pf::Event&) { ++deactivated; }));
    const char* script = "tap main.door\nrestart\nexpect main.door label == closed\nquit\n";
    RunResult r = play(script);
    EXPECT_EQ(r.end, RunResult::End::Restart);
    EXPECT_EQ(r.nextLine, 3);
    EXPECT_EQ(deactivated, 1);

    // The new process starts fresh and plays on from the line after restart.
    pf::Engine::reset();
    host.boot();
    // Registered again for the second run. The final count of 2 means one Deactivate per run, the
    // first from restart and the second from quit.
    pf::Engine::stage().addEventListener(pf::ev::Deactivate,
                                         pf::Handler(&deactivated, [&](pf::Event&) { ++deactivated; }));
    r = play(script, r.nextLine);
    EXPECT_EQ(r.end, RunResult::End::Quit) << r.error;
    EXPECT_EQ(host.taps, 1);  // the first line did not run again
    EXPECT_EQ(deactivated, 2);

    // The game quitting by itself ends the run: a line left over fails.
    pf::Device::quit();
    EXPECT_EQ(play("wait 1").error, "t.txt:1: the game has quit; nothing more can be played");
    // The quit state belongs to Device and SetUp does not clear it, so it is cleared here for the
    // tests that follow.
    pf::Device::clearQuit();
}

// A plain run plays on past a checkpoint; checkpoint mode ends the run there
// with a restart that continues the script's level, after a prologue that
// the new process plays first; `plain` lines are for plain runs only.
TEST_F(RunnerRun, CheckpointsRestartAndContinueOnlyInCheckpointMode) {
    // The door never has the label "nowhere", so the last line fails whenever it is played, which
    // reveals whether the run skipped it.
    const char* script = "# level: 3\ntap main.door\ncheckpoint\nplain expect main.door label == nowhere\n";
    RunResult r = play(script);
    EXPECT_EQ(r.end, RunResult::End::Failed) << "a plain run checks the plain line";
    // rfind with position 0 tests for a prefix; the rest of the message is left open.
    EXPECT_EQ(r.error.rfind("t.txt:4: ", 0), 0u) << r.error;

    RunOptions o;
    o.out = &out;
    o.checkpoints = true;
    const Script parsed = parseScript(script, "t.txt");
    EXPECT_EQ(parsed.level, 3);
    r = runScript(parsed, host, o);
    EXPECT_EQ(r.end, RunResult::End::Restart);
    EXPECT_EQ(r.nextLine, 4);
    EXPECT_EQ(r.continueLevel, 3);
    o.startLine = r.nextLine;
    EXPECT_TRUE(runScript(parsed, host, o).ok()) << "checkpoint mode skips the plain line";

    // The prologue is the player's continue: it fails on this fixture, by its own lines.
    const Script cont = continueScript(3, "t.txt: continue");
    EXPECT_EQ(cont.commands.at(4).source, "tap main.LevelSelectMc.l3");
    // Options hold only a pointer to the prologue, so cont must stay alive through the run.
    o.prologue = &cont;
    r = runScript(parsed, host, o);
    EXPECT_EQ(r.error.rfind("t.txt: continue:2: ", 0), 0u) << r.error;

    // Without a level, checkpoint mode cannot continue; a bad level is refused up front.
    o.prologue = nullptr;
    // Back to the first line, as starting at 4 would pass over this one-line script. The missing
    // level shows up only when the checkpoint is played, whereas a bad level is thrown by the
    // parser.
    o.startLine = 1;
    EXPECT_NE(runScript(parseScript("checkpoint\n", "u.txt"), host, o).error.find("# level: N"), std::string::npos);
    EXPECT_THROW(parseScript("# level: 7\n", "v.txt"), ScriptError);
    EXPECT_THROW(parseScript("plain checkpoint\n", "v.txt"), ScriptError);
}

// Home-checkpoint mode leaves with Home and continues in the same run: the
// run goes on past the checkpoint (no restart), skips `plain` lines, and a
// failing leave names its own lines; with input locked no player reaches
// Home, so the checkpoint is played as nothing.
TEST_F(RunnerRun, HomeCheckpointsContinueInTheSameRun) {
    const Script home = homeContinueScript(4, "h");
    EXPECT_EQ(home.commands.at(0).source, "tap main.SelectionMc.hm_btn");
    EXPECT_EQ(home.commands.at(3).source, "tap main.LevelSelectMc.l4");

    const Script parsed =
        parseScript("# level: 4\ntap main.door\ncheckpoint\nplain expect main.door label == nowhere\n", "t.txt");
    RunOptions o;
    o.out = &out;
    o.homeCheckpoints = true;
    RunResult r = runScript(parsed, host, o);
    EXPECT_EQ(r.end, RunResult::End::Failed);
    EXPECT_EQ(r.error.rfind("t.txt:3: home and continue:1: ", 0), 0u) << r.error;

    host.locked = true;
    r = runScript(parsed, host, o);
    EXPECT_EQ(r.end, RunResult::End::Finished) << r.error;
    EXPECT_NE(out.str().find("note: checkpoint at line 3 played as nothing"), std::string::npos) << out.str();
}

TEST_F(RunnerRun, PrintAndSkippedScreenshot) {
    // A skipped screenshot does not fail the run; it only leaves a note in the output.
    EXPECT_TRUE(play("print main.door\nscreenshot first\n").ok());
    EXPECT_NE(out.str().find("door"), std::string::npos);
    EXPECT_NE(out.str().find("note: screenshot first skipped"), std::string::npos);
}

}  // namespace
