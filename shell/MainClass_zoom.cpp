// Views, arrows and zoom spots: which spots may be tapped, which one is open
// and where it stood among its view's children, the position row that lets a
// saved game reopen it, the arrows along the row of views, and the inner
// window's close button.
#include "shell/MainClass.h"

#include "shell/Art.h"
#include "shell/ResetClass.h"

#include <string>
#include <vector>

namespace game {

namespace {

// "m<n>", made once per spot number: the spots of a view are looked up at
// every view entry and spot close.
const std::string& spotName(int n) {
    static std::vector<std::string> names;
    if (n < 0 || n > 4096) {
        static std::string other;
        other = "m" + std::to_string(n);
        return other;
    }
    while (names.size() <= static_cast<size_t>(n)) names.push_back("m" + std::to_string(names.size()));
    return names[static_cast<size_t>(n)];
}

// The spots of the view last asked about: a spot found before is handed out
// again while it is still that view's child of that name, without a search
// among the view's children (whose names are mostly m<k> of one length).
pf::Ref<pf::Clip> spotOf(const pf::Ref<pf::Clip>& view, int n) {
    static pf::Ref<pf::Clip> lastView;
    static std::vector<pf::Ref<pf::Clip>> found;
    pf::Clip* v = view.get();
    if (!v || lastView.get() != v) {
        lastView = view;
        found.clear();
    }
    const std::string& name = spotName(n);
    if (n >= 0 && static_cast<size_t>(n) < found.size()) {
        const pf::Ref<pf::Clip>& f = found[static_cast<size_t>(n)];
        if (pf::Clip* s = f.get(); s && v && s->parentPtr() == v && s->name() == name) return f;
    }
    pf::Ref<pf::Clip> s = Art::clipIn(*view, name);
    if (v && n >= 0 && n <= 4096) {
        if (found.size() <= static_cast<size_t>(n)) found.resize(static_cast<size_t>(n) + 1);
        found[static_cast<size_t>(n)] = s;
    }
    return s;
}

// Moves the art clip one view along a chain: from the label at position i
// of `from` to the label at position i of `to`. On the chain's end nothing
// matches and the view stays.
void stepAlong(const LevelRows<Labels>& from, const LevelRows<Labels>& to) {
    int k = MainClass::level();
    auto art = MainClass::currentArtClip;
    if (!art || k < 1 || static_cast<size_t>(k) >= from.size() || static_cast<size_t>(k) >= to.size()) return;
    const Labels& here = from[static_cast<size_t>(k)];
    const Labels& there = to[static_cast<size_t>(k)];
    const std::string label = art->currentLabel();
    for (size_t i = 1; i < here.size(); ++i) {
        if (here[i] != label) continue;
        if (i < there.size()) art->gotoAndStop(there[i]);
        break;
    }
    MainClass::CurFrame = art->currentFrame();
    MainClass::row().CurFrame = MainClass::CurFrame;
    ResetClass::LEVELSInitCallFun();
}

// The page's own state goes: the target set aside when it opened comes
// back, the kept copy and the opener id are cleared.
void dropPageState() {
    if (MainClass::TEMP_HIT_MOVE_CLIP) {
        MainClass::HIT_MOVE_CLIP = MainClass::TEMP_HIT_MOVE_CLIP;
        MainClass::HIT_PARENT_CLIP = MainClass::TEMP_HIT_PARENT_CLIP;
        MainClass::HIT_ID = MainClass::TEMP_HIT_ID;
    }
    MainClass::TEMP_HIT_MOVE_CLIP = nullptr;
    MainClass::TEMP_HIT_PARENT_CLIP = nullptr;
    MainClass::TEMP_HIT_ID = 0;
    MainClass::INWIND_INT = 0;
}

// No spot is open: the open-spot fields and their entries of the row go
// to zero; the frame entry stays.
void zeroOpenSpot() {
    MainClass::TopCount = 0;
    MainClass::IdNum = 0;
    MainClass::DOWNPRESSED = false;
    FrameRow& r = MainClass::row();
    r.TopCount = 0;
    r.IdNum = 0;
    r.DOWNPRESSED = false;
}

// Closes the open spot. Down also lays the inventory out again and resets
// the level's puzzle variables; a scripted close does neither.
void closeSpot(bool byDown) {
    auto spot = MainClass::MClip;
    if (spot) {
        if (auto* view = spot->parentPtr()) view->setChildIndex(spot.get(), MainClass::IdNum);
    }
    zeroOpenSpot();
    spot->gotoAndStop(1);
    if (byDown) ResetClass::LevelsObjCallFun();
    MainClass::MClip = nullptr;
    MainClass::clearTarget();
    if (byDown) ResetClass::ResetVariableFun();
    ResetClass::LEVELSFun();
}

}  // namespace

void MainClass::ZoomCallFun(int fromNum, int toNum) {
    ResetClass::ZOOMCHECKFUN();
    auto view = ZoomMC;
    if (!view) return;
    // The spots found here serve the arming below while they are still the
    // view's children (a closed script run on the way may change the view).
    std::vector<pf::Ref<pf::Clip>> spots;
    if (toNum >= fromNum) spots.reserve(static_cast<size_t>(toNum - fromNum) + 1);
    for (int n = fromNum; n <= toNum; ++n) {
        auto s = spotOf(view, n);
        spots.push_back(s);
        s->stop();
        s->gotoAndStop(1);
    }
    if (TopCount != 0) {
        auto open = view->clip(spotName(TopCount));
        if (open) {
            MClip = open;
            open->stop();
            view->bringToTop(open.get());
            open->gotoAndStop(2);
            ResetClass::LEVELSBTNFun();
            return;
        }
        // A saved open spot that this view does not hold (a damaged save):
        // no spot is open, and the view is armed as usual.
        zeroOpenSpot();
    }
    for (int n = fromNum; n <= toNum; ++n) {
        const size_t at = static_cast<size_t>(n - fromNum);
        auto s = at < spots.size() && spots[at]->parentPtr() == view.get() ? spots[at] : spotOf(view, n);
        s->setProp("pid", n);
        s->stop();
        s->setProp("ind", view->childIndex(s.get()));
        const bool open = ClassRef && ClassRef->CompleteArr.valid(n) && ClassRef->CompleteArr.get(n) == 0;
        if (s->currentFrame() == 1 && open)
            arm(s, &ZoomPressedFun);
        else
            disarm(s, &ZoomPressedFun);
    }
}

void MainClass::ZoomPressedFun(Event& e) { OpenSpotFun(e.currentTarget.as<Clip>()); }

// The opening of a closed spot, for a tap and for a level that opens one by
// itself: it becomes the open spot, stops answering taps, comes to the front
// of its view, and the position row records it so a saved game reopens it.
// A level opens a spot only while it is the current level, so the row it
// writes is that level's own.
void MainClass::OpenSpotFun(const Ref<Clip>& spot) {
    if (!spot || !currentArtClip) return;
    MClip = spot;
    disarm(spot, &ZoomPressedFun);
    if (auto* view = spot->parentPtr()) view->bringToTop(spot.get());
    DOWNPRESSED = true;
    CurFrame = currentArtClip->currentFrame();
    IdNum = spot->propInt("ind");
    TopCount = spot->propInt("pid");
    writePositionRow();
    spot->gotoAndStop(2);
    ResetClass::LEVELSBTNFun();
}

void MainClass::RightBtnFun(Event&) { stepAlong(RIGHTArr, RIGHTGOArr); }

void MainClass::LeftBtnFun(Event&) { stepAlong(LEFTArr, LEFTGOArr); }

void MainClass::UpBtnFun(Event&) {}

void MainClass::DownBtnFun(Event&) {
    if (DOWNPARENT_PRESSED && DOWNPARENT_CLIP) {
        DOWNPARENT_CLIP->gotoAndStop("a1");
        DOWNPARENT_CLIP = nullptr;
        DOWNPARENT_PRESSED = false;
        ResetClass::ResetVariableFun();
        return;
    }
    closeSpot(true);
}

void MainClass::ZoomResetFun() { closeSpot(false); }

void MainClass::CloseBtnFun(Event&) {
    dropPageState();
    auto art = currentArtClip;
    if (art) {
        inWind()->gotoAndStop("empty");
        if (auto close = art->child("CloseBtn"))
            close->setVisible(false);
        else
            throw pf::ArtError("level art '" + art->name() + "' has no instance 'CloseBtn'");
    }
    PannalClip = nullptr;
}

void MainClass::inWindEmptied() { dropPageState(); }

}  // namespace game
