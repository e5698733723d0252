// Item pickup and the inventory panel: taking an item into the level
// record, the flying item's trip from the touch point to the panel, the
// layout of the slots at their markers, removing spent items, and scrolling.
#include "platform/engine.h"
#include "platform/tween.h"
#include "shell/Art.h"
#include "shell/LevelScript.h"
#include "shell/MainClass.h"
#include "shell/ResetClass.h"

#include <string>

namespace game {

namespace {

constexpr double kScrollStep = 399;
constexpr double kScrollEnd = -3192;  // eight steps down from 0

// The item clip being taken while ObjectTakeClipFun runs.
const pf::DisplayObject* g_taking = nullptr;

struct Taking {
    explicit Taking(const pf::DisplayObject* o) { g_taking = o; }
    ~Taking() { g_taking = nullptr; }
    Taking(const Taking&) = delete;
    Taking& operator=(const Taking&) = delete;
};

std::string counterName(int id) { return "OBJECT" + std::to_string(id) + "COUNT"; }

// A tween or timer started for one level does nothing once that level has
// been left or replaced.
bool stillCurrent(const pf::Ref<pf::Clip>& art) { return art && MainClass::currentArtClip.get() == art.get(); }

pf::Ref<pf::DisplayObject> need(const pf::Ref<pf::Clip>& parent, const std::string& name) {
    auto o = parent->child(name);
    if (!o) throw pf::ArtError("clip '" + parent->name() + "' has no instance '" + name + "'");
    return o;
}

bool knownId(int id) { return MainClass::ClassRef && id >= 1 && id <= MainClass::ClassRef->total; }

bool isCounted(int level, int id) {
    if (level < 1 || static_cast<size_t>(level) >= MainClass::SAMEOBJArr.size()) return false;
    const auto& row = MainClass::SAMEOBJArr[static_cast<size_t>(level)];
    for (size_t j = 1; j < row.size(); ++j)
        if (row[j] == id) return true;
    return false;
}

// Level 3: item 19 lies in the content of spot m15 together with the rod it
// frees; taking it hides the rod.
void levelThreeRule(int id) {
    if (MainClass::level() != 3 || id != 19 || MainClass::ClassRef->flag(51) != 0) return;
    auto* s = levelScript(3);
    pf::Ref<pf::Clip> content = s ? s->spotContent(15) : pf::Ref<pf::Clip>();
    if (!content) return;
    MainClass::ClassRef->setFlag(51, 1);
    need(content, "rod")->setVisible(false);
}

// The pointer in the coordinates of the holder's parent.
pf::Point pointerFor(const pf::Ref<pf::Clip>& holder) {
    pf::Stage* st = MainClass::MainMC ? MainClass::MainMC->stage() : nullptr;
    pf::Point p = (st ? *st : pf::Engine::stage()).pointer();
    if (auto* parent = holder->parentPtr()) return parent->stageToLocal(p);
    return p;
}

void scroll(double by) {
    MainClass::DisabledFunc();
    auto page = MainClass::PannalMoveClip;
    pf::Ref<pf::Clip> art = MainClass::currentArtClip;
    pf::Tween::to(page, 0.5, pf::TweenTo{.y = page->y() + by}, pf::Ease::Default, [art] {
        if (stillCurrent(art)) MainClass::endFun();
    });
}

}  // namespace

void MainClass::ObjectTakeClipFun(Event& e) {
    auto item = e.currentTarget;
    int id = 0, k = 0;
    if (!item || !ClassRef || !parseItemName(item->name(), id, k) || !knownId(id)) return;
    Taking taking(item.get());
    CollectNum = id;
    DisabledFunc();
    if (k != 0) {
        const int before = ClassRef->counter(counterName(id));
        ClassRef->setCounter(counterName(id), before + 1);
        ClassRef->setCounter(counterName(id) + "_" + std::to_string(k), 1);
        if (before >= 1) PANSPLICEFUN();
    }
    if (ClassRef->taken(id) == 0) {
        ClassRef->ObjectTakeArr.set(id, 1);
        PANSPLICEFUN();
        levelThreeRule(id);
        ClassRef->frontInsert(id);
    }
    disarm(item, &ObjectTakeClipFun);
    item->setVisible(false);

    auto holder = CalledParentClip;
    holder->setAlpha(1);
    CalledClip->setAlpha(1);
    CalledClip->gotoAndStop(id);
    pannalResetFun();
    pf::Point p = pointerFor(holder);
    holder->setPos(p.x, p.y);

    // The item grows at the stage centre; a plain item then shrinks back and
    // flies to the panel, a piece goes straight to the end.
    const bool piece = k != 0;
    pf::Ref<pf::Clip> art = currentArtClip;
    pf::Tween::to(holder, 0.5, pf::TweenTo{.x = 400.0, .y = 240.0, .scaleX = 2.0, .scaleY = 2.0}, pf::Ease::Default,
                  [art, piece] {
                      if (!stillCurrent(art)) return;
                      if (piece)
                          forloop2();
                      else
                          zoomfun1();
                  });
}

void MainClass::zoomfun1() {
    pf::Ref<pf::Clip> art = currentArtClip;
    pf::Tween::to(CalledParentClip, 0.3, pf::TweenTo{.scaleX = 1.0, .scaleY = 1.0}, pf::Ease::Default, [art] {
        if (stillCurrent(art)) zoomfun2();
    });
}

void MainClass::zoomfun2() {
    pf::Ref<pf::Clip> art = currentArtClip;
    pf::Tween::to(CalledParentClip, 0.3, pf::TweenTo{.x = 746.0, .y = 86.0}, pf::Ease::SineIn, [art] {
        if (stillCurrent(art)) forloop2();
    });
}

void MainClass::forloop2() {
    if (knownId(CollectNum) && isCounted(level(), CollectNum))
        setText(Art::textIn(*slot(CollectNum), "stxt"), std::to_string(ClassRef->counter(counterName(CollectNum))));
    auto holder = CalledParentClip;
    holder->setFilters({});
    holder->setScale(1);
    CalledClip->setScale(1);
    holder->setX(-500);
    EnabledFunc();
    funloop();
}

void MainClass::funloop() {
    if (!ClassRef) return;
    const std::vector<int> order = ClassRef->array;
    for (size_t i = 0; i < order.size(); ++i) {
        if (!knownId(order[i])) continue;  // an id no slot stands for
        auto s = slot(order[i]);
        auto m = marker(static_cast<int>(i));
        s->setPos(m->x(), m->y());
        s->gotoAndStop(1);
        s->setVisible(true);
        s->setAlpha(1);
    }
}

void MainClass::PannalSpliceFun(int id) {
    if (knownId(id) && ClassRef->holds(id)) {
        slot(id)->setX(1500);
        ClassRef->remove(id);
    }
    funloop();
}

void MainClass::PANSPLICEFUN() {
    // Only an item taken from inside the open page spends the page's opener.
    if (!pageShows() || !ClassRef) return;
    if (g_taking && !inWind()->contains(g_taking)) return;
    const int k = level();
    if (k < 1 || static_cast<size_t>(k) >= INWINDArr.size() || static_cast<size_t>(k) >= INWSPLICEINDArr.size()) return;
    const auto& openers = INWINDArr[static_cast<size_t>(k)];
    const auto& spends = INWSPLICEINDArr[static_cast<size_t>(k)];
    for (size_t i = 1; i < openers.size(); ++i) {
        if (openers[i] != INWIND_INT || i >= spends.size() || spends[i] != 1) continue;
        // Level 3: opener 11 stays until the second piece of item 4 is in.
        if (k == 3 && INWIND_INT == 11 && ClassRef->counter("OBJECT4COUNT_2") != 1) return;
        PannalSpliceFun(INWIND_INT);
        return;
    }
}

void MainClass::pannalResetFun() {
    if (!ClassRef) return;
    for (int id = 1; id <= ClassRef->total; ++id) slot(id)->gotoAndStop(1);
}

void MainClass::InvFun() {
    PannalMoveClip = ContentClip;
    ContentClip->registerLabelScripts({{"a1", &InventoryMoveFun}});
}

void MainClass::InventoryMoveFun() {
    auto panel = child("pannals");
    auto page = PannalMoveClip;
    if (page->y() > kScrollEnd) arm(need(panel, "Up_Arr"), &udown_fun, pf::ev::TouchDown);
    if (page->y() <= 0) arm(need(panel, "Down_Arr"), &ddown_fun, pf::ev::Tap);
}

void MainClass::udown_fun(Event&) {
    if (PannalMoveClip && PannalMoveClip->y() > kScrollEnd) scroll(-kScrollStep);
}

void MainClass::ddown_fun(Event&) {
    if (PannalMoveClip && PannalMoveClip->y() < 0) scroll(kScrollStep);
}

void MainClass::endFun() { EnabledFunc(); }

}  // namespace game
