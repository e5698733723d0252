// Plays a parsed script against the host: input through the stage's real hit
// test, time on the virtual clock, checks against the display list.
#include "app/runner/runner.h"

#include "shell/StageNotice.h"

#include "platform/device.h"
#include "platform/engine.h"
#include "platform/network.h"
#include "platform/render.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/tween.h"

#include <cmath>
#include <filesystem>
#include <iostream>
#include <sstream>

namespace app {

namespace {
// The string is built on the first call and lives until the process ends. The getter and the
// setter below share it, so a reference taken from artDirectory shows a later change too.
std::string& artDirRef() {
    static std::string dir = ESCAPE_SOURCE_DIR "/art";
    return dir;
}
}  // namespace

const std::string& artDirectory() { return artDirRef(); }
// Hosts read the directory at different moments: GameHost does so in boot, while the demo's
// makeDefaultHost builds its file path at once. Set the directory before making the host, or the
// demo still plays from the old one.
void setArtDirectory(std::string dir) { artDirRef() = std::move(dir); }

}  // namespace app

namespace app::runner {
namespace {

// A command that did not do what the script says; caught per line.
struct Failure {
    std::string message;
};

// Failure does not derive from std::exception, so run can tell a failed command from an exception
// thrown by the game and word the two differently. Being noreturn, it lets callers use a pointer
// right after the check that rejected null.
[[noreturn]] void fail(std::string msg) { throw Failure{std::move(msg)}; }

// Ten significant digits hide binary rounding and drop trailing zeros: 0.1 + 0.2 prints as 0.3,
// and 250.0 as 250.
std::string num(double v) {
    std::ostringstream o;
    o.precision(10);
    o << v;
    return o.str();
}

std::string at(pf::Point p) { return "(" + num(p.x) + ", " + num(p.y) + ")"; }

// Pointer moves per drag, each followed by one frame, so that code which runs per frame sees the
// pointer on its way and not just at its ends.
constexpr int kDragSteps = 8;
constexpr int kSettleFrames = pf::kFrameRate;  // at most a second

class Player {
public:
    // Script, host and options are held by reference and must outlive the player. A null out in
    // the options sends the output to std::cout.
    Player(const Script& s, Host& h, const RunOptions& o)
        : script_(s), host_(h), opt_(o), out_(o.out ? *o.out : std::cout) {}

    // Plays the prologue, if there is one, then the commands in order, and stops at the first that
    // fails, quits or restarts. Failures come back in the result and are not thrown to the caller.
    RunResult run() {
        RunResult r;
        // What the game tells the player on the stage goes into the run's
        // output too (a save that failed, a page that could not be opened).
        hearNotices();
        // The listener captures this player, so it must be gone before the player is. A destructor
        // does that on each way out of run, the early returns included.
        struct Unhook {
            ~Unhook() { game::StageNotice::setListener({}); }
        } unhook;
        if (opt_.prologue) {
            RunResult pr = playInner(*opt_.prologue);
            // The prologue has to play to its end. If it fails, its own error is kept; if it quits
            // or restarts without an error, that is turned into a failure here, since the script
            // proper would have nothing to play on.
            if (!pr.ok() || pr.end != RunResult::End::Finished) {
                if (pr.ok()) pr.error = opt_.prologue->file + ": the continue ended the run";
                pr.end = RunResult::End::Failed;
                return pr;
            }
        }
        for (const Command& c : script_.commands) {
            if (c.line < opt_.startLine) continue;
            std::string err;
            try {
                // Asked before each command, so the command that makes the game quit still
                // succeeds and the one after it fails. A script whose last command makes the game
                // quit therefore finishes normally.
                if (pf::Device::quitRequested()) fail("the game has quit; nothing more can be played");
                switch (exec(c)) {
                    case Next::Go:
                        // This continues the for loop, not the switch. The other two cases return,
                        // so the code below the try block is reached only after a catch has filled
                        // err.
                        continue;
                    case Next::Quit:
                        r.end = RunResult::End::Quit;
                        return r;
                    case Next::Restart:
                        r.end = RunResult::End::Restart;
                        r.nextLine = c.line + 1;
                        // Only a checkpoint names a level to continue. A plain restart leaves
                        // continueLevel as it was, which lets the caller tell the two apart.
                        if (c.op == Op::Checkpoint) r.continueLevel = script_.level;
                        return r;
                }
            } catch (const Failure& f) {
                err = f.message;
            } catch (const std::exception& e) {
                err = c.source + ": the game threw: " + e.what();
            }
            r.end = RunResult::End::Failed;
            r.error = script_.file + ":" + std::to_string(c.line) + ": " + err;
            return r;
        }
        return r;
    }

private:
    enum class Next { Go, Quit, Restart };

    void hearNotices() {
        game::StageNotice::setListener([this](const std::string& text) { out_ << "notice: " << text << "\n"; });
    }

    // A block of the runner's own lines (a continue), played as its own
    // script so failures name its lines; this run then hears the notices again.
    RunResult playInner(const Script& block) {
        // The copy keeps the output and the checkpoint modes but must drop the prologue: an inner
        // run that still had it would play it again through playInner, without end. The start line
        // goes back to 1 because the block counts its own lines.
        RunOptions inner = opt_;
        inner.prologue = nullptr;
        inner.startLine = 1;
        RunResult r = Player(block, host_, inner).run();
        // The inner player's run cleared the one shared listener as it returned, so this player
        // has to register again or its later notices would be lost.
        hearNotices();
        return r;
    }

    static pf::Stage& stage() { return pf::Engine::stage(); }

    // ------------------------------------------------------------ paths
    struct Found {
        // Null exactly when the lookup failed; why then says at which step.
        pf::Ref<pf::DisplayObject> obj;
        std::string why;  // when missing
    };

    // Walks the path one name at a time. For "art.door.knob" the root is "art" with dot at 3; the
    // next dot is at 8, so the part is the 4 characters "door"; then no dot follows, the part is
    // "knob" and the loop ends. A path without a dot gives the root itself.
    Found resolve(const std::string& path) {
        size_t dot = path.find('.');
        std::string rootName = path.substr(0, dot);
        pf::Ref<pf::Container> root = host_.root(rootName);
        if (!root) return {{}, "there is no '" + rootName + "' root now"};
        pf::Ref<pf::DisplayObject> cur = root;
        // Holds the part of the path found so far, so an error names the last object that exists
        // and not just the whole path.
        std::string sofar = rootName;
        while (dot != std::string::npos) {
            size_t next = path.find('.', dot + 1);
            std::string part = path.substr(dot + 1, next == std::string::npos ? std::string::npos : next - dot - 1);
            auto box = cur.as<pf::Container>();
            if (!box) return {{}, sofar + " is a " + cur->kind() + " and has no children"};
            auto child = box->child(part);
            if (!child) return {{}, sofar + " has no child '" + part + "'"};
            cur = child;
            sofar += "." + part;
            dot = next;
        }
        return {cur, ""};
    }

    // For commands that cannot go on without the object: it fails the command and never returns
    // null. The expect command calls resolve directly, because there a missing object can be the
    // right answer.
    pf::Ref<pf::DisplayObject> need(const std::string& path) {
        Found f = resolve(path);
        if (!f.obj) fail(path + " not found: " + f.why);
        return f.obj;
    }

    // A readable name for any object: its path from the nearest runner root.
    std::string nameOf(const pf::DisplayObject* o) {
        if (!o) return "nothing";
        if (dynamic_cast<const pf::Stage*>(o)) return "the stage";
        // The order decides the name: an object that both "art" and "main" contain gets its path
        // from "art". A root that does not exist at the moment is skipped.
        for (const char* rootName : {"art", "inv", "main"}) {
            pf::Ref<pf::Container> root = host_.root(rootName);
            if (!root || !root->contains(o)) continue;
            std::string path;
            for (const pf::DisplayObject* p = o; p && !root.is(p); p = p->parentPtr()) {
                // Unnamed objects appear as their kind in angle brackets. Such a path is for
                // reading in messages, not for use in a script.
                std::string n = p->name().empty() ? std::string("<") + p->kind() + ">" : p->name();
                path = path.empty() ? n : n + "." + path;
            }
            return path.empty() ? rootName : std::string(rootName) + "." + path;
        }
        return std::string("a ") + o->kind() + (o->name().empty() ? "" : " named '" + o->name() + "'") +
               " outside main";
    }

    // An object's own flag is not enough, since a hidden ancestor hides everything below it.
    static bool effectivelyVisible(const pf::DisplayObject& o) {
        for (const pf::DisplayObject* p = &o; p; p = p->parentPtr())
            if (!p->visible()) return false;
        return true;
    }

    // The object a touch on `o` is credited to: a shape or static text hands
    // its touches to its container, and a container with mouseChildren off
    // takes them for its whole subtree.
    static const pf::DisplayObject* touchOwner(const pf::DisplayObject& o) {
        const pf::DisplayObject* owner = &o;
        auto* tf = dynamic_cast<const pf::TextField*>(&o);
        bool interactive = dynamic_cast<const pf::Container*>(&o) || (tf && (tf->input || tf->selectable));
        if (!interactive && o.parentPtr()) owner = o.parentPtr();
        // The walk goes on to the top without stopping at the first match, so the outermost
        // container with mouseChildren off wins. For a shape in a button in a panel that has it
        // off, the owner goes from shape to button to panel.
        for (const pf::Container* p = o.parentPtr(); p; p = p->parentPtr())
            if (!p->mouseChildren()) owner = p;
        return owner;
    }

    // Where a touch on the object goes: the centre of its visible stage
    // bounds, provided a real touch there would reach it. `reached` is what
    // the touch there reaches, for a touch-down made before anything runs.
    pf::Point touchPointOf(const std::string& path, pf::Ref<pf::DisplayObject>* reached = nullptr) {
        // The checks run from the most basic cause to the most specific, so the message names the
        // first thing that is wrong. The hit test comes last because it needs a point that lies on
        // the stage.
        auto obj = need(path);
        if (!obj->onStage()) fail(path + " is not on the stage");
        if (!effectivelyVisible(*obj)) fail(path + " is not visible");
        pf::Rect b = obj->stageBounds();
        if (b.empty()) fail(path + " has nothing drawn to touch");
        pf::Point c = b.centre();
        if (c.x < 0 || c.y < 0 || c.x > pf::kStageWidth || c.y > pf::kStageHeight)
            fail(path + " is off the stage at " + at(c));
        auto hit = stage().hitTarget(c.x, c.y);
        const pf::DisplayObject* target = hit.get();
        const pf::DisplayObject* owner = touchOwner(*obj);
        bool reaches = target == owner;
        // When the object is a container that takes its own touches, hitting something inside it
        // counts as reaching it. When the owner is some other object, the hit must be that owner
        // exactly; otherwise a touch on a sibling would pass for this one.
        if (!reaches && owner == obj.get())
            if (auto* box = dynamic_cast<const pf::Container*>(owner)) reaches = target && box->contains(target);
        if (!reaches) {
            if (!target || dynamic_cast<const pf::Stage*>(target))
                fail(path + " does not take touches at " + at(c) + " (the touch reaches nothing)");
            fail(path + " is covered at " + at(c) + ": the touch goes to " + nameOf(target));
        }
        if (reached) *reached = hit;
        return c;
    }

    // The player has a single pointer, so a new touch may not start while an earlier press is
    // still held.
    void notTouching(const Command& c) {
        if (stage().touching())
            fail(c.source + ": a touch is already down at " + at(stage().pointer()) + " (release it first)");
    }

    // ------------------------------------------------------------ commands
    Next exec(const Command& c) {
        pf::Stage& s = stage();
        // What leaving and continuing legitimately change.
        if (c.plainOnly && (opt_.checkpoints || opt_.homeCheckpoints)) return Next::Go;
        switch (c.op) {
            case Op::Tap: {
                notTouching(c);
                pf::Ref<pf::DisplayObject> reached;
                // The touch goes down and up at the same point with no frame between, so a tap
                // takes no time on the virtual clock.
                pf::Point p = touchPointOf(c.paths[0], &reached);
                s.touchDown(p.x, p.y, reached);
                stage().touchUp(p.x, p.y);
                break;
            }
            case Op::TapXY:
                notTouching(c);
                // Unlike a tap on a path, this does not check what lies at the point, so it can be
                // used to touch an empty spot.
                s.touchDown(c.x, c.y);
                stage().touchUp(c.x, c.y);
                break;
            case Op::Press: {
                notTouching(c);
                pf::Ref<pf::DisplayObject> reached;
                pf::Point p = touchPointOf(c.paths[0], &reached);
                s.touchDown(p.x, p.y, reached);
                break;
            }
            case Op::Release: {
                if (!s.touching()) fail("release: no touch is down");
                // Lets go where the pointer is now, so a move between press and release decides
                // where the touch ends.
                pf::Point p = s.pointer();
                s.touchUp(p.x, p.y);
                break;
            }
            case Op::Move:
                s.touchMove(c.x, c.y);
                break;
            case Op::Drag:
                drag(c);
                break;
            case Op::Type: {
                auto f = s.focus();
                if (!f) fail("type: no text field has the focus (tap one first)");
                f->userInput(c.text);
                break;
            }
            case Op::Wait:
                pf::Engine::runFor(c.ms);
                break;
            case Op::Frames:
                for (int i = 0; i < c.count; ++i) pf::Engine::stepFrame();
                break;
            case Op::Idle:
                idle(c.ms);
                break;
            case Op::Background:
                s.deactivate();
                break;
            case Op::Foreground:
                s.activate();
                break;
            case Op::KeyBack:
                s.keyDown(pf::Key::Back);
                break;
            case Op::KeyBackspace: {
                auto f = s.focus();
                if (!f) fail("key backspace: no text field has the focus (tap one first)");
                f->userBackspace();
                break;
            }
            case Op::Network:
                // The new state is set before the stage is told, so code that reacts to the change
                // and asks for the state gets the new one.
                pf::Network::simulateOnline(c.on);
                s.networkChanged();
                break;
            case Op::Expect:
                expect(c);
                break;
            case Op::ExpectUrl:
                expectUrl(c);
                break;
            case Op::ExpectUrls: {
                size_t n = pf::Browser::opened().size();
                if (n != static_cast<size_t>(c.count))
                    fail(c.source + " (expected " + std::to_string(c.count) + ", got " + std::to_string(n) + ")");
                break;
            }
            case Op::ExpectAdvert: {
                // If both kinds of advert were showing, the answer would be "video", since it is
                // asked first.
                std::string now = pf::Services::videoAds().videoShowing()      ? "video"
                                  : pf::Services::ads().interstitialShowing() ? "interstitial"
                                                                               : "none";
                if (now != c.text) fail(c.source + " (expected " + c.text + ", got " + now + ")");
                break;
            }
            case Op::Screenshot:
                screenshot(c.text);
                break;
            case Op::Goto: {
                auto clip = need(c.paths[0]).as<pf::Clip>();
                if (!clip) fail(c.source + " (" + c.paths[0] + " is not a clip)");
                const std::string& to = c.value;
                // A value made only of digits is a frame number, anything else a label. Hence "12"
                // is frame 12, while "-1" is looked up as a label.
                const bool number = !to.empty() && to.find_first_not_of("0123456789") == std::string::npos;
                if (number) {
                    // More than nine digits could overflow an int and make stoi throw. Such values
                    // become 0, which the range check below rejects with the usual message; nine
                    // digits give at most 999999999, which fits.
                    const int frame = to.size() > 9 ? 0 : std::stoi(to);
                    if (frame < 1 || frame > clip->totalFrames())
                        fail(c.source + " (" + c.paths[0] + " has frames 1-" + std::to_string(clip->totalFrames()) +
                             ")");
                    clip->gotoAndStop(frame);
                } else {
                    if (!clip->labelFrame(to)) fail(c.source + " (" + c.paths[0] + " has no label '" + to + "')");
                    clip->gotoAndStop(to);
                }
                break;
            }
            case Op::Print: {
                auto obj = need(c.paths[0]);
                std::string text;
                obj->describe(text, 0);
                out_ << text << "\n";
                out_.flush();
                break;
            }
            case Op::Quit:
                // Gives the game the same deactivation as the background command before the run
                // ends, so whatever it does on leaving takes place.
                s.deactivate();
                return Next::Quit;
            case Op::Restart:
                s.deactivate();
                return Next::Restart;
            case Op::Checkpoint:
                // A plain run plays on; checkpoint mode does what a player
                // does: background, quit, and (in a new process) continue;
                // home-checkpoint mode leaves with Home and continues at once.
                if (!opt_.checkpoints && !opt_.homeCheckpoints) break;
                if (script_.level == 0)
                    fail("checkpoint mode needs a '# level: N' line to know which level to continue");
                if (!opt_.checkpoints) {
                    // While an animation holds input no player can reach
                    // Home: the checkpoint is theirs to leave only once it ends.
                    if (host_.inputLocked()) {
                        out_ << "note: checkpoint at line " << c.line
                             << " played as nothing: input is locked, so Home takes no touch\n";
                        break;
                    }
                    RunResult hr = playInner(homeContinueScript(script_.level, "home and continue"));
                    if (!hr.ok()) fail(hr.error);
                    if (hr.end != RunResult::End::Finished) fail("home and continue: the run ended");
                    break;
                }
                s.deactivate();
                s.deactivate();
                return Next::Restart;
        }
        return Next::Go;
    }

    void drag(const Command& c) {
        notTouching(c);
        pf::Ref<pf::DisplayObject> reached;
        pf::Point from = touchPointOf(c.paths[0], &reached);
        auto dragged = need(c.paths[0]);
        // Both ends are looked up and measured before the touch goes down, so a bad path fails
        // without leaving a touch held. The target's centre is taken once and not followed if the
        // target moves.
        auto onto = need(c.paths[1]);
        pf::Rect tb = onto->stageBounds();
        if (tb.empty()) fail(c.paths[1] + " has nothing drawn to drag onto");
        pf::Point to = tb.centre();

        stage().touchDown(from.x, from.y, reached);
        for (int i = 1; i <= kDragSteps; ++i) {
            // Going from x 100 to x 180, the first step has t = 0.125 and lands on 110; the eighth
            // has t = 1 and lands on 180, the target itself.
            double t = static_cast<double>(i) / kDragSteps;
            stage().touchMove(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
            pf::Engine::stepFrame();
        }
        // Hold until the dragged object stops moving (it may ease after the
        // pointer, or snap into place), then let go.
        pf::Rect last = dragged->stageBounds();
        for (int i = 0; i < kSettleFrames && dragged; ++i) {
            pf::Engine::stepFrame();
            pf::Rect now = dragged->stageBounds();
            // Width and height are compared as well as position, so an object that is still
            // growing or shrinking about its place does not count as settled. One unchanged frame
            // is enough to end the wait.
            bool still = std::abs(now.x - last.x) < 1e-9 && std::abs(now.y - last.y) < 1e-9 &&
                         std::abs(now.w - last.w) < 1e-9 && std::abs(now.h - last.h) < 1e-9;
            last = now;
            if (still) break;
        }
        pf::Point p = stage().pointer();
        stage().touchUp(p.x, p.y);
    }

    std::string busyReasons() {
        std::vector<std::string> why;
        if (host_.inputLocked()) why.push_back("input locked");
        if (pf::Timers::oneShotPending()) why.push_back("a timer pending");
        if (pf::Tween::anyActive()) why.push_back("a tween running");
        if (pf::Stage::hasPending()) why.push_back("a frame script pending");
        if (stage().anyClipPlaying()) {
            std::vector<std::string> clips;
            collectPlaying(stage(), clips);
            std::string list;
            // Three names at most keep the message short: with clips a, b, c and d playing it
            // reads "a, b, c, ...".
            for (size_t i = 0; i < clips.size() && i < 3; ++i) list += (i ? ", " : "") + clips[i];
            if (clips.size() > 3) list += ", ...";
            why.push_back("playing: " + list);
        }
        std::string out;
        for (auto& w : why) out += (out.empty() ? "" : "; ") + w;
        return out.empty() ? "nothing" : out;
    }

    void collectPlaying(const pf::Container& box, std::vector<std::string>& out) {
        for (auto& ch : box.children()) {
            auto* cl = dynamic_cast<const pf::Clip*>(ch.get());
            // Ambient clips and clips of a single frame are left out of the list, but the search
            // still goes down into their children.
            if (cl && cl->playing() && !cl->ambient && cl->totalFrames() > 1) out.push_back(nameOf(cl));
            if (auto* k = dynamic_cast<const pf::Container*>(ch.get())) collectPlaying(*k, out);
        }
    }

    void idle(double maxMs) {
        double waited = 0;
        while (host_.inputLocked() || pf::Engine::busy()) {
            // Tested before stepping, so a game that is already idle uses no time and a limit of 0
            // fails at once if it is busy. The small margin stops rounding in the summed frame
            // times from allowing one frame too many.
            if (waited >= maxMs - 1e-9)
                fail("idle: still busy after " + num(maxMs) + " ms (" + busyReasons() + ")");
            pf::Engine::stepFrame();
            waited += pf::Engine::kFrameMs;
        }
    }

    void expect(const Command& c) {
        const std::string& path = c.paths[0];
        Found f = resolve(path);
        bool textual = c.prop == Prop::Label || c.prop == Prop::Text;
        std::string expected = (c.equal ? "" : "not ") + (textual ? "\"" + c.value + "\"" : c.value);
        // Always throws, through fail. The code after a failed check relies on that, such as the
        // dereference of cl in asClip.
        auto mismatch = [&](const std::string& got) {
            fail(c.source + " (expected " + expected + ", got " + got + ")");
        };
        if (c.prop == Prop::Exists) {
            // The wanted state is flag == equal: "exists is not true" has flag true and equal
            // false, which gives false, so the object must be missing for the check to pass.
            if (bool(f.obj) != (c.flag == c.equal)) mismatch(f.obj ? "true" : "false (" + f.why + ")");
            return;
        }
        // A missing object also fails a "not" comparison, so a mistyped path cannot pass just
        // because nothing there has the unwanted value.
        if (!f.obj) mismatch("no object: " + f.why);
        const pf::DisplayObject& o = *f.obj;
        auto asClip = [&]() -> const pf::Clip& {
            auto* cl = dynamic_cast<const pf::Clip*>(&o);
            if (!cl) mismatch(std::string("a ") + o.kind() + ", not a clip");
            return *cl;
        };
        auto checkText = [&](const std::string& got) {
            // One test serves both forms. If the text matches but the script says "not", the left
            // side is true and equal is false; they differ, so the check fails.
            if ((got == c.value) != c.equal) mismatch("\"" + got + "\"");
        };
        auto checkNumber = [&](double got) {
            // Positions and angles come out of floating-point sums, so values within 0.000001
            // count as equal: a computed 0.30000000000000004 matches 0.3.
            if ((std::abs(got - c.number) <= 1e-6) != c.equal) mismatch(num(got));
        };
        switch (c.prop) {
            case Prop::Label:
                checkText(asClip().currentLabel());
                break;
            case Prop::Frame:
                checkNumber(asClip().currentFrame());
                break;
            case Prop::Visible: {
                bool v = effectivelyVisible(o);
                if ((v == c.flag) != c.equal) mismatch(v ? "true" : "false");
                break;
            }
            case Prop::Text: {
                auto* tf = dynamic_cast<const pf::TextField*>(&o);
                if (!tf) mismatch(std::string("a ") + o.kind() + ", not a text field");
                checkText(tf->text());
                break;
            }
            case Prop::X:
                checkNumber(o.x());
                break;
            case Prop::Y:
                checkNumber(o.y());
                break;
            case Prop::Alpha:
                checkNumber(o.alpha());
                break;
            case Prop::Rotation:
                checkNumber(o.rotation());
                break;
            case Prop::Glow: {
                // Having at least one filter counts as glowing; which filter it is makes no
                // difference.
                bool g = !o.filters().empty();
                if ((g == c.flag) != c.equal) mismatch(g ? "true" : "false");
                break;
            }
            // Already answered before the switch; the case is here so that the switch names this
            // value too.
            case Prop::Exists:
                break;
        }
    }

    // The addresses opened (recorded in a headless run), from 1; 0 is the last.
    void expectUrl(const Command& c) {
        const std::vector<std::string>& urls = pf::Browser::opened();
        if (urls.empty()) fail(c.source + " (expected \"" + c.value + "\", got no address opened)");
        if (static_cast<size_t>(c.count) > urls.size())
            fail(c.source + " (expected \"" + c.value + "\", got only " + std::to_string(urls.size()) +
                 (urls.size() == 1 ? " address" : " addresses") + " opened)");
        // With three addresses opened, count 1 gives index 0, count 3 gives index 2 and count 0
        // the last. The two checks above keep back() off an empty list and the index in range.
        const std::string& got = c.count == 0 ? urls.back() : urls[static_cast<size_t>(c.count) - 1];
        if (got != c.value) fail(c.source + " (expected \"" + c.value + "\", got \"" + got + "\")");
    }

    void screenshot(const std::string& name) {
        // Without a directory the command is only noted, so the same script passes whether or not
        // pictures are wanted.
        if (opt_.screenshotDir.empty()) {
            out_ << "note: screenshot " << name << " skipped (no --screenshots DIR)\n";
            return;
        }
        std::error_code ec;
        // An error here is not reported by itself: if the directory could not be made, writing the
        // picture fails and that ends the command.
        std::filesystem::create_directories(opt_.screenshotDir, ec);
        std::string file = (std::filesystem::path(opt_.screenshotDir) / (name + ".png")).string();
        if (!pf::savePng(stage(), file)) fail("screenshot: could not write " + file);
    }

    const Script& script_;
    Host& host_;
    const RunOptions& opt_;
    std::ostream& out_;
};

}  // namespace

// Puts process-wide state in order for a scripted run: no timers left from before, time that moves
// only as frames are stepped, and opened addresses recorded for the url checks. The quit flag must
// be cleared, or run would refuse its first command.
void setUpHeadless() {
    pf::Timers::stopAll();
    pf::Clock::useVirtual();
    pf::Browser::setMode(pf::Browser::Mode::Record);
    pf::Network::simulateOnline(true);
    pf::Device::clearQuit();
}

// Does not boot the host. That has to be done first, since until then the hosts have no "main"
// root and paths under it fail.
RunResult runScript(const Script& script, Host& host, const RunOptions& options) {
    return Player(script, host, options).run();
}

}  // namespace app::runner
