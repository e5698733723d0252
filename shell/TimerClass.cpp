// The countdown and the score: the running values, the current level's saved
// copy of them, and the two 1000 ms intervals.
#include "shell/TimerClass.h"

#include "shell/Art.h"
#include "shell/MainClass.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace game {

namespace {

constexpr double kCountdown = 480;
constexpr double kTickMs = 1000;
constexpr int kScoreStep = 7;

// The current level's timer fields; null while no level was picked.
bool levelTimer(TimerFields& out) {
    LevelScript* s = levelScript(MainClass::level());
    if (!s) return false;
    out = s->timer();
    return out.timeCnt && out.score && out.gametimeStart && out.gameStatus;
}

// Plain decimal text: "479", no minutes, no leading zeros.
std::string decimal(double v) {
    if (std::isfinite(v) && v == std::floor(v) && std::abs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    std::ostringstream o;
    o << v;
    return o.str();
}

std::string labelOf(const char* name) { return MainClass::child(name)->currentLabel(); }

// Every pause the two ticks share.
bool counting() {
    return TimerClass::TgametimeStart && MainClass::gametimeStart && !MainClass::timedeactive &&
           !MainClass::gameInterPause && !MainClass::Hint_clicked && labelOf("FinPage") == "empty" &&
           labelOf("nMc") != "a2";
}

void startInterval(std::shared_ptr<pf::Timer>& handle, void (*tick)()) {
    // Only one interval of each kind may ever run.
    if (handle) handle->stop();
    handle = pf::Timer::create(kTickMs);
    handle->onTick(tick);
    handle->start();
}

}  // namespace

void TimerClass::TIMERSTARTFUN() {
    TimerFields f{};
    if (!levelTimer(f)) return;
    *f.gameStatus = false;
    *f.timeCnt = kCountdown;
    *f.score = 0;
    *f.gametimeStart = true;
}

void TimerClass::TIMERRESETFUN() {
    TimerFields f{};
    if (!levelTimer(f)) return;
    *f.gametimeStart = false;
    MainClass::gametimeStart = false;
    TgametimeStart = false;
}

void TimerClass::TIMERLOADFUN() {
    TimerFields f{};
    if (!levelTimer(f)) return;
    *f.gametimeStart = true;
    MainClass::gametimeStart = true;
    TgametimeStart = true;
}

void TimerClass::TIMERVALCHECKFUN() {
    TimerFields f{};
    if (!levelTimer(f)) return;
    // A countdown that is not a number (a timer store never written) is
    // never counted or shown: the clock starts afresh.
    TtimeCnt = std::isfinite(*f.timeCnt) ? *f.timeCnt : kCountdown;
    TgametimeStart = *f.gametimeStart;
    Tscore = *f.score;
    TgameStatus = *f.gameStatus;
}

void TimerClass::TIMERSAVEFUN() {
    TimerFields f{};
    if (!levelTimer(f)) return;
    *f.timeCnt = std::isfinite(TtimeCnt) ? TtimeCnt : 0;
    *f.gametimeStart = TgametimeStart;
    *f.score = Tscore;
    *f.gameStatus = TgameStatus;
}

void TimerClass::TIMERCHECKFUN() {
    if (!TgametimeStart) return;
    startInterval(Tgid, &gametimer);
    startInterval(TtInt, &timerFun);
}

void TimerClass::TIMERCLEARFUN() {
    if (TtInt) TtInt->stop();
    if (Tgid) Tgid->stop();
}

void TimerClass::timerFun() {
    if (!MainClass::ClassRef) return;
    if (labelOf("FinPage") != "empty" && TtInt) TtInt->stop();
    if (!counting() || TgameStatus) return;
    TtimeCnt -= 1;
    MainClass::setText(Art::textIn(*MainClass::MainMC, "timetxt"), decimal(TtimeCnt));
    if (TtimeCnt > 0) return;
    // The advert break, then the countdown runs again from the top.
    TtimeCnt = kCountdown;
    MainClass::child("nMc")->gotoAndStop("a2");
    MainClass::ADS_SUBCLIP->gotoAndPlay("a2");
    if (TtInt) {
        TtInt->stop();
        TtInt->start();
    }
}

void TimerClass::gametimer() {
    if (!MainClass::currentArtClip) return;
    if (labelOf("FinPage") != "empty" && Tgid) Tgid->stop();
    if (!counting() || MainClass::gametimePause) return;
    // The score stops at the largest value it can hold rather than wrap.
    Tscore = Tscore > std::numeric_limits<int>::max() - kScoreStep ? std::numeric_limits<int>::max() : Tscore + kScoreStep;
    MainClass::setText(Art::textIn(*MainClass::MainMC, "scoretxt"), decimal(Tscore));
}

void TimerClass::showValues() {
    MainClass::setText(Art::textIn(*MainClass::MainMC, "timetxt"), decimal(TtimeCnt));
    MainClass::setText(Art::textIn(*MainClass::MainMC, "scoretxt"), decimal(Tscore));
}

void TimerClass::resetAllForTests() {
    TIMERCLEARFUN();
    TtInt.reset();
    Tgid.reset();
    TtimeCnt = 0;
    Tscore = 0;
    TgametimeStart = false;
    TgameStatus = false;
}

}  // namespace game
