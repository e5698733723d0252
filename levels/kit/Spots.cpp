#include "levels/kit/Spots.h"

#include "levels/kit/Answers.h"
#include "levels/kit/Buttons.h"
#include "levels/kit/Ending.h"
#include "levels/kit/Record.h"
#include "levels/kit/Slots.h"
#include "shell/Art.h"

namespace game::kit {

namespace {

std::string label(int k) { return "a" + std::to_string(k); }

// The label a stage's arming step sits on, and the one after the stage.
struct Placed {
    Stage s;
    int arm = 0;
    int next = 0;  // the next stage's label, or the rest
};

// Once the previous stage is done, its next label first finishes it: an
// animation (or a solve, which locks input) ends with input unlocked; a
// stage that led on at once sets its flag here.
void finish(Ctx& c, const Placed& prev, int at) {
    const Stage& s = prev.s;
    if (s.kind == Stage::Nested) return;
    if (s.animated || s.kind == Stage::Dials) {
        if (!s.animated && s.flagOnHit) set(c.L, s.flag);
        // A lock solved straight into this step leaves its nested zoom here
        // in the form that does not leave it at the solving tap.
        if (!s.animated && s.kind == Stage::Dials && c.L.desc().dialForm == DialForm::AsTheyStand) clearNested();
        endStep(c.clip(), label(at));
        return;
    }
    if (s.flagOnHit) set(c.L, s.flag);
}

// Arms the drop area of the step's clip, at once or after the arm delay
// (then on the cached clip as it stands when the delay ends).
void armOn(Ctx& c, const std::string& area, int id, Arm when) {
    if (when == Arm::Now) return armTarget(c.clip(), area, id, Arm::Now);
    Ctx at = c;
    armTargetLater([at] { return at.clip(); }, area, id);
}

// The level's tap button k and its handler: the first, the second, and
// further ones numbered on from the first (ClickMc2, ClickMc3 ...).
std::string tapButton(const Desc& d, int k) {
    return k == 0 ? d.tapButton : k == 1 ? d.tapButton1 : d.tapButton + std::to_string(k);
}
std::string tapFun(const Desc& d, int k) { return k == 0 ? d.tapFun : k == 1 ? d.tapFun1 : d.tapFun + std::to_string(k); }

void armStage(Ctx& c, const Placed& p, int finalFlag, int restLabel) {
    const Stage& s = p.s;
    Ref<Clip> clip = c.clip();
    const std::string here = label(p.arm);
    const Desc& d = c.L.desc();
    switch (s.kind) {
        case Stage::ItemOn:
            if (skipIf(c.L, clip, s.flag, label(p.next))) return;
            stopOn(clip, here);
            armOn(c, s.area, s.item, s.when);
            return;
        case Stage::Tap: {
            if (skipIf(c.L, clip, s.flag, label(p.next))) return;
            stopOn(clip, here);
            const std::string next = label(p.arm + 1);  // its animation, or at once its next step
            const bool animated = s.animated;
            armButton(c, clip, tapButton(d, s.button), c.name(tapFun(d, s.button)),
                      [next, animated](Ctx& t) {
                          if (animated)
                              playFrom(t.clip(), next);
                          else
                              stopOn(t.clip(), next);
                      });
            return;
        }
        case Stage::Nested:
            if (skipIf(c.L, clip, finalFlag, label(restLabel))) return;
            stopOn(clip, here);
            armButton(c, clip, s.button == 0 ? d.tapButton : d.tapButton1, c.name(d.nestFun),
                      [](Ctx& t) { enterNested(t.clip()); });
            return;
        case Stage::Dials: {
            if (skipIf(c.L, clip, s.flag, label(p.next))) return;
            stopOn(clip, here);
            const std::string next = label(p.arm + 1);
            armDials(c, clip, s.lock, s.flag, [next](Ctx& t) { playAfterSolve(t, next); });
            return;
        }
        case Stage::Custom:
            if (skipIf(c.L, clip, s.flag, label(p.next))) return;
            stopOn(clip, here);
            if (s.arm) s.arm(c);
            return;
    }
}

// The step between a stage and its next label, while its animation plays.
void animating(Ctx& c, const Stage& s) {
    if (s.kind == Stage::ItemOn && s.clearsNested) clearNested();
    if (s.kind == Stage::Dials && c.L.desc().dialForm == DialForm::AsTheyStand) {
        clearNested();
        lockStep(c.L, 0);  // the tap set the solved flag
        return;
    }
    lockStep(c.L, s.flagOnHit ? s.flag : 0);
}

void rest(Ctx& c, const Rest& r, int at) {
    Ref<Clip> clip = c.clip();
    stopOn(clip, label(at));
    if (r.grant > 0 && (r.grantUnless.empty() || !flags(c.L, r.grantUnless))) grantOnce(c.L, r.grantGuard, r.grant);
    offer(c.L, clip, r.gives);
    for (int f : r.sets) set(c.L, f);
    if (r.closeUnless > 0) closeUnless(c.L, r.closeUnless);
    if (r.then) r.then(c);
}

}  // namespace

static Stage stage(Stage::Kind kind, int flag) {
    Stage s;
    s.kind = kind;
    s.flag = flag;
    return s;
}

Stage item(int flag, int id, Arm when, const std::string& area) {
    Stage s = stage(Stage::ItemOn, flag);
    s.item = id;
    s.when = when;
    s.area = area;
    return s;
}
Stage twoStep(Stage s) {
    s.animated = false;
    return s;
}
Stage tap(int flag, int button) {
    Stage s = stage(Stage::Tap, flag);
    s.button = button;
    return s;
}
Stage nested() { return twoStep(stage(Stage::Nested, 0)); }
Stage dials(int solvedFlag, DialLock lock) {
    Stage s = stage(Stage::Dials, solvedFlag);
    s.lock = std::move(lock);
    return s;
}
Stage custom(int flag, Action arm) {
    Stage s = stage(Stage::Custom, flag);
    s.flagOnHit = false;
    s.arm = std::move(arm);
    return s;
}

Steps chain(const std::vector<Stage>& stages, const Rest& r) {
    std::vector<Placed> placed;
    int at = 1;
    for (const Stage& s : stages) {
        Placed p{s, at, 0};
        // Reached at once from the hit of the stage before: the shell clears
        // the target once the hit's play-on has run, so it arms after the delay.
        if (!placed.empty() && placed.back().s.kind == Stage::ItemOn && !placed.back().s.animated &&
            p.s.kind == Stage::ItemOn)
            p.s.when = Arm::AfterDelay;
        at += s.animated ? 2 : 1;
        p.next = at;
        placed.push_back(p);
    }
    const int restLabel = at;
    const int finalFlag = stages.empty() ? 0 : stages.back().flag;

    Steps steps;
    for (int k = 1; k <= restLabel; ++k) {
        const Placed* prev = nullptr;   // the stage this label finishes
        const Placed* arms = nullptr;   // the stage this label arms
        const Placed* plays = nullptr;  // the stage whose animation this label plays
        for (const Placed& p : placed) {
            if (p.next == k) prev = &p;
            if (p.arm == k) arms = &p;
            if (p.s.animated && p.arm + 1 == k) plays = &p;
        }
        Step st{label(k), {}};
        if (plays) {
            const Stage s = plays->s;
            st.run = [s](Ctx& c) { animating(c, s); };
        } else {
            std::optional<Placed> pv, ar;
            if (prev) pv = *prev;
            if (arms) ar = *arms;
            const bool isRest = k == restLabel;
            st.run = [pv, ar, isRest, r, k, finalFlag, restLabel](Ctx& c) {
                if (pv) finish(c, *pv, k);
                if (ar) armStage(c, *ar, finalFlag, restLabel);
                if (isRest) rest(c, r, k);
            };
        }
        steps.push_back(std::move(st));
    }
    return steps;
}

Action closedPicture(Picture p) {
    return [p](Ctx& c) {
        Ref<Clip> pic = c.picture();
        static const std::string first = "a1";
        const std::string* to = &first;
        for (const auto& [f, l] : p.rules)
            if (flag(c.L, f)) {
                to = &l;
                break;
            }
        stopOn(pic, *to);
        if (p.drawnWhen > 0 && flag(c.L, p.drawnWhen))
            for (Item i : p.drawn) showUntilTaken(c.L, pic, i);
    };
}

SpotRow spot(int n, Action closed, Steps steps) { return SpotRow{n, std::move(closed), std::move(steps), {}}; }

SpotRow itemTarget(int n, const ItemTarget& t) {
    Picture p{{{t.flag, "a2"}}, t.drawn ? t.flag : 0, t.gives};
    return spot(n, closedPicture(p), chain({item(t.flag, t.expect, t.when)}, offering(t.gives)));
}

SpotRow stagedTarget(int n, const std::vector<Stage>& stages, const Rest& r, std::optional<Picture> picture) {
    return spot(n, picture ? closedPicture(*picture) : Action{}, chain(stages, r));
}

SpotRow tapReveal(int n, const TapReveal& t) {
    Stage s = tap(t.flag);
    s.animated = t.animated;
    return spot(n, closedPicture({{{t.flag, "a2"}}, t.flag, t.gives}), chain({s}, offering(t.gives)));
}

SpotRow dialLock(int n, const DialSpot& d) {
    Stage s = dials(d.solved, d.lock);
    s.animated = d.animated;
    std::vector<Stage> stages;
    if (d.nestedZoom) stages.push_back(nested());
    stages.push_back(s);
    Action closed = d.nestedZoom ? closedPicture({{{d.solved, "a2"}}, d.drawn ? d.solved : 0, d.rest.gives}) : Action{};
    return spot(n, closed, chain(stages, d.rest));
}

SpotRow pickup(int n, int id) {
    return spot(
        n, [id](Ctx& c) { stopOn(c.picture(), taken(c.L, id) ? "a2" : "a1"); }, chain({}, offering({Item{id, 0}})));
}

SpotRow clueSpot(int n, int f) {
    Rest r;
    r.sets = {f};
    return spot(n, Action{}, chain({}, r));
}

SpotRow pieceTarget(int n, const PieceTarget& t) {
    Action closed = [t](Ctx& c) {
        Ref<Clip> pic = c.picture();
        if (flags(c.L, t.flags)) {
            stopOn(pic, "a2");
            for (Item i : t.gives) showUntilTaken(c.L, pic, i);
            return;
        }
        stopOn(pic, "a1");
        showPieceSlots(c.L, pic, t.prefix, t.flags);
    };
    // The shell places the pieces (one flag and one slot each) and plays the
    // content on after the last.
    Stage s = custom(0, [t](Ctx& c) {
        Ref<Clip> content = c.clip();
        placedPieceFlags(c.L, t.flags);
        showPieceSlots(c.L, content, t.prefix, t.flags);
        armOn(c, "hitMc", t.item, t.when);
    });
    Steps steps = chain({s}, offering(t.gives));
    // Done once every piece is in.
    steps[0].run = [t, s](Ctx& c) {
        Ref<Clip> content = c.clip();
        if (flags(c.L, t.flags)) return stopOn(content, "a3");
        stopOn(content, "a1");
        s.arm(c);
    };
    return spot(n, closed, steps);
}

SpotRow multiTarget(int n, const MultiTarget& t) {
    Stage s = custom(t.doneFlag, [t](Ctx& c) {
        Ref<Clip> content = c.clip();
        showMultiSlots(c.L, content, t.slots);
        MainClass::armTarget(Art::clipIn(*content, "hitMc"), content, kAnyOfList);
    });
    s.flagOnHit = true;
    return spot(n, closedPicture({{{t.doneFlag, "a2"}}, t.doneFlag, t.gives}), chain({s}, offering(t.gives)));
}

SpotRow withPictureReveal(SpotRow row, const Reveal& r, Action closed) {
    row.closed = std::move(closed);
    row.picture = revealSteps(r);
    Step& last = row.steps.back();
    Action run = last.run;
    const int guard = r.done;
    last.run = [run, guard](Ctx& c) {
        run(c);
        closeUnless(c.L, guard);
    };
    return row;
}

SpotRow endingSpot(int n, const EndingSpot& e) {
    Rest r;
    r.closeUnless = e.last;
    Steps steps = chain({item(e.opened, e.item)}, r);
    // The first step unlocks input whatever came before, so a game continued
    // in the middle of the animation is never left locked.
    Action first = steps[0].run;
    steps[0].run = [first](Ctx& c) {
        MainClass::EnabledFunc();
        first(c);
    };
    Action closed = [e](Ctx& c) {
        Ref<Clip> pic = c.picture();
        if (!flag(c.L, e.opened)) return stopOn(pic, "a1");
        set(c.L, e.last);
        if (e.hideArrows)
            for (int k : {1, 2}) c.L.state().buttons[static_cast<size_t>(k)]->setVisible(false);
        stopOn(pic, "a2");
        playEnding(c.L, Art::clipIn(*pic, "Thankyoumc"), e.last);
    };
    return spot(n, closed, steps);
}

Rest offering(std::vector<Item> gives) {
    Rest r;
    r.gives = std::move(gives);
    return r;
}

std::vector<Item> items(std::initializer_list<int> ids) {
    std::vector<Item> out;
    for (int id : ids) out.push_back({id, 0});
    return out;
}

std::vector<Item> pieces(int id, int count) {
    std::vector<Item> out;
    for (int k = 1; k <= count; ++k) out.push_back({id, k});
    return out;
}

Rest givesBack(std::vector<Item> gives, const Returned& r) {
    Rest rest = offering(std::move(gives));
    rest.grant = r.item;
    rest.grantGuard = r.guard;
    rest.grantUnless = r.uses;
    return rest;
}

DialLock answerLock(int level, int spot, const LockClues& clues) {
    const std::string name = "m" + std::to_string(spot);
    const Table& code = answerTable(level, "dials", name);
    const int positions = answerPositions(level, name);
    for (int k = 1; k <= code.size(); ++k)
        if (code.get(k) < 1 || code.get(k) > positions)
            throw std::runtime_error("levels/level" + std::to_string(level) + "/level.json: answers.dials." + name +
                                     " holds " + std::to_string(code.get(k)) + ", which dials of " +
                                     std::to_string(positions) + " positions cannot show");
    DialLock l;
    l.dials = code.size();
    l.positions = positions;
    l.answer = [level, name]() -> const Table& { return answerTable(level, "dials", name); };
    l.clueFlags = clues.clueFlags;
    l.clueItem = clues.clueItem;
    l.wrap = clues.wrap;
    return l;
}

}  // namespace game::kit
