#include "levels/Steps.h"

#include "platform/timer.h"

namespace game::step {

namespace {
LevelRecord* rec() { return MainClass::ClassRef; }
}  // namespace

bool flag(int n) { return rec() && rec()->flag(n) == 1; }
void set(int n) {
    if (rec()) rec()->setFlag(n, 1);
}
bool taken(int id) { return rec() && rec()->taken(id) == 1; }
bool piece(int id, int k) {
    return rec() && rec()->counter("OBJECT" + std::to_string(id) + "COUNT_" + std::to_string(k)) == 1;
}
bool allFlags(std::initializer_list<int> flags) {
    for (int f : flags)
        if (!flag(f)) return false;
    return true;
}

std::string itemName(int id, int k) { return "obj" + std::to_string(id) + "_" + std::to_string(k); }

bool skipIf(const Ref<Clip>& c, int done, const char* label) {
    if (!flag(done)) return false;
    c->gotoAndStop(label);
    return true;
}

void stopOn(const Ref<Clip>& c, const char* label) { c->gotoAndStop(label); }
void playFrom(const Ref<Clip>& c, const char* label) { c->gotoAndPlay(label); }
void playOn(const Ref<Clip>& c) {
    if (c->currentFrame() < c->totalFrames()) c->gotoAndPlay(c->currentFrame() + 1);
}

static bool isTaken(int id, int k) { return k == 0 ? taken(id) : piece(id, k); }

void offer(const Ref<Clip>& where, int id, int k) {
    auto item = where->child(itemName(id, k));
    if (isTaken(id, k)) {
        item->setVisible(false);
        MainClass::disarm(item, &MainClass::ObjectTakeClipFun);
    } else {
        item->setVisible(true);
        MainClass::arm(item, &MainClass::ObjectTakeClipFun);
    }
}

void showUntilTaken(const Ref<Clip>& where, int id, int k) {
    where->child(itemName(id, k))->setVisible(!isTaken(id, k));
}

void armTarget(const Ref<Clip>& content, const char* area, int id, Arm when) {
    if (when == Arm::Now) {
        MainClass::armTarget(content->child(area), content, id);
        return;
    }
    Ref<Clip> c = content;
    std::string a = area;
    lockedAfter(kArmDelayMs, [c, a, id] {
        if (c) MainClass::armTarget(c->child(a), c, id);
    });
}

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
        MainClass::EnabledFunc();
        f();
    });
}

static Ref<Clip> dial(const Ref<Clip>& content, int k) { return content->clip("c" + std::to_string(k)); }

void armDials(const Ref<Clip>& content, const DialLock& lock, pf::HandlerFn tap) {
    for (int k = 1; k <= lock.dials; ++k) {
        auto d = dial(content, k);
        d->setProp("num", k);
        d->gotoAndStop(1);
        MainClass::arm(d, tap);
    }
}

bool turnDial(Event& e, const DialLock& lock, pf::HandlerFn tap) {
    auto d = e.currentTarget.as<Clip>();
    if (!d) return false;
    const int before = d->currentFrame();
    d->nextFrame();
    // Past the last position (the wrap frame, or art without one) is frame 1.
    if (d->currentFrame() == before || d->currentFrame() >= lock.positions + 1) d->gotoAndStop(1);
    auto content = d->parent().as<Clip>();
    int right = 0;
    for (int k = 1; k <= lock.dials; ++k)
        if (lock.answer && dial(content, k)->currentFrame() == lock.answer->get(k)) ++right;
    if (right != lock.dials || (lock.clueFlag > 0 && !flag(lock.clueFlag))) return false;
    for (int k = 1; k <= lock.dials; ++k) MainClass::disarm(dial(content, k), tap);
    clearNested();
    return true;
}

}  // namespace game::step
