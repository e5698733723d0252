#include "shell/StageNotice.h"

#include "platform/device.h"
#include "platform/display.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/store.h"
#include "platform/timer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

namespace game {

namespace {

struct NoticeState {
    std::shared_ptr<pf::TextField> field;
    double hideAt = 0;  // clock time; checked every frame (a timer would keep the game busy)
    std::function<void(const std::string&)> listener;
    std::mutex m;  // guards `posted`
    std::vector<std::string> posted;
    std::atomic<bool> saveFailureTold{false};
};

constexpr double kWidth = 700;
constexpr double kMinHeight = 28;
constexpr double kBottom = 468;  // the box's lower edge on the 480-high stage

NoticeState& state() {
    static NoticeState s;
    return s;
}

std::shared_ptr<pf::TextField> makeField() {
    auto f = std::make_shared<pf::TextField>();
    f->setName(StageNotice::kName);
    f->width = kWidth;
    f->height = kMinHeight;
    f->fontSize = 15;
    f->color = 0xFFFFFF;
    f->background = 0x202020;
    f->border = 0xE0A030;
    f->align = "center";
    f->setPos((800 - kWidth) / 2, kBottom - kMinHeight);
    f->setMouseEnabled(false);  // play goes on under it
    return f;
}

// The box grows upwards to hold every line of its text, so a long notice (or
// a wider font) is never cut.
void fitText(pf::TextField& f) {
    f.height = std::max(kMinHeight, std::ceil(pf::textHeight(f)) + 4);
    f.setPos(f.x(), kBottom - f.height);
    f.changed();
}

void hideNow() {
    NoticeState& s = state();
    if (s.field && s.field->parent()) s.field->parent()->removeChild(s.field.get());
}

}  // namespace

void StageNotice::show(const std::string& text) {
    NoticeState& s = state();
    if (!s.field) s.field = makeField();
    hideNow();
    s.field->setText(text);
    fitText(*s.field);
    pf::Engine::stage().addChild(s.field);  // on top of everything
    s.hideAt = pf::Clock::now() + kShownMs;
    if (s.listener) s.listener(text);
}

void StageNotice::post(const std::string& text) {
    std::lock_guard lock(state().m);
    state().posted.push_back(text);
}

void StageNotice::pump() {
    std::vector<std::string> texts;
    {
        std::lock_guard lock(state().m);
        texts.swap(state().posted);
    }
    for (const std::string& t : texts) show(t);
    if (state().field && state().field->parent() && pf::Clock::now() >= state().hideAt) hideNow();
}

std::string StageNotice::current() {
    const NoticeState& s = state();
    return s.field && s.field->parent() && s.field->onStage() ? s.field->text() : std::string();
}

void StageNotice::setListener(std::function<void(const std::string&)> listener) {
    state().listener = std::move(listener);
}

void StageNotice::installHooks() {
    pf::Store::setWriteFailureHook([](const std::string&) {
        // Once per run: the player needs to know, not to be told at every save.
        if (!state().saveFailureTold.exchange(true))
            post("Your progress cannot be saved: the game's data folder refuses it. Play goes on.");
    });
    pf::Browser::setFailureHook([](const std::string&) { post("The page could not be opened: no web browser answered."); });
}

void StageNotice::resetAllForTests() {
    hideNow();
    NoticeState& s = state();
    s.field.reset();
    s.saveFailureTold = false;
    std::lock_guard lock(s.m);
    s.posted.clear();
}

}  // namespace game
