/*
 * Supplies the building blocks of the spot and page scripts. A waiting step first jumps to its
 * finished label if its flag is set; otherwise it stops on its own label and arms an item target,
 * a button or dials. Placing steps then set the flag and lock input while the animation plays, and
 * the reveal step unlocks it and offers the reward. Progress lives in the record behind
 * MainClass::ClassRef, not in the clips, so a rebuilt clip finds its place from the flags.
 */
#include "levels/Steps.h"

#include "platform/timer.h"
#include "shell/Art.h"

namespace game::step {

namespace {
// May be null: the readers below then answer false, and the writers do nothing.
LevelRecord* rec() { return MainClass::ClassRef; }
}  // namespace

bool flag(int n) { return rec() && rec()->flag(n) == 1; }
void set(int n) {
    if (rec()) rec()->setFlag(n, 1);
}
bool taken(int id) { return rec() && rec()->taken(id) == 1; }
// Pieces are counted under a text key: id 5, k 2 reads "OBJECT5COUNT_2".
bool piece(int id, int k) {
    return rec() && rec()->counter("OBJECT" + std::to_string(id) + "COUNT_" + std::to_string(k)) == 1;
}

std::string itemName(int id, int k) { return "obj" + std::to_string(id) + "_" + std::to_string(k); }

// True means the step is already done and the clip has moved on, so the caller must return without
// arming anything.
bool skipIf(const Ref<Clip>& c, int done, const char* label) {
    if (!flag(done)) return false;
    c->gotoAndStop(label);
    return true;
}

void stopOn(const Ref<Clip>& c, const char* label) { c->gotoAndStop(label); }
void playFrom(const Ref<Clip>& c, const char* label) { c->gotoAndPlay(label); }

// k 0 stands for the whole item, any other k for one of its pieces.
static bool isTaken(int id, int k) { return k == 0 ? taken(id) : piece(id, k); }

void offer(const Ref<Clip>& where, int id, int k) {
    auto item = where->child(itemName(id, k));
    if (isTaken(id, k)) {
        item->setVisible(false);
        // Disarmed as well as hidden, since an earlier call may have armed this same clip.
        MainClass::disarm(item, &MainClass::ObjectTakeClipFun);
    } else {
        item->setVisible(true);
        MainClass::arm(item, &MainClass::ObjectTakeClipFun);
    }
}

// Changes visibility only; unlike offer, it arms nothing.
void showUntilTaken(const Ref<Clip>& where, int id, int k) {
    where->child(itemName(id, k))->setVisible(!isTaken(id, k));
}

void armTarget(const Ref<Clip>& content, const char* area, int id, Arm when) {
    if (when == Arm::Now) {
        MainClass::armTarget(content->child(area), content, id);
        return;
    }
    // The delayed call outlives this one, so it keeps its own clip reference and a copy of the
    // area name.
    Ref<Clip> c = content;
    std::string a = area;
    lockedAfter(kArmDelayMs, [c, a, id] {
        if (c) MainClass::armTarget(c->child(a), c, id);
    });
}

// The flag is set before the animation has finished, so leaving halfway keeps the progress. A
// later step must call endStep or otherwise unlock input. A flag of 0 only locks.
void lockStep(int flagToSet) {
    if (flagToSet > 0) set(flagToSet);
    MainClass::DisabledFunc();
}

void endStep(const Ref<Clip>& c, const char* label) {
    MainClass::EnabledFunc();
    c->gotoAndStop(label);
}

void armButton(const Ref<Clip>& owner, const char* name, pf::HandlerFn fn) {
    auto b = owner->child(name);
    b->setVisible(true);
    MainClass::arm(b, fn);
}

Ref<Clip> takeButton(Event& e, pf::HandlerFn fn) {
    auto b = e.currentTarget.as<Clip>();
    MainClass::disarm(e.currentTarget, fn);
    return b;
}

// Marks the content as the clip to step back out of and shows its nested zoom; clearNested undoes
// the marks but leaves the clip's frame alone.
void enterNested(const Ref<Clip>& content) {
    MainClass::DOWNPARENT_CLIP = content;
    MainClass::DOWNPARENT_PRESSED = true;
    content->gotoAndStop("a2");
}

void clearNested() {
    MainClass::DOWNPARENT_CLIP = nullptr;
    MainClass::DOWNPARENT_PRESSED = false;
}

Ref<Clip> picture(const Ref<Clip>& spot, int n) { return spot->clip("m" + std::to_string(n) + "_2"); }
Ref<Clip> content(const Ref<Clip>& spot, int n) { return spot->clip("m" + std::to_string(n) + "_1"); }

Ref<Clip> closedPicture(const Ref<Clip>& spot, int n, std::initializer_list<PictureRule> rules,
                        const char* otherwise) {
    auto pic = picture(spot, n);
    // The first rule whose flag is set wins, so later stages must be listed first. Spot m32 lists
    // flag 16 before 15: with both set it shows "a3", and the reverse order would hold it on "a2".
    for (auto& r : rules) {
        if (flag(r.flag)) {
            pic->gotoAndStop(r.label);
            return pic;
        }
    }
    pic->gotoAndStop(otherwise);
    return pic;
}

void closeUnless(int revealFlag) {
    if (!flag(revealFlag)) MainClass::ZoomResetFun();
}

void unlockSpot(int n, int from, int to) {
    if (rec()) rec()->CompleteArr.set(n, 0);
    MainClass::ZoomCallFun(from, to);
}

// Puts the item into the inventory without a clip to tap. Nothing here checks for a repeat, so a
// caller that can run twice needs its own flag, as m34 has.
void grant(int id) {
    if (!rec()) return;
    rec()->ObjectTakeArr.set(id, 1);
    rec()->frontInsert(id);
    MainClass::funloop();
}

void after(double ms, std::function<void()> f) {
    Ref<Clip> level = MainClass::currentArtClip;
    pf::setTimeout(ms, [level, f = std::move(f)] {
        // A level left or replaced meanwhile: its timers do nothing.
        if (!level || !(MainClass::currentArtClip == level)) return;
        f();
    });
}

void lockedAfter(double ms, std::function<void()> f) {
    MainClass::DisabledFunc();
    after(ms, [f = std::move(f)] {
        // Unlocked before f runs, so f may lock input again and have that lock last.
        MainClass::EnabledFunc();
        f();
    });
}

static Ref<Clip> dial(const Ref<Clip>& content, int k) { return content->clip("c" + std::to_string(k)); }

void armDials(const Ref<Clip>& content, const DialLock& lock, pf::HandlerFn tap) {
    for (int k = 1; k <= lock.dials; ++k) {
        auto d = dial(content, k);
        d->setProp("num", k);
        // Arming puts every dial back on frame 1, so a half-entered code is not kept when the step
        // runs again.
        d->gotoAndStop(1);
        MainClass::arm(d, tap);
    }
}

bool turnDial(Event& e, const DialLock& lock, pf::HandlerFn tap) {
    auto d = e.currentTarget.as<Clip>();
    if (!d) return false;
    const int before = d->currentFrame();
    // With 6 positions, a turn from frame 6 reaches wrap frame 7 and goes to 1; art with only 6
    // frames stays on 6, equals before, and also goes to 1.
    d->nextFrame();
    // Past the last position (the wrap frame, or art without one) is frame 1.
    if (d->currentFrame() == before || d->currentFrame() >= lock.positions + 1) d->gotoAndStop(1);
    auto content = d->parent().as<Clip>();
    int right = 0;
    // Without an answer array no dial counts as right, so the lock stays shut.
    for (int k = 1; k <= lock.dials; ++k)
        if (lock.answer && dial(content, k)->currentFrame() == lock.answer->get(k)) ++right;
    // The right code is not enough while the clue flag is unset; a clueFlag of 0 drops that
    // condition.
    if (right != lock.dials || (lock.clueFlag > 0 && !flag(lock.clueFlag))) return false;
    // All dials are disarmed, not just the tapped one, so none can be turned between solving and
    // the reveal.
    for (int k = 1; k <= lock.dials; ++k) MainClass::disarm(dial(content, k), tap);
    clearNested();
    return true;
}

// ================================================================ view a1

Ref<Clip> openSpot(const Ref<Clip>& spot, int n, Ref<Clip>& field, const StepScripts& steps) {
    if (!spot) return {};  // the view has gone: nothing to open
    spot->gotoAndStop("a2");
    // The field is filled before the scripts are registered because those scripts reach the
    // content through it.
    field = Art::clipIn(*spot, "m" + std::to_string(n) + "_1");
    field->registerLabelScripts(steps);
    return field;
}

void closeSpot(const Ref<Clip>& spot) { spot->gotoAndStop("a1"); }

void awaitItem(const Ref<Clip>& content, const char* label, int doneFlag, const char* doneLabel, const char* area,
               int id, Arm when) {
    if (skipIf(content, doneFlag, doneLabel)) return;
    stopOn(content, label);
    armTarget(content, area, id, when);
}

// Also reached by skipping a finished step, when input was not locked. A give of 0 offers nothing.
void reveal(const Ref<Clip>& content, const char* label, int give) {
    endStep(content, label);
    if (give > 0) offer(content, give);
}

void closedReward(const Ref<Clip>& spot, int n, int done, int give) {
    closeSpot(spot);
    auto pic = closedPicture(spot, n, {{done, "a2"}});
    if (give > 0 && flag(done)) showUntilTaken(pic, give);
}

void itemTargetClosed(const Ref<Clip>& spot, int n, const ItemTarget& t) {
    closedReward(spot, n, t.flag, t.pictureDrawsItem ? t.give : 0);
}

void itemTargetWait(const Ref<Clip>& content, const ItemTarget& t) {
    // The target's labels run "a1" wait, "a2" placed, "a3" reveal; a set flag goes from "a1"
    // straight to "a3". For kM34, item 20 sets flag 26 and item 21 is then offered.
    awaitItem(content, "a1", t.flag, "a3", "hitMc", t.expect, t.when);
}

void itemTargetPlaced(const ItemTarget& t) { lockStep(t.flag); }

void itemTargetReveal(const Ref<Clip>& content, const ItemTarget& t) { reveal(content, "a3", t.give); }

void stagedFirst(const Ref<Clip>& content, const StagedTarget& t) {
    awaitItem(content, "a1", t.flag1, "a2", "hitMc", t.expect1, t.when);
}

// Reaching "a2" is what records the first stage, so flag1 is set here before the second wait, even
// if that wait is skipped.
void stagedSecond(const Ref<Clip>& content, const StagedTarget& t, const char* doneLabel) {
    set(t.flag1);
    awaitItem(content, "a2", t.flag2, doneLabel, "hitMc1", t.expect2, t.when);
}

void stagedPlaced(const StagedTarget& t) { lockStep(t.flag2); }

void stagedReveal(const Ref<Clip>& content, const StagedTarget& t) { reveal(content, "a4", t.give); }

void awaitTap(const Ref<Clip>& content, const char* label, int doneFlag, const char* doneLabel, const char* button,
              pf::HandlerFn fn) {
    if (skipIf(content, doneFlag, doneLabel)) return;
    stopOn(content, label);
    armButton(content, button, fn);
}

void awaitDials(const Ref<Clip>& content, const char* label, int doneFlag, const char* doneLabel, const DialLock& lock,
                pf::HandlerFn tap) {
    if (skipIf(content, doneFlag, doneLabel)) return;
    stopOn(content, label);
    armDials(content, lock, tap);
}

// Unlike lockedAfter, this leaves input locked when the animation starts; a step further along,
// such as reveal, has to unlock it.
void afterSolving(const Ref<Clip>& content, const char* label) {
    MainClass::DisabledFunc();
    Ref<Clip> c = content;
    std::string l = label;
    after(kSolveDelayMs, [c, l] {
        if (c)
            c->gotoAndPlay(l);
        else
            MainClass::EnabledFunc();  // nothing left to play: never leave input locked
    });
}

void autoClose(const Ref<Clip>& content, const char* label, int done) {
    endStep(content, label);
    // Closes the zoom only while done is unset. The closed script of m39 sets that flag, so a
    // reopened door stays open.
    closeUnless(done);
}

Ref<Clip> closedWithReveal(const Ref<Clip>& spot, int n, const StepScripts& pictureScripts) {
    closeSpot(spot);
    auto pic = picture(spot, n);
    if (pic) pic->registerLabelScripts(pictureScripts);
    return pic;
}

// Three cases: done rests on "a3"; trigger set but not done plays from "a2", where revealPlays
// records it; neither waits on "a1". The animation is therefore started once and later views show
// its end.
void revealWaits(const Ref<Clip>& picture, const PictureReveal& r) {
    if (skipIf(picture, r.done, "a3")) return;
    stopOn(picture, "a1");
    if (flag(r.trigger)) playFrom(picture, "a2");
}

void revealPlays(const PictureReveal& r) { lockStep(r.done); }

// ================================================================ view a2

void closedStages(const Ref<Clip>& spot, int n, std::initializer_list<PictureRule> rules, int done, int give) {
    closeSpot(spot);
    auto pic = closedPicture(spot, n, rules);
    // The item's visibility depends on done alone, separately from whichever rule chose the
    // picture's label.
    if (flag(done)) showUntilTaken(pic, give);
}

}  // namespace game::step
