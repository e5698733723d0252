// Drag and drop: pressing an inventory slot opens its item's inner-window
// page or starts a drag of the flying item; on release the item is tested
// against the one armed target. Plain items make the target's parent play
// on; pieces of a counted item are placed here, one target slot at a time.
#include "platform/engine.h"
#include "shell/Art.h"
#include "shell/MainClass.h"
#include "shell/ResetClass.h"

#include <string>

namespace game {

namespace {

std::string counterName(int id) { return "OBJECT" + std::to_string(id) + "COUNT"; }

// Position j (one-based) of a counted item in the level's list, 0 when the
// id is a plain item.
size_t countedPosition(int level, int id) {
    if (level < 1 || static_cast<size_t>(level) >= MainClass::SAMEOBJArr.size()) return 0;
    const auto& row = MainClass::SAMEOBJArr[static_cast<size_t>(level)];
    for (size_t j = 1; j < row.size(); ++j)
        if (row[j] == id) return j;
    return 0;
}

// The dragged item is known to be a counted item from the press on, so
// every rule that asks (the release's multi-item take-over among them) sees
// the same answer whether or not a frame has passed.
void noteCountedItem(int id) {
    const int k = MainClass::level();
    const size_t j = countedPosition(k, id);
    if (j == 0) return;
    const auto& pieces = MainClass::SAMEOBJHITArr[static_cast<size_t>(k)];
    MainClass::SAME_OBJINT = j < pieces.size() ? pieces[j] : 0;
    MainClass::SAME_OBJVALINT = k;
    MainClass::SAMEOBJECT_FOUND = true;
}

// At each release the level's row of piece flags follows the dragged item.
void rewritePieceFlags(int level, int id) {
    if (level < 1 || static_cast<size_t>(level) >= MainClass::SAMEOBJHITVALArr.size()) return;
    const auto& flags = shellRows(level).pieceFlags;  // the level file's shell.pieceFlags
    if (auto it = flags.find(id); it != flags.end()) MainClass::SAMEOBJHITVALArr[static_cast<size_t>(level)] = it->second;
}

pf::Stage& dragStage() {
    pf::Stage* st = MainClass::MainMC ? MainClass::MainMC->stage() : nullptr;
    return st ? *st : pf::Engine::stage();
}

pf::Point pointerFor(const pf::Ref<pf::Clip>& holder) {
    pf::Point p = dragStage().pointer();
    if (auto* parent = holder->parentPtr()) return parent->stageToLocal(p);
    return p;
}

// A drop area counts only while it is on the stage and its parent still
// hangs in the display list: a target armed on a view that was left, or in
// a zoom content or page that was closed, is a miss.
bool targetLive() {
    auto area = MainClass::HIT_MOVE_CLIP;
    auto parent = MainClass::HIT_PARENT_CLIP;
    return area && parent && area->onStage() && parent->parentPtr() != nullptr && parent->onStage();
}

bool parentOnPage() {
    auto* pp = MainClass::HIT_PARENT_CLIP->parentPtr();
    return pp && pp->name() == "InWind";
}

void playParentOn() {
    auto p = MainClass::HIT_PARENT_CLIP;
    if (p) p->gotoAndPlay(p->currentFrame() + 1);
}

void placePiece(int id) {
    auto* rec = MainClass::ClassRef;
    const int k = MainClass::level();
    auto parent = MainClass::HIT_PARENT_CLIP;

    const int inHand = rec->counter(counterName(id)) - 1;
    rec->setCounter(counterName(id), inHand);
    MainClass::setText(Art::textIn(*MainClass::slot(id), "stxt"), std::to_string(inHand));

    const int h = rec->counter("OBJECT" + std::to_string(id) + "HITCOUNT") + 1;
    rec->setCounter("OBJECT" + std::to_string(id) + "HITCOUNT", h);

    const auto v = static_cast<size_t>(MainClass::SAME_OBJVALINT);
    if (v >= 1 && v < MainClass::SAMEOBJHITVALArr.size()) {
        const auto& flags = MainClass::SAMEOBJHITVALArr[v];
        if (h >= 1 && static_cast<size_t>(h) < flags.size()) rec->setFlag(flags[static_cast<size_t>(h)], 1);
    }

    const char* slotName = (k == 5 && id == 8) ? "eye" : "same";
    Art::clipIn(*parent, slotName + std::to_string(h))->gotoAndStop("a2");

    if (inHand == 0) {
        rec->ObjectTakeArr.set(id, 0);
        MainClass::PannalSpliceFun(id);
    }
    if (h == MainClass::SAME_OBJINT) {
        if (k == 5 && parent->name() == "m17_1" &&
            !(rec->flag(41) == 1 && rec->flag(42) == 1 && rec->flag(43) == 1 && rec->flag(44) == 1))
            return;  // waits for the other counted item's pieces
        playParentOn();
        MainClass::clearTarget();
    }
}

}  // namespace

void MainClass::InventoryDragFun() {
    if (!ClassRef) return;
    for (int id = 1; id <= ClassRef->total; ++id) {
        auto s = slot(id);
        s->setProp("id", id);
        arm(s, &PannalsDownFun, pf::ev::TouchDown);
    }
}

void MainClass::PannalsDownFun(Event& e) {
    auto pressed = e.currentTarget.as<Clip>();
    if (!pressed) return;
    PannalClip = pressed;
    const int id = pressed->propInt("id");
    const int k = level();

    int page = 0;
    if (k >= 1 && static_cast<size_t>(k) < INWINDArr.size()) {
        const auto& openers = INWINDArr[static_cast<size_t>(k)];
        for (size_t i = 1; i < openers.size(); ++i)
            if (openers[i] == id && !pageShows()) {
                page = static_cast<int>(i);
                break;
            }
    }

    if (page != 0) {
        if (HIT_MOVE_CLIP) {
            TEMP_HIT_MOVE_CLIP = HIT_MOVE_CLIP;
            TEMP_HIT_PARENT_CLIP = HIT_PARENT_CLIP;
            TEMP_HIT_ID = HIT_ID;
        }
        INWIND_INT = id;
        inWind()->gotoAndStop(page);
        ResetClass::InCallFun();
        auto art = currentArtClip;
        if (art) {
            if (auto close = art->child("CloseBtn"))
                close->setVisible(true);
            else
                throw pf::ArtError("level art '" + art->name() + "' has no instance 'CloseBtn'");
        }
        return;
    }

    auto holder = CalledParentClip;
    pf::Point p = pointerFor(holder);
    holder->setPos(p.x, p.y);
    CalledClip->gotoAndStop(id);
    DragId = id;
    DragObject = true;
    SAMEOBJECT_FOUND = false;
    SAME_OBJINT = 0;
    SAME_OBJVALINT = 0;
    noteCountedItem(id);
    auto main = MainMC;
    if (main)
        main->addEventListener(pf::ev::EnterFrame, &ENTER_FUN);
    else
        dragStage().addEventListener(pf::ev::EnterFrame, &ENTER_FUN);
    // The release is taken from the stage, so it arrives wherever the
    // finger is lifted, even while a script has locked input meanwhile.
    dragStage().addEventListener(pf::ev::Release, &UP_FUN);
}

void MainClass::ENTER_FUN(Event&) {
    if (!DragObject) return;
    auto holder = CalledParentClip;
    pf::Point p = pointerFor(holder);
    holder->setX(holder->x() + (p.x - holder->x()) * 0.8);
    holder->setY(holder->y() + (p.y - holder->y()) * 0.8);

    const int id = DragId;
    noteCountedItem(id);
    const bool keepSlot = SAMEOBJECT_FOUND && ClassRef && ClassRef->counter(counterName(id)) > 1;
    if (!keepSlot) PannalClip->setVisible(false);

    const double x = holder->x(), y = holder->y();
    if (x > pf::kStageWidth || x < 0 || y > pf::kStageHeight || y < 0) {
        DragObject = false;
        ResetCallFun();
    }
}

void MainClass::UP_FUN(Event&) {
    const int id = DragId;
    const int k = level();
    ResetClass::EachLevelCheckFun();
    rewritePieceFlags(k, id);

    const bool hit = ClassRef && CalledParentClip && PannalClip && targetLive() && HIT_ID != 0 && HIT_ID == id &&
                     CalledParentClip->hitTestObject(*HIT_MOVE_CLIP);
    if (hit) {
        const bool onPage = parentOnPage();
        if (!SAMEOBJECT_FOUND) {
            if (onPage || !pageShows()) {  // a page target while its page shows, any other while none does
                ResetClass::LevelPlayCheckFun(PanNum);
                PannalSpliceFun(id);
                clearTarget();
            }
        } else if (!onPage && !pageShows()) {
            placePiece(id);
        }
    }
    ResetCallFun();
}

void MainClass::ResetCallFun() {
    PanNum = 0;
    SAMEOBJECT_FOUND = false;
    SAME_OBJINT = 0;
    SAME_OBJVALINT = 0;
    CalledParentClip->setPos(1500, 0);
    PannalClip->setVisible(true);
    DragObject = false;
    if (auto main = MainMC) main->removeEventListener(pf::ev::EnterFrame, &ENTER_FUN);
    dragStage().removeEventListener(pf::ev::EnterFrame, &ENTER_FUN);
    dragStage().removeEventListener(pf::ev::Release, &UP_FUN);
}

}  // namespace game
